#pragma once
// TXBaloon: the balloon-hint component of the table exercise's window. Nothing in the program
// shows a balloon, so it holds its properties and can hide a balloon window given to it.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

class TXBaloon : public QObject
{
    Q_OBJECT
public:
    enum TBaloonAlign { alRight, alLeft };
    Q_ENUM(TBaloonAlign)
    enum TPShape { sRoundRect, sRectangle };
    Q_ENUM(TPShape)
    enum TTextAlign { taCenter, taLeft, taRight };
    Q_ENUM(TTextAlign)

    explicit TXBaloon(QObject *parent = nullptr);
    ~TXBaloon() override;

    TBaloonAlign Align = alRight;
    QColor Color = QColor(Qt::white);
    QFont Font;
    QChar DivisionChar = QChar(64);
    bool HideIfMouseMove = true;
    bool HideIfMouseClick = false;
    TPShape Shape = sRoundRect;
    TTextAlign TextAlign = taCenter;

    // The balloon window, when some code gives one.
    void setBalloonWindow(QWidget *w) { m_window = w; }
    QWidget *BalloonWindow() const { return m_window; }
    bool Shown() const { return m_window && m_window->isVisible(); }
    // Hides the balloon window, if there is one.
    void Hide();

private:
    QPointer<QWidget> m_window;
};
