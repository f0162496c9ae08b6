/*
 * Shows four figures of the running exercise. The caller sets the counters before showing the
 * dialog, showEvent turns them into texts through itemdialogs::StatisticsFor and hides "WRÓĆ" when
 * that says so, and the back button or Enter closes it with accept. Only the back button sets
 * StatisticsBackRequested to 1.
 */
#include "StatisticsDialog.h"

#include "ItemDialogsLogic.h"

#include "controls/AALabel.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvResButton.h"
#include "core/DatabaseParams.h"
#include "core/UserSettings.h"

#include <QKeyEvent>

quint8 StatisticsBackRequested = 0;
TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent)
    : TExDialog(QSize(239, 267), QStringLiteral("Statystyka"), QStringLiteral("Statystyka"), parent)
{
    setObjectName(QStringLiteral("Form25"));
    const char *names[] = {"Poprawnie:", "Błędnie:", "Wynik:", "Wykonano:"};
    TAALabel **values[] = {&L_Stat1, &L_Stat2, &L_Stat3, &L_Stat4};
    // The rows sit 36 pixels apart from y 56; each value label starts 2 pixels higher and is 2
    // pixels taller than its caption.
    for (int i = 0; i < 4; ++i) {
        const int y = 56 + i * 36;
        itemdialogs::MakeDialogLabel(this, QString::fromUtf8(names[i]), QRect(20, y, 100, 20), 10);
        *values[i] = itemdialogs::MakeDialogLabel(this, QString(), QRect(120, y - 2, 100, 22), 12, true);
    }
    K_Wroc = itemdialogs::MakeDialogButton(this, QStringLiteral("WRÓĆ    "), (239 - 110) / 2, 218, 110);
    connect(K_Wroc, &TKvResButton::clicked, this, [this] {
        StatisticsBackRequested = 1;
        accept();
    });
}

void TForm25::showEvent(QShowEvent *event)
{
    setWindowTitle(dbparams::BaseName);
    // The flag is reset on every showing, so a close by Enter or by other means reads 0.
    StatisticsBackRequested = 0;
    const itemdialogs::StatisticsTexts s = itemdialogs::StatisticsFor(
        CorrectCount, WrongCount, ExerciseItemTotal, ExerciseItemsDone, settings::RequiredCorrectAnswers());
    L_Stat1->setCaption(s.correct);
    L_Stat2->setCaption(s.wrong);
    L_Stat3->setCaption(s.percent);
    L_Stat4->setCaption(s.done);
    K_Wroc->setVisible(s.backVisible);
    TExDialog::showEvent(event);
}

bool TForm25::previewKey(QKeyEvent *event)
{
    // Enter accepts without setting StatisticsBackRequested, so the caller sees it as a plain
    // close.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return true;
    }
    return TExDialog::previewKey(event);
}
