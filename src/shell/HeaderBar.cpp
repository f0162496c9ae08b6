#include "shell/HeaderBar.h"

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
    // The user area only makes sense once somebody has logged in.
    Belka->setPokazZalogowanie(Form1 && !Form1->UserName.isEmpty());
}
