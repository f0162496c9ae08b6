/*
 * Draws the statistics panel. First come the captions, then three figures right-aligned by their
 * digit count, then, if enabled, the repetition lines, and last the skin's separator and icons.
 * Without a skin, outlines take the place of the icons. The figures' heights are the PoprawnieY,
 * BlednieY and XFactorY constants that the setters pass to FigureArea, so a changed figure
 * repaints only its own band.
 */
#include "controls/KvZeszytStatystyki.h"

#include "controls/AntiAliasText.h"
#include "controls/FontFaces.h"
#include "controls/SkinModule.h"
#include "platform/BgrQColor.h"

#include <QPainter>

TKvZeszytStatystyki::TKvZeszytStatystyki(QWidget *parent) : QWidget(parent)
{
    resize(155, 200);
}

int TKvZeszytStatystyki::NumberX(int value)
{
    // Out-of-range figures return -1, and paintEvent skips them.
    if (value < 0 || value > 1000)
        return -1;
    // 7 starts at 34, 42 at 25, and 100 .. 1000 at 14, so the last digits line up.
    if (value <= 9)
        return 34;
    if (value <= 99)
        return 25;
    return 14;
}

void TKvZeszytStatystyki::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(platform::toQColor(0x00554E));
    p.setFont(SkinFont(QStringLiteral("Tahoma"), 7, true));
    DrawAntiAliasText(p, 18, 5, m_textStatystyka);
    p.setFont(SkinFont(QStringLiteral("Tahoma"), 9, true));
    DrawAntiAliasText(p, 77, 34, m_textPoprawnie);
    DrawAntiAliasText(p, 77, 67, m_textBlednie);
    DrawAntiAliasText(p, 77, 95, m_textOgolnie);
    if (m_showPowtorki) {
        DrawAntiAliasText(p, 17, 140, QStringLiteral("Liczba powtórek: %1").arg(m_powtorki));
        DrawAntiAliasText(p, 14, 163, QStringLiteral(" Ostatnia powtórka:"));
        DrawAntiAliasText(p, 17, 176, m_ostatnia);
    }
    p.setFont(SkinFont(QStringLiteral("Tahoma"), 14, false));
    // These y values must stay the same as the constants FigureArea uses, or a partial repaint
    // would miss the figure.
    const std::pair<int, int> figures[] = {{m_poprawnie, PoprawnieY}, {m_blednie, BlednieY}, {m_xFactor, XFactorY}};
    for (const auto &[value, y] : figures) {
        const int x = NumberX(value);
        if (x >= 0)
            DrawAntiAliasText(p, x, y, QString::number(value));
    }
    // Icons are drawn after the text, so they lie over any figure wide enough to reach them. The
    // return skips the outline fallback.
    if (m_skin != 0) {
        skin::Draw(p, m_skin, QStringLiteral("ZESZYT_SEP"), 0, 20);
        skin::Draw(p, m_skin, QStringLiteral("ZESZYT_OK"), 51, 34);
        skin::Draw(p, m_skin, QStringLiteral("ZESZYT_BAD"), 51, 64);
        skin::Draw(p, m_skin, QStringLiteral("ZESZYT_XFA"), 51, 94);
        return;
    }
    // With no skin, outlines of the separator and the three icon boxes show where each part goes.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawRect(rect().adjusted(2, 2, -3, -3));
    p.drawLine(160, 0, 160, height() - 1);
    p.drawLine(0, 20, 150, 20);
    for (int y : {34, 64, 94})
        p.drawRect(50, y, 20, 18);
}
