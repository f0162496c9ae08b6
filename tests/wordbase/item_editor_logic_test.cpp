// The item editor's logic without its window: gap marks, validation, storing with new codes,
// the store-save-reload of every unit kind, groups, own exercises and the WAV import.
#include "BaseFolderFixture.h"

#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Utf16File.h"
#include "wordbase/ItemEditorLogic.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

using namespace itemeditor;
using namespace wordbase;

namespace {

const QString kUnbalanced = QStringLiteral("Każdemu oznaczeniu otwierającemu \"<\" musi odpowiadać zamykające \">\".");

struct GapCase
{
    const char *text;
    QStringList expected;
};

TEST(ItemEditorLogic, GapMarksOfASentence)
{
    const std::vector<GapCase> cases = {
        {"I <am> here", {}},
        {"<a> <b> <c>", {}},
        {"no marks at all", {}},
        {"<a> <b> <c> <d>", {QStringLiteral("Błąd! Zbyt dużo oznaczeń w zdaniu (maks. 3).")}},
        // A second mark opened at character 2 before the first is closed.
        {"<<a>", {QStringLiteral("Błędny znak (numer:2). ") + kUnbalanced, QStringLiteral("Błąd! ") + kUnbalanced}},
        // The second character closes a mark that was never opened.
        {"a>b", {QStringLiteral("Błędny znak (numer:2). ") + kUnbalanced, QStringLiteral("Błąd! ") + kUnbalanced}},
        {"<open", {QStringLiteral("Błąd! ") + kUnbalanced}},
    };
    for (const GapCase &c : cases)
        EXPECT_EQ(CheckGapMarks(QString::fromUtf8(c.text)), c.expected) << c.text;
}

struct ValidationCase
{
    const char *name;
    EditorFields fields;
    QStringList expected;
};

EditorFields fields(int kind, const char *ang, const char *pol)
{
    EditorFields f;
    f.kind = kind;
    f.ang = QString::fromUtf8(ang);
    f.pol = QString::fromUtf8(pol);
    return f;
}

TEST(ItemEditorLogic, ValidationTable)
{
    const QString separator = QStringLiteral("Niedozwolony znak \"=\"!");
    std::vector<ValidationCase> cases;
    cases.push_back({"word", fields(1, "Haus", "dom"), {}});
    cases.push_back({"word without meaning", fields(1, "Haus", ""), {QStringLiteral("Brak znaczenia!")}});
    cases.push_back({"word with blank meaning", fields(1, "Haus", "   "), {QStringLiteral("Brak znaczenia!")}});
    cases.push_back({"question without answer", fields(3, "Wer?", ""), {QStringLiteral("Brak znaczenia!")}});
    cases.push_back({"sentence with neither", fields(2, "Ich bin", ""),
                     {QStringLiteral("Musisz wprowadzić znaczenie lub tłumaczenie zdania!")}});
    EditorFields translated = fields(2, "Ich bin", "");
    translated.synonyms = QStringLiteral("Jestem");
    cases.push_back({"sentence with a translation only", translated, {}});
    // Every field that goes into the unit line refuses "=".
    for (QString EditorFields::*field : {&EditorFields::ang, &EditorFields::pol, &EditorFields::comment,
                                         &EditorFields::synonyms, &EditorFields::plural, &EditorFields::hintR,
                                         &EditorFields::meaning2, &EditorFields::hintW, &EditorFields::sound}) {
        EditorFields f = fields(1, "Haus", "dom");
        f.*field += QStringLiteral("a=b");
        cases.push_back({"separator", f, {separator}});
    }
    EditorFields both = fields(1, "a=b", "");
    cases.push_back({"separator and no meaning", both, {separator, QStringLiteral("Brak znaczenia!")}});
    // A unit without its foreign text would stand blank in the base and in lessons.
    cases.push_back({"word without text", fields(1, "", "dom"), {QStringLiteral("Brak słówka!")}});
    cases.push_back({"sentence of blanks", fields(2, "   ", "Jestem"), {QStringLiteral("Brak zdania!")}});
    cases.push_back({"question without question", fields(3, "", "Ich bin zehn."), {QStringLiteral("Brak pytania!")}});
    cases.push_back({"empty form", fields(1, "", ""), {QStringLiteral("Brak słówka!"), QStringLiteral("Brak znaczenia!")}});
    for (const ValidationCase &c : cases)
        EXPECT_EQ(ValidateItem(c.fields), c.expected) << c.name;
}

struct LengthCase
{
    const char *name;
    int storedLength;  // what the edited unit's meaning holds; -1: a new unit
    int typedLength;   // what the form's meaning holds
    bool stored;
};

// A field takes its limit, or what the edited unit already holds: a long meaning of a real
// dictionary entry stays whole through an edit of another field, and nothing over the limit
// is stored cut.
TEST(ItemEditorLogic, FieldLengthsNeverCutWhatTheUnitHolds)
{
    const std::vector<LengthCase> cases = {
        {"new unit at the limit", -1, PolMaxLength, true},
        {"new unit over the limit", -1, PolMaxLength + 1, false},
        {"long meaning kept as it is", 450, 450, true},
        {"long meaning shortened", 450, 300, true},
        {"long meaning made longer", 450, 451, false},
        {"short meaning made too long", 10, PolMaxLength + 1, false},
    };
    for (const LengthCase &c : cases) {
        SCOPED_TRACE(c.name);
        wbtest::BaseFolder base;
        EditorSession s;
        if (c.storedLength >= 0) {
            const int i = wbtest::addCourseUnit(40010, QStringLiteral("Haus"));
            ItemSoundKind[i] = 1;
            ItemMeaning[i] = QString(c.storedLength, u'm');
            ItemComment[i] = QString(150, u'k');  // over its field's 100 as well
            s.editMode = true;
            s.editedIndex = i;
        } else {
            ASSERT_TRUE(PrepareNewUnit(s));
        }
        EditorFields f = c.storedLength >= 0 ? FieldsOfItem(s.editedIndex) : fields(1, "Haus", "");
        f.pol = QString(c.typedLength, u'm');
        if (c.storedLength >= 0)
            f.plural = QStringLiteral("Häuser");  // the edit the learner made
        const int before = ItemCount;
        const StoreOutcome out = StoreEditedItem(s, f);
        if (c.stored) {
            ASSERT_EQ(out.result, StoreResult::Stored);
            EXPECT_EQ(ItemMeaning[out.index].size(), c.typedLength);
            if (c.storedLength >= 0)
                EXPECT_EQ(ItemComment[out.index].size(), 150);
        } else {
            EXPECT_EQ(out.result, StoreResult::Invalid);
            EXPECT_EQ(ItemCount, before);
            const int most = std::max(PolMaxLength, c.storedLength);
            EXPECT_EQ(out.messages, QStringList{QStringLiteral("Tekst w polu „Znaczenie” jest za długi (najwyżej %1 "
                                                               "znaków).")
                                                    .arg(most)});
            if (c.storedLength >= 0)
                EXPECT_EQ(ItemMeaning[s.editedIndex].size(), c.storedLength);
        }
    }
    // The limits the edit boxes are opened with.
    EXPECT_EQ(FieldMaxLength(PolMaxLength, QString(450, u'm')), 450);
    EXPECT_EQ(FieldMaxLength(PolMaxLength, QStringLiteral("dom")), PolMaxLength);
}

TEST(ItemEditorLogic, CaptionsPerKind)
{
    EXPECT_EQ(CaptionsForKind(1, 2).ang, QStringLiteral("Słówko:"));
    EXPECT_TRUE(CaptionsForKind(1, 2).pluralShown);
    EXPECT_FALSE(CaptionsForKind(1, 1).pluralShown);  // English has no plural field
    EXPECT_EQ(CaptionsForKind(2, 2).synonyms, QStringLiteral("Tłumaczenie zdania: "));
    EXPECT_EQ(CaptionsForKind(2, 2).hintR, QStringLiteral("Inne odp.: "));
    EXPECT_FALSE(CaptionsForKind(2, 2).hintWShown);
    const KindCaptions qa = CaptionsForKind(3, 2);
    EXPECT_EQ(qa.ang, QStringLiteral("Pytanie (słówko):"));
    EXPECT_EQ(qa.pol, QStringLiteral("Odpowiedź: "));
    EXPECT_FALSE(qa.synonymsShown || qa.hintRShown || qa.hintWShown || qa.pluralShown);
}

TEST(ItemEditorLogic, NewUnitsGetFreshCodesAndInheritNothing)
{
    wbtest::BaseFolder base;
    wbtest::addCourseUnit(40007, QStringLiteral("own earlier"));
    // A stale entry just past the end, as an earlier login could leave it.
    ItemCount = 1;
    ItemComment[2] = QStringLiteral("stale comment");
    ItemSound2[2] = QStringLiteral("stale.wav");
    ItemUserComment[2] = QStringLiteral("stale note");
    ItemIsQs[2] = 1;

    EditorSession s;
    ASSERT_TRUE(PrepareNewUnit(s));
    EXPECT_EQ(s.newCode, 40009);  // two above the highest user code
    const StoreOutcome first = StoreEditedItem(s, fields(1, "Haus", "dom"));
    ASSERT_EQ(first.result, StoreResult::Stored);
    EXPECT_EQ(first.index, 2);
    EXPECT_EQ(ItemCode[2], 40009);
    EXPECT_EQ(ItemSoundKind[2], 1);
    EXPECT_TRUE(ItemComment[2].isEmpty());
    EXPECT_TRUE(ItemSound2[2].isEmpty());
    EXPECT_TRUE(ItemUserComment[2].isEmpty());
    EXPECT_EQ(ItemIsQs[2], 0);

    ASSERT_TRUE(PrepareNewUnit(s));
    ASSERT_EQ(StoreEditedItem(s, fields(1, "Baum", "drzewo")).result, StoreResult::Stored);
    EXPECT_EQ(ItemCode[3], 40011);  // two units added in a row: codes two apart
    EXPECT_EQ(s.editorCount, 2);
    EXPECT_EQ(s.editorItems[1], 2);
    EXPECT_EQ(s.editorItems[2], 3);

    // A code taken behind the editor's back (after the form was prepared) is not handed out.
    ASSERT_TRUE(PrepareNewUnit(s));
    wbtest::addCourseUnit(s.newCode, QStringLiteral("taken meanwhile"));
    ASSERT_EQ(StoreEditedItem(s, fields(1, "Tisch", "stół")).result, StoreResult::Stored);
    EXPECT_EQ(ItemCode[ItemCount], 40015);
}

// Where the code two above the highest is taken or outside the range, the free code found is
// used instead.
TEST(ItemEditorLogic, TwoAboveUnlessThatCodeIsTaken)
{
    struct Case { const char *name; int from, to; QList<int> held; int code; };
    const Case cases[] = {
        {"two above", 40000, 99000, {40004}, 40006},
        {"empty range: two above its start", 40000, 99000, {}, 40002},
        {"two above is the top of the range", 40000, 40006, {40004}, 40005},
        {"the top is taken: a gap whose next code is held", 40000, 40010, {40009, 40002, 40003}, 40001},
        {"the top is taken: a gap of two", 40000, 40010, {40009, 40003}, 40002},
        {"codes of the files beyond five digits", 90000, 120000, {99998}, 99999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wbtest::BaseFolder base;
        dbparams::UserCodeFrom = c.from;
        dbparams::UserCodeTo = c.to;
        for (int code : c.held)
            wbtest::addCourseUnit(code, QStringLiteral("held"));
        EditorSession s;
        ASSERT_TRUE(PrepareNewUnit(s));
        EXPECT_EQ(s.newCode, c.code);
    }
}

TEST(ItemEditorLogic, CodesAtTheEndOfTheRange)
{
    wbtest::BaseFolder base;
    dbparams::UserCodeFrom = 40000;
    dbparams::UserCodeTo = 40004;
    wbtest::addCourseUnit(40002, QStringLiteral("a"));
    EditorSession s;
    std::vector<int> codes;
    for (int k = 0; k < 3; ++k) {
        if (!PrepareNewUnit(s))
            break;
        ASSERT_EQ(StoreEditedItem(s, fields(1, "x", "y")).result, StoreResult::Stored);
        codes.push_back(ItemCode[ItemCount]);
    }
    // 40003 is the top; the gap below is filled; then the range is full.
    EXPECT_EQ(codes, (std::vector<int>{40003, 40001}));
    EXPECT_FALSE(PrepareNewUnit(s));
    const int before = ItemCount;
    const StoreOutcome full = StoreEditedItem(s, fields(1, "x", "y"));
    EXPECT_EQ(full.result, StoreResult::NoFreeCode);
    EXPECT_EQ(ItemCount, before);
    for (int i = 1; i <= ItemCount; ++i)
        EXPECT_LT(ItemCode[i], 40004);
}

TEST(ItemEditorLogic, AFullBaseRefusesANewUnit)
{
    wbtest::BaseFolder base;
    ItemCount = MaxItems;
    EditorSession s;
    s.newCode = 40001;
    const StoreOutcome out = StoreEditedItem(s, fields(1, "x", "y"));
    EXPECT_EQ(out.result, StoreResult::BaseFull);
    EXPECT_EQ(out.messages, QStringList{QStringLiteral("Brak miejsca (maksymalna liczba jednostek to 27000)!")});
    EXPECT_EQ(ItemCount, MaxItems);
}

TEST(ItemEditorLogic, EditingACourseUnitMarksItChanged)
{
    wbtest::BaseFolder base;
    const int i = wbtest::addCourseUnit(120, QStringLiteral("Hund"));
    EditorSession s;
    s.editMode = true;
    s.editedIndex = i;
    EditorFields f = FieldsOfItem(i);
    f.comment = QStringLiteral("mein Hund");
    ASSERT_EQ(StoreEditedItem(s, f).result, StoreResult::Stored);
    EXPECT_EQ(ItemCount, 1);
    EXPECT_EQ(ItemComment[i], QStringLiteral("mein Hund"));
    EXPECT_EQ(ItemChanged[i], 1);
    EXPECT_EQ(ItemCode[i], 120);
}

// Every kind with every field it uses, stored, written, and read back after a restart.
TEST(ItemEditorLogic, StoreSaveReloadEveryKind)
{
    std::vector<EditorFields> forms;
    EditorFields word = fields(1, "das Haus", "dom");
    word.plural = QStringLiteral("die Häuser");
    word.synonyms = QStringLiteral("das Gebäude");
    word.comment = QStringLiteral("rodzaj nijaki");
    word.hintR = QStringLiteral("budynek");
    word.hintW = QStringLiteral("H...");
    word.meaning2 = QStringLiteral("budynek mieszkalny");
    word.sound = QStringLiteral("40001.wav");
    word.groupCode = 99;
    word.level = 3;
    word.partOfSpeech = 1;
    forms.push_back(word);
    EditorFields sentence = fields(2, "Ich <bin> zu Hause.", "Jestem w domu.");
    sentence.synonyms = QStringLiteral("Jestem u siebie.");
    sentence.hintR = QStringLiteral("Ich bin daheim.");
    sentence.comment = QStringLiteral("zdanie");
    sentence.level = 4;
    sentence.partOfSpeech = 5;
    forms.push_back(sentence);
    EditorFields qa = fields(3, "Wie heißt du?", "Ich heiße Paweł.");
    qa.plural = QStringLiteral("Mein Name ist Paweł.");
    qa.comment = QStringLiteral("pytanie");
    qa.level = 1;
    qa.partOfSpeech = 4;
    forms.push_back(qa);

    wbtest::BaseFolder base;
    EditorSession s;
    for (const EditorFields &f : forms) {
        ASSERT_TRUE(PrepareNewUnit(s));
        ASSERT_EQ(StoreEditedItem(s, f).result, StoreResult::Stored);
    }
    std::vector<int> codes;
    for (int i = 1; i <= ItemCount; ++i)
        codes.push_back(ItemCode[i]);
    ASSERT_TRUE(SaveUserItems().ok);

    ClearWordBase();
    LoadDatabase();
    ASSERT_EQ(ItemCount, 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const EditorFields back = FieldsOfItem(i);
        const EditorFields &f = forms[size_t(i - 1)];
        EXPECT_EQ(ItemCode[i], codes[size_t(i - 1)]);
        EXPECT_EQ(ItemSoundKind[i], 1);
        EXPECT_EQ(back.kind, f.kind);
        EXPECT_EQ(back.ang, f.ang);
        EXPECT_EQ(back.pol, f.pol);
        EXPECT_EQ(back.comment, f.comment);
        EXPECT_EQ(back.sound, f.sound);
        EXPECT_EQ(back.level, f.level);
        EXPECT_EQ(back.partOfSpeech, f.partOfSpeech);
        EXPECT_EQ(back.groupCode, f.groupCode);
        if (f.kind == 1) {
            EXPECT_EQ(back.plural, f.plural);
            EXPECT_EQ(back.synonyms, f.synonyms);
            EXPECT_EQ(back.hintR, f.hintR);
            EXPECT_EQ(back.hintW, f.hintW);
            EXPECT_EQ(back.meaning2, f.meaning2);
        } else if (f.kind == 2) {
            EXPECT_EQ(back.synonyms, f.synonyms);
            EXPECT_EQ(back.hintR, f.hintR);
        } else {
            EXPECT_EQ(back.plural, f.plural);
        }
    }
    // A second store of the reloaded question keeps what it held.
    EditorSession edit;
    edit.editMode = true;
    edit.editedIndex = 3;
    ASSERT_EQ(StoreEditedItem(edit, FieldsOfItem(3)).result, StoreResult::Stored);
    EXPECT_EQ(FieldsOfItem(3).plural, qa.plural);
}

TEST(ItemEditorLogic, NewThematicGroups)
{
    wbtest::BaseFolder base;
    int code = 0;
    EXPECT_EQ(AddThematicGroup(QStringLiteral("  "), code), GroupResult::Empty);
    ASSERT_EQ(AddThematicGroup(QStringLiteral("Kuchnia"), code), GroupResult::Added);
    EXPECT_EQ(code, 60);
    EXPECT_EQ(AddThematicGroup(QStringLiteral("Kuchnia"), code), GroupResult::Exists);
    ASSERT_EQ(AddThematicGroup(QStringLiteral("Ogród"), code), GroupResult::Added);
    EXPECT_EQ(code, 61);
    // Written and read back.
    GroupCount = 0;
    LoadThematicGroups();
    ASSERT_EQ(GroupCount, 3);
    EXPECT_EQ(GroupNames[3], QStringLiteral("Ogród"));
    EXPECT_EQ(GroupCodes[3], 61);
    EXPECT_EQ(GroupFlags[3], 1);
    // The own groups end below 99, the code of "Własne...".
    GroupCodes[3] = 98;
    EXPECT_EQ(AddThematicGroup(QStringLiteral("Jeszcze"), code), GroupResult::NoCode);
    GroupCodes[3] = 61;

    // Names gt_s.txt cannot hold: a "=" would shift the line's fields (the name would change
    // at the next start), the file is ANSI, and a line break splits the line. Refused, nothing
    // written.
    struct NameCase
    {
        const char *name;
        const char *refusal;
    };
    const NameCase names[] = {
        {"Dom=Ogród", "Niedozwolony znak \"=\"!"},
        {"Кухня", "Nazwa grupy nie może zawierać znaku „К”. Użyj liter alfabetu łacińskiego (także polskich), "
                  "cyfr lub znaków interpunkcyjnych."},
        // A pasted line break would split its line of gt_s.txt.
        {"Dom\r\nOgród", "Nazwa grupy nie może zawierać znaku „U+000D”. Użyj liter alfabetu łacińskiego (także "
                          "polskich), cyfr lub znaków interpunkcyjnych."},
        {"Łódź – ćwiczenia", ""},
    };
    const QByteArray file = readFileBytes(base.base() + QStringLiteral("gt_s.txt"));
    for (const NameCase &n : names) {
        const QString name = QString::fromUtf8(n.name);
        EXPECT_EQ(GroupNameRefusal(name), QString::fromUtf8(n.refusal)) << n.name;
        if (*n.refusal) {
            EXPECT_EQ(AddThematicGroup(name, code), GroupResult::Refused) << n.name;
            EXPECT_EQ(GroupCount, 3);
            EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("gt_s.txt")), file);
        }
    }
}

TEST(ItemEditorLogic, AddedUnitsSavedAsAnExercise)
{
    wbtest::BaseFolder base;
    lessonlists::SessionCount = 1;
    lessonlists::SessionItems[1] = 555;
    EditorSession s;
    for (const char *w : {"eins", "zwei"}) {
        ASSERT_TRUE(PrepareNewUnit(s));
        ASSERT_EQ(StoreEditedItem(s, fields(1, w, "x")).result, StoreResult::Stored);
    }
    bool ok = false;
    EXPECT_EQ(SaveItemsAsExercise(s, QStringLiteral("Liczby"), 99, 2, ok, {}),
              QStringLiteral("Ćwiczenie \"Liczby\" zapisano."));
    EXPECT_TRUE(ok);
    EXPECT_EQ(lessonlists::SessionCount, 1);
    EXPECT_EQ(lessonlists::SessionItems[1], 555);
    const QStringList lines = text::ReadUnicodeLines(readFileBytes(base.base() + QStringLiteral("cwa_su_u.txt")));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("9=299-2-0001=Liczby"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("=40002=40004")));
    // The same name again: refused on no, kept.
    EXPECT_EQ(SaveItemsAsExercise(s, QStringLiteral("Liczby"), 99, 2, ok, [](const QString &) { return false; }),
              QStringLiteral("Ćwiczenie nie zostało zapisane!"));
    EXPECT_FALSE(ok);
    // A "=" in the name would make its line's item codes misread: refused before anything
    // is asked or written.
    QStringList asked;
    EXPECT_EQ(SaveItemsAsExercise(s, QStringLiteral("1=2"), 99, 2, ok,
                                  [&asked](const QString &q) { asked << q; return true; }),
              QStringLiteral("Niedozwolony znak \"=\"!"));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(text::ReadUnicodeLines(readFileBytes(base.base() + QStringLiteral("cwa_su_u.txt"))), lines);
    // Whoever calls the writer itself is refused the same way.
    base.messages.infos.clear();
    EXPECT_FALSE(results::SaveUserExercise(QStringLiteral("a=b"), QStringLiteral("299-2"), 1));
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Niedozwolony znak \"=\"!")});
    EXPECT_EQ(text::ReadUnicodeLines(readFileBytes(base.base() + QStringLiteral("cwa_su_u.txt"))), lines);
}

TEST(ItemEditorLogic, WavImport)
{
    wbtest::BaseFolder base;
    const QString source = base.install.path() + QStringLiteral("mine.wav");
    ASSERT_TRUE(base.install.writeFile(QStringLiteral("mine.wav"), QByteArray("RIFF new")));
    const auto plenty = [](const QString &) -> qint64 { return 1LL << 32; };
    QString askedFolder;
    const auto little = [&askedFolder](const QString &folder) -> qint64 {
        askedFolder = folder;
        return 999999;
    };
    // Not enough space where the copy goes: nothing is copied.
    ImportOutcome out = ImportWavFile(source, {}, little);
    EXPECT_EQ(out.result, ImportResult::NoSpace);
    EXPECT_EQ(askedFolder, base.base() + QStringLiteral("wav/"));
    EXPECT_TRUE(out.message.startsWith(QStringLiteral("Za mało wolnego miejsca na dysku twardym (")));
    EXPECT_FALSE(QFileInfo::exists(base.base() + QStringLiteral("wav/mine.wav")));

    out = ImportWavFile(source, {}, plenty);
    EXPECT_EQ(out.result, ImportResult::Copied);
    EXPECT_EQ(out.fileName, QStringLiteral("mine.wav"));
    EXPECT_EQ(out.message, QStringLiteral("Plik z nagraniem został poprawnie skopiowany!"));
    EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("wav/mine.wav")), QByteArray("RIFF new"));

    // A different file of the same name, answered no: both stay as they are.
    ASSERT_TRUE(base.install.writeFile(QStringLiteral("mine.wav"), QByteArray("RIFF newer")));
    QStringList asked;
    out = ImportWavFile(source, [&asked](const QString &q) { asked << q; return false; }, plenty);
    EXPECT_EQ(out.result, ImportResult::Refused);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Istnieje już plik o podanej nazwie. Zastąpić?")});
    EXPECT_EQ(readFileBytes(base.base() + QStringLiteral("wav/mine.wav")), QByteArray("RIFF new"));
    EXPECT_EQ(readFileBytes(source), QByteArray("RIFF newer"));

    // The file chosen is the target itself: it is kept, not emptied.
    const QString inPlace = base.base() + QStringLiteral("wav/mine.wav");
    out = ImportWavFile(inPlace, [](const QString &) { return true; }, plenty);
    EXPECT_EQ(out.result, ImportResult::SameFile);
    EXPECT_EQ(out.fileName, QStringLiteral("mine.wav"));
    EXPECT_EQ(readFileBytes(inPlace), QByteArray("RIFF new"));

    // A file that cannot be read is reported, never called copied.
    out = ImportWavFile(base.install.path() + QStringLiteral("missing.wav"), {}, plenty);
    EXPECT_EQ(out.result, ImportResult::Failed);
    EXPECT_FALSE(out.message.isEmpty());

    // A name that would break the unit line.
    ASSERT_TRUE(base.install.writeFile(QStringLiteral("a=b.wav"), QByteArray("RIFF")));
    EXPECT_EQ(ImportWavFile(base.install.path() + QStringLiteral("a=b.wav"), {}, plenty).result, ImportResult::BadName);
}

} // namespace
