/*
 * Builds the frame shared by the full-screen game windows and wires its buttons. Wróć and Esc
 * close the window, while Pomoc and F1 open the help page given at construction. Minimise and exit
 * go through the learning road's hooks, any of which may be unset, and each show refills the title
 * bar through a hook.
 */
#include "games/GameScreen.h"

#include "controls/KvBelka.h"
#include "controls/KvResButton.h"
#include "controls/SkinButton.h"
#include "core/Paths.h"
#include "learning/LessonRoadHooks.h"
#include "learning/RoadControls.h"
#include "platform/FilePath.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

TGameScreen::TGameScreen(const QString &objectName, const QString &title, const QString &helpPage, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_helpPage(helpPage)
{
    road::SetUpFullScreenWindow(this, objectName, title, Image1, Belka);
    setModal(false);
    btnWroc = road::MakeButton(this, QStringLiteral("Wróć"), QRect(836, 686, 160, 32));
    btnPomoc = road::MakeButton(this, QStringLiteral("Pomoc"), QRect(836, 726, 160, 32));
    btnMinimise = controls::NewMinimiseButton(this);
    btnExit = controls::NewCloseButton(this, controls::WindowBand::FullScreen);
    connect(btnWroc, &TKvResButton::clicked, this, &QDialog::close);
    connect(btnPomoc, &TKvResButton::clicked, this, &TGameScreen::ShowHelp);
    // The hook is checked before the call, so with none installed the button does nothing.
    connect(btnMinimise, &TKvResButton::clicked, this, [] {
        if (RoadHooks.minimise)
            RoadHooks.minimise();
    });
    connect(btnExit, &TKvResButton::clicked, this, &TGameScreen::AskExit);
}

void TGameScreen::ShowHelp()
{
    ShowLearningHelp(m_helpPage);
}

void TGameScreen::AskExit()
{
    // With no askExit hook the window stays open; it closes only when the hook answers true.
    if (RoadHooks.askExit && RoadHooks.askExit())
        close();
}

void TGameScreen::setBackground(const QString &relativeToExeDir)
{
    const QString path = platform::joinPath(paths::ExeDir, relativeToExeDir);
    // A missing file sets an empty pixmap, clearing any earlier background.
    Image1->setPixmap(QFileInfo(path).isFile() ? QPixmap(path) : QPixmap());
}

void TGameScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The title bar is refilled on every show, after the base class has handled the event.
    if (RoadHooks.fillHeaderBar)
        RoadHooks.fillHeaderBar(Belka);
}

void TGameScreen::keyPressEvent(QKeyEvent *event)
{
    // Keys that HandleEscAndHelp does not take go on to QDialog's own handling.
    if (!road::HandleEscAndHelp(event, [this] { close(); }, m_helpPage))
        QDialog::keyPressEvent(event);
}
