#include "shell/ProgressWindow.h"

#include "controls/ScreenPlacement.h"

#include "platform/Rounding.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

TfrmProgress *frmProgress = nullptr;

namespace {
constexpr int BarX = 10; // a full bar is 200 pixels: it fits the 220-pixel window with even margins
constexpr int BarY = 32;
constexpr int BarHeight = 10;
constexpr qint64 MinRepaintSpacingMs = 16; // about 60 repaints a second
} // namespace

TfrmProgress::TfrmProgress(QWidget *parent)
    // Shown and hidden again within moments: past the window manager, which could map it after
    // the program has already hidden it (xfwm4 then leaves it standing over every screen).
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("frmProgress"));
    setFixedSize(220, 50);
    Label1 = new QLabel(QStringLiteral("Proszę czekać..."), this);
    Label1->setGeometry(10, 6, 200, 20);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(9);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color:white;"));
}

void TfrmProgress::StartProgress(int max, const QString &caption)
{
    Max = max;
    Label1->setText(caption);
    m_barWidth = 0;
    show();
    raise();
    repaint();
    m_sinceRepaint.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmProgress::SetProgress(int position)
{
    if (Max <= 0)
        return;
    m_barWidth = platform::roundHalfEven(double(position) / double(Max) * 200.0);
    if (m_barWidth == m_drawnWidth)
        return;
    if (m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < MinRepaintSpacingMs)
        return;
    repaint();
    m_sinceRepaint.start();
}

void TfrmProgress::showEvent(QShowEvent *event)
{
    controls::CentreOnScreen(this);
    QWidget::showEvent(event);
}

void TfrmProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(2, 82, 136));
    p.setPen(QColor(0x5a, 0xa6, 0xd8));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The track of the bar over its whole range, then the bar itself.
    p.fillRect(QRect(BarX, BarY, 200, BarHeight), QColor(1, 50, 84));
    m_drawnWidth = m_barWidth;
    if (m_barWidth > 0) {
        QLinearGradient g(0, BarY, 0, BarY + BarHeight);
        g.setColorAt(0, QColor(0x9c, 0xe2, 0x6a));
        g.setColorAt(1, QColor(0x4c, 0xa8, 0x2c));
        p.fillRect(QRect(BarX, BarY, m_barWidth, BarHeight), g);
    }
}
