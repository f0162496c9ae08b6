/*
 * A frameless black window that covers the primary screen and disables itself each time it is
 * shown, so it takes no input.
 */
#include "shell/Backdrop.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

TForm22 *Form22 = nullptr;

TForm22::TForm22(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form22"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    // Without a primary screen, the widget keeps its default geometry.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void TForm22::showEvent(QShowEvent *event)
{
    setEnabled(false);
    QWidget::showEvent(event);
}
