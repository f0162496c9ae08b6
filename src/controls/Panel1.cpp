/*
 * A result panel that paints a background image, then one pie frame picked by the score from a
 * horizontal strip of 22-pixel frames, beside a label showing the score in per cent. setWynik
 * stores the score, refreshes the label and schedules a repaint, and paintEvent turns the score
 * into a frame through PieFrame.
 */
#include "controls/Panel1.h"

#include "controls/FontFaces.h"
#include "platform/BgrQColor.h"
#include "platform/Rounding.h"

#include <QLabel>
#include <QPainter>

TPanel1::TPanel1(QWidget *parent) : QWidget(parent), m_label(new QLabel(this))
{
    m_label->move(110, 8);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setFont(SkinFont(QStringLiteral("Verdana"), 10, true));
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(0x9C6500));
    m_label->setPalette(pal);
    m_label->setText(QStringLiteral("0%"));
    m_label->adjustSize();
}

int TPanel1::PieFrame(int wynik)
{
    // 50 / 8.0 = 6.25 gives frame 6, 100 gives 12.5 which rounds to 12, 4 gives 0.5 which rounds
    // to 0, and 12 gives 1.5 which rounds to 2; so frames 0..12 are used, a strip 286 pixels wide.
    return platform::roundHalfEven(std::clamp(wynik, 0, 100) / 8.0);
}

void TPanel1::setWynik(int v)
{
    m_wynik = v;
    m_label->setText(QStringLiteral("%1%").arg(v));
    // Resizes the label to the new text so a longer value such as "100%" is not clipped.
    m_label->adjustSize();
    update();
}

void TPanel1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_tlo.isNull())
        p.drawImage(0, 0, m_tlo);
    const int f = PieFrame(m_wynik);
    const QRect source(FrameSize * f, 0, FrameSize, FrameSize);
    // Only a frame the strip really holds is copied.
    if (m_torcik.rect().contains(source))
        p.drawImage(QRect(160, 6, FrameSize, FrameSize), m_torcik, source);
}
