// The floor that the start of the program is measured against: a Qt application that shows one
// plain window of the login screen's size and does nothing else. bench/e2e.sh starts it the same
// way as the program, run for run, so a slower host moves both figures alike.
#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x3a, 0x6e, 0xa5));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(1024, 718);
    window.move(QApplication::primaryScreen()->geometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
