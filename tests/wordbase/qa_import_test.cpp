// "Importuj QA" without its window: a question-answer file in every encoding it may come in,
// the lines it refuses and why, the cap of the base, files that are no text, a failed write,
// and the units read back after a restart as the item editor would have written them.
#include "BaseFolderFixture.h"
#include "FullDisk.h"

#include "core/UnitFiles.h"
#include "platform/Cp1250.h"
#include "wordbase/ItemEditorLogic.h"
#include "wordbase/QaImport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

using namespace qaimport;
using namespace wordbase;

namespace {

constexpr int Group = 99;

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QByteArray utf16(const QString &text, bool bigEndian)
{
    QStringEncoder encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE,
                           QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

// Polish letters on both sides, a German sharp s, a comment, a blank line, both separators.
const QString Sample = QStringLiteral("# słówka z lekcji 3\r\n"
                                      "Wie heißt du?\tJak się nazywasz?\r\n"
                                      "\r\n"
                                      "der Bär = niedźwiedź\r\n");

struct EncodingCase
{
    const char *name;
    QByteArray bytes;
    Encoding encoding;
};

TEST(QaImport, EveryEncodingGivesTheSameUnits)
{
    const std::vector<EncodingCase> cases = {
        {"UTF-8", Sample.toUtf8(), Encoding::Utf8},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + Sample.toUtf8(), Encoding::Utf8},
        {"UTF-8 with LF only", QString(Sample).remove(u'\r').toUtf8(), Encoding::Utf8},
        {"UTF-16LE", utf16(Sample, false), Encoding::Utf16LE},
        {"UTF-16LE with LF only", utf16(QString(Sample).remove(u'\r'), false), Encoding::Utf16LE},
        {"UTF-16BE", utf16(Sample, true), Encoding::Utf16BE},
        {"code page 1250", platform::toCp1250(Sample), Encoding::Cp1250},
    };
    for (const EncodingCase &c : cases) {
        SCOPED_TRACE(c.name);
        wbtest::BaseFolder base;
        const DecodedFile file = ReadQaFile(writeFile(base.base(), QStringLiteral("qa.txt"), c.bytes));
        ASSERT_TRUE(file.ok) << file.error.toStdString();
        EXPECT_EQ(file.encoding, c.encoding);
        EXPECT_EQ(file.lines.size(), 4);
        const ImportReport report = ImportQaLines(file.lines, Group);
        EXPECT_TRUE(report.saved);
        EXPECT_EQ(report.added, 2);
        EXPECT_EQ(report.refused, 0);
        ASSERT_EQ(ItemCount, 2);
        EXPECT_EQ(ItemText[1], QStringLiteral("Wie heißt du?"));
        EXPECT_EQ(ItemMeaning[1], QStringLiteral("Jak się nazywasz?"));
        EXPECT_EQ(ItemText[2], QStringLiteral("der Bär"));
        EXPECT_EQ(ItemMeaning[2], QStringLiteral("niedźwiedź"));
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(ItemType[i], TypeQuestionAnswer);
            EXPECT_EQ(ItemSoundKind[i], 1);
            EXPECT_EQ(ItemGroup[i], Group);
            EXPECT_GE(ItemCode[i], dbparams::UserCodeFrom);
        }
        EXPECT_NE(ItemCode[1], ItemCode[2]);
        EXPECT_EQ(report.addedItems, (QList<int>{1, 2}));
        for (int i = 1; i <= 2; ++i)
            EXPECT_EQ(FindWordIndex(ItemCode[i]), i);
        EXPECT_TRUE(QFileInfo::exists(base.base() + QStringLiteral("sbusr_u.txt")));
    }
}

struct LineCase
{
    const char *line;
    bool added;
    QString question;  // added: the unit's texts; refused: the reason's words
    QString answer;
    Refusal why = Refusal::Other;
};

TEST(QaImport, EachLineByTheEditorsRules)
{
    const QString noSeparator = QStringLiteral("Brak tabulatora lub „=”!");
    const std::vector<LineCase> cases = {
        {"Frage\tAntwort", true, QStringLiteral("Frage"), QStringLiteral("Antwort")},
        {"  Frage  =  Antwort  ", true, QStringLiteral("Frage"), QStringLiteral("Antwort")},
        // The first separator splits; a tab after "=" belongs to the answer, which keeps it as
        // a space, as every text of a unit keeps a pasted tab.
        {"a=b\tc", true, QStringLiteral("a"), QStringLiteral("b c")},
        {"a\tb=c", false, QStringLiteral("Niedozwolony znak \"=\"!"), {}, Refusal::SecondSeparator},
        {"a=b=c", false, QStringLiteral("Niedozwolony znak \"=\"!"), {}, Refusal::SecondSeparator},
        {"ohne Trennzeichen", false, noSeparator, {}, Refusal::NoSeparator},
        {"=Antwort", false, QStringLiteral("Brak pytania!"), {}, Refusal::NoQuestion},
        {"Frage=", false, QStringLiteral("Brak znaczenia!"), {}, Refusal::NoAnswer},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.line);
        wbtest::BaseFolder base;
        const ImportReport report = ImportQaLines({QString::fromUtf8(c.line)}, Group);
        EXPECT_EQ(report.added, c.added ? 1 : 0);
        EXPECT_EQ(report.refused, c.added ? 0 : 1);
        if (c.added) {
            ASSERT_EQ(ItemCount, 1);
            EXPECT_EQ(ItemText[1], c.question);
            EXPECT_EQ(ItemMeaning[1], c.answer);
        } else {
            EXPECT_EQ(ItemCount, 0);
            EXPECT_EQ(report.refusedFor[size_t(c.why)], 1);
            ASSERT_EQ(report.refusedLines.size(), 1);
            EXPECT_EQ(report.refusedLines[0].number, 1);
            EXPECT_EQ(report.refusedLines[0].why, c.question);
        }
    }
}

// A question as long as the editor's field, an answer as long as a unit of the course holds:
// a real dictionary's answers of 231 to 446 characters become units, whole.
TEST(QaImport, AnswersAsLongAsAUnitHolds)
{
    const auto text = [](QChar letter, int length) { return QString(length, letter); };
    wbtest::BaseFolder base;
    const QString dictionaryAnswer = text(u'o', 446);
    const ImportReport report = ImportQaLines({QStringLiteral("to take into account\t") + dictionaryAnswer,
                                               text(u'q', 230) + u'=' + text(u'a', 450),
                                               text(u'q', 231) + QStringLiteral("\tkrótka"),
                                               QStringLiteral("krótkie\t") + text(u'a', 451)},
                                              Group);
    EXPECT_EQ(report.added, 2);
    ASSERT_EQ(ItemCount, 2);
    EXPECT_EQ(ItemMeaning[1], dictionaryAnswer);
    EXPECT_EQ(ItemMeaning[2].size(), 450);
    EXPECT_EQ(report.refusedFor[size_t(Refusal::QuestionTooLong)], 1);
    EXPECT_EQ(report.refusedFor[size_t(Refusal::AnswerTooLong)], 1);
    ASSERT_EQ(report.refusedLines.size(), 2);
    EXPECT_EQ(report.refusedLines[0].why, QStringLiteral("Pytanie ponad 230 znaków!"));
    EXPECT_EQ(report.refusedLines[1].why, QStringLiteral("Odpowiedź ponad 450 znaków!"));

    // Read back after a restart as they were written.
    ClearWordBase();
    LoadDatabase();
    ASSERT_EQ(ItemCount, 2);
    EXPECT_EQ(ItemMeaning[1], dictionaryAnswer);
}

// One refused line for each reason the editor gives: the box counts them by reason, the list
// names every line by its number and beginning, each reason in the same words in both (an
// empty answer was "Brak znaczenia!" in the list and "brak odpowiedzi" in the box).
TEST(QaImport, RefusedLinesAreCountedByReasonAndListedByNumber)
{
    wbtest::BaseFolder base;
    const QString longQuestion = QStringLiteral("a question that goes on ") + QString(220, u'q');
    const ImportReport report = ImportQaLines({QStringLiteral("# lekcja 1"), QStringLiteral("eins=jeden"),
                                               QStringLiteral("ohne Trennzeichen"), QStringLiteral("a=b=c"),
                                               QStringLiteral("=jeden"), QStringLiteral("zwei="),
                                               QStringLiteral("ohne Trennzeichen auch"),
                                               longQuestion + QStringLiteral("\tkrótka"),
                                               QStringLiteral("drei\t") + QString(451, u'a')},
                                              Group);
    EXPECT_EQ(report.added, 1);
    EXPECT_EQ(report.refused, 7);
    const QString counts = QStringLiteral("Brak tabulatora lub „=”! (2); Niedozwolony znak \"=\"! (1); "
                                          "Brak pytania! (1); Brak znaczenia! (1); Pytanie ponad 230 znaków! "
                                          "(1); Odpowiedź ponad 450 znaków! (1).");
    EXPECT_EQ(ReportMessage(report), QStringLiteral("Dodano jednostek: 1, odrzucono wierszy: 7. ") + counts
                                         + QStringLiteral("\nSkopiować ich listę do schowka?"));
    EXPECT_TRUE(OffersRefusedList(report));
    EXPECT_EQ(RefusedList(report),
              QStringLiteral("Odrzucone wiersze: 7. ") + counts
                  + QStringLiteral("\n"
                                   "\n"
                                   "Wiersz 3: „ohne Trennzeichen” – Brak tabulatora lub „=”!\n"
                                   "Wiersz 4: „a=b=c” – Niedozwolony znak \"=\"!\n"
                                   "Wiersz 5: „=jeden” – Brak pytania!\n"
                                   "Wiersz 6: „zwei=” – Brak znaczenia!\n"
                                   "Wiersz 7: „ohne Trennzeichen auch” – Brak tabulatora lub „=”!\n"
                                   "Wiersz 8: „a question that goes on qqqqqqqqqqqqqqqq…” – Pytanie ponad 230 "
                                   "znaków!\n"
                                   "Wiersz 9: „drei aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…” – Odpowiedź ponad 450 "
                                   "znaków!\n"));
    // Every reason the editor has words of its own for is told in them, as the editor tells it.
    const std::pair<Refusal, itemeditor::EditorFields> editorsOwn[] = {
        {Refusal::SecondSeparator, {3, QStringLiteral("a"), QStringLiteral("b=c")}},
        {Refusal::NoQuestion, {3, QString(), QStringLiteral("jeden")}},
        {Refusal::NoAnswer, {3, QStringLiteral("zwei"), QString()}},
    };
    for (const auto &[why, form] : editorsOwn)
        EXPECT_EQ(RefusalText(why), itemeditor::ValidateItem(form).value(0));

    // Nothing refused: the box only counts.
    wbtest::BaseFolder clean;
    const ImportReport none = ImportQaLines({QStringLiteral("eins=jeden")}, Group);
    EXPECT_FALSE(OffersRefusedList(none));
    EXPECT_EQ(ReportMessage(none), QStringLiteral("Dodano jednostek: 1, odrzucono wierszy: 0."));
}

// A file of broken lines lists the first ones and tells how many more there were.
TEST(QaImport, TheListOfRefusedLinesIsBounded)
{
    wbtest::BaseFolder base;
    QStringList lines;
    for (int k = 1; k <= MaxListedLines + 5; ++k)
        lines.append(QStringLiteral("bez separatora %1").arg(k));
    const ImportReport report = ImportQaLines(lines, Group);
    EXPECT_EQ(report.refused, MaxListedLines + 5);
    EXPECT_EQ(report.refusedLines.size(), MaxListedLines);
    EXPECT_EQ(report.unlisted, 5);
    const QStringList list = RefusedList(report).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(list.size(), 1 + MaxListedLines + 1);
    EXPECT_TRUE(list[MaxListedLines].startsWith(QStringLiteral("Wiersz 1000: „bez separatora 1000”")));
    EXPECT_EQ(list.last(), QStringLiteral("… i 5 dalszych odrzuconych wierszy."));
}

// The learner's range holds two free codes: the two first lines get them, and the lines after
// are refused for the want of a code untried (also the broken one), told as one run.
TEST(QaImport, OnceNoCodeIsFreeTheRestIsRefusedUntried)
{
    wbtest::BaseFolder base;
    dbparams::UserCodeFrom = 40000;
    dbparams::UserCodeTo = 40003;
    const ImportReport report =
        ImportQaLines({QStringLiteral("eins=jeden"), QStringLiteral("zwei=dwa"), QStringLiteral("drei=trzy"),
                       QStringLiteral("ohne Trennzeichen"), QString(), QStringLiteral("vier=cztery")},
                      Group);
    EXPECT_TRUE(report.saved);
    EXPECT_EQ(report.added, 2);
    EXPECT_EQ(report.refused, 3);
    EXPECT_EQ(report.refusedFor[size_t(Refusal::NoFreeCode)], 3);
    EXPECT_EQ(report.refusedFor[size_t(Refusal::NoSeparator)], 0);
    EXPECT_EQ(ItemCount, 2);
    EXPECT_EQ(ReportMessage(report), QStringLiteral("Dodano jednostek: 2, odrzucono wierszy: 3. Brak wolnych kodów dla "
                                                    "nowych słówek! (3).\nSkopiować ich listę do schowka?"));
    EXPECT_TRUE(RefusedList(report).endsWith(QStringLiteral("Wiersze 3–6: Brak wolnych kodów dla nowych słówek!\n")));
    // The wait window went over the file up to the first line without a code, and closed.
    EXPECT_EQ(base.messages.progressCaptions, QStringList{QStringLiteral("Importuję pytania...")});
    EXPECT_EQ(base.messages.progressMax, 6);
    EXPECT_EQ(base.messages.progressPosition, 3);
    EXPECT_EQ(base.messages.progressEnds, 1);
}

TEST(QaImport, AFileThatWouldPassTheCapAddsUpToIt)
{
    wbtest::BaseFolder base;
    ItemCount = MaxItems - 2;
    InvalidateItemIndex();
    const ImportReport report = ImportQaLines(
        {QStringLiteral("eins=jeden"), QStringLiteral("zwei=dwa"), QStringLiteral("drei=trzy"),
         QStringLiteral("vier=cztery")},
        Group);
    EXPECT_TRUE(report.saved);
    EXPECT_EQ(report.added, 2);
    EXPECT_EQ(report.refused, 2);
    EXPECT_EQ(ItemCount, MaxItems);
    EXPECT_EQ(ItemText[MaxItems], QStringLiteral("zwei"));
    EXPECT_EQ(report.refusedFor[size_t(Refusal::BaseFull)], 2);
    ASSERT_EQ(report.refusedLines.size(), 1);
    EXPECT_EQ(report.refusedLines[0].number, 3);
    EXPECT_EQ(report.refusedLines[0].lastNumber, 4);
    EXPECT_EQ(report.refusedLines[0].why, QStringLiteral("Brak miejsca (maksymalna liczba jednostek to 27000)!"));
}

struct NotTextCase
{
    const char *name;
    QByteArray bytes;
};

TEST(QaImport, NoUnitFromAFileThatIsNotText)
{
    const QByteArray png = QByteArray::fromHex("89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF61");
    const std::vector<NotTextCase> cases = {
        {"picture", png},
        {"UTF-16 without its mark", utf16(QStringLiteral("a=b\r\n"), false).mid(2)},
        {"UTF-16 with controls", QByteArray("\xFF\xFE") + QByteArray("a\0=\0\x01\0", 6)},
        {"UTF-16 with a lone surrogate", QByteArray("\xFF\xFE") + QByteArray("a\0=\0\x00\xD8", 6)},
        {"UTF-16BE broken", QByteArray("\xFE\xFF\x00" "a\x00=\xD8\x00", 8)},
        {"code page 1250 with NUL", QByteArray("pyt\xB9nie=odp\0", 12)},
    };
    for (const NotTextCase &c : cases) {
        SCOPED_TRACE(c.name);
        wbtest::BaseFolder base;
        const DecodedFile file = ReadQaFile(writeFile(base.base(), QStringLiteral("plik.bin"), c.bytes));
        EXPECT_FALSE(file.ok);
        EXPECT_EQ(file.error, QStringLiteral("Plik plik.bin nie jest plikiem tekstowym."));
        EXPECT_EQ(UnreadableMessage(file),
                  QStringLiteral("Plik plik.bin nie jest plikiem tekstowym. Nie dodano żadnej jednostki."));
    }

    wbtest::BaseFolder base;
    const QString missing = base.base() + QStringLiteral("brak.txt");
    const DecodedFile none = ReadQaFile(missing);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.error, QStringLiteral("Nie mogę odczytać pliku: brak.txt"));
    EXPECT_FALSE(ReadQaFile(base.base()).ok);  // a folder

    QFile large(base.base() + QStringLiteral("duzy.txt"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(MaxFileBytes + 1));
    large.close();
    EXPECT_EQ(ReadQaFile(large.fileName()).error, QStringLiteral("Plik duzy.txt jest za duży (najwyżej 32 MB)."));
    EXPECT_FALSE(QFileInfo::exists(base.base() + QStringLiteral("sbusr_u.txt")));
}

// The units' file could not be written: no unit stays in the tables that the next start would
// not read, and the learner is told.
TEST(QaImport, AFailedWriteAddsNothing)
{
    wbtest::BaseFolder base;
    const int course = wbtest::addCourseUnit(120, QStringLiteral("Hund"));
    ASSERT_TRUE(NextFreeUserWordCode());
    const int firstFree = NextUserItemCode;
    {
        testsupport::FailingDevice device;
        const ImportReport report =
            ImportQaLines({QStringLiteral("eins=jeden"), QStringLiteral("zwei"), QStringLiteral("drei=trzy")}, Group);
        EXPECT_FALSE(report.saved);
        EXPECT_EQ(report.added, 0);
        EXPECT_TRUE(report.addedItems.isEmpty());
        EXPECT_EQ(ReportMessage(report),
                  QStringLiteral("Nie udało się zapisać jednostek na dysku. Nie dodano żadnej jednostki."));
    }
    EXPECT_EQ(base.messages.infos, QStringList{QStringLiteral("Nie udało się zapisać pliku sbusr_u.txt.")});
    EXPECT_EQ(ItemCount, course);
    EXPECT_EQ(FindWordIndex(120), course);
    EXPECT_TRUE(ItemText[course + 1].isEmpty());
    EXPECT_FALSE(QFileInfo::exists(base.base() + QStringLiteral("sbusr_u.txt")));
    // The codes the import took are free again.
    ASSERT_TRUE(NextFreeUserWordCode());
    EXPECT_EQ(NextUserItemCode, firstFree);
}

// What the import writes is what the item editor writes for the same questions and answers,
// and it comes back whole after a restart.
TEST(QaImport, UnitsComeBackAfterARestartAsTheEditorWritesThem)
{
    const QList<std::pair<QString, QString>> pairs = {
        {QStringLiteral("Wie heißt du?"), QStringLiteral("Jak się nazywasz?")},
        {QStringLiteral("Wo wohnst du?"), QStringLiteral("Gdzie mieszkasz?")},
        {QStringLiteral("книга"), QStringLiteral("książka")},
    };
    QByteArray edited;
    {
        wbtest::BaseFolder base;
        itemeditor::EditorSession session;
        for (const auto &[question, answer] : pairs) {
            ASSERT_TRUE(itemeditor::PrepareNewUnit(session));
            itemeditor::EditorFields f;
            f.kind = TypeQuestionAnswer;
            f.ang = question;
            f.pol = answer;
            f.groupCode = Group;
            ASSERT_EQ(itemeditor::StoreEditedItem(session, f).result, itemeditor::StoreResult::Stored);
        }
        ASSERT_TRUE(SaveUserItems().ok);
        edited = readBytes(base.base() + QStringLiteral("sbusr_u.txt"));
    }

    wbtest::BaseFolder base;
    QStringList lines;
    for (const auto &[question, answer] : pairs)
        lines.append(question + u'\t' + answer);
    const DecodedFile file = ReadQaFile(writeFile(base.base(), QStringLiteral("qa.txt"), lines.join(u'\n').toUtf8()));
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(ImportQaLines(file.lines, Group).added, 3);
    const QByteArray imported = readBytes(base.base() + QStringLiteral("sbusr_u.txt"));
    EXPECT_FALSE(imported.isEmpty());
    EXPECT_EQ(imported, edited);

    std::vector<int> codes;
    for (int i = 1; i <= ItemCount; ++i)
        codes.push_back(ItemCode[i]);
    ClearWordBase();
    LoadDatabase();
    ASSERT_EQ(ItemCount, 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ItemText[i], pairs[i - 1].first);
        EXPECT_EQ(ItemMeaning[i], pairs[i - 1].second);
        EXPECT_EQ(ItemType[i], TypeQuestionAnswer);
        EXPECT_EQ(ItemSoundKind[i], 1);
        EXPECT_EQ(ItemGroup[i], Group);
        EXPECT_EQ(ItemCode[i], codes[size_t(i - 1)]);
    }
}

// Every field of a unit, as the units' file keeps it.
QStringList unitFields(int i)
{
    QStringList out;
    for (const QString *s : {&ItemText[i], &ItemMeaning[i], &ItemPlural[i], &ItemSentSynonyms[i], &ItemSynonyms[i],
                             &ItemComment[i], &ItemSound[i], &ItemSound2[i], &ItemHintR[i], &ItemSentHint[i],
                             &ItemMeaning2[i], &ItemHintW[i], &ItemUserComment[i]})
        out << *s;
    for (int n : {ItemGroup[i], int(ItemSoundKind[i]), ItemCode[i], ItemLevel[i], ItemPartOfSpeech[i], ItemType[i],
                  ItemIsQs[i], ItemUserCommentType[i]})
        out << QString::number(n);
    return out;
}

// Two files glued together, each with its byte-order mark: the second mark stands inside the
// text (at a line's start, or inside a question or answer when a line was cut there). The
// units' file never gives a mark back, so the import takes none in: what it stores is what
// the next load reads, field for field, and a line is refused for what it holds without them.
TEST(QaImport, MarksInsideTheTextAreStoredAsTheNextLoadReadsThem)
{
    const QChar bom(0xFEFF);
    const QString first = QStringLiteral("eins\tjeden\nzwei\tdw") + bom + QStringLiteral("a\n") + bom
                          + QStringLiteral("\tbez pytania\n");
    const QString second = QStringLiteral("drei\tt") + bom + QStringLiteral("rzy\n") + bom + QStringLiteral("vier=cztery\n");
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", QByteArray("\xEF\xBB\xBF") + first.toUtf8() + QByteArray("\xEF\xBB\xBF") + second.toUtf8()},
        {"UTF-16LE", utf16(first, false) + utf16(second, false)},
        {"UTF-16BE", utf16(first, true) + utf16(second, true)},
    };
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("eins"), QStringLiteral("jeden")},
        {QStringLiteral("zwei"), QStringLiteral("dwa")},
        {QStringLiteral("drei"), QStringLiteral("trzy")},
        {QStringLiteral("vier"), QStringLiteral("cztery")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wbtest::BaseFolder base;
        const DecodedFile file = ReadQaFile(writeFile(base.base(), QStringLiteral("qa.txt"), c.bytes));
        ASSERT_TRUE(file.ok) << file.error.toStdString();
        const ImportReport report = ImportQaLines(file.lines, Group);
        ASSERT_EQ(report.added, 4);
        ASSERT_EQ(ItemCount, 4);
        // A line whose question is a mark alone has no question, and is told so.
        EXPECT_EQ(report.refused, 1);
        EXPECT_EQ(report.refusedFor[size_t(Refusal::NoQuestion)], 1);
        QList<QStringList> stored;
        for (int i = 1; i <= ItemCount; ++i) {
            EXPECT_EQ(ItemText[i], expected[i - 1].first);
            EXPECT_EQ(ItemMeaning[i], expected[i - 1].second);
            stored << unitFields(i);
        }

        ClearWordBase();
        LoadDatabase();
        ASSERT_EQ(ItemCount, 4);
        for (int i = 1; i <= ItemCount; ++i)
            EXPECT_EQ(unitFields(i), stored[i - 1]) << "unit " << i;
    }
}

// The item editor stores what it is given the same way: a mark pasted into a field (it shows
// nothing) is not kept in memory only to be gone after the next login.
TEST(QaImport, TheEditorStoresNoMarkEither)
{
    wbtest::BaseFolder base;
    itemeditor::EditorSession session;
    ASSERT_TRUE(itemeditor::PrepareNewUnit(session));
    itemeditor::EditorFields f;
    f.kind = TypeQuestionAnswer;
    f.ang = QStringLiteral("\uFEFF Wie alt?");
    f.pol = QStringLiteral("Ile\uFEFF lat?");
    f.groupCode = Group;
    ASSERT_EQ(itemeditor::StoreEditedItem(session, f).result, itemeditor::StoreResult::Stored);
    const QStringList stored = unitFields(ItemCount);
    EXPECT_EQ(ItemText[ItemCount], QStringLiteral("Wie alt?"));
    EXPECT_EQ(ItemMeaning[ItemCount], QStringLiteral("Ile lat?"));
    ASSERT_TRUE(SaveUserItems().ok);
    ClearWordBase();
    LoadDatabase();
    ASSERT_EQ(ItemCount, 1);
    EXPECT_EQ(unitFields(1), stored);
}

} // namespace
