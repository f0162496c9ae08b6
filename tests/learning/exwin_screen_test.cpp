// The exercise window's logic without the window: the key table, the screen of each state,
// the feedback markup, the main text's size, background pictures, the own take, the gap
// sentence layout and the example sentences.
#include "FixtureLesson.h"
#include "TempInstall.h"
#include "core/Paths.h"
#include "platform/FilePath.h"
#include "core/Connections.h"
#include "core/Random.h"
#include "core/WordBase.h"
#include "learning/BackgroundPicker.h"
#include "learning/ExampleSentences.h"
#include "learning/engine/ExerciseScreen.h"
#include "learning/engine/ExerciseSession.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/FeedbackMarkup.h"
#include "learning/GapSentenceLayout.h"
#include "learning/engine/LessonPlan.h"
#include "learning/OwnRecordingTake.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace exercise;

namespace {

// One row of the key table: a key and its modifiers pressed under the given window conditions, and
// the action and answer index expected back.
struct KeyCase
{
    const char *name;
    int key;
    Qt::KeyboardModifiers mods;
    // Which controls the window shows and which tools are enabled at the moment of the press.
    KeyConditions cond;
    WindowKey action;
    // The chosen answer's number for WindowKey::Choose; 0 for every other action in the table.
    int index;
};

// A choice list showing three answers, with the fourth left empty, so that the key 4 exercises an
// empty answer slot.
KeyConditions listUp()
{
    KeyConditions c;
    c.listShown = true;
    c.answers[1] = "der";
    c.answers[2] = "die";
    c.answers[3] = "das";
    return c;
}

// Applies f to a copy of c, which is a default KeyConditions unless one is passed, so each row can
// change one or two fields inline.
KeyConditions with(std::function<void(KeyConditions &)> f, KeyConditions c = {})
{
    f(c);
    return c;
}

} // namespace

// Each row is decided on its own and its name is streamed with any failure, so a broken row is
// reported by name. Ctrl+T needs no condition set, since it is refused only when trashEnabled is
// cleared; Ctrl+Z needs forgetEnabled set. An extra Shift on Ctrl+K gives None. Enter confirms
// when OK is shown and reveals when only the check button is.
TEST(ExwinKeys, TableOfTheWindowKeys)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const KeyCase cases[] = {
        {"3 chooses", Qt::Key_3, none, listUp(), WindowKey::Choose, 3},
        {"4 with an empty fourth answer", Qt::Key_4, none, listUp(), WindowKey::None, 0},
        {"list answered", Qt::Key_1, none, with([](auto &c) { c.answerGiven = true; }, listUp()), WindowKey::None, 0},
        {"empty first answer", Qt::Key_1, none, with([](auto &c) { c.listShown = true; }), WindowKey::None, 0},
        {"1 Umiem", Qt::Key_1, none, with([](auto &c) { c.knowShown = c.dontKnowShown = true; }), WindowKey::Know, 0},
        {"2 Nie umiem", Qt::Key_2, none, with([](auto &c) { c.knowShown = c.dontKnowShown = true; }), WindowKey::DontKnow, 0},
        {"1 Zaakceptuj", Qt::Key_1, none, with([](auto &c) { c.acceptShown = true; c.okShown = true; }), WindowKey::Accept, 0},
        {"F3 Zaakceptuj", Qt::Key_F3, none, with([](auto &c) { c.acceptShown = true; }), WindowKey::Accept, 0},
        {"F3 without it", Qt::Key_F3, none, {}, WindowKey::None, 0},
        {"Esc", Qt::Key_Escape, none, {}, WindowKey::Close, 0},
        {"Enter with OK", Qt::Key_Return, none, with([](auto &c) { c.okShown = c.checkShown = true; }), WindowKey::Confirm, 0},
        {"Enter reveals", Qt::Key_Enter, none, with([](auto &c) { c.checkShown = true; }), WindowKey::Reveal, 0},
        {"Enter with nothing", Qt::Key_Return, none, {}, WindowKey::None, 0},
        {"Ctrl+G", Qt::Key_G, ctrl, {}, WindowKey::PlayItem, 0},
        {"Ctrl+W German", Qt::Key_W, ctrl, with([](auto &c) { c.foreignLanguage = 2; }), WindowKey::PlayItem, 0},
        {"Ctrl+W Spanish", Qt::Key_W, ctrl, with([](auto &c) { c.foreignLanguage = 4; }), WindowKey::None, 0},
        {"Ctrl+X example", Qt::Key_X, ctrl, with([](auto &c) { c.playExampleShown = true; }), WindowKey::PlayExample, 0},
        {"Ctrl+X nothing", Qt::Key_X, ctrl, {}, WindowKey::None, 0},
        {"F1", Qt::Key_F1, none, {}, WindowKey::Help, 0},
        {"F2", Qt::Key_F2, none, {}, WindowKey::ToggleCategory, 0},
        {"F4", Qt::Key_F4, none, {}, WindowKey::NewBackground, 0},
        {"F5 answered", Qt::Key_F5, none, with([](auto &c) { c.answerGiven = true; }), WindowKey::ShowAnswer, 0},
        {"F5 not answered", Qt::Key_F5, none, {}, WindowKey::None, 0},
        {"F6", Qt::Key_F6, none, {}, WindowKey::ToggleId, 0},
        {"F8 enabled", Qt::Key_F8, none, with([](auto &c) { c.kindsEnabled = true; }), WindowKey::Kinds, 0},
        {"F8 disabled", Qt::Key_F8, none, {}, WindowKey::None, 0},
        {"Space translation", Qt::Key_Space, none, with([](auto &c) { c.fullTranslationShown = c.inPolishShown = true; }), WindowKey::FullTranslation, 0},
        {"F9 po polsku", Qt::Key_F9, none, with([](auto &c) { c.inPolishShown = true; }), WindowKey::InPolish, 0},
        {"Space in a field", Qt::Key_Space, none, {}, WindowKey::None, 0},
        {"Ctrl+K", Qt::Key_K, ctrl, {}, WindowKey::Comment, 0},
        {"Ctrl+Shift+K", Qt::Key_K, ctrl | Qt::ShiftModifier, {}, WindowKey::None, 0},
        {"Ctrl+T", Qt::Key_T, ctrl, {}, WindowKey::Trash, 0},
        {"Ctrl+T disabled", Qt::Key_T, ctrl, with([](auto &c) { c.trashEnabled = false; }), WindowKey::None, 0},
        {"Ctrl+Z disabled", Qt::Key_Z, ctrl, {}, WindowKey::None, 0},
        {"Ctrl+Z enabled", Qt::Key_Z, ctrl, with([](auto &c) { c.forgetEnabled = true; }), WindowKey::Forget, 0},
        {"Ctrl+J", Qt::Key_J, ctrl, {}, WindowKey::Known, 0},
        {"letter", Qt::Key_A, none, {}, WindowKey::None, 0},
    };
    for (const KeyCase &k : cases) {
        const KeyDecision d = DecideWindowKey(k.key, k.mods, k.cond);
        EXPECT_EQ(d.action, k.action) << k.name;
        EXPECT_EQ(d.index, k.index) << k.name;
    }
    // Ctrl+X and Ctrl+Z count as the window's Ctrl shortcuts, Ctrl+A does not, and X without Ctrl
    // is not one.
    EXPECT_TRUE(IsWindowCtrlShortcut(Qt::Key_X, Qt::ControlModifier));
    EXPECT_TRUE(IsWindowCtrlShortcut(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_FALSE(IsWindowCtrlShortcut(Qt::Key_A, Qt::ControlModifier));
    EXPECT_FALSE(IsWindowCtrlShortcut(Qt::Key_X, Qt::NoModifier));
}

// The base size is 14 whenever the text fits in four lines of the label. If it needs more lines,
// the size falls to 14 x 4 / lines + 1; for 8 lines that is 56 / 8 + 1 = 8.
TEST(ExwinScreen, MainTextSizeShrinksOnlyWhenTheLabelIsTooSmall)
{
    EXPECT_EQ(FitMainTextSize(500, 640, 22, 96), 14);
    EXPECT_EQ(FitMainTextSize(640 * 4, 640, 22, 96), 14);    // 4 lines fit
    EXPECT_EQ(FitMainTextSize(640 * 8, 640, 22, 96), 8);     // 14 x 4 / 8 + 1
    EXPECT_EQ(FitMainTextSize(640 * 5 + 1, 640, 22, 96), 10); // 6 lines needed: 14 x 4 / 6 + 1
    // A zero text width or a zero label width keeps the base size rather than shrinking it.
    EXPECT_EQ(FitMainTextSize(0, 640, 22, 96), 14);
    EXPECT_EQ(FitMainTextSize(900, 0, 22, 96), 14);
}

TEST(ExwinScreen, ItemTextIsEscapedAndGapsEmphasised)
{
    // With the flag set, a closed <...> mark becomes italic and & is escaped. Without the flag the
    // marks are dropped and the word inside is kept.
    EXPECT_EQ(ItemTextHtml(QStringLiteral("Ich <habe> Hunger & Durst."), true),
              QStringLiteral("Ich <i>habe</i> Hunger &amp; Durst."));
    EXPECT_EQ(ItemTextHtml(QStringLiteral("a <b> c"), false), QStringLiteral("a b c"));
    // An unclosed mark is text.
    EXPECT_EQ(ItemTextHtml(QStringLiteral("x < y <script>"), true), QStringLiteral("x <i> y &lt;script</i>"));
    // A lone "<" that has no closing ">" is escaped, not read as a mark.
    EXPECT_EQ(ItemTextHtml(QStringLiteral("1 < 2"), true), QStringLiteral("1 &lt; 2"));
}

TEST(ExwinScreen, FeedbackMarkupTokens)
{
    // Both <BR> and <br> break lines. <i> makes a run italic and <b> makes it bold, while
    // <charset> switches runs to foreign text until <polski>.
    const auto lines = ParseFeedbackMarkup(
        QStringLiteral("dom<BR><i>a</i>b<br><charset><b>Das Haus</b><polski> x<y <b"));
    // The two breaks give three lines.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].size(), 1);
    EXPECT_EQ(lines[0][0].text, QStringLiteral("dom"));
    ASSERT_EQ(lines[1].size(), 2);
    EXPECT_TRUE(lines[1][0].italic);
    EXPECT_FALSE(lines[1][1].italic);
    // Only a lower bound is checked, because the text after <polski> may split into more than one
    // token.
    ASSERT_GE(lines[2].size(), 2);
    EXPECT_TRUE(lines[2][0].foreign);
    EXPECT_TRUE(lines[2][0].bold);
    EXPECT_FALSE(lines[2][1].foreign);
    // Stray "<" stay text.
    EXPECT_EQ(FeedbackPlainText(lines), QStringLiteral("dom\nab\nDas Haus x<y <b"));
    // Empty markup gives no lines at all.
    EXPECT_TRUE(ParseFeedbackMarkup(QString()).isEmpty());
}

TEST(ExwinScreen, BackgroundPicturesDoNotRepeatAndKind16WalksTheCalmOnes)
{
    // A fixed seed makes the random picks repeatable.
    core::seedRandom(11);
    // Only the names with the "k_" prefix, at indices 1 and 3, are taken by kind 16.
    const QStringList names{"a.png", "k_1.png", "b.png", "k_2.png", "c.jpg"};
    BackgroundPicker p;
    QList<int> seen;
    // Five picks for kind 2 over five names must all differ; sorted, they are 0 to 4.
    for (int i = 0; i < 5; ++i)
        seen.append(p.Pick(2, names));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (QList<int>{0, 1, 2, 3, 4}));
    const int sixth = p.Pick(2, names);  // all used: marks cleared, one random entry
    EXPECT_GE(sixth, 0);
    EXPECT_LT(sixth, 5);

    // A fresh picker, so the walk over the calm pictures starts from nothing.
    BackgroundPicker calm;
    EXPECT_EQ(calm.Pick(16, names), 1);
    EXPECT_EQ(calm.Pick(16, names), 3);
    EXPECT_EQ(calm.Pick(16, names), 1);  // none after the current one: start again, marks cleared
    // An empty list gives -1.
    EXPECT_EQ(calm.Pick(16, {}), -1);
}

TEST(ExwinTake, EndsOnceAndRefusesShortTakes)
{
    OwnRecordingTake t = OwnRecordingTake::ForExerciseWindow();
    // Finish before Begin reports NotRunning.
    EXPECT_EQ(t.Finish(1000), OwnRecordingTake::End::NotRunning);
    EXPECT_TRUE(t.Begin());
    // A second Begin while a take runs is refused.
    EXPECT_FALSE(t.Begin());
    // 479 ms is refused as too short, while 480 ms further down is usable, so a take needs at
    // least 480 ms.
    EXPECT_EQ(t.Finish(479), OwnRecordingTake::End::TooShort);
    EXPECT_FALSE(t.usable());
    // After a refused take, Begin starts a new one.
    EXPECT_TRUE(t.Begin());
    EXPECT_TRUE(t.StartEnding());
    EXPECT_FALSE(t.StartEnding());  // the timer while the release is still saving the take
    // Between StartEnding and Finish the take still counts as running.
    EXPECT_TRUE(t.running());
    EXPECT_EQ(t.Finish(480), OwnRecordingTake::End::Usable);
    EXPECT_FALSE(t.StartEnding());
    EXPECT_EQ(t.Finish(480), OwnRecordingTake::End::NotRunning);  // the timer after the release
    EXPECT_TRUE(t.usable());
    EXPECT_EQ(t.tooShortMessage(),
              QStringLiteral("W trakcie nagrywania, trzymaj cały czas wciśnięty lewy przycisk myszki!"));

    // 16-bit stereo 44.1 kHz: 176,400 bytes a second.
    QByteArray fmt(16, '\0');
    // The RIFF size is left zero, and the "fmt " chunk declares 16 bytes.
    QByteArray wav = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE" + "fmt " + QByteArray("\x10\0\0\0", 4);
    // Format tag 1, 2 channels, 44100 samples a second and 176400 bytes a second. The last four
    // bytes of the format block stay zero.
    qToLittleEndian<quint16>(1, reinterpret_cast<uchar *>(fmt.data()));
    qToLittleEndian<quint16>(2, reinterpret_cast<uchar *>(fmt.data()) + 2);
    qToLittleEndian<quint32>(44100, reinterpret_cast<uchar *>(fmt.data()) + 4);
    qToLittleEndian<quint32>(176400, reinterpret_cast<uchar *>(fmt.data()) + 8);
    wav += fmt;
    QByteArray size(4, '\0');
    // 88200 data bytes at 176400 bytes a second make 500 ms.
    qToLittleEndian<quint32>(88200, reinterpret_cast<uchar *>(size.data()));
    wav += QByteArray("data") + size + QByteArray(88200, '\0');
    EXPECT_EQ(WavLengthMs(wav), 500);
    // 12 RIFF bytes, 8 + 16 format bytes and the 8-byte data header make 44. The 17640 bytes after
    // them give 17640 / 176400 s = 100 ms, so the length comes from the bytes present, not from
    // the declared size.
    EXPECT_EQ(WavLengthMs(wav.left(44 + 17640)), 100);  // cut file: what is there counts
    // Bytes that are not a WAV header give 0.
    EXPECT_EQ(WavLengthMs(QByteArray("junk")), 0);
}

TEST(ExwinScreen, GapSentenceFieldsSitInTheSentenceAndWrap)
{
    // A sentence with two marked gaps, "nach" and "Hause".
    const GapSentence g = BuildGapSentence(QStringLiteral("Er ist <nach> <Hause> gegangen und dann weiter."));
    auto width = [](const QString &w) { return int(w.size()) * 10; };
    const auto pieces = LayoutGapSentence(g, QStringLiteral("Poszedł do domu."), 260, 30, width);
    ASSERT_GE(pieces.size(), 9);
    EXPECT_EQ(pieces[0].text, QStringLiteral("Er"));
    // Piece 2 follows "Er" and "ist" and is gap 1; a gap field is 4 px wider than GapFieldWidth.
    EXPECT_EQ(pieces[2].gap, 1);
    EXPECT_EQ(pieces[2].rect.width(), GapFieldWidth + 4);
    EXPECT_EQ(pieces[3].gap, 2);
    EXPECT_GT(pieces[3].rect.top(), pieces[2].rect.top());  // no room left: the field wraps
    // Every piece ends at least 8 px inside the 260 px width.
    for (const auto &p : pieces)
        EXPECT_LE(p.rect.right(), 260 - 8) << p.text.toStdString();
    EXPECT_EQ(pieces.last().gap, -1);  // the meaning comes last, on lines of its own
}

TEST(ExwinScreen, ExampleSentencesFromConnectionsThenWholeWords)
{
    // The word base and the connections are global tables, so they are emptied before and after
    // the test.
    wordbase::ClearWordBase();
    wordbase::ClearConnections();
    using namespace wordbase;
    // Writes item i's code, text and part of speech straight into the global arrays.
    auto put = [](int i, int code, const char *text, int pos) {
        ItemCode[i] = code;
        ItemText[i] = QString::fromUtf8(text);
        ItemPartOfSpeech[i] = pos;
    };
    // Item 1 is the word "cat" with code 101; items 2 to 6 are sentences with part of speech 5.
    put(1, 101, "cat", 1);
    put(2, 60001, "The <cat> sleeps.", 5);
    put(3, 60002, "Two cats play.", 5);
    put(4, 60003, "A category error.", 5);
    put(5, 60004, "Cat, come here!", 5);
    put(6, 60005, "Linked sentence.", 5);
    ItemCount = 6;
    InvalidateItemIndex();
    // Connection 1 links code 101 to 60005, which is item 6.
    ConnectionCount = 1;
    ConnectionFrom[1] = 101;
    ConnectionTo[1] = 60005;
    // The linked sentence comes first, then sentences holding the word, in item order. "category"
    // is never taken, and "cats" is taken only with the second argument 1.
    EXPECT_EQ(ExampleSentences(1, 1), (QList<int>{6, 2, 3, 5}));
    EXPECT_EQ(ExampleSentences(1, 2), (QList<int>{6, 2, 5}));  // "cats" only for English
    // An item with no sentences gives an empty list.
    EXPECT_TRUE(ExampleSentences(9, 1).isEmpty());
    wordbase::ClearWordBase();
    wordbase::ClearConnections();
}

TEST(ExwinScreen, ScreenOfEachStateFollowsTheSession)
{
    // A fixed seed makes the item each session starts with repeatable.
    core::seedRandom(5);
    lesson::MemoryLessonStore store;
    fixture::fill(store);
    const lesson::LessonOptions options = fixture::germanOptions();
    // One popup rotation and one answer counter are shared by every session below.
    PopupRotation popups;
    int since = 0;
    lesson::Wypeln_Tab_Cw(store, options, fixture::allUnits());

    // Kind 10: the answer shows the whole sentence with its meaning, no l_Poprawna.
    ExerciseSession s(store, options, popups, since);
    s.Start(10);
    ScreenView v = DescribeScreen(s, store.item(s.currentItem()), 2);
    EXPECT_TRUE(v.listShown);
    EXPECT_FALSE(v.okShown);
    EXPECT_EQ(v.instruction, QStringLiteral("Wybierz:"));
    // Answering with the choice's correct index gives the green verdict.
    s.CheckChoiceAnswer(s.choice().correct);
    v = DescribeScreen(s, store.item(s.currentItem()), 2);
    EXPECT_EQ(v.instruction, QStringLiteral("Bardzo dobrze!"));
    EXPECT_EQ(v.instructionColour, VerdictColour::Green);
    EXPECT_FALSE(v.correctShown);
    EXPECT_TRUE(v.mainText.contains(QStringLiteral(" (")));
    EXPECT_TRUE(v.mainText.contains(QStringLiteral("<i>")));
    EXPECT_TRUE(v.listMarked);
    EXPECT_TRUE(v.okShown);
    EXPECT_TRUE(v.fullTranslationShown);

    // Kind 6: a wrong typed answer shows the red verdict, the answer and "Zaakceptuj".
    ExerciseSession t(store, options, popups, since);
    t.Start(6);
    v = DescribeScreen(t, store.item(t.currentItem()), 2);
    EXPECT_TRUE(v.typedFieldShown);
    EXPECT_TRUE(v.okShown);
    // A wrong typed answer hides the field and shows the correct answer with the accept button.
    t.CheckTypedAnswer(QStringLiteral("falsch"));
    v = DescribeScreen(t, store.item(t.currentItem()), 2);
    EXPECT_EQ(v.instruction, QStringLiteral("Poprawnie:"));
    EXPECT_EQ(v.instructionColour, VerdictColour::Red);
    EXPECT_TRUE(v.correctShown);
    EXPECT_TRUE(v.acceptShown);
    EXPECT_FALSE(v.typedFieldShown);

    // Kind 5: the meaning comes as the main text's second line after the answer.
    ExerciseSession d(store, options, popups, since);
    d.Start(5);
    const lesson::ItemView dictated = store.item(d.currentItem());
    // Before the answer, kind 5 shows no main text.
    EXPECT_TRUE(DescribeScreen(d, dictated, 2).mainText.isEmpty());
    // Typing exactly the expected answer makes it right.
    d.CheckTypedAnswer(d.expectedAnswer());
    v = DescribeScreen(d, dictated, 2);
    EXPECT_EQ(v.mainText, dictated.meaning.toHtmlEscaped());
    EXPECT_TRUE(v.correctShown);

    // Kind 3: reveal puts the foreign text in the main text and shows both buttons.
    ExerciseSession r(store, options, popups, since);
    r.Start(3);
    v = DescribeScreen(r, store.item(r.currentItem()), 2);
    EXPECT_TRUE(v.checkShown);
    EXPECT_FALSE(v.assessShown);
    EXPECT_TRUE(v.mainText.isEmpty());
    // Revealing swaps the check button for the assessment buttons and clears the instruction.
    r.RevealAnswer();
    v = DescribeScreen(r, store.item(r.currentItem()), 2);
    EXPECT_EQ(v.mainText, store.item(r.currentItem()).text.toHtmlEscaped());
    EXPECT_TRUE(v.assessShown);
    EXPECT_FALSE(v.checkShown);
    EXPECT_TRUE(v.instruction.isEmpty());

    // Kind 9 offers the assessment at once.
    ExerciseSession n(store, options, popups, since);
    // Kind 9 shows the check and assessment buttons together from the start.
    n.Start(9);
    v = DescribeScreen(n, store.item(n.currentItem()), 2);
    EXPECT_TRUE(v.assessShown);
    EXPECT_TRUE(v.checkShown);
}

TEST(ExwinScreen, BackgroundPictureNamesStayInTheProgramFolder)
{
    // Names of the picture list come from data files: only a file inside the program folder is
    // taken; anything reaching outside falls back to the plain background.
    TempInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(install.copyFixture(QStringLiteral("exwin/gfx"), QStringLiteral("gfx")));
    ASSERT_TRUE(install.writeFile(QStringLiteral("secret.png"), QByteArray("x")));
    // The program folder is a global, so it is saved here and restored at the end.
    const QString saved = paths::ExeDir;
    paths::ExeDir = install.path() + QStringLiteral("gfx/");
    // The plain background used whenever a name is refused.
    const QString fallback = platform::joinPath(paths::ExeDir, QStringLiteral("cw_tla_s\\c0.bmp"));
    // Backslashes in a listed name become path separators under the program folder.
    EXPECT_EQ(BackgroundPictureFile(QStringLiteral("nauka_bg\\nauka1.png")),
              install.path() + QStringLiteral("gfx/nauka_bg/nauka1.png"));
    // Parent steps, an absolute path, an empty name and a file that does not exist all give the
    // fallback.
    for (const char *name : {"..\\secret.png", "nauka_bg\\..\\..\\secret.png", "/etc/passwd", "", "nauka_bg\\none.png"})
        EXPECT_EQ(BackgroundPictureFile(QString::fromUtf8(name)), fallback) << name;
    paths::ExeDir = saved;
}
