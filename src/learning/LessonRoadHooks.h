#pragma once
// What the windows of the lesson road (material choice, repetitions of the day, lesson plan,
// lesson summary, timed introduction) need from the windows of the shell and of the other
// subsystems. The shell fills these once after creating its windows; a hook left empty makes
// its button do nothing, so the road also runs in tests without the shell.
#include "controls/SkinModule.h"

#include <QList>
#include <QString>
#include <functional>

class TKvBelka;

struct LessonRoadHooks
{
    // The skin of the program (the main window's record); applied to each road window when
    // it is created.
    TSkinModule skin;
    // The learner's name, sex and colour into a title bar (TForm1.FillHeaderBar).
    std::function<void(TKvBelka *bar)> fillHeaderBar;
    // HelpTopic := page, then the help viewer shown modally.
    std::function<void(const QString &page)> showHelp;
    // The exit box; true when the learner chose to end the program (the main window has been
    // closed and its data saved).
    std::function<bool()> askExit;
    std::function<void()> minimise;
    // The exercise window for the kind in LessonKindIndex, shown modally; left empty, the plan
    // runs the program's exercise window (RunExerciseWindow). Tests put a stand-in.
    std::function<void()> runExercise;
    // Printing the summary's units: the flashcard settings window (frmFiszkiConfig) with
    // FlashcardItems := `items` and its count label "Wybranych elementów: %d". That window
    // does not exist yet; while this stays empty the summary hides its "Wydruk" button.
    std::function<void(const QList<int> &items)> printFlashcards;
    // Plays a file (the introduction's recordings); by default the word sound service.
    std::function<void(const QString &file, bool wait)> playSound;
    // The recording of an item (WordSoundPath); by default the word sound service.
    std::function<QString(int item)> soundPath;
};

extern LessonRoadHooks RoadHooks;

// F1 and "Pomoc" of every learning window, the exercise window's item dialogs included: the
// help viewer through RoadHooks.showHelp; nothing while the shell has not wired it.
void ShowLearningHelp(const QString &page);
