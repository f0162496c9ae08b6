#pragma once
// The learner's figure: "CK<n>" (woman) or "CM<n>" (man) of the skin pack with n = colour + 1.
// When the pack lacks the picture a plain figure in the colour is drawn instead.
#include <QColor>
#include <QRect>

class QPainter;

QString FigureName(QChar sex, int colourIndex); // colourIndex 0..5
// Draws the figure into the rectangle (centred at its natural size, or drawn to fit).
void DrawFigure(QPainter &painter, const QRect &rect, quint32 skinHandle, QChar sex, int colourIndex);
// The colour of a colour index 0..5 (the swatches of the wizard).
QColor FigureColour(int colourIndex);
