// A walk of the real program, laid out as installed, on a private X server: every step is a
// pointer move, a click, a drag or a key sent through XTest, and every check is what the
// window system shows (window titles and stacking, pixels) or what the program wrote.
// One course per run (--course=N, the N-th base of the login screen's list). By hand:
//   --wm=openbox (or SKOLITOR_WALK_WM=openbox)   runs a window manager on the server too
//   SKOLITOR_WALK_APP_DIR=dir  walks another build's program folder (default: this build's app/)
#include "InstalledProgram.h"
#include "XScreen.h"

#include "core/Results.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <X11/keysym.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <tuple>

using namespace std::chrono_literals;
using namespace xwalk;

namespace {

struct Course
{
    const char *folder;   // the base's folder, also the name of the learner's results file
    const char *baseName; // how the main window's title starts
};

// The sample courses in the order the login screen lists them.
const Course kCourses[] = {
    {"angielski", "Angielski – kurs podstawowy"},
    {"niemiecki", "Niemiecki – pierwsze kroki"},
    {"rosyjski", "Rosyjski – na start"},
};
int g_course = 0;
std::string g_windowManager; // "" = none

const Course &course()
{
    return kCourses[g_course];
}

constexpr const char *kLearner = "ala";

// The login screen and the learner wizard carry the program's name only: they are told apart
// by their size.
constexpr const char *kProgramTitle = "Skolitor 6.0 - Vokabarium";

bool near(const Rgb &c, const Rgb &want, int tolerance = 14)
{
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance
        && std::abs(c.b - want.b) <= tolerance;
}

// The part `r` of a picture of the whole screen.
std::vector<uint32_t> crop(const std::vector<uint32_t> &screen, const Rect &r)
{
    std::vector<uint32_t> part;
    for (int y = std::max(0, r.y); y < std::min(XScreen::Height, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(XScreen::Width, r.x + r.w); ++x)
            part.push_back(screen[size_t(y) * XScreen::Width + size_t(x)]);
    return part;
}

// The X server and the program, shared by the steps of the walk, which go on from where the
// previous one left the program.
struct Walk
{
    XScreen screen;
    std::unique_ptr<InstalledProgram> program;
    std::string work;
    std::string setupFailure;
    int shots = 0;
};
Walk *g_walk = nullptr;

class WalkEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        g_walk = new Walk;
        char pattern[] = SKOLITOR_WALK_WORK "/walk-XXXXXX";
        std::filesystem::create_directories(SKOLITOR_WALK_WORK);
        if (!mkdtemp(pattern)) {
            g_walk->setupFailure = "cannot make a work folder under " SKOLITOR_WALK_WORK;
            return;
        }
        g_walk->work = pattern;
        if (!XServer::installed()) {
            g_walk->setupFailure = "Xvfb is not installed (scripts/deps.sh installs it)";
            return;
        }
        if (g_windowManager.empty() && getenv("SKOLITOR_WALK_WM"))
            g_windowManager = getenv("SKOLITOR_WALK_WM");
        std::string error;
        if (!g_walk->screen.start(g_walk->work, g_windowManager, error)) {
            g_walk->setupFailure = "the X server did not start: " + error;
            return;
        }
        const char *app = getenv("SKOLITOR_WALK_APP_DIR");
        g_walk->program = std::make_unique<InstalledProgram>(app ? app : SKOLITOR_APP_DIR, g_walk->work);
        if (!g_walk->program->install(error) || !g_walk->program->start(g_walk->screen.displayName()))
            g_walk->setupFailure = "the program could not be laid out or started: " + error;
    }

    void TearDown() override
    {
        if (!g_walk)
            return;
        g_walk->program.reset();
        g_walk->screen.stop();
        // The work folder stays when something failed: its logs and pictures tell what.
        const testing::UnitTest *unit = testing::UnitTest::GetInstance();
        if (!g_walk->work.empty() && unit->failed_test_count() == 0) {
            std::error_code ec;
            std::filesystem::remove_all(g_walk->work, ec);
        } else if (!g_walk->work.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(g_walk->work + "/installed", ec);
            std::printf("program walk: logs and screen pictures are in %s\n", g_walk->work.c_str());
        }
        delete g_walk;
        g_walk = nullptr;
    }
};

class ProgramWalk : public ::testing::Test
{
protected:
    XScreen &screen = g_walk->screen;

    void SetUp() override
    {
        if (!g_walk->setupFailure.empty()) {
            // Only a machine without Xvfb may skip; a server that is there must start.
            if (g_walk->setupFailure.rfind("Xvfb is not installed", 0) == 0)
                GTEST_SKIP() << g_walk->setupFailure;
            FAIL() << g_walk->setupFailure;
        }
        ASSERT_TRUE(g_walk->program->running()) << "the program has ended; its output:\n" << programLog();
        // A step that failed may have left a screen open: each starts from the main menu.
        const std::string t = topTitle();
        if (!t.empty() && !TitleIs(t, kProgramTitle) && !TitleStartsWith(t, course().baseName))
            backToMainMenu();
    }

    void TearDown() override
    {
        if (HasFailure()) {
            const std::string path = g_walk->work + "/screen-" + std::to_string(++g_walk->shots) + ".ppm";
            screen.saveScreen(path);
            std::printf("the screen at the failure: %s\n", path.c_str());
        }
    }

    // A picture of the screen to look at afterwards, kept whatever the outcome:
    // <build>/tests/xwalk/pictures/<course>[-<window manager>]-<name>.ppm
    void picture(const std::string &name)
    {
        const std::string folder = std::string(SKOLITOR_WALK_WORK) + "/pictures";
        std::filesystem::create_directories(folder);
        const std::string wm = g_windowManager.empty() ? "" : "-" + g_windowManager;
        screen.saveScreen(folder + "/" + course().folder + wm + "-" + name + ".ppm");
    }

    std::string programLog() const
    {
        std::ifstream in(g_walk->program->log());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string topTitle() { return screen.topWindow().title; }

    // What the window manager says of each window it has, for a failure's message.
    std::string managerStates()
    {
        std::string states;
        for (WindowId w : screen.managedWindows())
            states += "\n  \"" + screen.titleOf(w) + "\":" + screen.statesOf(w)
                + (screen.iconic(w) ? " iconic" : screen.normal(w) ? " normal" : " withdrawn");
        return states;
    }

    // Every window the server shows, the lowest first, for a failure's message.
    std::string shownWindows()
    {
        std::string all;
        for (const ShownWindow &w : screen.windows())
            all += " [" + std::to_string(w.stackIndex) + " " + w.title + " " + std::to_string(w.frame.w) + "x"
                + std::to_string(w.frame.h) + "]";
        return all + "; active: " + screen.titleOf(screen.activeWindow());
    }

    // Waits until a window with that title is the top one, then until it is drawn.
    ::testing::AssertionResult shows(const std::string &title, std::chrono::milliseconds timeout = 30s)
    {
        if (!XScreen::waitUntil([&] { return TitleIs(topTitle(), title); }, timeout)) {
            return ::testing::AssertionFailure() << "\"" << title << "\" did not come up; on top: \"" << topTitle()
                                                 << "\"; shown:" << shownWindows();
        }
        const ShownWindow w = screen.topWindow();
        screen.settle(w.frame);
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult mainMenuShows()
    {
        if (!XScreen::waitUntil([&] { return TitleStartsWith(topTitle(), course().baseName); }, 30s))
            return ::testing::AssertionFailure() << "the main menu of " << course().folder
                                                 << " did not come up; shown:" << shownWindows();
        screen.settle({0, 0, XScreen::Width, XScreen::Height});
        return ::testing::AssertionSuccess();
    }

    bool loginScreenShows(std::chrono::milliseconds timeout = 30s)
    {
        return XScreen::waitUntil(
            [&] {
                const ShownWindow w = screen.topWindow();
                return TitleIs(w.title, kProgramTitle) && w.frame.w == XScreen::Width;
            },
            timeout);
    }

    // The program's window that comes up centred over the screen, whatever places it.
    ShownWindow top() { return screen.topWindow(); }

    // From the login screen: the course chosen in the list, then the learner's tile. The
    // one-time note about F1 is closed.
    void logIn()
    {
        ASSERT_TRUE(loginScreenShows()) << "no login screen; on top: \"" << topTitle() << "\"";
        screen.settle({252, 142, 520, 540});
        const std::vector<uint32_t> list = screen.grab({282, 180, 460, 28});
        screen.click(512, 194);
        for (int i = 0; i < 5; ++i)
            screen.press(XK_Up);
        for (int i = 0; i < g_course; ++i)
            screen.press(XK_Down);
        screen.press(XK_Return);
        if (g_course > 0) {
            ASSERT_TRUE(screen.changes({282, 180, 460, 28}, list)) << "the course list did not change";
        }
        screen.settle({252, 142, 520, 540});
        screen.click(382, 281);
        ASSERT_TRUE(XScreen::waitUntil(
            [&] {
                const std::string t = topTitle();
                return TitleStartsWith(t, course().baseName) || TitleIs(t, "Informacja");
            },
            60s))
            << "the learner's tile did not log in; on top: \"" << topTitle() << "\"";
        // A new learner's first login always brings it, right after the main menu: the bound
        // is what a loaded machine may take to show it, not a guess whether it comes.
        if (XScreen::waitUntil([&] { return TitleIs(topTitle(), "Informacja"); }, 30s)) {
            screen.settle(top().frame);
            const ShownWindow box = top();
            screen.click(box.frame.x + box.frame.w / 2, box.frame.y + box.frame.h - 29); // "OK"
        }
        ASSERT_TRUE(mainMenuShows());
    }

    void logOut()
    {
        ASSERT_TRUE(mainMenuShows());
        screen.click(874, 26); // "Wyloguj"
        ASSERT_TRUE(loginScreenShows()) << "\"Wyloguj\" did not lead to the login screen; on top: \""
                                        << topTitle() << "\"";
    }

    // Esc closes screens one by one until the main menu is on top. A click on an empty spot of
    // the right edge first makes the top window the active one: a window that was shown without
    // taking input gets the keys only then.
    void backToMainMenu()
    {
        for (int i = 0; i < 5 && !TitleStartsWith(topTitle(), course().baseName); ++i) {
            screen.click(1012, 400);
            screen.press(XK_Escape);
            XScreen::waitUntil([&] { return TitleStartsWith(topTitle(), course().baseName); }, 10s);
        }
    }

    // From the main menu: the exercise list, and its first table exercise over it.
    void openTableExercise();

    std::string resultsFile() const
    {
        return g_walk->program->home() + "/1/" + course().folder;
    }

    // How often each exercise of the learner's results file was done, by exercise, kind and level.
    std::map<std::tuple<QString, int, int>, int> timesDone() const
    {
        std::map<std::tuple<QString, int, int>, int> out;
        QFile f(QString::fromStdString(resultsFile()));
        if (!f.open(QIODevice::ReadOnly))
            return out;
        const QByteArray bytes = f.readAll();
        for (qsizetype at = 0; at + results::CwInfoRecordSize <= bytes.size(); at += results::CwInfoRecordSize) {
            const results::TCwInfo r = results::DecodeCwInfo(bytes.constData() + at);
            out[{r.Name, r.Kind, r.Level}] = r.TimesDone;
        }
        return out;
    }
};

// --- The learner ------------------------------------------------------------------------------

TEST_F(ProgramWalk, ANewLearnerIsCreatedAndLogsIn)
{
    ASSERT_TRUE(loginScreenShows(90s)) << "the program did not show its login screen; on top: \"" << topTitle()
                                       << "\"\n" << programLog();
    screen.settle({252, 142, 520, 540});
    screen.click(430, 652); // "Stwórz nowy profil użytkownika"
    ASSERT_TRUE(XScreen::waitUntil([&] { return top().frame.w == 480 && top().frame.h == 460; }))
        << "the learner wizard did not come up";
    const ShownWindow wizard = top();
    screen.settle(wizard.frame);
    screen.typeText(kLearner);
    screen.click(wizard.frame.x + 165, wizard.frame.y + 420); // "Utwórz profil"
    ASSERT_TRUE(loginScreenShows());
    // The new learner's tile: its name is drawn in white on the blue panel.
    const Rect tile{370, 255, 120, 26};
    ASSERT_TRUE(XScreen::waitUntil([&] {
        for (uint32_t p : screen.grab(tile))
            if (((p >> 16) & 0xFF) > 230 && ((p >> 8) & 0xFF) > 230 && (p & 0xFF) > 230)
                return true;
        return false;
    })) << "no learner tile after the wizard";
    logIn();
}

// --- A double click on a menu tile --------------------------------------------------------------

TEST_F(ProgramWalk, ADoubleClickOnAMenuTileActsOnlyOnTheMenu)
{
    ASSERT_TRUE(mainMenuShows());
    // "Nowy materiał" opened by one click shows the unit count it starts with ...
    const Rect count{60, 262, 300, 24};
    screen.click(395, 305);
    ASSERT_TRUE(shows("Nowy materiał"));
    const std::vector<uint32_t> single = screen.grab(count);
    screen.click(904, 702); // "Wróć"
    ASSERT_TRUE(mainMenuShows());
    // ... and opened by a double click the same: the second click stays with the tile.
    screen.doubleClick(395, 305);
    ASSERT_TRUE(shows("Nowy materiał"));
    screen.settle(count, 600ms);
    EXPECT_TRUE(screen.grab(count) == single)
        << "the unit count differs from the one a single click opens with: the second click of the double "
           "click acted in \"Nowy materiał\"";
    screen.click(904, 702);
    ASSERT_TRUE(mainMenuShows());
}

// --- The main menu ----------------------------------------------------------------------------

TEST_F(ProgramWalk, EveryMenuEntryAndTheSettingsOpenAndClose)
{
    ASSERT_TRUE(mainMenuShows());
    struct Entry
    {
        int x, y;
        const char *title;
    };
    const Entry entries[] = {
        {161, 305, "Powtórki"},        {395, 305, "Nowy materiał"},   {629, 305, "Ćwiczenia dodatkowe"},
        {863, 305, "Gry językowe"},    {161, 547, "Flashcards"},      {395, 547, "Dodaj nowe słówko"},
        {629, 547, "Postępy w nauce"}, {863, 547, "Przeglądaj bazę"}, {760, 26, "Ustawienia"},
    };
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.title);
        const std::vector<uint32_t> menu = screen.grab({0, 0, XScreen::Width, XScreen::Height});
        screen.click(e.x, e.y);
        ASSERT_TRUE(shows(e.title));
        const ShownWindow w = top();
        EXPECT_TRUE(screen.changes(w.frame, crop(menu, w.frame), 30s)) << "the window shows what the menu showed";
        screen.press(XK_Escape);
        EXPECT_TRUE(mainMenuShows()) << "Esc did not close \"" << e.title << "\"";
        backToMainMenu();
    }
}

// --- Bonus exercises from the modal exercise list ------------------------------------------------

// The list's rows are told apart by the colour of their kind's letter icon.
const Rgb kPresentationIcon{250, 156, 133}, kDefinitionsIcon{246, 172, 57}, kTableIcon{54, 200, 183},
    kMatchingIcon{181, 115, 231};
constexpr int kListTop = 140, kRowHeight = 24, kRows = 23;

// The list's scroll arrows; the course's own packages come first, so a bonus exercise may lie
// below the list's first screen.
constexpr int kListArrowX = 822, kListUpArrowY = 148, kListDownArrowY = 682;

// The middle of the first row of the kind, scrolling the list from its top until one shows.
int rowOfKind(XScreen &screen, const Rgb &icon)
{
    const Rect list{170, kListTop, 640, kRows * kRowHeight};
    // No change at all after a click on an arrow is the list's end; the bound leaves a loaded
    // machine many times what a redraw of the list takes.
    const auto scrolled = [&](int arrowY) {
        const std::vector<uint32_t> was = screen.grab(list);
        screen.click(kListArrowX, arrowY);
        return screen.changes(list, was, 3s);
    };
    while (scrolled(kListUpArrowY)) {
    }
    do {
        for (int row = 0; row < kRows; ++row)
            if (near(screen.pixel(481, kListTop + row * kRowHeight + 6), icon))
                return kListTop + row * kRowHeight + kRowHeight / 2;
    } while (scrolled(kListDownArrowY));
    return -1;
}

void ProgramWalk::openTableExercise()
{
    ASSERT_TRUE(mainMenuShows());
    screen.click(629, 305); // "Ćwiczenia dodatkowe"
    ASSERT_TRUE(shows("Ćwiczenia dodatkowe"));
    const int row = rowOfKind(screen, kTableIcon);
    ASSERT_GT(row, 0) << "no table exercise in the list";
    screen.click(300, row);
    ASSERT_TRUE(shows("Tabelka"));
}

// The first pixel (top to bottom, left to right) in `area` that `match` accepts.
bool findPixel(XScreen &screen, const Rect &area, const std::function<bool(const Rgb &)> &match, int &x, int &y)
{
    const std::vector<uint32_t> all = screen.grab(area);
    for (int j = 0; j < area.h; ++j)
        for (int i = 0; i < area.w; ++i) {
            const uint32_t p = all[size_t(j) * size_t(area.w) + size_t(i)];
            if (match({int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)})) {
                x = area.x + i;
                y = area.y + j;
                return true;
            }
        }
    return false;
}

// One step inside an exercise window: what to do and where its effect shows.
struct Act
{
    const char *what;
    std::function<void(XScreen &)> act;
    Rect effect;
};

struct BonusCase
{
    const char *kind;
    Rgb icon;
    const char *title;
    // Built once the window is up (some positions depend on what it shows).
    std::function<std::vector<Act>(XScreen &)> acts;
    int backX, backY; // "Wróć"
};

std::vector<BonusCase> bonusCases()
{
    return {
        {"presentation", kPresentationIcon, "Prezentacje",
         [](XScreen &) {
             return std::vector<Act>{
                 {"the mode button \"Dopasowywanie\"", [](XScreen &s) { s.click(433, 579); }, {356, 560, 156, 40}},
                 // The first word of the list onto the picture: "Sprawdź" comes up.
                 {"a drag of a word", [](XScreen &s) { s.drag(810, 135, 344, 304); }, {864, 712, 130, 32}},
                 {"\"Sprawdź\"", [](XScreen &s) { s.click(929, 728); }, {222, 610, 258, 88}},
             };
         },
         85, 728},
        {"table", kTableIcon, "Tabelka",
         [](XScreen &) {
             return std::vector<Act>{
                 {"a drag of the first chip", [](XScreen &s) { s.drag(112, 94, 250, 340); }, {40, 84, 145, 22}},
                 {"\"Sprawdź\"", [](XScreen &s) { s.click(929, 728); }, {30, 600, 258, 90}},
             };
         },
         85, 728},
        {"definitions", kDefinitionsIcon, "Definicje",
         [](XScreen &s) {
             // The board stands below the words, as high as their number needs: its first
             // row starts under its pale heading band.
             int x = 0, top = 0;
             if (!findPixel(s, {220, 140, 1, 500}, [](const Rgb &c) { return c.b > 240 && c.g > 235 && c.r < 245; },
                            x, top))
                 top = 191;
             return std::vector<Act>{
                 {"a drag of the first word", [top](XScreen &s) { s.drag(40, 117, 220, top + 50); }, {10, 100, 70, 36}},
                 {"\"Sprawdź\"", [](XScreen &s) { s.click(929, 597); }, {750, 470, 258, 90}},
             };
         },
         929, 729},
        {"matching", kMatchingIcon, "Połącz w pary",
         [](XScreen &s) {
             // The balls of the first pair of rows: the left one, then the first to its right.
             const auto ball = [](const Rgb &c) { return c.r < 60 && c.b > 110 && c.b - c.r > 80; };
             int lx = 0, ly = 0, rx = 0, ry = 0;
             findPixel(s, {0, 110, XScreen::Width, 560}, ball, lx, ly);
             findPixel(s, {lx + 40, ly, XScreen::Width - lx - 40, 1}, ball, rx, ry);
             ly += 6;
             rx += 4;
             return std::vector<Act>{
                 {"joining a pair", [=](XScreen &s) { s.click(lx + 2, ly); s.click(rx, ly); },
                  {lx + 14, ly - 6, std::max(1, rx - lx - 24), 12}},
                 {"\"Sprawdź\"", [](XScreen &s) { s.click(130, 702); }, {236, 672, 258, 88}},
             };
         },
         916, 702},
    };
}

TEST_F(ProgramWalk, BonusExercisesStartedFromTheListTakeInput)
{
    ASSERT_TRUE(mainMenuShows());
    screen.click(629, 305); // "Ćwiczenia dodatkowe"
    ASSERT_TRUE(shows("Ćwiczenia dodatkowe"));
    for (const BonusCase &c : bonusCases()) {
        SCOPED_TRACE(c.kind);
        const int row = rowOfKind(screen, c.icon);
        ASSERT_GT(row, 0) << "no " << c.kind << " exercise in the list";
        const auto before = timesDone();
        const Rect done{578, row - 8, 16, 16};
        const std::vector<uint32_t> doneBefore = screen.grab(done);
        screen.click(300, row);
        ASSERT_TRUE(shows(c.title));
        bool answered = true;
        for (const Act &a : c.acts(screen)) {
            const std::vector<uint32_t> was = screen.grab(a.effect);
            a.act(screen);
            answered = screen.changes(a.effect, was, 30s);
            // A window that did not answer will not answer the next step either.
            if (!answered) {
                ADD_FAILURE() << c.title << " did not answer " << a.what;
                break;
            }
            screen.settle({0, 0, XScreen::Width, XScreen::Height}, 200ms, 2s);
        }
        bool back = false;
        if (answered) {
            screen.click(c.backX, c.backY); // "Wróć"
            back = XScreen::waitUntil([&] { return TitleIs(topTitle(), "Ćwiczenia dodatkowe"); }, 30s);
            EXPECT_TRUE(back) << "\"Wróć\" did not close " << c.title;
        }
        if (!back) {
            // The window that took no input lets only Esc go, which closes the list behind it.
            backToMainMenu();
            screen.click(629, 305);
            ASSERT_TRUE(shows("Ćwiczenia dodatkowe"));
            continue;
        }
        screen.settle({170, 140, 640, 552});
        // The results file holds one more attempt, and the list marks the row done.
        int more = 0;
        for (const auto &[key, times] : timesDone())
            if (times > (before.count(key) ? before.at(key) : 0))
                ++more;
        EXPECT_EQ(more, 1) << "the results file does not hold the attempt";
        EXPECT_NE(screen.grab(done), doneBefore) << "the row is not marked done";
    }
    screen.click(855, 25); // the list's "Wróć"
    ASSERT_TRUE(mainMenuShows());
}

// --- The hint after checking ----------------------------------------------------------------------

TEST_F(ProgramWalk, AHintAfterCheckingShowsAboveTheExercise)
{
    ASSERT_NO_FATAL_FAILURE(openTableExercise());
    const ShownWindow table = top();
    screen.drag(112, 94, 250, 340);
    screen.settle({0, 0, XScreen::Width, XScreen::Height}, 200ms, 2s);
    screen.click(929, 728); // "Sprawdź"
    screen.settle({0, 0, XScreen::Width, XScreen::Height}, 200ms, 2s);
    // The checked chip carries its verdict mark; the pointer rests on the chip beside it.
    int mx = 0, my = 0;
    ASSERT_TRUE(findPixel(screen, {120, 260, 630, 190},
                          [](const Rgb &c) { return near(c, {0x2a, 0x9d, 0x8f}, 10) || near(c, {0xd6, 0x45, 0x45}, 10); },
                          mx, my))
        << "no checked chip on the table";
    screen.moveTo(mx - 60, my + 6);
    screen.moveTo(mx - 56, my + 7);
    ShownWindow hint;
    const bool shown = XScreen::waitUntil(
        [&] {
            for (const ShownWindow &w : screen.windows())
                if (w.overrideRedirect && w.frame.w > 10 && w.frame.h > 10 && w.stackIndex > table.stackIndex) {
                    // Drawn where it stands: its pale yellow shows on the screen.
                    int x = 0, y = 0;
                    if (findPixel(screen, w.frame, [](const Rgb &c) { return near(c, {255, 255, 225}, 3); }, x, y)) {
                        hint = w;
                        return true;
                    }
                }
            return false;
        },
        30s);
    EXPECT_TRUE(shown) << "no hint above the table after checking";
    screen.click(85, 728);
    EXPECT_TRUE(shows("Ćwiczenia dodatkowe"));
    backToMainMenu();
    ASSERT_TRUE(mainMenuShows());
}

// --- A game -------------------------------------------------------------------------------------

TEST_F(ProgramWalk, AGameFromTheLauncherTakesInput)
{
    ASSERT_TRUE(mainMenuShows());
    screen.click(863, 305); // "Gry językowe"
    ASSERT_TRUE(shows("Gry językowe"));
    const ShownWindow launcher = top();
    screen.click(launcher.frame.x + 198, launcher.frame.y + 380); // "Rozpocznij": memory
    ASSERT_TRUE(shows("Memory"));
    const Rect moves{900, 128, 60, 20};
    const std::vector<uint32_t> firstCard = screen.grab({165, 185, 105, 65});
    const std::vector<uint32_t> movesBefore = screen.grab(moves);
    screen.click(218, 218);
    EXPECT_TRUE(screen.changes({165, 185, 105, 65}, firstCard, 30s)) << "the first card did not turn";
    screen.settle({0, 0, XScreen::Width, XScreen::Height}, 200ms, 2s);
    screen.click(336, 218);
    EXPECT_TRUE(screen.changes(moves, movesBefore, 30s)) << "the move was not counted";
    screen.settle({0, 0, XScreen::Width, XScreen::Height}, 200ms, 3s);
    // "Wróć" leaves the game for the launcher, which takes input again.
    screen.click(916, 702); // "Wróć"
    ASSERT_TRUE(shows("Gry językowe")) << "\"Wróć\" from the game did not lead back to the launcher";
    const ShownWindow back = top();
    picture("launcher-after-game");
    const Rect count{back.frame.x + 24, back.frame.y + 322, 300, 20};
    const std::vector<uint32_t> countBefore = screen.grab(count);
    screen.click(back.frame.x + 40, back.frame.y + 190 + 4 * 24 + 10); // "Trudne": too few words
    EXPECT_TRUE(screen.changes(count, countBefore, 30s)) << "the launcher took no input after the game";
    screen.press(XK_Escape);
    ASSERT_TRUE(mainMenuShows());
}

// --- The mouse wheel ------------------------------------------------------------------------------

TEST_F(ProgramWalk, TheWheelScrollsTheExerciseList)
{
    ASSERT_TRUE(mainMenuShows());
    screen.click(629, 305); // "Ćwiczenia dodatkowe"
    ASSERT_TRUE(shows("Ćwiczenia dodatkowe"));
    const Rect list{170, kListTop, 640, kRows * kRowHeight};
    // From the top of the list, the pointer resting on a row of it.
    while (true) {
        const std::vector<uint32_t> was = screen.grab(list);
        screen.click(kListArrowX, kListUpArrowY);
        if (!screen.changes(list, was, 3s))
            break;
    }
    const int hoverRow = 10;
    screen.moveTo(300, kListTop + hoverRow * kRowHeight + kRowHeight / 2);
    screen.settle(list);
    const std::vector<uint32_t> top = screen.grab(list);
    picture("wheel-top");
    // The same row of the list drawn at another height: the rows' pictures let the window's
    // gradient show through, which differs a little from one height to another.
    const auto sameRow = [&](const std::vector<uint32_t> &a, int ra, const std::vector<uint32_t> &b, int rb) {
        for (int i = 0; i < kRowHeight * list.w; ++i) {
            const uint32_t p = a[size_t(ra * kRowHeight * list.w + i)], q = b[size_t(rb * kRowHeight * list.w + i)];
            for (int shift : {0, 8, 16})
                if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 16)
                    return false;
        }
        return true;
    };
    // One notch down: the list moves up by the desktop's three rows; the row under the pointer
    // stays lit, whatever it now holds.
    screen.wheel(300, kListTop + hoverRow * kRowHeight + kRowHeight / 2, 1);
    ASSERT_TRUE(screen.changes(list, top, 30s)) << "the wheel did not move the list";
    screen.settle(list);
    const std::vector<uint32_t> down = screen.grab(list);
    picture("wheel-down");
    int same = 0, compared = 0;
    for (int r = 0; r + 3 < kRows; ++r) {
        if (r == hoverRow || r + 3 == hoverRow)
            continue;
        ++compared;
        if (sameRow(down, r, top, r + 3))
            ++same;
    }
    EXPECT_EQ(same, compared) << "one notch did not move the list by three rows";
    // Turned back, the list is where it was.
    screen.wheel(300, kListTop + hoverRow * kRowHeight + kRowHeight / 2, -1);
    ASSERT_TRUE(screen.changes(list, down, 30s)) << "the wheel did not move the list back";
    screen.settle(list);
    EXPECT_TRUE(screen.grab(list) == top) << "the list did not come back to its top";
    // Many notches run to the end of the list and stop there.
    screen.wheel(300, kListTop + hoverRow * kRowHeight + kRowHeight / 2, 80);
    ASSERT_TRUE(screen.changes(list, top, 30s)) << "the wheel did not move the list";
    screen.settle(list);
    const std::vector<uint32_t> end = screen.grab(list);
    screen.moveTo(kListArrowX, kListDownArrowY);
    screen.settle(list);
    const std::vector<uint32_t> beforeArrow = screen.grab(list);
    screen.click(kListArrowX, kListDownArrowY);
    EXPECT_FALSE(screen.changes(list, beforeArrow, 1s)) << "the wheel stopped before the end of the list";
    EXPECT_FALSE(end == top);
    screen.click(855, 25); // the list's "Wróć"
    ASSERT_TRUE(mainMenuShows());
}

// --- Minimising -----------------------------------------------------------------------------------

// Whatever a window manager does on its way, the windows stay away once they are all away.
::testing::AssertionResult staysMinimised(XScreen &screen, const std::function<bool()> &allMinimised)
{
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (std::chrono::steady_clock::now() < until) {
        if (!allMinimised()) {
            std::string shown;
            for (WindowId w : screen.managedWindows())
                if (!screen.iconic(w))
                    shown += " \"" + screen.titleOf(w) + "\"";
            return ::testing::AssertionFailure() << "a window came back by itself:" << shown;
        }
        std::this_thread::sleep_for(20ms);
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ProgramWalk, OneMinimiseHidesAndBringsBackTheWholeProgram)
{
    if (g_windowManager.empty())
        GTEST_SKIP() << "without a window manager nothing minimises (the walks under a manager do this step)";
    // Four windows deep: the backdrop, the main menu, the exercise list and an exercise.
    ASSERT_NO_FATAL_FAILURE(openTableExercise());
    screen.moveTo(XScreen::Width - 1, XScreen::Height / 2);
    screen.settle({0, 0, XScreen::Width, XScreen::Height});

    // What stands on the screen, the lowest first: the screens the manager shows, in the order
    // the server stacks them (a manager's own list of them may lag behind, and may keep a
    // small window the program hid, such as the wait window, a while longer).
    const auto stacked = [&] {
        std::map<WindowId, int> index;
        for (const ShownWindow &w : screen.windows())
            if (w.frame.w == XScreen::Width && w.frame.h == XScreen::Height)
                index[w.id] = w.stackIndex;
        std::vector<std::pair<int, std::string>> shown;
        for (WindowId w : screen.managedWindows())
            if (screen.normal(w) && index.count(w))
                shown.push_back({index[w], screen.titleOf(w)});
        std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<std::string> titles;
        for (const auto &s : shown)
            titles.push_back(s.second);
        return titles;
    };
    // Every window of the program the manager has is away (a withdrawn one does not show).
    const auto allMinimised = [&] {
        const std::vector<WindowId> all = screen.managedWindows();
        return std::any_of(all.begin(), all.end(), [&](WindowId w) { return screen.iconic(w); })
            && std::none_of(all.begin(), all.end(), [&](WindowId w) { return screen.normal(w); });
    };
    const std::vector<std::string> before = stacked();
    const std::vector<uint32_t> pictureBefore = screen.grab({0, 0, XScreen::Width, XScreen::Height});
    picture("minimise-before");
    const std::vector<WindowId> entries = screen.taskbarEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.size(), 1u) << "the program stands in a task bar more than once";
    ASSERT_GE(before.size(), 4u);
    const WindowId exercise = screen.managedWindows().back();

    struct Way
    {
        const char *name;
        std::function<void()> minimise;
        WindowId bringBack;
        bool wanted;
    };
    const Way ways[] = {
        // "_", then the task bar's entry.
        {"\"_\" and the task bar", [&] { screen.click(973, 25); }, entries[0], true},
        // "_", then another window of the program, as a window list brings it. xfwm4 stacks a
        // window brought back so before the windows it belongs to come back, and no request
        // of the program's moves it up again; its own lists offer only the task bar's windows.
        {"\"_\" and a window list", [&] { screen.click(973, 25); }, screen.managedWindows()[1],
         g_windowManager != "xfwm4"},
        // A click on the task bar entry of the program in use minimises it, then another
        // brings it back.
        {"the task bar", [&] { screen.minimise(entries[0]); }, entries[0], true},
        // The manager's own minimise of the exercise (a key of its). mutter and xfwm4 grant
        // none to a window kept off the task bar.
        {"the manager's minimise", [&] { screen.minimise(exercise); }, entries[0], g_windowManager == "openbox"},
    };
    for (const Way &way : ways) {
        if (!way.wanted)
            continue;
        SCOPED_TRACE(way.name);
        way.minimise();
        ASSERT_TRUE(XScreen::waitUntil(allMinimised, 30s)) << "not every window of the program went away";
        EXPECT_TRUE(staysMinimised(screen, allMinimised));
        // A compositing manager keeps minimised windows mapped: what counts is the screen.
        EXPECT_FALSE(screen.grab({0, 0, XScreen::Width, XScreen::Height}) == pictureBefore)
            << "the program still shows";
        picture("minimise-hidden");
        screen.activate(way.bringBack);
        const auto listed = [](const std::vector<std::string> &titles) {
            std::string out;
            for (const std::string &t : titles)
                out += " \"" + t + "\"";
            return out;
        };
        ASSERT_TRUE(XScreen::waitUntil([&] { return stacked() == before; }, 30s))
            << "not every window came back, or not in its place: shown, the lowest first:" << listed(stacked())
            << "; before:" << listed(before) << managerStates();
        // The pointer where it rested before, so that no button shows it hovering.
        screen.moveTo(XScreen::Width - 1, XScreen::Height / 2 - 2);
        screen.moveTo(XScreen::Width - 1, XScreen::Height / 2);
        // A busy machine may draw the windows brought back a while after they show.
        EXPECT_TRUE(XScreen::waitUntil(
            [&] { return screen.grab({0, 0, XScreen::Width, XScreen::Height}) == pictureBefore; }, 30s))
            << "the screen differs from the one before minimising; shown:" << shownWindows() << managerStates();
        picture("minimise-restored");
        EXPECT_EQ(screen.taskbarEntries().size(), 1u);
        EXPECT_EQ(screen.activeWindow(), exercise) << "the exercise is not the active window";
    }

    // The exercise on top takes input again.
    screen.click(85, 728); // "Wróć"
    EXPECT_TRUE(shows("Ćwiczenia dodatkowe")) << "the exercise took no input after coming back";
    backToMainMenu();
    ASSERT_TRUE(mainMenuShows());
}

// --- A window over a dialog ------------------------------------------------------------------------

TEST_F(ProgramWalk, TheExerciseStandsAboveTheLessonPlanThatOpensIt)
{
    ASSERT_TRUE(mainMenuShows());
    screen.click(395, 305); // "Nowy materiał"
    ASSERT_TRUE(shows("Nowy materiał"));
    screen.click(160, 356); // "Nauka słówek"
    ASSERT_TRUE(shows("Rodzaje ćwiczeń")); // the lesson plan, "Nauka słówek"
    const ShownWindow plan = top();
    // Task bars and the keyboard's holder are a window manager's.
    const bool managed = !g_windowManager.empty();
    if (managed)
        EXPECT_EQ(screen.taskbarEntries().size(), 1u) << "the program stands in a task bar more than once";
    screen.click(plan.frame.x + 310, plan.frame.y + 306); // "Rozpocznij naukę"
    ASSERT_TRUE(XScreen::waitUntil(
        [&] {
            const ShownWindow w = top();
            return w.frame.w == XScreen::Width && !TitleIs(w.title, "Nowy materiał");
        },
        30s))
        << "no exercise came up over the lesson plan; on top: \"" << topTitle() << "\"";
    const ShownWindow exercise = top();
    screen.settle(exercise.frame);
    picture("exercise-over-plan");
    for (const ShownWindow &w : screen.windows())
        if (TitleIs(w.title, "Rodzaje ćwiczeń"))
            EXPECT_LT(w.stackIndex, exercise.stackIndex) << "the lesson plan stands over the exercise";
    if (managed) {
        EXPECT_EQ(screen.activeWindow(), exercise.id) << "the exercise does not have the keyboard";
        EXPECT_EQ(screen.taskbarEntries().size(), 1u) << "the program stands in a task bar more than once";
    }
    // Out of the lesson, and "Nowy materiał" left by its "Wróć".
    ASSERT_TRUE(XScreen::waitUntil(
        [&] {
            const std::string t = topTitle();
            if (TitleStartsWith(t, course().baseName))
                return true;
            if (TitleIs(t, "Nowy materiał"))
                screen.click(904, 702); // "Wróć"
            else {
                screen.click(1012, 400);
                screen.press(XK_Escape);
            }
            return false;
        },
        60s))
        << "the lesson did not lead back to the main menu; shown:" << shownWindows();
    ASSERT_TRUE(mainMenuShows());
}

// --- The end --------------------------------------------------------------------------------------

TEST_F(ProgramWalk, TheProgramEndsFromTheMenuWithoutErrors)
{
    ASSERT_TRUE(mainMenuShows());
    screen.click(90, 735); // "Wyjście"
    ASSERT_TRUE(shows("Wyjście z programu"));
    const ShownWindow box = top();
    screen.click(box.frame.x + 153, box.frame.y + 148); // "Tak"
    const int status = g_walk->program->waitExit(60s);
    ASSERT_NE(status, -1) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the program ended with status " << status << "; its output:\n" << programLog();
    const std::string log = programLog();
    EXPECT_EQ(log.find("ERROR: AddressSanitizer"), std::string::npos) << log;
    EXPECT_EQ(log.find("runtime error:"), std::string::npos) << log;
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--course=", 9) == 0)
            g_course = std::atoi(argv[i] + 9);
        else if (std::strncmp(argv[i], "--wm=", 5) == 0)
            g_windowManager = argv[i] + 5;
    if (g_course < 0 || g_course >= int(std::size(kCourses))) {
        std::fprintf(stderr, "--course=N with N from 0 to %zu\n", std::size(kCourses) - 1);
        return 2;
    }
    ::testing::AddGlobalTestEnvironment(new WalkEnvironment);
    return RUN_ALL_TESTS();
}
