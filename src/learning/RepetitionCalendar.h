#pragma once
// TForm21 "Statystyka powtórek": a month calendar with, in each day's cell, the units due that
// day or the units whose learning began that day, the month's total under it, and steps to the
// previous and next month. Opened modally by the repetitions of the day and the progress screen.
#include "RepetitionCalendarLogic.h"

#include <QDate>
#include <QDialog>

class TAALabel;
class TKVCheckBox;
class TKvDialogWindow;
class TKvKalendarz;
class TKvResButton;

class TForm21 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);
    ~TForm21() override;

    TKvDialogWindow *KvDialogWindow1 = nullptr;
    TKvResButton *KvResButton1 = nullptr;   // the band's close button
    TKvKalendarz *Kalendarz = nullptr;
    TAALabel *L_Ile_pow_all2 = nullptr;     // "Dziś jest: ... (uczysz się od ...)"
    TAALabel *lblData = nullptr;            // month and year
    TKVCheckBox *Typ1 = nullptr;            // "Liczba wyznaczonych powtórek"
    TKVCheckBox *Typ2 = nullptr;            // "Rozpoczęto naukę w dniu"
    TKvResButton *btn_left_go = nullptr;
    TKvResButton *btn_right_go = nullptr;
    TKvResButton *K_zamknij = nullptr;      // "Zamknij"

    void Typ1Click();
    void Typ2Click();
    void btn_left_goClick();
    void btn_right_goClick();

    repcal::Mode mode() const { return m_mode; }
    QDate shownMonth() const { return m_month; }
    // The number written in the cell of `day` of the shown month (0: the cell is blank).
    int cellCount(int day) const;
    int monthTotal() const { return m_counts.total; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void switchMode(repcal::Mode mode);
    void showMonth(const QDate &month);

    repcal::Mode m_mode = repcal::Mode::Scheduled;
    QDate m_month;
    QDate m_today;
    QDate m_firstLearning;
    repcal::MonthCounts m_counts;
};

extern TForm21 *Form21;

// Form21 shown modally (made when missing).
void ShowRepetitionCalendar();
