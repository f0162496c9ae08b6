/*
 * Turns a chosen results-table entry into either a bonus exercise, started through a hook, or a
 * lesson prepared in the shared lesson lists. LaunchExercise first records the entry as the
 * running exercise in the results globals, then TargetOf picks the kind from the type code. Bonus
 * kinds go through launchBonus, which builds a file name kept inside that kind's bonus folder and
 * calls the hook for the kind. Lessons load the exercise's items and report whether the session
 * lists are ready; running the plan is left to the caller. While WordBaseBrowserOpen is set, bonus
 * kinds are refused and lesson items are handed to the browser.
 */
#include "learning/ExerciseLauncher.h"

#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"
#include "learning/engine/MaterialChoiceLogic.h"
#include "platform/FilePath.h"

namespace exchoice {

ExerciseLaunchHooks LaunchHooks;
bool WordBaseBrowserOpen = false;

LaunchTarget TargetOf(int typeCode, Chooser chooser)
{
    if (typeCode == 42)
        return LaunchTarget::Table;
    if (typeCode >= 60 && typeCode <= 63)
        return LaunchTarget::Presentation;
    if (typeCode == 99)
        return chooser == Chooser::ExerciseList ? LaunchTarget::Matching : LaunchTarget::Arranging;
    if (typeCode == 100)
        return LaunchTarget::Definitions;
    return LaunchTarget::Lesson;
}

QString FileNotFoundText(const QString &path)
{
    return QStringLiteral("Nie można odnaleźć pliku: \"") + path + QLatin1Char('"');
}

QString BrowserRefusalText()
{
    return QStringLiteral("Uwaga! Edycja oryginalnych ćwiczeń z bazy nie jest możliwa. Do edycji można wczytać "
                          "tylko ćwiczenia utworzone przez Użytkownika.");
}

QString MatchingFileName(const QString &entryName)
{
    // The first four characters of the entry name are a prefix and are dropped. For example,
    // "ust_kolory.ust" becomes "kolory.ust" and then "kolory.xml". The extension test ignores
    // case, so ".UST" is replaced too, and any other extension is kept.
    QString file = entryName.mid(4);
    if (file.endsWith(QLatin1String(".ust"), Qt::CaseInsensitive))
        file = file.left(file.size() - 4) + QStringLiteral(".xml");
    // The confinement check runs here as well, so a caller using this function alone also gets an
    // empty name for anything that would leave the folder.
    return platform::isConfinedName(file) ? file : QString();
}

namespace {

// The folder under "bonus" that holds each kind's files.
QString bonusFolder(LaunchTarget target)
{
    switch (target) {
    case LaunchTarget::Table: return QStringLiteral("bonus\\tabele");
    case LaunchTarget::Presentation: return QStringLiteral("bonus\\prezentacje");
    case LaunchTarget::Arranging:
    case LaunchTarget::Matching: return QStringLiteral("bonus\\ustaw");
    case LaunchTarget::Definitions: return QStringLiteral("bonus\\definicje");
    // Lesson has no bonus folder, so it falls through to the empty string.
    case LaunchTarget::Lesson: break;
    }
    return QString();
}

const std::function<void(const QString &)> &bonusHook(LaunchTarget target, const ExerciseLaunchHooks &hooks)
{
    switch (target) {
    case LaunchTarget::Table: return hooks.runTable;
    case LaunchTarget::Presentation: return hooks.runPresentation;
    case LaunchTarget::Arranging: return hooks.runArranging;
    case LaunchTarget::Definitions: return hooks.runDefinitions;
    // The default branch serves Matching. launchBonus never receives Lesson, because
    // LaunchExercise sends only non-Lesson targets here.
    default: return hooks.startMatching;
    }
}

LaunchResult launchBonus(LaunchTarget target, const QString &entryName, const ExerciseLaunchHooks &hooks)
{
    // Matching uses its converted XML name. The other kinds use the name without its prefix, and
    // only to check it and build the path for the message.
    const QString file = target == LaunchTarget::Matching ? MatchingFileName(entryName) : entryName.mid(4);
    const QString folder = platform::joinFolder(paths::BaseDir, bonusFolder(target));
    // A name that would leave the bonus folder starts nothing.
    if (file.isEmpty() || !platform::isConfinedName(file)) {
        // The message joins the folder to the unchecked name, because no confined path can be
        // built for it.
        core::messages().info(FileNotFoundText(folder + entryName.mid(4)));
        return LaunchResult::TargetMissing;
    }
    const QString path = platform::confinedPath(folder, file);
    const std::function<void(const QString &)> &hook = bonusHook(target, hooks);
    if (!hook) {
        core::messages().info(FileNotFoundText(path));
        return LaunchResult::TargetMissing;
    }
    // Only the matching hook gets the full XML path. The other hooks get the trimmed entry name
    // with its prefix kept, so for them the path built here serves only the check above.
    hook(target == LaunchTarget::Matching ? path : entryName);
    return LaunchResult::BonusStarted;
}

} // namespace

LaunchResult LaunchExercise(const LaunchEntry &entry, Chooser chooser, const ExerciseLaunchHooks &hooks)
{
    // The running-exercise globals are set before any outcome is known, so they are set for
    // refusals and missing files too. They take the untrimmed name; only the dispatch uses the
    // trimmed one.
    results::CurrentExerciseKey = entry.name;
    results::CurrentExerciseLevel = entry.level;
    results::CurrentExerciseType = entry.type;
    const QString name = text::Trim(entry.name);
    const LaunchTarget target = TargetOf(entry.type, chooser);
    if (target != LaunchTarget::Lesson) {
        // The browser takes lesson items only, so bonus kinds are refused before any file is
        // looked at.
        if (WordBaseBrowserOpen) {
            core::messages().info(BrowserRefusalText());
            return LaunchResult::BrowserRefused;
        }
        return launchBonus(target, name, hooks);
    }
    results::CurrentExerciseTitle = entry.title;
    // Loading the items and then adding the connected sentences fills the session lists that the
    // check below reads. While the browser is open, the loaded items are left for it and their
    // emptiness is not checked.
    results::LoadUserExercise(results::CurrentExerciseKey);
    lessonlists::AddConnectedSentences();
    if (WordBaseBrowserOpen)
        return LaunchResult::SelectionForBrowser;
    // An exercise none of whose items is in the base would show the plan of an earlier lesson.
    if (lessonlists::SessionCount < 1 || !lessonlists::LessonReady) {
        core::messages().info(material::NothingToLearnText());
        return LaunchResult::EmptySelection;
    }
    return LaunchResult::LessonReady;
}

} // namespace exchoice
