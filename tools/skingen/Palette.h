#pragma once
// The one palette of the skin: a calm blue accent, soft greys and the six learner colours.
// Every recipe takes its colours from here so that the pictures read as one product.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace pal {

inline const QColor Accent(2, 173, 228);      // caption blue of the dialogs
inline const QColor AccentDark(11, 114, 178);
inline const QColor AccentDeep(8, 78, 128);
inline const QColor AccentLight(230, 246, 253);
inline const QColor Paper(250, 252, 253);
inline const QColor PaperShade(238, 243, 247);
inline const QColor Line(201, 211, 220);
inline const QColor LineDark(150, 163, 176);
inline const QColor Ink(79, 79, 79);
inline const QColor Disabled(226, 230, 234);

// The six learner colours (1..6): blue, green, orange, raspberry, violet, teal.
QColor Scheme(int n);
// A picture-set colour for button sets: the learner colours again, 1 being the accent blue.
QColor ButtonSet(int n);

// Soft vertical gradient from a lighter to a darker tone of c.
void FillGradient(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom);
// A rounded plate: the vertical gradient from top to bottom inside a 1-pixel outline. The
// painter keeps that pen and brush afterwards.
void GradientPlate(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QColor &border,
                   qreal radius);
// A round badge with a glyph in white (icons of dialogs and message boxes).
void Badge(QPainter &p, const QRectF &r, const QColor &c, const QString &glyph, qreal glyphScale = 0.62);
// Font for glyphs drawn into pictures.
QFont GlyphFont(qreal pixelSize, bool bold = true);
// Mix of two colours, t in 0..1 towards b.
QColor Mix(const QColor &a, const QColor &b, qreal t);

} // namespace pal
