#pragma once
// TForm25 "Statystyka": the figures of the running exercise, with "WRÓĆ    " to go back to it
// while items remain.
//
// Usage: Form25->CorrectCount = ...; ->WrongCount; ->ExerciseItemTotal; ->ExerciseItemsDone;
//        Form25->exec();  then StatisticsBackRequested is 1 when "WRÓĆ    " closed it.
#include "ItemDialogsFrame.h"

extern quint8 StatisticsBackRequested;

class TForm25 : public TExDialog
{
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);

    int CorrectCount = 0;
    int WrongCount = 0;
    int ExerciseItemTotal = 0;
    int ExerciseItemsDone = 0;

    TAALabel *L_Stat1 = nullptr;
    TAALabel *L_Stat2 = nullptr;
    TAALabel *L_Stat3 = nullptr;
    TAALabel *L_Stat4 = nullptr;
    TKvResButton *K_Wroc = nullptr;  // "WRÓĆ    "

protected:
    void showEvent(QShowEvent *event) override;
    bool previewKey(QKeyEvent *event) override;
};

extern TForm25 *Form25;
