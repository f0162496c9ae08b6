#pragma once
// TForm7 "Nagrywanie": the learner records the item's pronunciation (held down on "Nagraj",
// cut at 15 seconds) and hears the take next to the lector's recording.
//
// Usage (exercise window): PronunciationFile = the lector's recording (or empty);
//                          Form7->exec();   // or show(); it closes when it loses the focus
// NewRecordingMade is 1 after a usable take. The take is the learner's own file
// sound::TempRecordingPath(); a take shorter than 200 ms is refused with the hint message.
#include "OwnRecordingTake.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class TKvResButton;

extern QString PronunciationFile;
extern quint8 NewRecordingMade;

class TForm7 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);

    TKvResButton *K_Play_Lektor = nullptr;
    TKvResButton *K_Nagraj = nullptr;
    TKvResButton *K_Play_nagrane = nullptr;
    QTimer *Timer1 = nullptr;

    // The band's text ("Nagrywanie", "NAGRYWAM...", "Zakończono nagrywanie!").
    QString caption() const { return m_caption; }

    // The steps of a take, also reached by tests.
    void StartTake();
    void EndTake();
    void Compare();
    bool takeRunning() const { return m_take.running(); }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCaption(const QString &text);
    void reset();

    exercise::OwnRecordingTake m_take = exercise::OwnRecordingTake::ForPronunciationPopup();
    QString m_caption;
    QElapsedTimer m_held;
    bool m_busy = false;
};

extern TForm7 *Form7;
