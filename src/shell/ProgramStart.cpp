#include "shell/ProgramStart.h"

#include "controls/ControlsInit.h"
#include "controls/FontConfigAhead.h"
#include "controls/SkinModule.h"
#include "controls/WindowPictureAhead.h"
#include "core/Paths.h"
#include "core/UnitFiles.h"
#include "platform/DisplayPlatform.h"
#include "platform/PdfScratchFolder.h"
#include "platform/QtPolish.h"
#include "games/ArrangingWindow.h"
#include "games/BonusForm.h"
#include "games/BonusWindowHooks.h"
#include "games/DefinitionsWindow.h"
#include "games/GamesLauncher.h"
#include "games/MatchingWindow.h"
#include "games/MemoryWindow.h"
#include "games/PresentationWindow.h"
#include "games/TableExerciseWindow.h"
#include "games/WordSearchWindow.h"
#include "learning/AnswerDialog.h"
#include "learning/CommentDialog.h"
#include "learning/EditItemDialog.h"
#include "learning/ExerciseChoice.h"
#include "learning/ExamplesBrowser.h"
#include "learning/Form4.h"
#include "learning/ItemRecording.h"
#include "learning/KindsDialog.h"
#include "learning/LearningSetup.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/LessonSummaryWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/PopupsWindows.h"
#include "learning/ProgressScreen.h"
#include "learning/PronunciationPopup.h"
#include "learning/RepetitionCalendar.h"
#include "learning/RepetitionsOfTheDay.h"
#include "learning/SavedSelectionWindow.h"
#include "learning/SectionsChooser.h"
#include "learning/StatisticsDialog.h"
#include "learning/TimedIntro.h"
#include "shell/AfterFirstFrame.h"
#include "shell/Backdrop.h"
#include "shell/ExitBox.h"
#include "shell/HeaderBar.h"
#include "shell/HelpViewer.h"
#include "shell/ImportDialog.h"
#include "shell/InfoBox.h"
#include "shell/LoginScreen.h"
#include "shell/MainWindow.h"
#include "shell/ProgramWindowGroup.h"
#include "shell/ProgressWindow.h"
#include "shell/ResourceHolder.h"
#include "shell/ScreenCheck.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellMessages.h"
#include "shell/SingleInstance.h"
#include "shell/YesNoBox.h"
#include "sound/WordSound.h"
#include "wordbase/BaseParameters.h"
#include "wordbase/Browser.h"
#include "wordbase/ExerciseNameDialog.h"
#include "wordbase/FlashcardChoice.h"
#include "wordbase/FlashcardConfig.h"
#include "wordbase/FlashcardPreview.h"
#include "wordbase/FlashcardPrintDialog.h"
#include "wordbase/ItemEditor.h"
#include "wordbase/OlderFlashcards.h"
#include "wordbase/QaImportDialog.h"
#include "wordbase/RecordingDialogs.h"
#include "wordbase/SearchDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace shell {
namespace {

// Message boxes of the windowing system for the messages that come before the shell's own
// dialogs exist (install check, missing skin pack).
class StartupMessages final : public core::UserMessages
{
public:
    void info(const QString &text) override { QMessageBox::information(nullptr, QStringLiteral("Informacja"), text); }
    bool yesNo(const QString &text) override
    {
        return QMessageBox::question(nullptr, QStringLiteral("Pytanie"), text) == QMessageBox::Yes;
    }
    void startProgress(const QString &, int) override {}
    void setProgress(int) override {}
    void endProgress() override {}
    void requestTerminate() override { RequestTerminate(); }
};

struct Screen
{
    const char *name;
    std::function<QWidget *()> create;
    std::function<void()> forget;
};

template <typename T>
Screen screen(const char *name, T *&global)
{
    // A window already made on demand (a pop-up an exercise window asked for on its own) is
    // replaced, not lost.
    return Screen{name, [&global]() -> QWidget * { delete global; return global = new T(); }, [&global] {
                      delete global;
                      global = nullptr;
                  }};
}

// The screens in the order the program creates them. Screens of the program that are not
// built yet have no line here; each takes its place in this order when it is added.
std::vector<Screen> &screens()
{
    static std::vector<Screen> list = {
        screen("Form1", Form1),
        screen("Prezentacje_Form", Prezentacje_Form),
        screen("Pseudo_Form", Pseudo_Form),
        screen("BonusForm", BonusForm),
        screen("Form20", Form20),
        screen("Form2", Form2),
        screen("Form4", Form4),
        screen("Form5", Form5),
        screen("Form6", Form6),
        screen("Form7", Form7),
        screen("Form8", Form8),
        screen("Form11", Form11),
        screen("Form12", Form12),
        screen("Form15", Form15),
        screen("Form16", Form16),
        screen("Form38", Form38),
        screen("Form19", Form19),
        screen("Form21", Form21),
        screen("Form22", Form22),
        screen("Form23", Form23),
        screen("Form24", Form24),
        screen("Form25", Form25),
        screen("Form26", Form26),
        screen("Form27", Form27),
        screen("Form28", Form28),
        screen("Form29", Form29),
        screen("Form30", Form30),
        screen("WyborZdanForm", WyborZdanForm),
        screen("Form3", Form3),
        screen("InformacjaForm", InformacjaForm),
        screen("Form31", Form31),
        screen("Form32", Form32),
        screen("Form34", Form34),
        screen("Form18", Form18),
        screen("MemoryForm", MemoryForm),
        screen("UstawianieForm", UstawianieForm),
        screen("C_DefForm", C_DefForm),
        screen("frmFiszki", frmFiszki),
        screen("FiszkiPrintForm", FiszkiPrintForm),
        screen("frmTabelka", frmTabelka),
        screen("frmLogowanie", frmLogowanie),
        screen("frmWyborMaterialu", frmWyborMaterialu),
        screen("frmPowtorki", frmPowtorki),
        screen("frmPostepy", frmPostepy),
        screen("frmWyborCwiczenia", frmWyborCwiczenia),
        screen("frmLaczenie", frmLaczenie),
        screen("Form35", Form35),
        screen("frmFiszkiConfig", frmFiszkiConfig),
        screen("FiszkiForm", FiszkiForm),
        screen("frmUruchomFiszki", frmUruchomFiszki),
        screen("Form33", Form33),
        screen("Form36", Form36),
        screen("Form13", Form13),
        screen("frmImportQa", frmImportQa),
        screen("frmProgress", frmProgress),
    };
    return list;
}

// What the windows of the other subsystems need from the shell: the skin, the title-bar
// fill-in, the help viewer, the exit box, minimising. Set once the main window exists, before
// those windows are made.
void wireLowerWindows()
{
    RoadHooks.skin = Form1->SkinModule;
    RoadHooks.fillHeaderBar = [](TKvBelka *bar) { FillHeaderBar(bar); };
    RoadHooks.showHelp = [](const QString &page) { ShowHelpViewer(page); };
    RoadHooks.askExit = [] { return RunExitBox(); };
    RoadHooks.minimise = [] { MinimizeApplication(); };
    RoadHooks.printFlashcards = [](const QList<int> &items) { ShowFlashcardSettings(items); };
    // The browser's "Wczytaj ćwiczenie": the exercise list of the learner's own exercises; with
    // the browser open, a click there loads the items instead of starting a lesson.
    BrowserWindowHooks.loadOwnExercise = [] {
        if (!frmWyborCwiczenia)
            return;
        frmWyborCwiczenia->OwnExercisesOnly = true;
        frmWyborCwiczenia->exec();
    };
    // The base loader warns about a missing recordings disc by looking for the first unit's
    // recording; the path comes from the sound service, which the data core cannot see.
    wordbase::RecordingPathForCheck = [](int index) { return ItemRecordingPath(index); };
    BonusHooks.skin = Form1->SkinModule;
    BonusHooks.fillHeaderBar = [](TKvBelka *bar) { FillHeaderBar(bar); };
    BonusHooks.showHelp = [](const QString &page) { ShowHelpViewer(page); };
    BonusHooks.askExit = [] { return RunExitBox(); };
    BonusHooks.minimise = [] { MinimizeApplication(); };
    BonusHooks.errorBox = [](const QString &text) {
        QMessageBox::critical(nullptr, QStringLiteral("Błąd"), text);
    };
}

// The exercise window asks and quits in two steps, so that it can close the lesson between.
void wireExerciseWindow()
{
    if (!Form4)
        return;
    Form4->hooks.askExit = [] { return AskExitBox(); };
    Form4->hooks.quitProgram = [] { QuitProgram(); };
    Form4->hooks.minimise = [] { MinimizeApplication(); };
    Form4->hooks.editItem = [](int item) { EditItemFromExercise(item); };
}

// The settings open the base parameters; the item editor names the exercises it saves through
// the exercise-name dialog, as the browser does.
void wireWordBaseTools()
{
    TForm12::openBaseParameters = [] {
        if (Form32)
            Form32->exec();
    };
    if (!Form13)
        return;
    Form13->askExerciseParams = [](QString &name, int &groupCode, int &level) {
        if (!Form15 || Form15->exec() != QDialog::Accepted)
            return false;
        name = Form15->chosenName();
        groupCode = Form15->chosenGroupCode();
        level = Form15->chosenLevelIndex() + 1;
        return true;
    };
}

ShellMessages g_shellMessages;
std::unique_ptr<StartupMessages> g_startupMessages;

} // namespace

QStringList ScreenCreationOrder()
{
    QStringList names;
    for (const Screen &s : screens())
        names.append(QString::fromLatin1(s.name));
    return names;
}

namespace {

// While screens are made, the data core's messages go to the windowing system's boxes, since
// the shell's own may not exist yet. Afterwards they go back to a sink that was set before
// (a test's), or else to the shell's boxes; after a failed start, back to what was there.
class StartupMessagesScope
{
public:
    StartupMessagesScope()
    {
        if (!g_startupMessages)
            g_startupMessages = std::make_unique<StartupMessages>();
        m_previous = core::setMessages(g_startupMessages.get());
    }
    ~StartupMessagesScope()
    {
        if (m_failed)
            core::setMessages(m_previous);
        else
            core::setMessages(m_previous ? m_previous : &g_shellMessages);
    }
    void failed() { m_failed = true; }

private:
    core::UserMessages *m_previous = nullptr;
    bool m_failed = false;
};

// The main window's creation: folders and install check, then the skin pack, which every
// other screen is given.
CreateResult createMainWindow(const QString &programFile)
{
    if (paths::InitAppPaths(programFile) != paths::InstallCheck::Ok)
        return CreateResult::InstallBroken;
    DecodeLoginPicturesAhead();
    // The first captions are laid out with the font configuration read meanwhile.
    controls::FinishFontConfigAhead();
    const Screen &main = screens().front();
    main.create();
    if (!Form1->skinLoaded()) {
        QMessageBox::critical(nullptr, QStringLiteral("Błąd"),
                              QStringLiteral("Brak biblioteki DLL!. Aplikacja zostanie zakończona!"));
        main.forget();
        return CreateResult::SkinMissing;
    }
    Form1->WordListOffered = false;
    wireLowerWindows();
    return CreateResult::Ok;
}

// The two windows the start shows first: the backdrop and the login.
bool shownFirst(const Screen &s)
{
    return qstrcmp(s.name, "Form22") == 0 || qstrcmp(s.name, "frmLogowanie") == 0;
}

enum class Part { All, ShownFirst, Rest };

// The listed screens after the main window that belong to `part`, in the list's order. The
// main window's recorder comes with the later screens: the sound server's libraries it loads
// would hold back the first frame by several milliseconds.
void createScreens(Part part)
{
    if (part != Part::ShownFirst)
        Form1->OpenRecorder();
    const std::vector<Screen> &list = screens();
    for (auto it = list.begin() + 1; it != list.end(); ++it) {
        if (part != Part::All && (part == Part::ShownFirst) != shownFirst(*it))
            continue;
        QWidget *w = it->create();
        ApplySkinModule(w, Form1->SkinModule);
        if (shownFirst(*it))
            controls::PrepareWindowPictureAhead(w);
    }
    if (part != Part::ShownFirst) {
        wireExerciseWindow();
        wireWordBaseTools();
    }
}

} // namespace

CreateResult CreateScreens(const QString &programFile)
{
    StartupMessagesScope messages;
    const CreateResult result = createMainWindow(programFile);
    if (result != CreateResult::Ok) {
        messages.failed();
        return result;
    }
    createScreens(Part::All);
    return CreateResult::Ok;
}

void DestroyScreens()
{
    auto &list = screens();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        it->forget();
    // A sink installed by a test stays; ours goes with the windows it shows.
    if (&core::messages() == &g_shellMessages)
        core::setMessages(nullptr);
    // The recordings check was wired with the windows; without them nobody answers for it.
    wordbase::RecordingPathForCheck = nullptr;
    sound::ReleaseSharedPlayers();
}

int runProgram(int argc, char **argv)
{
    // Where a Wayland session offers an X server the program takes it; this may change the
    // environment, so it comes before any other thread could be reading it.
    if (!QCoreApplication::instance())
        platform::PreferX11Platform(argc, argv);
    // One running copy: a second start ends at once, before any window, with code 0.
    SingleInstance instance;
    if (!instance.acquire() && !instance.error())
        return 0;

    const QString programFile = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // Qt takes the first thread that asks for its thread data as the main one: this thread must
    // ask before the others make any object.
    QThread::currentThread();
    // Numbers and dates in the C formats for the whole run, set before the threads below start:
    // every resource they read looks at the default locale, which is no safe thing to change
    // while another thread reads it.
    QLocale::setDefault(QLocale::c());

    // While the application object connects to the display, the user's folder is brought up to
    // date with the installation (a walk of both trees) and the skin pack is read and checked;
    // each is taken where the start comes to it. Each on a thread of its own: with the sample
    // courses installed the walk alone takes longer than the application object, and the pack
    // would wait behind it. Both only touch files until the application object exists: while it
    // is made it resets, unguarded, what Qt's plugins and the C library's locale and
    // environment rest on.
    std::vector<std::thread> ahead;
    ahead.reserve(2);
    const auto startAhead = [&ahead](const std::function<void()> &job) {
        try {
            ahead.emplace_back(job);
        } catch (const std::system_error &) {
            job();
        }
    };
    // The pack's pictures wait for this; a start that ends before the application object is
    // made breaks it, and the pictures are left to the window thread.
    std::optional<std::promise<void>> applicationMade(std::in_place);
    startAhead(paths::UserFolderViewAhead(programFile));
    startAhead(SkinPackAhead(paths::UserProgramFolder() + QStringLiteral("resource.dll"),
                             [made = applicationMade->get_future().share()] {
                                 try {
                                     made.get();
                                     return true;
                                 } catch (const std::future_error &) {
                                     return false;
                                 }
                             }));
    const auto joinAhead = qScopeGuard([&ahead, &applicationMade] {
        applicationMade.reset();
        for (std::thread &t : ahead)
            t.join();
    });

    std::optional<QApplication> ownApp;
    if (!QCoreApplication::instance())
        ownApp.emplace(argc, argv);
    applicationMade->set_value();
    return RunStartSequence(programFile);
}

int RunStartSequence(const QString &programFile)
{
    // The font configuration (dozens of XML files) is read meanwhile; it reads the environment
    // and the C library's locale, which the application object changes while it is made.
    controls::StartFontConfigAhead();
    const auto fontConfigRead = qScopeGuard([] { controls::FinishFontConfigAhead(); });
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ApplicationTitle));
    // The desktop's menus and task bar know the program by its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("skolitor"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any window: the standard dialogs and context menus are made in Polish.
    platform::InstallQtPolishTranslations();
    ClearTerminateRequest();
    // The units' own start-up: the hint window and the national-letter input of the controls.
    static bool controlsReady = false;
    if (!controlsReady) {
        controls::InitializeControls();
        controlsReady = true;
    }

    // The main window, the backdrop and the login first; the main window's recorder and the
    // other screens are made in their order as soon as the login is on the screen, before
    // anything the learner does reaches it.
    {
        StartupMessagesScope messages;
        const CreateResult created = createMainWindow(programFile);
        if (created != CreateResult::Ok) {
            messages.failed();
            DestroyScreens();
            return 1;
        }
        createScreens(Part::ShownFirst);
    }
    core::setMessages(&g_shellMessages);

    QScreen *display = QGuiApplication::primaryScreen();
    // The size in the pixels our windows are laid out in; the system's own font setting is
    // what Qt's scaling divides out of the logical dots per inch.
    const ScreenVerdict verdict =
        display ? checkScreen(display->size(), display->logicalDotsPerInch() * display->devicePixelRatio())
                : ScreenVerdict{false, true};
    if (verdict.dpiWarning)
        QMessageBox::warning(nullptr, QStringLiteral("Ostrzeżenie"), DpiWarningText());
    if (verdict.tooSmall) {
        const QString text = ScreenTooSmallText();
        // First a plain message (no icon), then the warning.
        QMessageBox plain(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok);
        plain.exec();
        QMessageBox::warning(nullptr, QStringLiteral("Ostrzeżenie"), text);
        DestroyScreens();
        return 1;
    }

    paths::BaseId.clear();
    AfterFirstFrame otherScreens(frmLogowanie, [] {
        {
            StartupMessagesScope messages;
            createScreens(Part::Rest);
        }
        // A run killed while it printed left its scratch folder in the temporary folder.
        platform::RemoveStalePdfScratchFolders();
    });
    // The backdrop stands behind every screen for the whole run: the program's entry in a
    // task bar is its.
    JoinProgramWindows(Form22);
    Form22->show();
    frmLogowanie->exec();
    otherScreens.finish();

    int code = 0;
    if (!TerminateRequested())
        code = QApplication::exec();
    DestroyScreens();
    return code;
}

} // namespace shell
