// The item editor TForm13 and the recording dialogs driven through their widgets: typing,
// clicking, recording through the null sound device, importing a WAV, groups, the exercise.
#include "BaseFolderFixture.h"
#include "WidgetInput.h"
#include "FullDisk.h"
#include "StoredUnits.h"

#include "controls/AALabel.h"
#include "controls/KeyboardLayout.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvKlawiaturka.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "controls/TextFit.h"
#include "core/OwnExercises.h"
#include "core/Utf16File.h"
#include "learning/CommentDialog.h"
#include "learning/EditItemDialog.h"
#include "learning/LessonRoadHooks.h"
#include "sound/MciRecorder.h"
#include "wordbase/Browser.h"
#include "wordbase/ExerciseNameDialog.h"
#include "wordbase/ItemEditor.h"
#include "wordbase/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <map>

using namespace wordbase;

using wbtest::click;
using wbtest::typeKeys;

namespace {

// Where a one-line label draws its caption, by its alignment, in its parent's coordinates.
QRect drawnText(const TAALabel *label)
{
    const QFontMetrics fm(label->font());
    const int width = fm.horizontalAdvance(label->Caption());
    const QRect r = label->geometry();
    const int left = label->Alignment() == TAALabel::taRightJustify ? r.right() + 1 - width
                     : label->Alignment() == TAALabel::taCenter     ? r.left() + r.width() / 2 - width / 2
                                                                    : r.left();
    return QRect(left, r.top(), width, fm.height());
}

// The window takes the keyboard now, not at the first key: its focus arriving later would
// clear a selection made by that key.
void activate(QWidget *w)
{
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

void shot(QWidget *w, const QString &name)
{
    const QString folder = QStringLiteral(SKOLITOR_BINARY_DIR "/shots/wordbase");
    QDir().mkpath(folder);
    w->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

class ItemEditorWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("SKOLITOR_AUDIO", "null");
        LoadSkinModule(QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll"), skinModule);
        RoadHooks.skin = skinModule;
    }
    static void TearDownTestSuite()
    {
        for (QWidget *w : std::initializer_list<QWidget *>{Form13, Form27, Form36, Form19, Form34})
            delete w;
        Form13 = nullptr, Form27 = nullptr, Form36 = nullptr, Form19 = nullptr, Form34 = nullptr;
        RoadHooks.skin = TSkinModule();
        FreeSkinModule(nullptr, skinModule);
    }
    void SetUp() override
    {
        if (!Form13) {
            Form13 = new TForm13();
            Form27 = new TForm27();
            Form36 = new TForm36();
            for (QWidget *w : std::initializer_list<QWidget *>{Form13, Form27, Form36})
                ApplySkinModule(w, skinModule);
        }
        Form13->chooseWavFile = {};
        Form13->askExerciseParams = {};
        Form13->freeBytes = [](const QString &) -> qint64 { return 1LL << 32; };
        dbparams::BaseEditable = true;
        EditedItemIndex = 0;
    }
    void TearDown() override
    {
        if (Form13->isVisible())
            Form13->done(QDialog::Rejected);
        ASSERT_FALSE(sound::MciRecordingOpen);
    }
    void openNew()
    {
        EditedItemIndex = 0;
        Form13->show();
        QCoreApplication::processEvents();
    }
    void type(QLineEdit *edit, const QString &text)
    {
        click(edit);
        typeKeys(edit, text);
    }

    static inline TSkinModule skinModule;
    wbtest::BaseFolder base;
};

TEST_F(ItemEditorWindow, AddsWordsOneAfterAnotherAndWritesThemWhenClosed)
{
    openNew();
    TForm13 *f = Form13;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodaj nowe słówko"));
    EXPECT_TRUE(f->Typ1->Checked());
    EXPECT_FALSE(f->K_Dodaj->isVisible());
    EXPECT_FALSE(f->K_Zapisz_Cw->isVisible());
    EXPECT_EQ(f->CB_Poziom->currentText(), QStringLiteral("2"));
    EXPECT_EQ(f->CB_Rodzaj->currentText(), QStringLiteral("inne"));
    EXPECT_TRUE(f->E_L_Mnoga->isVisible());  // a German base has plurals
    type(f->E_Ang, QStringLiteral("das Haus"));
    EXPECT_FALSE(f->K_Dodaj->isVisible());  // no meaning yet
    type(f->E_Pol, QStringLiteral("dom"));
    type(f->E_L_Mnoga, QStringLiteral("die Häuser"));
    ASSERT_TRUE(f->K_Dodaj->isVisible());
    shot(f, "form13_new_word");
    click(f->K_Dodaj);
    ASSERT_EQ(ItemCount, 1);
    EXPECT_EQ(ItemText[1], QStringLiteral("das Haus"));
    EXPECT_EQ(ItemPlural[1], QStringLiteral("die Häuser"));
    EXPECT_EQ(ItemLevel[1], 2);
    EXPECT_EQ(ItemPartOfSpeech[1], 4);
    EXPECT_EQ(ItemGroup[1], 99);
    EXPECT_EQ(f->L_Status->Caption(), QStringLiteral("Zapisano!"));
    EXPECT_TRUE(f->E_Ang->text().isEmpty());
    EXPECT_TRUE(f->K_Zapisz_Cw->isVisible());

    // Enter stores the next one; it is a sentence this time.
    click(f->Typ2);
    EXPECT_EQ(f->L_Ang->Caption(), QStringLiteral("Zdanie:"));
    EXPECT_EQ(f->L_Synonimy->Caption(), QStringLiteral("Tłumaczenie zdania: "));
    EXPECT_FALSE(f->E_L_Mnoga->isVisible());
    type(f->E_Ang, QStringLiteral("Das <ist> mein Haus."));
    type(f->E_Pol, QStringLiteral("To jest mój dom."));
    QTest::keyClick(f->E_Pol, Qt::Key_Return);
    ASSERT_EQ(ItemCount, 2);
    EXPECT_EQ(ItemType[2], TypeSentence);
    EXPECT_EQ(ItemCode[1], dbparams::UserCodeFrom + 2);  // two above the highest user code
    EXPECT_EQ(ItemCode[2], ItemCode[1] + 2);
    EXPECT_FALSE(QFileInfo::exists(base.base() + QStringLiteral("sbusr_u.txt")));

    click(f->K_Anuluj);  // nothing pending: closes without asking
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(base.messages.questions.isEmpty());
    const QStringList lines = text::ReadUnicodeLines(readFileBytes(base.base() + QStringLiteral("sbusr_u.txt")));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("das Haus")));
}

// Every button shows its caption with room to spare, no two buttons meet, and the caption under
// "Więcej" ("Pokaż opcje", then "Ukryj opcje") stands under that button, not under "Anuluj".
TEST_F(ItemEditorWindow, ButtonsHoldTheirCaptionsAndTheOptionsCaptionSitsUnderItsButton)
{
    openNew();
    TForm13 *f = Form13;
    type(f->E_Ang, QStringLiteral("das Haus"));
    type(f->E_Pol, QStringLiteral("dom"));
    f->K_Zapisz_Cw->show(); // as after the first unit is stored
    for (int state = 0; state < 2; ++state) {
        QList<TKvResButton *> shown;
        for (TKvResButton *b : f->findChildren<TKvResButton *>())
            if (b->isVisible() && !b->Caption().trimmed().isEmpty() && b->width() > 30)
                shown.append(b);
        ASSERT_GE(shown.size(), 8);
        for (TKvResButton *b : shown) {
            const int text = QFontMetrics(b->font()).horizontalAdvance(b->Caption().trimmed());
            EXPECT_GE(b->width() - text, 2 * 6) << b->Caption().toStdString() << ": " << text << " in " << b->width();
            for (TKvResButton *other : shown)
                if (other != b)
                    EXPECT_FALSE(b->geometry().intersects(other->geometry()))
                        << b->Caption().toStdString() << " / " << other->Caption().toStdString();
        }
        const QRect more = f->K_Wiecej->geometry();
        const QRect caption = drawnText(f->L_Opcje);
        EXPECT_GE(caption.left(), more.left()) << f->L_Opcje->Caption().toStdString();
        EXPECT_LE(caption.right(), more.right());
        EXPECT_GT(caption.left(), f->K_Anuluj->geometry().right()) << f->L_Opcje->Caption().toStdString();
        shot(f, state == 0 ? QStringLiteral("form13_buttons") : QStringLiteral("form13_buttons_more"));
        click(f->K_Wiecej);
    }
    EXPECT_EQ(f->L_Opcje->Caption(), QStringLiteral("Pokaż opcje"));
    f->K_Zapisz_Cw->hide();
}

// The notice under the buttons ("Pole mieści 230 znaków – resztę tekstu pominięto.") and the
// options' caption stand clear of the window's edges by the margin, with the options hidden
// (where they stood 7 pixels over the bottom edge) and shown, and clear of the buttons above.
TEST_F(ItemEditorWindow, TheNoticeAndTheOptionsCaptionKeepClearOfTheEdges)
{
    openNew();
    TForm13 *f = Form13;
    type(f->E_Ang, QStringLiteral("house"));
    click(f->E_Pol);
    f->E_Pol->setMaxLength(3);
    typeKeys(f->E_Pol, QStringLiteral("domy"));
    ASSERT_EQ(f->L_Status->Caption(), QStringLiteral("Pole mieści 3 znaków – resztę tekstu pominięto."));
    f->L_Status->setCaption(QStringLiteral("Pole mieści 230 znaków – resztę tekstu pominięto."));
    using controls::TextMargin;
    for (int state = 0; state < 2; ++state) {
        SCOPED_TRACE(state ? "options shown" : "options hidden");
        const QRect inside = f->rect().adjusted(TextMargin, TextMargin, -TextMargin, -TextMargin);
        for (const TAALabel *label : {f->L_Status, f->L_Opcje}) {
            SCOPED_TRACE(label->Caption().toStdString());
            const QRect text = drawnText(label);
            EXPECT_TRUE(inside.contains(text)) << text.bottom() << " in " << f->height();
            EXPECT_LE(text.width(), label->width());
            EXPECT_LE(text.height(), label->height());
            for (const TKvResButton *b : f->findChildren<TKvResButton *>())
                if (b->isVisible())
                    EXPECT_FALSE(b->geometry().intersects(text)) << b->Caption().toStdString();
        }
        shot(f, state ? QStringLiteral("form13_notice_more") : QStringLiteral("form13_notice"));
        click(f->K_Wiecej);
    }
    f->E_Pol->clear();
}

// For German, French, Spanish and Italian courses "Klawiatura" is there from the opening, not
// only after "Więcej"; the keyboard it opens lies whole inside the window, beside the fields
// (never over one), in both heights, so that every key, the last row's ß too, can be clicked.
TEST_F(ItemEditorWindow, KeyboardIsOfferedAtOpeningAndEveryKeyCanBeReached)
{
    struct Case
    {
        int language;
        int keys;  // 0: no keyboard
        QChar last;
    };
    const Case cases[] = {{1, 0, {}}, {2, 7, u'ß'}, {3, 32, u'Û'}, {4, 16, u'Ü'}, {5, 12, u'Ù'}, {6, 0, {}}};
    TForm13 *f = Form13;
    const auto reachable = [f](QWidget *w, const QPoint &local) {
        const QPoint p = w->mapTo(f, local);
        return f->rect().contains(p) && f->childAt(p) == w;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        dbparams::ForeignLanguage = c.language;
        openNew();
        EXPECT_EQ(f->K_Klawiatura->isVisible(), c.keys > 0);
        EXPECT_EQ(f->height(), 372);
        EXPECT_FALSE(f->klawiaturka->isVisible());
        if (c.keys == 0) {
            shot(f, QStringLiteral("form13_no_keyboard_%1").arg(c.language));
            f->done(QDialog::Rejected);
            continue;
        }
        EXPECT_TRUE(reachable(f->K_Klawiatura, f->K_Klawiatura->rect().center()));
        click(f->E_Ang);
        click(f->K_Klawiatura);
        ASSERT_TRUE(f->klawiaturka->isVisible());
        EXPECT_EQ(f->klawiaturka->Symbole().size(), c.keys);
        for (int more = 0; more < 2; ++more) {
            SCOPED_TRACE(more ? "options shown" : "options hidden");
            const QRect keyboard = f->klawiaturka->geometry();
            EXPECT_TRUE(f->rect().contains(keyboard)) << keyboard.bottom() << " in " << f->height();
            EXPECT_TRUE(f->frame->geometry().contains(keyboard));
            for (QLineEdit *edit : f->findChildren<QLineEdit *>())
                if (edit->isVisible())
                    EXPECT_FALSE(edit->geometry().intersects(keyboard)) << edit->objectName().toStdString();
            for (int k = 1; k <= c.keys; ++k)
                EXPECT_TRUE(reachable(f->klawiaturka, controls::keyFace(k).center())) << "key " << k;
            EXPECT_TRUE(reachable(f->klawiaturka->CloseButton(), f->klawiaturka->CloseButton()->rect().center()));
            shot(f, QStringLiteral("form13_keyboard_%1%2").arg(c.language).arg(more ? "_more" : ""));
            click(f->K_Wiecej);
        }
        // The last key types its letter at the caret of the field in use.
        QTest::mouseClick(f->klawiaturka, Qt::LeftButton, {}, controls::keyFace(c.keys).center());
        EXPECT_EQ(f->E_Ang->text(), QString(c.last));
        // Closed by its own button, it gives its room back.
        click(f->klawiaturka->CloseButton());
        EXPECT_FALSE(f->klawiaturka->isVisible());
        EXPECT_EQ(f->width(), 470);
        click(f->K_Klawiatura);
        EXPECT_TRUE(f->klawiaturka->isVisible());
        click(f->K_Klawiatura);
        EXPECT_FALSE(f->klawiaturka->isVisible());
        EXPECT_EQ(f->width(), 470);
        f->E_Ang->clear();
        f->done(QDialog::Rejected);
    }
    dbparams::ForeignLanguage = 2;
}

// Ctrl+letter types the course's letters in the fields that hold the course's language: the
// foreign text, the plural, a word's synonyms, a sentence's other answers. Every other field
// keeps the platform's Ctrl keys, Ctrl+A selecting the text: the meaning ("Znaczenie", where a
// German course typed "ä" after the text), the comment, the hints, a sentence's translation.
// The keys come through the window as the platform delivers them, shortcut override first.
TEST_F(ItemEditorWindow, CtrlLettersOnlyInTheFieldsOfTheCoursesLanguage)
{
    dbparams::ForeignLanguage = 2;
    struct Case
    {
        int kind;
        QLineEdit *TForm13::*field;
        TAALabel *TForm13::*label;
        const char *caption;
        bool letters;
    };
    const Case cases[] = {
        {1, &TForm13::E_Ang, &TForm13::L_Ang, "Słówko:", true},
        {1, &TForm13::E_Pol, &TForm13::L_Pol, "Znaczenie: ", false},
        {1, &TForm13::E_L_Mnoga, &TForm13::L_L_Mnoga, "Liczba mnoga:", true},
        {1, &TForm13::E_Synonimy, &TForm13::L_Synonimy, "Synonimy: ", true},
        {1, &TForm13::E_Podpowiedz_R, &TForm13::L_podpowiedz_R, "Podpowiedź (rozumienie): ", false},
        {1, &TForm13::E_Podpowiedz_W, &TForm13::L_podp_W, "Podpowiedź (wpisywanie):  ", false},
        {1, &TForm13::E_Komentarz, &TForm13::L_Komentarz, "Komentarz:", false},
        {2, &TForm13::E_Ang, &TForm13::L_Ang, "Zdanie:", true},
        {2, &TForm13::E_Pol, &TForm13::L_Pol, "Znaczenie: ", false},
        {2, &TForm13::E_Synonimy, &TForm13::L_Synonimy, "Tłumaczenie zdania: ", false},
        {2, &TForm13::E_Podpowiedz_R, &TForm13::L_podpowiedz_R, "Inne odp.: ", true},
        {3, &TForm13::E_Ang, &TForm13::L_Ang, "Pytanie (słówko):", true},
        {3, &TForm13::E_Pol, &TForm13::L_Pol, "Odpowiedź: ", false},
        // Back to a word: its synonyms take the letters again.
        {1, &TForm13::E_Synonimy, &TForm13::L_Synonimy, "Synonimy: ", true},
    };
    TForm13 *f = Form13;
    openNew();
    activate(f);
    click(f->K_Wiecej);  // the comment and the hints stand among the options
    QWindow *window = f->windowHandle();
    ASSERT_TRUE(window);
    const std::map<int, TKVCheckBox *> kinds = {{1, f->Typ1}, {2, f->Typ2}, {3, f->Typ3}};
    for (const Case &c : cases) {
        click(kinds.at(c.kind));
        QLineEdit *edit = f->*c.field;
        SCOPED_TRACE(std::string(c.caption) + " (kind " + std::to_string(c.kind) + ")");
        ASSERT_TRUE(edit->isVisible());
        EXPECT_EQ((f->*c.label)->Caption(), QString::fromUtf8(c.caption));
        edit->setText(QStringLiteral("Haus"));
        click(edit);
        edit->end(false);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        if (c.letters) {
            EXPECT_EQ(edit->text(), QStringLiteral("Hausä"));
            EXPECT_FALSE(edit->hasSelectedText());
        } else {
            EXPECT_EQ(edit->text(), QStringLiteral("Haus"));
            EXPECT_EQ(edit->selectedText(), QStringLiteral("Haus"));
        }
        edit->clear();
    }
    click(f->K_Wiecej);
    f->done(QDialog::Rejected);

    // The letters with Shift and their sequel, in a field that takes them.
    openNew();
    click(f->E_Ang);
    typeKeys(f->E_Ang, QStringLiteral("die Stra"));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    typeKeys(f->E_Ang, QStringLiteral("e"));
    EXPECT_EQ(f->E_Ang->text(), QStringLiteral("die Straße"));
    click(f->E_L_Mnoga);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f->E_L_Mnoga->text(), QStringLiteral("Ä"));
    f->done(QDialog::Rejected);
}

// The one-line input asks for a Polish name (a new group): Ctrl+A selects what was typed. The
// same field used for a comment takes the course's letters again afterwards.
TEST_F(ItemEditorWindow, TheNameInputKeepsThePlatformsCtrlKeys)
{
    dbparams::ForeignLanguage = 2;
    openNew();
    QString selected;
    QTimer::singleShot(0, [&] {
        activate(Form27);
        typeKeys(Form27->Edit1, QStringLiteral("Zwierzęta"));
        QTest::keyClick(Form27->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        selected = Form27->Edit1->selectedText();
        click(Form27->K_Dodaj);
    });
    click(Form13->K_Dodaj_Grupe);
    EXPECT_EQ(selected, QStringLiteral("Zwierzęta"));
    EXPECT_EQ(Form13->CB_Gr_Tem->currentText(), QStringLiteral("Zwierzęta"));
    Form13->done(QDialog::Rejected);

    QString commented;
    QTimer::singleShot(0, [&] {
        activate(Form27);
        typeKeys(Form27->Edit1, QStringLiteral("Pl"));
        QTest::keyClick(Form27->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        commented = Form27->Edit1->text();
        Form27->reject();
    });
    CommentText.clear();
    Form27->exec();
    EXPECT_EQ(commented, QStringLiteral("Plä"));
}

TEST_F(ItemEditorWindow, RefusesWhatWouldBreakTheFileAndKeepsTheForm)
{
    openNew();
    TForm13 *f = Form13;
    type(f->E_Ang, QStringLiteral("a=b"));
    type(f->E_Pol, QStringLiteral("x"));
    click(f->K_Dodaj);
    EXPECT_EQ(ItemCount, 0);
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Niedozwolony znak \"=\"!")});
    EXPECT_EQ(f->E_Ang->text(), QStringLiteral("a=b"));
    EXPECT_TRUE(f->isVisible());

    base.messages.infos.clear();
    f->E_Ang->clear();
    click(f->Typ2);
    type(f->E_Ang, QStringLiteral("<<a>"));
    click(f->K_Dodaj);
    EXPECT_EQ(ItemCount, 0);
    ASSERT_EQ(base.messages.infos.size(), 2);
    EXPECT_TRUE(base.messages.infos[0].startsWith(QStringLiteral("Błędny znak (numer:2).")));

    // Esc with changes asks; "no" closes and stores nothing.
    base.messages.answer = false;
    QTest::keyClick(f->E_Ang, Qt::Key_Escape);
    EXPECT_EQ(base.messages.questions, QStringList{QStringLiteral("Nie zapisano zmian. Czy zapisać przed wyjściem?")});
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(ItemCount, 0);
}

// Only "Znaczenie" filled: "Dodaj" is not offered, and storing through the exit question is
// refused the same way, with the editor kept open and nothing stored.
TEST_F(ItemEditorWindow, AUnitWithoutItsForeignTextIsNeverStored)
{
    openNew();
    TForm13 *f = Form13;
    type(f->E_Pol, QStringLiteral("dom"));
    EXPECT_FALSE(f->K_Dodaj->isVisible());
    base.messages.answer = true;
    QTest::keyClick(f->E_Pol, Qt::Key_Escape);
    EXPECT_EQ(base.messages.questions, QStringList{QStringLiteral("Nie zapisano zmian. Czy zapisać przed wyjściem?")});
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Brak słówka!")});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ItemCount, 0);
    EXPECT_EQ(f->E_Pol->text(), QStringLiteral("dom"));

    // The same for an edited unit whose foreign text the learner emptied.
    f->done(QDialog::Rejected);
    base.messages.answer = false;
    const int i = wbtest::addCourseUnit(40001, QStringLiteral("das Haus"));
    ItemSoundKind[i] = 1;
    EditedItemIndex = i;
    f->show();
    QCoreApplication::processEvents();
    f->E_Ang->setFocus();
    f->E_Ang->selectAll();
    QTest::keyClick(f->E_Ang, Qt::Key_Backspace);
    EXPECT_FALSE(f->K_OK->isVisible());
    base.messages.infos.clear();
    base.messages.answer = true;
    click(f->K_Anuluj);
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Brak słówka!")});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ItemText[i], QStringLiteral("das Haus"));
}

// A real dictionary entry's meaning is longer than the field's 230 characters: the field shows
// it whole, and storing an edit of another field keeps it (and the hidden translation, and a
// group the box does not offer) as the unit had it.
TEST_F(ItemEditorWindow, EditingAnotherFieldKeepsALongMeaningWhole)
{
    const int i = wbtest::addCourseUnit(40001, QStringLiteral("das Haus"));
    ItemSoundKind[i] = 1;
    QString meaning;
    while (meaning.size() < 450)
        meaning += QStringLiteral("dom, budynek mieszkalny; gospodarstwo domowe; ");
    meaning = meaning.left(450).trimmed();
    ItemMeaning[i] = meaning;
    ItemMeaning2[i] = QString(300, u't');
    ItemSynonyms[i] = QString(260, u's');
    ItemGroup[i] = 77;  // a group gt_s.txt does not hold (any more)
    EditedItemIndex = i;
    Form13->show();
    QCoreApplication::processEvents();
    TForm13 *f = Form13;
    EXPECT_EQ(f->E_Pol->text(), meaning);
    EXPECT_EQ(f->E_Synonimy->text().size(), 260);
    shot(f, "form13_edit_long_meaning");
    type(f->E_Komentarz, QStringLiteral("rzeczownik nijaki"));
    // Nothing to type past what the unit holds.
    click(f->E_Pol);
    QTest::keyClick(f->E_Pol, Qt::Key_End);
    typeKeys(f->E_Pol, QStringLiteral("xyz"));
    EXPECT_EQ(f->E_Pol->text(), meaning);
    ASSERT_TRUE(f->K_OK->isVisible());
    click(f->K_OK);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(base.messages.infos.isEmpty()) << base.messages.infos.join(u'\n').toStdString();
    EXPECT_EQ(ItemComment[i], QStringLiteral("rzeczownik nijaki"));
    EXPECT_EQ(ItemMeaning[i], meaning);
    EXPECT_EQ(ItemMeaning2[i].size(), 300);
    EXPECT_EQ(ItemSynonyms[i].size(), 260);
    EXPECT_EQ(ItemGroup[i], 77);

    // A new unit's fields hold their limits again.
    openNew();
    EXPECT_EQ(f->E_Pol->maxLength(), itemeditor::PolMaxLength);
    EXPECT_EQ(f->E_Synonimy->maxLength(), itemeditor::SynonymsMaxLength);
}

TEST_F(ItemEditorWindow, RecordsByToggleAndByHoldingTheMicrophone)
{
    openNew();
    TForm13 *f = Form13;
    const QString target = f->PendingRecordingPath();
    EXPECT_TRUE(target.startsWith(base.base() + QStringLiteral("wav/")));
    click(f->K_Nagraj);
    EXPECT_EQ(f->K_Nagraj->Caption(), QStringLiteral("STOP"));
    EXPECT_TRUE(f->Recording());
    // The window will not close while it records.
    f->done(QDialog::Rejected);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(base.messages.infos.last(), QStringLiteral("Trwa nagrywanie! Zakończ nagrywanie!"));
    QTest::qWait(300);
    click(f->K_Nagraj);
    EXPECT_EQ(f->K_Nagraj->Caption(), QStringLiteral("Nagraj własne"));
    ASSERT_TRUE(QFileInfo::exists(target));
    EXPECT_GT(QFileInfo(target).size(), 44);
    EXPECT_EQ(f->L_Wav_Ang->Caption(), QFileInfo(target).fileName());
    EXPECT_TRUE(f->K_Odtworz->isVisible());

    // A short press records nothing and says so.
    QTest::mousePress(f->imgNagraj, Qt::LeftButton);
    QTest::mouseRelease(f->imgNagraj, Qt::LeftButton);
    EXPECT_EQ(base.messages.infos.last(),
              QStringLiteral("Aby rozpocząć nagrywanie, musisz przytrzymać dłużej lewy klawisz myszki."));
    EXPECT_FALSE(f->Recording());

    // Held long enough: a new take over the first. The first take is replaced by a few bytes
    // that are no recording, so that what stands there afterwards can only be the new take,
    // however much sound a busy machine let either take gather.
    {
        QFile first(target);
        ASSERT_TRUE(first.open(QIODevice::WriteOnly | QIODevice::Truncate));
        first.write("not a take");
    }
    QTest::mousePress(f->imgNagraj, Qt::LeftButton);
    QTest::qWait(1100);
    EXPECT_TRUE(f->Recording());
    QTest::mouseRelease(f->imgNagraj, Qt::LeftButton);
    EXPECT_FALSE(f->Recording());
    {
        QFile take(target);
        ASSERT_TRUE(take.open(QIODevice::ReadOnly));
        EXPECT_EQ(take.read(4), QByteArray("RIFF"));
        EXPECT_GT(take.size(), 44);
    }

    type(f->E_Ang, QStringLiteral("sprechen"));
    type(f->E_Pol, QStringLiteral("mówić"));
    click(f->K_Dodaj);
    ASSERT_EQ(ItemCount, 1);
    EXPECT_EQ(ItemSound[1], QFileInfo(target).fileName());
    EXPECT_EQ(QFileInfo(target).completeBaseName().toInt(), ItemCode[1]);
}

TEST_F(ItemEditorWindow, ImportsAWavAndReportsWhatFailed)
{
    ASSERT_TRUE(base.install.writeFile(QStringLiteral("home/gruss.wav"), QByteArray("RIFF hallo")));
    openNew();
    TForm13 *f = Form13;
    f->chooseWavFile = [this] { return base.install.path() + QStringLiteral("home/gruss.wav"); };
    click(f->K_Wczytaj);
    EXPECT_EQ(base.messages.infos.last(), QStringLiteral("Plik z nagraniem został poprawnie skopiowany!"));
    EXPECT_EQ(f->L_Wav_Ang->Caption(), QStringLiteral("gruss.wav"));
    EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("wav/gruss.wav")), QByteArray("RIFF hallo"));

    click(f->K_Usun_Wav);
    EXPECT_TRUE(f->L_Wav_Ang->Caption().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(base.base() + QStringLiteral("wav/gruss.wav")));  // the file stays

    // No room where the copy goes: told, nothing taken.
    f->freeBytes = [](const QString &) -> qint64 { return 10; };
    click(f->K_Wczytaj);
    EXPECT_TRUE(base.messages.infos.last().startsWith(QStringLiteral("Za mało wolnego miejsca na dysku twardym (")));
    EXPECT_TRUE(f->L_Wav_Ang->Caption().isEmpty());

    // A file that is gone: reported, never called copied.
    f->freeBytes = [](const QString &) -> qint64 { return 1LL << 32; };
    f->chooseWavFile = [this] { return base.install.path() + QStringLiteral("home/gone.wav"); };
    click(f->K_Wczytaj);
    EXPECT_NE(base.messages.infos.last(), QStringLiteral("Plik z nagraniem został poprawnie skopiowany!"));
    EXPECT_TRUE(f->L_Wav_Ang->Caption().isEmpty());
}

TEST_F(ItemEditorWindow, EditsAnOwnUnitFromTheExerciseWindow)
{
    itemeditor::EditorSession s;
    ASSERT_TRUE(itemeditor::PrepareNewUnit(s));
    itemeditor::EditorFields qa;
    qa.kind = 3;
    qa.ang = QStringLiteral("Wie alt bist du?");
    qa.pol = QStringLiteral("Ich bin zehn.");
    qa.level = 3;
    qa.sound = QStringLiteral("alt.wav");
    ASSERT_EQ(itemeditor::StoreEditedItem(s, qa).result, itemeditor::StoreResult::Stored);
    const int code = ItemCode[1];

    // The exercise window's "Edytuj" on the learner's own unit opens the editor on it.
    QTimer::singleShot(0, [this] {
        TForm13 *f = Form13;
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Edytuj słówko"));
        EXPECT_TRUE(f->Typ3->Checked());
        EXPECT_EQ(f->L_Ang->Caption(), QStringLiteral("Pytanie (słówko):"));
        EXPECT_EQ(f->E_Ang->text(), QStringLiteral("Wie alt bist du?"));
        EXPECT_EQ(f->CB_Poziom->currentText(), QStringLiteral("3"));
        EXPECT_EQ(f->L_Wav_Ang->Caption(), QStringLiteral("alt.wav"));
        EXPECT_FALSE(f->K_OK->isVisible());
        shot(f, "form13_edit_question");
        f->E_Pol->setFocus();
        f->E_Pol->selectAll();
        typeKeys(f->E_Pol, QStringLiteral("Ich bin elf."));
        EXPECT_TRUE(f->K_OK->isVisible());
        click(f->K_OK);
    });
    EditItemFromExercise(1);
    EXPECT_FALSE(Form13->isVisible());
    EXPECT_EQ(ItemCount, 1);
    EXPECT_EQ(ItemMeaning[1], QStringLiteral("Ich bin elf."));
    EXPECT_EQ(ItemCode[1], code);
    EXPECT_EQ(ItemType[1], TypeQuestionAnswer);
    EXPECT_TRUE(readFileBytes(base.base() + QStringLiteral("sbusr_u.txt")).size() > 0);

    // A course unit still goes to the item dialog.
    const int course = wbtest::addCourseUnit(100, QStringLiteral("Kurs"));
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(Form36->isVisible());
        EXPECT_FALSE(Form13->isVisible());
        Form36->reject();
    });
    EditItemFromExercise(course);
}

TEST_F(ItemEditorWindow, NewGroupAndTheAddedUnitsAsAnExercise)
{
    openNew();
    TForm13 *f = Form13;
    ASSERT_TRUE(f->K_Dodaj_Grupe->isVisible());
    QTimer::singleShot(0, [] {
        EXPECT_EQ(Form27->maxLength(), 30);
        typeKeys(Form27->Edit1, QStringLiteral("Zwierzęta"));
        click(Form27->K_Dodaj);
    });
    click(f->K_Dodaj_Grupe);
    EXPECT_EQ(f->CB_Gr_Tem->currentText(), QStringLiteral("Zwierzęta"));
    type(f->E_Ang, QStringLiteral("der Hund"));
    type(f->E_Pol, QStringLiteral("pies"));
    click(f->K_Dodaj);
    ASSERT_EQ(ItemCount, 1);
    EXPECT_EQ(ItemGroup[1], 60);
    EXPECT_TRUE(readFileBytes(base.base() + QStringLiteral("gt_s.txt")).contains("Zwierz"));

    f->askExerciseParams = [](QString &name, int &group, int &level) {
        name = QStringLiteral("Psy");
        group = 60;
        level = 1;
        return true;
    };
    click(f->K_Zapisz_Cw);
    EXPECT_EQ(base.messages.infos.last(), QStringLiteral("Ćwiczenie \"Psy\" zapisano."));
    const QStringList lines = text::ReadUnicodeLines(readFileBytes(base.base() + QStringLiteral("cwa_su_u.txt")));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("=") + QString::number(ItemCode[1])));
}

// A text longer than its field (a dictionary meaning of 450 characters pasted, or typing on at
// the limit) is cut to the field's length as ever, and the learner is told under the form, so
// that he knows the meaning is not whole. A paste that fits says nothing.
TEST_F(ItemEditorWindow, ATextCutToItsFieldIsToldUnderTheForm)
{
    openNew();
    TForm13 *f = Form13;
    const auto text = [](int length) {
        QString s;
        while (s.size() < length)
            s += QStringLiteral("dom, budynek mieszkalny; rodzina żyjąca razem; ");
        return s.left(length);
    };
    const auto paste = [](QLineEdit *edit, const QString &clip) {
        click(edit);
        edit->selectAll();
        QApplication::clipboard()->setText(clip);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    };
    const QString cut230 = QStringLiteral("Pole mieści 230 znaków – resztę tekstu pominięto.");
    type(f->E_Ang, QStringLiteral("house"));

    paste(f->E_Pol, text(230));
    EXPECT_EQ(f->E_Pol->text(), text(230));
    EXPECT_EQ(f->L_Status->Caption(), QString()) << "a paste that fits is not cut";

    paste(f->E_Pol, text(450));
    EXPECT_EQ(f->E_Pol->text(), text(230));
    EXPECT_EQ(f->L_Status->Caption(), cut230);
    shot(f, "form13_meaning_cut");

    paste(f->E_L_Mnoga, text(260));
    EXPECT_EQ(f->E_L_Mnoga->text(), text(200));
    EXPECT_EQ(f->L_Status->Caption(), QStringLiteral("Pole mieści 200 znaków – resztę tekstu pominięto."));

    // Stored, the form starts afresh; typing on at the limit is told the same way.
    click(f->K_Dodaj);
    ASSERT_EQ(ItemMeaning[ItemCount], text(230));
    EXPECT_EQ(f->L_Status->Caption(), QStringLiteral("Zapisano!"));
    paste(f->E_Pol, text(229));
    EXPECT_EQ(f->L_Status->Caption(), QStringLiteral("Zapisano!"));
    typeKeys(f->E_Pol, QStringLiteral("ab"));
    EXPECT_EQ(f->E_Pol->text(), text(229) + u'a');
    EXPECT_EQ(f->L_Status->Caption(), cut230);
}

// Group names are refused where they are typed, while the input stays open with the text: a
// "=" would shift the fields of gt_s.txt, and a letter code page 1250 lacks would come back "?".
TEST_F(ItemEditorWindow, GroupNamesTheFileCannotHoldAreRefusedInTheInput)
{
    openNew();
    TForm13 *f = Form13;
    const int groups = GroupCount;
    QStringList seen;
    QTimer::singleShot(0, [&] {
        for (const QString &name : {QStringLiteral("Dom=Ogród"), QStringLiteral("Кухня")}) {
            Form27->Edit1->clear();
            typeKeys(Form27->Edit1, name);
            click(Form27->K_Dodaj);
            EXPECT_TRUE(Form27->isVisible());
            EXPECT_EQ(Form27->Edit1->text(), name);
            seen << base.messages.infos.value(seen.size());
        }
        Form27->Edit1->clear();
        typeKeys(Form27->Edit1, QStringLiteral("Kuchnia"));
        click(Form27->K_Dodaj);
    });
    click(f->K_Dodaj_Grupe);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Niedozwolony znak \"=\"!"),
                                 QStringLiteral("Nazwa grupy nie może zawierać znaku „К”. Użyj liter alfabetu "
                                                "łacińskiego (także polskich), cyfr lub znaków interpunkcyjnych.")}));
    EXPECT_EQ(GroupCount, groups + 1);
    EXPECT_EQ(f->CB_Gr_Tem->currentText(), QStringLiteral("Kuchnia"));
    EXPECT_FALSE(Form27->refusal);  // the comment dialog takes every text again
}

// A name pasted from elsewhere may bring a line break or a tab, which the input keeps: each is
// refused with the code page's message, the input stays open with the text, and gt_s.txt,
// where the name would split its line, is not written.
TEST_F(ItemEditorWindow, GroupNamesPastedWithLineBreaksOrTabsAreRefusedInTheInput)
{
    openNew();
    TForm13 *f = Form13;
    const int groups = GroupCount;
    ASSERT_TRUE(SaveThematicGroups());
    const QByteArray file = readFileBytes(base.base() + QStringLiteral("gt_s.txt"));
    const struct { QString name, code; } pasted[] = {
        {QStringLiteral("Dom\r\nOgród"), QStringLiteral("U+000D")},
        {QStringLiteral("Dom\nOgród"), QStringLiteral("U+000A")},
        {QStringLiteral("Dom\rOgród"), QStringLiteral("U+000D")},
        {QStringLiteral("Dom\tOgród"), QStringLiteral("U+0009")},
    };
    QStringList kept, open, expected;
    QTimer::singleShot(0, [&] {
        for (const auto &p : pasted) {
            wbtest::pasteText(Form27->Edit1, p.name);
            click(Form27->K_Dodaj);
            kept << Form27->Edit1->text();
            open << (Form27->isVisible() ? p.name : QString());
        }
        Form27->reject();
    });
    click(f->K_Dodaj_Grupe);
    for (const auto &p : pasted)
        expected << QStringLiteral("Nazwa grupy nie może zawierać znaku „%1”. Użyj liter alfabetu łacińskiego (także "
                                   "polskich), cyfr lub znaków interpunkcyjnych.")
                        .arg(p.code);
    EXPECT_EQ(base.messages.infos, expected);
    QStringList names;
    for (const auto &p : pasted)
        names << p.name;
    EXPECT_EQ(kept, names) << "the paste brought the character into the input, and it stayed";
    EXPECT_EQ(open, names);
    EXPECT_EQ(GroupCount, groups);
    EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("gt_s.txt")), file);
}

// A unit's texts pasted with line breaks, tabs or other controls are taken, not refused (the
// learner cannot see what is wrong with them): each run of controls is stored as one space and
// the ends trimmed, as the line of sbusr_u.txt gives the texts back, where a CR used to split
// the unit's line. After the editor has written its file and the base is loaded again, every
// unit, the new ones as the course's and the one made before, is as it was stored.
TEST_F(ItemEditorWindow, TextsPastedWithLineBreaksComeBackAfterARestartAsStored)
{
    wbtest::addCourseUnit(101, QStringLiteral("das Haus"));
    const int own = wbtest::addCourseUnit(40001, QStringLiteral("der Hund"));
    ItemSoundKind[own] = 1;
    ItemComment[own] = QStringLiteral("vorher");
    ASSERT_TRUE(testsupport::PutBaseOnDiskAndLoadIt());
    const int before = ItemCount;

    openNew();
    TForm13 *f = Form13;
    click(f->K_Wiecej);  // the comment and the hints
    const std::pair<QLineEdit *, QString> fields[] = {
        {f->E_Ang, QStringLiteral("die Katze")},    {f->E_Pol, QStringLiteral("kot")},
        {f->E_L_Mnoga, QStringLiteral("Katzen")},   {f->E_Synonimy, QStringLiteral("Mieze")},
        {f->E_Komentarz, QStringLiteral("uwaga")},  {f->E_Podpowiedz_R, QStringLiteral("k...")},
        {f->E_Podpowiedz_W, QStringLiteral("d... K...")},
    };
    for (const QString &pasted : wbtest::PastedBreaks) {
        SCOPED_TRACE(qPrintable(QString::number(pasted.at(0).unicode(), 16)));
        QStringList expected;
        for (const auto &[edit, word] : fields) {
            ASSERT_TRUE(edit->isVisible()) << qPrintable(edit->objectName());
            wbtest::pasteText(edit, wbtest::withBreaks(word, pasted));
            ASSERT_EQ(edit->text(), wbtest::withBreaks(word, pasted)) << "the paste brought the controls";
            expected << word + QStringLiteral(" 2");
        }
        ASSERT_TRUE(f->K_Dodaj->isVisible());
        click(f->K_Dodaj);
        EXPECT_EQ(f->L_Status->Caption(), QStringLiteral("Zapisano!"));
        const int i = ItemCount;
        EXPECT_EQ((QStringList{ItemText[i], ItemMeaning[i], ItemPlural[i], ItemSynonyms[i], ItemComment[i],
                               ItemHintR[i], ItemHintW[i]}),
                  expected);
    }
    ASSERT_EQ(ItemCount, before + int(wbtest::PastedBreaks.size()));
    const QMap<int, QStringList> stored = testsupport::UnitsByCode();
    click(f->K_Anuluj);  // the editor writes its units as it closes
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(base.messages.infos.isEmpty()) << qPrintable(base.messages.infos.join(u'\n'));

    LoadDatabase();
    EXPECT_EQ(ItemCount, before + int(wbtest::PastedBreaks.size()));
    EXPECT_EQ(testsupport::UnitsByCode(), stored);
}

// A recording whose file name holds a tab (a file system takes one) is copied under the name
// the unit's line gives back, so it is found again after a restart.
TEST_F(ItemEditorWindow, ARecordingNamedWithATabIsCopiedUnderTheNameItsLineGivesBack)
{
    ASSERT_TRUE(base.install.writeFile(QStringLiteral("home/gruss\tneu.wav"), QByteArray("RIFF hallo")));
    openNew();
    TForm13 *f = Form13;
    f->chooseWavFile = [this] { return base.install.path() + QStringLiteral("home/gruss\tneu.wav"); };
    click(f->K_Wczytaj);
    EXPECT_EQ(base.messages.infos.last(), QStringLiteral("Plik z nagraniem został poprawnie skopiowany!"));
    EXPECT_EQ(f->L_Wav_Ang->Caption(), QStringLiteral("gruss neu.wav"));
    EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("wav/gruss neu.wav")), QByteArray("RIFF hallo"));
    type(f->E_Ang, QStringLiteral("Grüß Gott"));
    type(f->E_Pol, QStringLiteral("dzień dobry"));
    click(f->K_Dodaj);
    ASSERT_EQ(ItemCount, 1);
    click(f->K_Anuluj);

    LoadDatabase();
    ASSERT_EQ(ItemCount, 1);
    EXPECT_EQ(ItemSound[1], QStringLiteral("gruss neu.wav"));
}

// The exercise-name dialog refuses, and stays open with the name, what the files cannot hold:
// a "=" (it would make the exercise's item codes misread) and a letter code page 1250 lacks
// (the name is the title in the results table: "Урок книги" came back as "???? ?????" after the
// next login). Polish and German letters are in the code page and pass.
TEST_F(ItemEditorWindow, ExerciseNamesTheFilesCannotHoldAreRefusedInTheNameDialog)
{
    if (!Form15) {
        Form15 = new TForm15();
        ApplySkinModule(Form15, skinModule);
    }
    const struct { QString name, refusal; } refused[] = {
        {QStringLiteral("Psy=Koty"), QStringLiteral("Niedozwolony znak \"=\"!")},
        {QStringLiteral("Урок книги"), QStringLiteral("Nazwa ćwiczenia nie może zawierać znaku „У”. Użyj liter alfabetu "
                                                      "łacińskiego (także polskich), cyfr lub znaków interpunkcyjnych.")},
    };
    QStringList kept, expected;
    QTimer::singleShot(0, [&] {
        for (const auto &r : refused) {
            Form15->E_Nazwa->clear();
            typeKeys(Form15->E_Nazwa, r.name);
            click(Form15->K_OK);
            if (Form15->isVisible())
                kept << Form15->E_Nazwa->text();
        }
        shot(Form15, "form15_name_refused");
        Form15->E_Nazwa->clear();
        typeKeys(Form15->E_Nazwa, QStringLiteral("Źrebię größer"));
        click(Form15->K_OK);
    });
    EXPECT_EQ(Form15->exec(), QDialog::Accepted);
    for (const auto &r : refused)
        expected << r.refusal;
    EXPECT_EQ(base.messages.infos, expected);
    EXPECT_EQ(kept, (QStringList{refused[0].name, refused[1].name}));
    EXPECT_EQ(Form15->chosenName(), QStringLiteral("Źrebię größer"));
    delete Form15;
    Form15 = nullptr;
}

// On a full disk the editor acts on what it could not write: the units' file keeps the
// editor open unless the learner leaves knowingly, and a new group whose gt_s.txt was not
// written is not added.
TEST_F(ItemEditorWindow, FailedSavesOnAFullDiskAreActedOn)
{
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    QDir().mkpath(disk.path() + QStringLiteral("db/kurs"));
    QDir().mkpath(disk.path() + QStringLiteral("user"));
    paths::ExeDir = disk.path();
    paths::SetBaseAndUser(QStringLiteral("kurs"), disk.path() + QStringLiteral("user/"));
    ASSERT_TRUE(SaveThematicGroups());
    const QByteArray groupsFile = readFileBytes(base.base() + QStringLiteral("gt_s.txt"));
    openNew();
    TForm13 *f = Form13;
    type(f->E_Ang, QStringLiteral("der Hund"));
    type(f->E_Pol, QStringLiteral("pies"));
    click(f->K_Dodaj);
    ASSERT_EQ(ItemCount, 1);
    ASSERT_TRUE(disk.fill());

    const int groups = GroupCount;
    const int boxRows = f->CB_Gr_Tem->count();
    QTimer::singleShot(0, [] {
        typeKeys(Form27->Edit1, QStringLiteral("Zwierzęta"));
        click(Form27->K_Dodaj);
    });
    click(f->K_Dodaj_Grupe);
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Nie udało się zapisać pliku gt_s.txt.")});
    EXPECT_EQ(GroupCount, groups);
    EXPECT_EQ(f->CB_Gr_Tem->count(), boxRows);
    EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("gt_s.txt")), groupsFile);

    base.messages.infos.clear();
    base.messages.answer = false;
    click(f->K_Anuluj);
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Nie udało się zapisać pliku sbusr_u.txt.")});
    ASSERT_EQ(base.messages.questions.size(), 1);
    EXPECT_TRUE(base.messages.questions[0].startsWith(QStringLiteral("Jednostek nie zapisano na dysku.")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(QFileInfo::exists(base.base() + QStringLiteral("sbusr_u.txt")));

    // Room again: the next close writes the unit.
    ASSERT_TRUE(QFile::remove(disk.path() + QStringLiteral("filler-tail")));
    for (int k = 0; QFile::remove(disk.path() + QStringLiteral("filler-%1").arg(k)); ++k) {
    }
    click(f->K_Anuluj);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(readFileBytes(base.base() + QStringLiteral("sbusr_u.txt")).size() > 0);

    // Full again, and the learner chooses to leave: the editor closes.
    openNew();
    type(f->E_Ang, QStringLiteral("die Katze"));
    type(f->E_Pol, QStringLiteral("kot"));
    click(f->K_Dodaj);
    ASSERT_TRUE(disk.fill());
    base.messages.answer = true;
    click(f->K_Anuluj);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(base.messages.questions.size(), 2);
}

TEST_F(ItemEditorWindow, RecordingDialogs)
{
    if (!Form19) {
        Form19 = new TForm19();
        Form34 = new TForm34();
        ApplySkinModule(Form19, skinModule);
        ApplySkinModule(Form34, skinModule);
    }
    EditedItemIndex = 0;
    Form19->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form19->K_OK->isVisible());
    EXPECT_FALSE(Form19->K_Odtworz->isVisible());
    click(Form19->K_Bez_nagrania);
    EXPECT_FALSE(Form19->isVisible());

    const int i = wbtest::addCourseUnit(100, QStringLiteral("Kurs"));
    ItemSound[i] = QStringLiteral("kurs.wav");
    EditedItemIndex = i;
    Form19->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form19->L_Wybrano->Caption(), QStringLiteral("Wybrano: kurs.wav"));
    EXPECT_TRUE(Form19->K_Odtworz->isVisible());
    click(Form19->K_Odtworz);  // a missing file plays nothing
    shot(Form19, "form19");
    Form19->reject();

    ASSERT_TRUE(base.install.writeFile(QStringLiteral("nagrania/a.wav"), QByteArray("RIFF")));
    ASSERT_TRUE(base.install.writeFile(QStringLiteral("nagrania/b.txt"), QByteArray("x")));
    QDir().mkpath(base.install.path() + QStringLiteral("nagrania/sub"));
    WavPickDir = base.install.path() + QStringLiteral("nagrania/");
    Form34->Tag = -2;
    Form34->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(Form34->FileListBox1->count(), 1);
    EXPECT_EQ(Form34->FileListBox1->item(0)->text(), QStringLiteral("a.wav"));
    EXPECT_TRUE(Form34->DirectoryListBox1->findItems(QStringLiteral("sub"), Qt::MatchExactly).size() == 1);
    Form34->FileListBox1->setCurrentRow(0);
    EXPECT_TRUE(Form34->K_Odtworz->isVisible());
    shot(Form34, "form34");
    click(Form34->K_OK);
    EXPECT_EQ(Form34->Tag, 1);
    EXPECT_EQ(Form34->L_Plik->Caption(), QStringLiteral("a.wav"));
    EXPECT_EQ(WavPickDir, base.install.path() + QStringLiteral("nagrania/"));
    Form34->Tag = 0;
    Form34->openFolder(base.install.path() + QStringLiteral("nagrania"));
    EXPECT_EQ(Form34->FileListBox1->count(), 2);
    WavPickDir.clear();
}

} // namespace

// "Nowe słówko" in the word-base browser opens the editor for a new unit; the word stored
// there is in the browser's list when the editor closes.
TEST_F(ItemEditorWindow, NewWordFromTheBrowserIsListedAfterTheEditorCloses)
{
    TForm2 browserWindow;
    browserWindow.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(browserWindow.K_Nowe->isVisible());
    EditedItemIndex = 5; // left over from an earlier edit: a new unit must not take it
    QTimer::singleShot(0, [this] {
        TForm13 *f = Form13;
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodaj nowe słówko"));
        type(f->E_Ang, QStringLiteral("der Baum"));
        type(f->E_Pol, QStringLiteral("drzewo"));
        click(f->K_Dodaj);
        click(f->K_Anuluj);
    });
    click(browserWindow.K_Nowe);
    EXPECT_FALSE(Form13->isVisible());
    ASSERT_EQ(ItemCount, 1);
    EXPECT_EQ(ItemText[1], QStringLiteral("der Baum"));
    EXPECT_EQ(browserWindow.GridItems, std::vector<int>{1});
}
