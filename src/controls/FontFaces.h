#pragma once
// The one table that maps the type faces the screens name to the fonts of this system:
// Tahoma and MS Sans Serif to Wine's fonts (their bold drawn by emboldening the regular
// face), Arial / Arial CE to Liberation Sans, Verdana to
// DejaVu Sans, Trebuchet MS to DejaVu Sans Condensed, Georgia to DejaVu Serif.
// Sizes are in points at 96 dots per inch, as the screens give them.
#include <QFont>
#include <QString>

// The installed family for a face name (unknown faces are passed through).
QString MapFontFace(const QString &face);
// A font of the face at the size in points (96 dpi: 8 pt is 11 pixels), optionally bold.
QFont SkinFont(const QString &face, int pointSize, bool bold = false);
// Changes only the size of a font, in points at 96 dpi.
void SetFontPointSize(QFont &font, int pointSize);
// The size in points at 96 dpi that the font was given (0 when unknown).
int FontPointSize(const QFont &font);
// Registers Wine's Tahoma and MS Sans Serif with the application once (they are not in the
// system font configuration). Called by SkinFont; harmless to call again.
void RegisterSkinFonts();
