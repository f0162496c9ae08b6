#include "shell/HeaderBar.h"

#include "shell/MainWindow.h"
#include "shell/StandInControls.h"

void FillHeaderBar(StandInTitleBar *Belka)
{
    if (!Belka)
        return;
    if (Form1) {
        Belka->Zalogowany = Form1->UserName;
        Belka->Plec = Form1->UserSex;
        Belka->LudzikIndex = Form1->UserColour;
        Belka->setSkinHandle(Form1->SkinModule.Handle);
    }
    // The user area only makes sense once somebody has logged in.
    Belka->PokazZalogowanie = Form1 && !Form1->UserName.isEmpty();
    Belka->update();
}
