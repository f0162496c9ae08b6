#pragma once
// The learner's figure (title bar, login tiles, profile preview): head and shoulders in the
// learner's colour; the woman's figure has longer hair.
#include <QColor>
#include <QPainter>
#include <QRectF>

void PaintFigure(QPainter &p, const QRectF &r, bool woman, const QColor &body, const QColor &disc);
