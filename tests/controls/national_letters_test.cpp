/*
 * Checks the Ctrl letters for foreign-language courses. The tests cover the table that maps Ctrl
 * or Ctrl+Shift plus a key to a national letter for the current course language, where a space
 * means no letter. They also cover the key-down and key-press pair that carries a pending letter
 * between events. The last part runs real key clicks into fields handed over with
 * TakeNationalLetters. The course language comes from a source set with setForeignLanguageSource,
 * which LanguageScope sets and resets around each test. Fields not handed over, or taken back,
 * keep the platform's own Ctrl keys.
 */
#include "controls/NationalLetterFilter.h"
#include "controls/NationalLetters.h"

#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

using namespace controls;

namespace {

// One table row: the course language, the key and modifiers pressed, and the letter expected, or a
// space for none.
struct LetterCase
{
    int language;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QChar expected;
};

const Qt::KeyboardModifiers C = Qt::ControlModifier;
const Qt::KeyboardModifiers CS = Qt::ControlModifier | Qt::ShiftModifier;
const Qt::KeyboardModifiers CA = Qt::ControlModifier | Qt::AltModifier;

class LanguageScope
{
public:
    // Makes the letter lookup see a fixed course language for the scope's lifetime; the destructor
    // resets the source to an empty one, so later tests do not inherit the language.
    explicit LanguageScope(int lang) { setForeignLanguageSource([lang] { return lang; }); }
    ~LanguageScope() { setForeignLanguageSource({}); }
};

// Ctrl (+Shift) + key by course language; a space is no letter.
const LetterCase LetterCases[] = {
    {LangPolish, Qt::Key_E, C, u'ę'},     {LangPolish, Qt::Key_O, CS, u'Ó'},
    {LangOther, Qt::Key_E, CS, u'Ę'},     {LangPolish, Qt::Key_A, C, u' '},
    {LangPolish, Qt::Key_E, CA, u' '},    // AltGr leaves the system's own letter
    {LangPolish, Qt::Key_E, Qt::NoModifier, u' '},
    {LangGerman, Qt::Key_A, C, u'ä'},     {LangGerman, Qt::Key_A, CS, u'Ä'},
    {LangGerman, Qt::Key_E, CS, u'Ë'},    {LangGerman, Qt::Key_O, C, u'ö'},
    {LangGerman, Qt::Key_S, C, u'ß'},     {LangGerman, Qt::Key_S, CS, u'ß'},
    {LangGerman, Qt::Key_U, CS, u'Ü'},
    {LangFrench, Qt::Key_D, C, u'è'},     {LangFrench, Qt::Key_E, C, u'ç'},
    {LangFrench, Qt::Key_F, C, u'ë'},     {LangFrench, Qt::Key_I, C, u'î'},
    {LangFrench, Qt::Key_L, C, u'û'},     {LangFrench, Qt::Key_O, C, u'ô'},
    {LangFrench, Qt::Key_P, C, u'ù'},     {LangFrench, Qt::Key_Q, C, u'â'},
    {LangFrench, Qt::Key_R, CS, u'é'},    {LangFrench, Qt::Key_U, C, u'ï'},
    {LangFrench, Qt::Key_W, C, u'à'},     {LangFrench, Qt::Key_Y, C, u'ê'},
    {LangFrench, Qt::Key_S, C, u' '},
    {LangSpanish, Qt::Key_A, CS, u'Á'},   {LangSpanish, Qt::Key_E, C, u'é'},
    {LangSpanish, Qt::Key_I, CS, u'Í'},   {LangSpanish, Qt::Key_N, C, u'ñ'},
    {LangSpanish, Qt::Key_N, CS, u'Ñ'},   {LangSpanish, Qt::Key_O, C, u'ó'},
    {LangSpanish, Qt::Key_P, CS, u'Ü'},   {LangSpanish, Qt::Key_Q, C, u'¡'},
    {LangSpanish, Qt::Key_U, C, u'ú'},    {LangSpanish, Qt::Key_W, CS, u'¿'},
    {LangSpanish, Qt::Key_Y, CS, u'Ý'},
    {LangItalian, Qt::Key_A, C, u'à'},    {LangItalian, Qt::Key_E, CS, u'È'},
    {LangItalian, Qt::Key_I, C, u'ì'},    {LangItalian, Qt::Key_O, CS, u'Ò'},
    {LangItalian, Qt::Key_U, C, u'ù'},    {LangItalian, Qt::Key_W, CS, u'É'},
    {LangEnglish, Qt::Key_E, C, u' '},    {LangRussian, Qt::Key_E, C, u' '},
    {0, Qt::Key_E, C, u' '},
};

} // namespace

TEST(NationalLetters, CtrlLetterTable)
{
    // Every row, including those expecting a space, is checked against the pure lookup, with no
    // widget involved.
    for (const LetterCase &c : LetterCases) {
        EXPECT_EQ(foreignCharFor(c.language, c.key, c.mods), c.expected)
            << "language " << c.language << " key " << c.key;
    }
}

TEST(NationalLetters, PendingLetterIsResetAtEveryKeyDown)
{
    LanguageScope lang(LangSpanish);
    // A Ctrl+N key-down leaves ñ pending, and the following key press swaps the typed n for it.
    ForeignCharKeyDown(Qt::Key_N, C);
    QChar k = u'n';
    ForeignCharKeyPress(k);
    EXPECT_EQ(k, QChar(u'ñ'));
    // A key-down without Ctrl clears the pending letter back to a space, so the next press passes
    // its character through unchanged.
    ForeignCharKeyDown(Qt::Key_N, Qt::NoModifier);
    EXPECT_EQ(PendingForeignChar, QChar(u' '));
    k = u'n';
    ForeignCharKeyPress(k);
    EXPECT_EQ(k, QChar(u'n'));
}

TEST(NationalLetters, KeyboardPresetSets)
{
    EXPECT_EQ(symbolsOfSet(TZestaw::zHiszpanski).size(), 16);
    EXPECT_EQ(symbolsOfSet(TZestaw::zWloski).size(), 12);
    EXPECT_EQ(symbolsOfSet(TZestaw::zFrancuski).size(), 32);
    // German is the only set checked letter by letter: its 7 letters are the keyboard's keys 1 to
    // 7.
    EXPECT_EQ(symbolsOfSet(TZestaw::zNiemiecki), QStringLiteral("äöüÄÖÜß"));
    EXPECT_TRUE(symbolsOfSet(TZestaw::zInny).isEmpty());
}

class NationalLetterInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 100);
        edit = new QLineEdit(&window);
        // Only this field is handed over, so the tests can compare it with the plain field below.
        TakeNationalLetters(edit);
        // A field that is not a foreign-text field of a typing screen.
        plain = new QLineEdit(&window);
        plain->move(0, 40);
        // A window shortcut on the same combination must not fire while typing letters.
        shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), &window);
        window.show();
        edit->setFocus();
        // Passes either when the window reports itself active or when the edit already has focus;
        // setActiveWindow and a second setFocus then put the edit in focus again before any keys
        // are sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000) || QApplication::focusWidget() == edit);
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }
    QWidget window;
    QLineEdit *edit = nullptr;
    QLineEdit *plain = nullptr;
    QShortcut *shortcut = nullptr;
};

TEST_F(NationalLetterInput, CtrlLettersGoIntoARealLineEdit)
{
    LanguageScope lang(LangGerman);
    QTest::keyClicks(edit, "Stra");
    // In a German course Ctrl+S types ß, and the plain e after it is typed as e.
    QTest::keyClick(edit, Qt::Key_S, C);
    QTest::keyClick(edit, Qt::Key_E);
    EXPECT_EQ(edit->text(), QStringLiteral("Straße"));
    // Ctrl+Shift+U gives the capital Ü.
    QTest::keyClick(edit, Qt::Key_U, CS);
    QTest::keyClick(edit, Qt::Key_B); // a plain key after a Ctrl+letter stays itself
    EXPECT_EQ(edit->text(), QStringLiteral("StraßeÜb"));
}

TEST_F(NationalLetterInput, CtrlAIsALetterNotSelectAll)
{
    LanguageScope lang(LangSpanish);
    QTest::keyClicks(edit, "mam");
    QTest::keyClick(edit, Qt::Key_A, C);
    // In Spanish, Ctrl+A types á instead of selecting the text, so nothing is selected afterwards.
    EXPECT_EQ(edit->text(), QStringLiteral("mamá"));
    EXPECT_FALSE(edit->hasSelectedText());
    QTest::keyClick(edit, Qt::Key_A, CS);
    // Ctrl+Shift+W gives the inverted question mark, a sign rather than a letter.
    QTest::keyClick(edit, Qt::Key_W, CS);
    EXPECT_EQ(edit->text(), QStringLiteral("mamáÁ¿"));
}

TEST_F(NationalLetterInput, LettersWinOverWindowShortcuts)
{
    LanguageScope lang(LangPolish);
    QSignalSpy fired(shortcut, &QShortcut::activated);
    QTest::keyClick(edit, Qt::Key_E, C);
    // The letter is typed and the window's Ctrl+E shortcut is not activated.
    EXPECT_EQ(edit->text(), QStringLiteral("ę"));
    EXPECT_EQ(fired.count(), 0);
}

TEST_F(NationalLetterInput, CombinationsWithoutALetterKeepTheirMeaning)
{
    LanguageScope lang(LangEnglish);
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_A, C); // English: Ctrl+A is select all again
    // English has no Ctrl letters, so the filter leaves Ctrl+A to the line edit.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("abc"));
}

TEST_F(NationalLetterInput, WorksInTextEditsAndSkipsReadOnlyFields)
{
    LanguageScope lang(LangItalian);
    auto *text = new QTextEdit(&window);
    TakeNationalLetters(text);
    text->show();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_E, C);
    // A QTextEdit handed over takes the Italian letter just as a line edit does.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("è"));

    edit->setReadOnly(true);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_E, C);
    // A read-only field gets no letter, and the combination does nothing visible to its text.
    EXPECT_TRUE(edit->text().isEmpty());
}

// Only the fields a typing screen hands over take the letters: in every other field of a German
// course Ctrl+A still selects all, Ctrl+C copies and Ctrl+V pastes.
TEST_F(NationalLetterInput, OtherFieldsKeepThePlatformsCtrlKeys)
{
    LanguageScope lang(LangGerman);
    plain->setFocus();
    QTest::keyClicks(plain, "home");
    QTest::keyClick(plain, Qt::Key_A, C);
    EXPECT_EQ(plain->text(), QStringLiteral("home"));
    // In a field that was not handed over, Ctrl+A selects all instead of typing ä.
    EXPECT_EQ(plain->selectedText(), QStringLiteral("home"));
    QTest::keyClick(plain, Qt::Key_C, C);
    QTest::keyClick(plain, Qt::Key_End);
    QTest::keyClick(plain, Qt::Key_V, C);
    // The copy and paste after it add the text again at the end.
    EXPECT_EQ(plain->text(), QStringLiteral("homehome"));
    QTest::keyClick(plain, Qt::Key_O, C); // ö in a foreign-text field, nothing typed here
    EXPECT_EQ(plain->text(), QStringLiteral("homehome"));

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, C);
    // The edit that was handed over still types ä for the same combination.
    EXPECT_EQ(edit->text(), QStringLiteral("ä"));
    // Handing a field over twice changes nothing.
    TakeNationalLetters(edit);
    QTest::keyClick(edit, Qt::Key_O, C);
    EXPECT_EQ(edit->text(), QStringLiteral("äö"));

    // Taken back while it holds Polish (a name, a translation), then handed over again.
    TakeNationalLetters(edit, false);
    QTest::keyClick(edit, Qt::Key_A, C);
    // Once taken back, Ctrl+A selects all the text again instead of typing a letter.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("äö"));
    TakeNationalLetters(edit);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_U, C);
    // Handed over again, the field types letters once more; End first moves the caret past the
    // selected text.
    EXPECT_EQ(edit->text(), QStringLiteral("äöü"));
    // A field never handed over stays as it is.
    TakeNationalLetters(plain, false);
    // The filter lives as a child object of the field, so findChild shows that taking back from a
    // field never handed over adds none.
    EXPECT_EQ(plain->findChild<NationalLetterFilter *>(), nullptr);
}

TEST_F(NationalLetterInput, EveryTableEntryTypesItsLetterInALineEdit)
{
    for (const LetterCase &c : LetterCases) {
        // Plain keys and AltGr carry the keyboard's own text; the table is about Ctrl.
        if (!(c.mods & Qt::ControlModifier) || (c.mods & Qt::AltModifier))
            continue;
        LanguageScope lang(c.language);
        edit->clear();
        QTest::keyClick(edit, c.key, c.mods);
        // A space in the table means no letter, so the field should stay empty.
        const QString want = c.expected == QChar(u' ') ? QString() : QString(c.expected);
        EXPECT_EQ(edit->text(), want) << "language " << c.language << " key " << c.key << " mods " << int(c.mods);
        // The next plain key is itself again.
        QTest::keyClick(edit, Qt::Key_X);
        // An x typed after the Ctrl letter stays x, so no letter is left pending after the
        // combination.
        EXPECT_EQ(edit->text(), want + QLatin1Char('x')) << "language " << c.language << " key " << c.key;
    }
}
