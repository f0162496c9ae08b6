#include "shell/HeaderBar.h"

#include "shell/LoginScreen.h"
#include "shell/MainWindow.h"
#include "controls/KvBelka.h"

void FillHeaderBar(TKvBelka *Belka)
{
    if (!Belka)
        return;
    if (Form1) {
        Belka->setZalogowany(Form1->UserName);
        Belka->setPlec(Form1->UserSex);
        Belka->setLudzikIndex(Form1->UserColour);
    }
    // The user area only makes sense while somebody is logged in: after a log-out the name of
    // the last learner is still held, but the help opened from the login must not show it.
    const bool loggedIn = Form1 && !Form1->UserName.isEmpty() && (!frmLogowanie || frmLogowanie->LoggedIn);
    Belka->setPokazZalogowanie(loggedIn);
}
