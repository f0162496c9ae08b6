#pragma once
// STAND-IN CONTROLS. The shell's windows are built before the skinned controls of the
// controls library exist; until they do, these plain widgets take the places of the skinned
// button, the title bar and the dialog frame. They keep the property names of the controls
// they stand in for, so each window switches to the real control by changing one type.
#include <QPushButton>
#include <QWidget>

// Stands in for TKvResButton: a push button with a caption and the hand cursor.
class StandInButton : public QPushButton
{
    Q_OBJECT
public:
    enum class Look { Normal, Small, TitleBar };
    StandInButton(const QString &caption, QWidget *parent, Look look = Look::Normal);
};

// Stands in for TKvBelka: the 50-pixel bar across the top of a full screen, with the figure
// and the name of the logged-in learner.
class StandInTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit StandInTitleBar(QWidget *parent);
    QString TekstBelki = QStringLiteral("Jesteś zalogowany jako:");
    QString Zalogowany;
    bool PokazZalogowanie = true;
    QChar Plec = u'M';
    int LudzikIndex = 1;
    quint32 skinHandle = 0;
    Q_INVOKABLE void setSkinHandle(quint32 handle) { skinHandle = handle; }

protected:
    void paintEvent(QPaintEvent *) override;
};

// Stands in for TKvMsgBoxWindow / TKvDialogWindow: the frame of a borderless dialog with its
// caption band; pressing the band drags the window.
class StandInDialogFrame : public QWidget
{
    Q_OBJECT
public:
    enum class Icon { None, Error, Question, Information, Exclamation };
    explicit StandInDialogFrame(QWidget *parent);
    QString Caption;
    Icon icon = Icon::Information;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
};
