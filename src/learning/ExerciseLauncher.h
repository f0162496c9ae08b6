#pragma once
// Starting an exercise of the results table by its type code: the bonus exercises through
// the hooks of their windows, everything else as a lesson of the exercise's items. Shared
// by the exercise list and the sections chooser; no window of its own.
#include <QString>

#include <functional>

namespace exchoice {

// What the games subsystem offers the choosers; the shell fills these when both exist. Each
// gets the entry's name (e.g. "tab_jedzenie.tab"); the matching exercise gets its XML file.
struct ExerciseLaunchHooks
{
    std::function<void(const QString &entryName)> runPresentation;  // 60..63
    std::function<void(const QString &entryName)> runTable;         // 42
    std::function<void(const QString &entryName)> runArranging;     // 99 from the sections chooser
    std::function<void(const QString &entryName)> runDefinitions;   // 100
    std::function<void(const QString &xmlPath)> startMatching;      // 99 from the exercise list
};

extern ExerciseLaunchHooks LaunchHooks;

// Set by the word-base browser while it is open: the choosers then load an own exercise's
// items for it instead of starting a lesson.
extern bool WordBaseBrowserOpen;

enum class Chooser { ExerciseList, Sections };

enum class LaunchTarget { Table, Presentation, Arranging, Matching, Definitions, Lesson };
// 99 is the matching exercise in the exercise list and the arranging exercise in the
// sections chooser.
LaunchTarget TargetOf(int typeCode, Chooser chooser);

struct LaunchEntry
{
    QString name;
    QString title;
    int type = 0;
    int level = 0;
};

enum class LaunchResult {
    BrowserRefused,     // a bonus exercise chosen for the browser: the learner was told
    BonusStarted,
    TargetMissing,      // no window or file for the bonus exercise: the learner was told
    EmptySelection,     // the exercise holds no item of the base: the learner was told
    SelectionForBrowser,
    LessonReady,        // SessionItems / LessonItems hold the lesson: run the plan
};

// Sets the running exercise (key, level, type) from the entry and dispatches it.
LaunchResult LaunchExercise(const LaunchEntry &entry, Chooser chooser, const ExerciseLaunchHooks &hooks = LaunchHooks);

// The matching exercise's file for an entry name: the four-character prefix dropped and
// ".ust" made ".xml"; empty when the name would leave its folder.
QString MatchingFileName(const QString &entryName);

// "Nie można odnaleźć pliku: "<path>"".
QString FileNotFoundText(const QString &path);
QString BrowserRefusalText();

} // namespace exchoice
