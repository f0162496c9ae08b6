// The sample courses shipped in data/app: each one loads through the data core with the
// counts the installation promises, its connections, groups, pop-ups and recordings resolve,
// its files have the exact byte layout of their formats, and every unit line survives a save
// and a reload unchanged.
#include "core/Connections.h"
#include "core/DatabaseParams.h"
#include "core/ExerciseList.h"
#include "core/Popups.h"
#include "core/Results.h"
#include "core/TextRoutines.h"
#include "core/ThematicGroups.h"
#include "core/UnitFiles.h"
#include "core/UnitLine.h"
#include "core/WordBase.h"

#include "data_core_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <vector>

using namespace wordbase;

namespace {

// The shipped course data in the source tree. SetUp copies it into the test installation before
// each test, so every save below touches only the copy. InstallationBasicsAreInPlace reads this
// tree directly to check which files are shipped.
const QString kAppSource = QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/");
// The program folder of this build: the recordings and pictures are made there at build time.
const QString kBuiltApp = QStringLiteral(SKOLITOR_BINARY_DIR "/app/");

// One row of expectations per sample course. The min fields are lower bounds checked with
// EXPECT_GE, so a course may grow without failing. The maxLevel and popups fields are exact:
// levels 1..maxLevel must all occur, and descriptors 1..popups must be present while popups+1 must
// be absent.
struct CourseSpec
{
    // The course folder name. SetBaseAndUser uses it to choose the base directory, and the
    // instantiation at the end uses it to name each test instance.
    const char *id;
    // Compared with dbparams::ForeignLanguage; it also picks the branch taken in
    // LanguageSpecificMaterialIsThere.
    int language;
    int minWords;
    int minSentences;
    int minQuestions;
    int minUnits;
    int minGroups;
    int maxLevel; // levels 1..maxLevel all occur
    int popups; // descriptors b1.txt ..
};

// gtest calls this overload when it prints a parameter in failure messages, so only the course id
// is shown instead of the struct's raw bytes.
void PrintTo(const CourseSpec &c, std::ostream *os) { *os << c.id; }

// For example, "rosyjski" must load at least 100 units and at least 5 groups, must use levels 1
// and 2, and must ship exactly one pop-up descriptor.
const CourseSpec kCourses[] = {
    {"angielski", 1, 600, 150, 50, 800, 15, 4, 3},
    {"niemiecki", 2, 150, 20, 3, 200, 8, 3, 3},
    {"rosyjski", 6, 80, 5, 1, 100, 5, 2, 1},
};

// Everything a unit line carries, to compare an item before and after a round trip.
struct Snapshot
{
    // The round trip compares every field listed here through the defaulted equality, so a unit
    // field left out of this struct would go unchecked.
    int group, code, level, pos, type;
    QString text, meaning, plural, sentSyn, synonyms, comment, sound, sound2, hintR, sentHint, meaning2;
    bool operator==(const Snapshot &) const = default;
};

// Copies item i out of the word base's parallel arrays. Those arrays are 1-based, so i must lie in
// 1..ItemCount.
Snapshot snapshot(int i)
{
    return {ItemGroup[i], ItemCode[i], ItemLevel[i], ItemPartOfSpeech[i], ItemType[i],
            ItemText[i], ItemMeaning[i], ItemPlural[i], ItemSentSynonyms[i], ItemSynonyms[i],
            ItemComment[i], ItemSound[i], ItemSound2[i], ItemHintR[i], ItemSentHint[i], ItemMeaning2[i]};
}

// Each course runs as a separate instance. Every test starts from a fresh copy of the shipped data
// and an emptied word base, connection list, pop-up set and parameter set, so no state carries
// over from one course to the next.
class SampleCourseTest : public datatest::DataCoreTest, public ::testing::WithParamInterface<CourseSpec>
{
protected:
    void SetUp() override
    {
        DataCoreTest::SetUp();
        // An assertion failure here ends the test before its body runs.
        ASSERT_TRUE(inst.copyFrom(kAppSource, QString()));
        id = QString::fromLatin1(GetParam().id);
        // Points the base directory at the course id and the user folder at "1/" inside the
        // installation. baseFile and the loaders below resolve their paths against these settings.
        paths::SetBaseAndUser(id, inst.path() + QStringLiteral("1/"));
        ClearWordBase();
        ClearConnections();
        popups::ClearPopups();
        dbparams::ResetDatabaseParams();
        // With no checker set, loading checks no recordings.
        // LoadsWithoutItsRecordingsAfterTheWarning sets a checker for its own load and clears it
        // again afterwards.
        RecordingPathForCheck = nullptr;
    }
    void TearDown() override
    {
        // Only CourseExerciseListNamesExistingGroups fills the results table, and it is emptied
        // here after every test.
        results::ClearCwInfo();
        ClearWordBase();
        ClearConnections();
        popups::ClearPopups();
        dbparams::ResetDatabaseParams();
        DataCoreTest::TearDown();
    }

    // Loads the database parameters, then the whole database. Any info message collected while
    // loading fails the test, so every test that calls this also checks that the course loads
    // cleanly.
    void login()
    {
        ASSERT_TRUE(dbparams::LoadDatabaseParams());
        LoadDatabase();
        // All collected messages are joined into the failure text, so the reason for the failure
        // is visible.
        ASSERT_TRUE(messages.infos.isEmpty()) << messages.infos.join('\n').toStdString();
    }

    // BaseDir ends in a slash, as the SoundRoot check below shows, so a bare file name can be
    // appended to it.
    QString baseFile(const QString &name) const { return paths::BaseDir + name; }
    // The lines of both course files, in the order LoadDatabase reads them.
    QStringList courseLines() const
    {
        // The words file comes first, then the sentences file. The round-trip test relies on this
        // order matching item indices 1..ItemCount.
        return text::ReadUnicodeLines(readFileBytes(baseFile("b_sba_50.txt"))) +
               text::ReadUnicodeLines(readFileBytes(baseFile("b_zda_50.txt")));
    }

    QString id;
};

} // namespace

TEST_P(SampleCourseTest, InstallationBasicsAreInPlace)
{
    EXPECT_EQ(paths::CheckInstallFiles(), paths::InstallCheck::Ok);
    // These existence checks look at the source tree itself, not at the copied installation.
    EXPECT_FALSE(QFile::exists(kAppSource + "ss_0"));
    // The program creates the user list itself; shipping one would overwrite the learners'.
    EXPECT_FALSE(QFile::exists(kAppSource + "usr_v2.t"));
    EXPECT_TRUE(QFileInfo(kAppSource + "htm_s/index.html").isFile());
}

TEST_P(SampleCourseTest, FilesHaveTheByteLayoutOfTheirFormats)
{
    // Only these two files must be UTF-16 with a byte-order mark. Every other .txt file must be
    // single-byte text with CRLF line ends.
    const QStringList unicodeFiles = {"b_sba_50.txt", "b_zda_50.txt"};
    for (const QFileInfo &fi : QDir(paths::BaseDir).entryInfoList(QDir::Files)) {
        const QByteArray bytes = readFileBytes(fi.filePath());
        SCOPED_TRACE(fi.fileName().toStdString());
        if (fi.suffix() != "txt")
            continue;
        ASSERT_FALSE(bytes.isEmpty());
        if (unicodeFiles.contains(fi.fileName())) {
            // An odd size would leave half a code unit, so it is rejected before the bytes are
            // viewed as 16-bit units.
            ASSERT_EQ(bytes.size() % 2, 0);
            ASSERT_TRUE(bytes.startsWith("\xff\xfe"));
            // Skips the two-byte FF FE mark and views the remaining bytes in place as 16-bit
            // units.
            const auto *units = reinterpret_cast<const char16_t *>(bytes.constData() + 2);
            // For example, a 10-byte file gives n = 4 units after the mark.
            const qsizetype n = (bytes.size() - 2) / 2;
            // At least the closing CR LF must be present, which also keeps units[n - 2] in range.
            ASSERT_GE(n, 2);
            EXPECT_EQ(units[n - 2], u'\r');
            EXPECT_EQ(units[n - 1], u'\n');
            // Every CR must be followed by an LF and every LF preceded by a CR, so only CRLF pairs
            // can occur. A second byte-order mark inside the text also fails.
            for (qsizetype k = 0; k < n; ++k) {
                if (units[k] == u'\r') {
                    ASSERT_TRUE(k + 1 < n && units[k + 1] == u'\n') << "lone CR at unit " << k;
                }
                if (units[k] == u'\n') {
                    ASSERT_TRUE(k > 0 && units[k - 1] == u'\r') << "lone LF at unit " << k;
                }
                ASSERT_NE(units[k], 0xFEFF);
            }
        } else {
            // A NUL byte would point to UTF-16 text among the single-byte files. Counting '\n'
            // against "\r\n" finds any bare LF.
            EXPECT_FALSE(bytes.contains('\0'));
            EXPECT_TRUE(bytes.endsWith("\r\n"));
            EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        }
    }
}

TEST_P(SampleCourseTest, ParametersGroupsAndCountsAreThoseOfTheCourse)
{
    const CourseSpec &c = GetParam();
    login();
    EXPECT_FALSE(dbparams::BaseName.trimmed().isEmpty());
    EXPECT_EQ(dbparams::ForeignLanguage, c.language);
    EXPECT_EQ(dbparams::NativeLanguage, 7);
    // The learner's code range must span more than ten codes.
    EXPECT_LT(dbparams::UserCodeFrom + 10, dbparams::UserCodeTo);
    EXPECT_EQ(paths::SoundRoot, paths::BaseDir + "bonus/wav/");
    EXPECT_GE(GroupCount, c.minGroups);

    int words = 0, sentences = 0, questions = 0;
    QSet<int> codes, levels, partsOfSpeech, groupsUsed;
    for (int i = 1; i <= ItemCount; ++i) {
        SCOPED_TRACE(ItemText[i].toStdString());
        // Item codes must be unique across all items. The set remembers each code already seen.
        EXPECT_FALSE(codes.contains(ItemCode[i])) << "code " << ItemCode[i] << " twice";
        codes.insert(ItemCode[i]);
        EXPECT_FALSE(ItemText[i].isEmpty());
        EXPECT_FALSE(ItemMeaning[i].isEmpty());
        EXPECT_TRUE(ItemLevel[i] >= 1 && ItemLevel[i] <= 4);
        levels.insert(ItemLevel[i]);
        partsOfSpeech.insert(ItemPartOfSpeech[i]);
        // According to the failure message, the name stays empty when the group number does not
        // appear in gt_s.txt.
        QString name;
        GetGroupName(ItemGroup[i], name);
        EXPECT_FALSE(name.isEmpty()) << "group " << ItemGroup[i] << " is not in gt_s.txt";
        groupsUsed.insert(ItemGroup[i]);
        switch (ItemType[i]) {
        case TypeWord:
            ++words;
            // Words occupy indices 1..WordItemCount and sentences follow them, which the two index
            // checks confirm.
            EXPECT_LE(i, WordItemCount);
            EXPECT_LT(ItemCode[i], 60000); // word codes: connected sentences are looked up below 60000
            break;
        case TypeSentence: {
            ++sentences;
            EXPECT_GT(i, WordItemCount);
            EXPECT_GE(ItemCode[i], 60000);
            // "a <b> c" gives open 2 and close 4, which is greater than 3, so it passes. "a <> c"
            // gives close 3, which is not greater than 3, so an empty gap fails.
            const qsizetype open = ItemText[i].indexOf('<'), close = ItemText[i].indexOf('>');
            EXPECT_TRUE(open >= 0 && close > open + 1) << "a sentence has a gap";
            EXPECT_FALSE(ItemSentSynonyms[i].isEmpty()) << "translation of the sentence";
            // Two slashes separate exactly three choices.
            EXPECT_EQ(ItemSentHint[i].count('/'), 2) << "three wrong choices for the gap";
            break;
        }
        case TypeQuestionAnswer:
            ++questions;
            EXPECT_FALSE(ItemSound2[i].isEmpty()) << "the answer has a recording";
            break;
        // Any unit kind outside these three fails the test, so a new kind needs its own case here.
        default:
            ADD_FAILURE() << "unknown unit kind " << ItemType[i];
        }
    }
    EXPECT_GE(words, c.minWords);
    EXPECT_GE(sentences, c.minSentences);
    EXPECT_GE(questions, c.minQuestions);
    EXPECT_GE(ItemCount, c.minUnits);
    // Each level from 1 to maxLevel must occur at least once. Higher levels are allowed as long as
    // they stay within the 1..4 range checked above.
    for (int level = 1; level <= c.maxLevel; ++level)
        EXPECT_TRUE(levels.contains(level)) << "level " << level;
    // Parts of speech 1, 2 and 3 must all occur in every course.
    EXPECT_TRUE(partsOfSpeech.contains(1) && partsOfSpeech.contains(2) && partsOfSpeech.contains(3));
    EXPECT_GE(groupsUsed.size(), c.minGroups);
}

TEST_P(SampleCourseTest, LanguageSpecificMaterialIsThere)
{
    login();
    // There is no default case, so a course with any other language code is checked only by login.
    switch (GetParam().language) {
    case 1: {
        // Nouns, adjectives, verbs, adverbs and phrases all take part.
        QSet<int> pos;
        for (int i = 1; i <= WordItemCount; ++i)
            pos.insert(ItemPartOfSpeech[i]);
        EXPECT_TRUE(pos.contains(6) && pos.contains(5));
        EXPECT_EQ(dbparams::AnswerVariantCount, 33); // ss_1: contractions and spellings
        break;
    }
    case 2: {
        // Nouns carry their article and plural, so the article and plural kinds have material.
        EXPECT_TRUE(dbparams::BasePluralExercises);
        int withArticle = 0, withPlural = 0;
        for (int i = 1; i <= WordItemCount; ++i) {
            if (ItemPartOfSpeech[i] != 1)
                continue;
            // The four characters include the trailing space. "die Katze" passes, while "dieser
            // Hund" gives "dies" and fails.
            const QString article = ItemText[i].left(4);
            EXPECT_TRUE(article == "der " || article == "die " || article == "das ") << ItemText[i].toStdString();
            ++withArticle;
            if (!ItemPlural[i].isEmpty())
                ++withPlural;
        }
        EXPECT_GE(withArticle, 120);
        EXPECT_GE(withPlural, 100);
        EXPECT_EQ(dbparams::AnswerVariantCount, 7); // ss_2: ß and the umlauts
        break;
    }
    case 6: {
        EXPECT_EQ(dbparams::ForeignCharset, 204);
        for (int i = 1; i <= ItemCount; ++i) {
            bool cyrillic = false;
            // A character in U+0400..U+04FF marks the text as Cyrillic. Every item, word or
            // sentence, must contain at least one.
            for (QChar ch : ItemText[i])
                cyrillic = cyrillic || (ch.unicode() >= 0x0400 && ch.unicode() <= 0x04FF);
            EXPECT_TRUE(cyrillic) << ItemText[i].toStdString();
        }
        break;
    }
    }
}

TEST_P(SampleCourseTest, EveryConnectionJoinsAWordToAnExampleSentence)
{
    login();
    ASSERT_GT(ConnectionCount, 0);
    QSet<int> connectedSentences;
    for (int j = 1; j <= ConnectionCount; ++j) {
        // FindWordIndex maps a code to its item index; a positive result means the code was found.
        const int w = FindWordIndex(ConnectionFrom[j]);
        const int s = FindWordIndex(ConnectionTo[j]);
        ASSERT_GT(w, 0) << "word " << ConnectionFrom[j];
        ASSERT_GT(s, 0) << "sentence " << ConnectionTo[j];
        EXPECT_EQ(ItemType[w], TypeWord);
        EXPECT_EQ(ItemType[s], TypeSentence);
        connectedSentences.insert(ConnectionTo[j]);
    }
    // This is the reverse direction: every sentence must be the target of at least one connection.
    for (int i = WordItemCount + 1; i <= ItemCount; ++i)
        if (ItemType[i] == TypeSentence) {
            EXPECT_TRUE(connectedSentences.contains(ItemCode[i])) << ItemText[i].toStdString();
        }
}

TEST_P(SampleCourseTest, RecordingReferencesResolve)
{
    login();
    // Every unit is a numbered course recording named by its code.
    for (int i = 1; i <= ItemCount; ++i) {
        // Sound kind 4 paired with the zero-padded code; for example, code 123 must give "00123".
        EXPECT_EQ(ItemSoundKind[i], 4);
        EXPECT_EQ(ItemSound[i], text::ZeroPad(5, ItemCode[i]));
    }
    // The recordings are synthesised into the program folder of the build; when this build
    // made them, every reference must find its file.
    const QString built = kBuiltApp + "db/" + id + "/";
    // recordings.lst marks a build that synthesised recordings. Without it the test is skipped
    // rather than failed.
    if (!QFile::exists(built + "bonus/wav/recordings.lst"))
        GTEST_SKIP() << "this build made no recordings";
    for (int i = 1; i <= ItemCount; ++i) {
        const QString d = ItemSound[i];
        // For example, "00123" resolves to bonus/wav/D_00/dd_001/00123.ogg.
        const QString path = built + "bonus/wav/D_" + d.left(2) + "/dd_" + d.left(3) + "/" + d + ".ogg";
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        if (!ItemSound2[i].isEmpty()) {
            // The second recording is looked up by its stored name under wav/ of the built course
            // folder.
            EXPECT_TRUE(QFile::exists(built + "wav/" + ItemSound2[i])) << ItemSound2[i].toStdString();
        }
    }
}

TEST_P(SampleCourseTest, PopupsAndTheirFilesResolve)
{
    login();
    popups::LoadPopups();
    const int count = GetParam().popups;
    for (int k = 1; k <= count; ++k) {
        ASSERT_TRUE(popups::PopupPresent[k]) << "b" << k << ".txt";
        EXPECT_GT(popups::PopupEntryCount[k], 0);
    }
    // Checking popups+1 keeps an extra descriptor from being shipped unnoticed.
    EXPECT_FALSE(popups::PopupPresent[count + 1]);
    const QString built = kBuiltApp + "db/" + id + "/";
    // The presence of b2.wav decides whether the picture loop below runs at all.
    const bool pictures = QFile::exists(built + "b2.wav");
    for (int e = 1; pictures && e <= popups::PopupZd1Count; ++e) {
        const QString a = popups::PopupZd1A[e];
        const QString t = a.trimmed();
        // The path is built from the entry: two characters of the trimmed entry, then the next
        // two, then four characters of the untrimmed entry starting at index 2.
        EXPECT_TRUE(QFile::exists(built + t.left(2) + "/" + t.mid(2, 2) + "/" + a.mid(2, 4) + ".jpg")) << a.toStdString();
        EXPECT_FALSE(popups::PopupZd1B[e].isEmpty());
    }
    for (int e = 1; e <= popups::PopupSentCount; ++e) {
        EXPECT_FALSE(popups::PopupSentC[e].isEmpty()) << "translation of a saying";
        // A saying's recording is checked only when this build made recordings.
        if (QFile::exists(built + "bonus/wav/recordings.lst")) {
            EXPECT_TRUE(QFile::exists(built + "bssent/d_roz.cdr/" + popups::PopupSentB[e]));
        }
    }
}

TEST_P(SampleCourseTest, CourseExerciseListNamesExistingGroups)
{
    login();
    results::GenerateCwInfo();
    // The course list is single-byte text with CRLF line ends. Blank lines are skipped, so each
    // remaining line must yield exactly one record.
    const QStringList lines = QString::fromLatin1(readFileBytes(baseFile("cwa_s.txt"))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(results::CwInfoCount, lines.size());
    for (int r = 1; r <= results::CwInfoCount; ++r) {
        const results::TCwInfo &rec = results::cw_info[r];
        SCOPED_TRACE(rec.Name.toStdString());
        EXPECT_TRUE(rec.Kind == 80 || rec.Kind == 81);
        EXPECT_TRUE(rec.Digit >= 1 && rec.Digit <= 4);
        QString name;
        // ShortText is read as a group number, and the record's title must begin with that group's
        // name.
        GetGroupName(rec.ShortText.toInt(), name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_TRUE(rec.Title.startsWith(name));
    }
}

TEST_P(SampleCourseTest, EveryUnitLineSurvivesASaveAndAReload)
{
    login();
    const QStringList original = courseLines();
    ASSERT_EQ(original.size(), ItemCount);
    std::vector<Snapshot> before;
    for (int i = 1; i <= ItemCount; ++i) {
        before.push_back(snapshot(i));
        ItemSoundKind[i] = 1; // so that SaveUserItems writes every unit
    }
    ASSERT_TRUE(SaveUserItems().ok);

    // Written exactly as shipped, but for the sound kind the learner's file always holds as 1.
    const QStringList saved = text::ReadUnicodeLines(readFileBytes(baseFile("sbusr_u.txt")));
    ASSERT_EQ(saved.size(), original.size());
    for (int k = 0; k < saved.size(); ++k) {
        QString expected = original[k];
        // Index 3 of each line holds the sound kind. Every ItemSoundKind was set to 1 before
        // saving, so a shipped line with 4 there is expected back with 1.
        expected[3] = QLatin1Char('1');
        EXPECT_EQ(saved[k].toStdString(), expected.toStdString());
    }

    // Reloads from the learner's file alone. Snapshot does not include the sound kind, so the
    // changed kind does not affect the comparison.
    ClearWordBase();
    LoadItemFile(baseFile("sbusr_u.txt"), false, 0);
    ASSERT_EQ(ItemCount, int(before.size()));
    // before is 0-based while items are 1-based.
    for (int i = 1; i <= ItemCount; ++i)
        EXPECT_TRUE(snapshot(i) == before[i - 1]) << ItemText[i].toStdString();
}

TEST_P(SampleCourseTest, GroupsAndParametersSurviveASave)
{
    login();
    const QByteArray groups = readFileBytes(baseFile("gt_s.txt"));
    ASSERT_TRUE(SaveThematicGroups().ok);
    // The groups file must come back byte for byte.
    EXPECT_EQ(readFileBytes(baseFile("gt_s.txt")), groups);

    // Splitting on '\n' alone keeps each '\r', so line endings are compared as well.
    const QList<QByteArray> params = readFileBytes(baseFile("skol_s.txt")).split('\n');
    ASSERT_TRUE(dbparams::SaveDatabaseParams().ok);
    const QList<QByteArray> rewritten = readFileBytes(baseFile("skol_s.txt")).split('\n');
    ASSERT_EQ(rewritten.size(), params.size());
    for (int k = 0; k < params.size(); ++k)
        if (k != 8) { // line 9, the recordings folder, is written as this installation's path
            EXPECT_EQ(rewritten[k], params[k]) << "line " << k + 1;
        }
}

TEST_P(SampleCourseTest, LoadsWithoutItsRecordingsAfterTheWarning)
{
    // A course whose recordings are missing still loads; the learner is told once.
    RecordingPathForCheck = [](int index) {
        // Builds the course recording path for the item. The expected warning shows that no such
        // file exists in the copied installation.
        const QString d = ItemSound[index];
        return paths::SoundRoot + "D_" + d.left(2) + "/dd_" + d.left(3) + "/" + d + ".ogg";
    };
    ASSERT_TRUE(dbparams::LoadDatabaseParams());
    LoadDatabase();
    // Cleared right after loading, so no later load in this test is checked against it.
    RecordingPathForCheck = nullptr;
    // Exactly one message is expected, although the check fails for every item, so the learner is
    // warned only once per load.
    EXPECT_EQ(messages.infos, QStringList{"Brak płyty z nagraniami dźwiękowymi. Program może działać niepoprawnie!"});
    EXPECT_GE(ItemCount, GetParam().minUnits);
}

TEST_P(SampleCourseTest, BonusExercisesCarryTheirHeaderAndMatchingFile)
{
    login();
    // Every bonus file starts with the common header: a title behind a 5-character label, the
    // group behind 6 characters and the level behind 7; .tab, .def and .ust are UTF-16.
    int files = 0;
    // Searches every subfolder of bonus for all four suffixes.
    QDirIterator it(paths::BaseDir + "bonus", {"*.tab", "*.def", "*.ust", "*.pre"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        ++files;
        const QByteArray bytes = readFileBytes(path);
        // .pre files are single-byte cp1250 only when ForeignLanguage is below 2. Every other file
        // is UTF-16 with a mark, and the next check enforces this in both directions.
        const bool ansiFile = path.endsWith(".pre") && dbparams::ForeignLanguage < 2;
        const QStringList lines = ansiFile ? platform::fromCp1250(bytes).split("\r\n")
                                           : text::ReadUnicodeLines(bytes);
        EXPECT_EQ(bytes.startsWith("\xff\xfe"), !ansiFile);
        ASSERT_GE(lines.size(), 5);
        EXPECT_FALSE(lines[0].mid(5).trimmed().isEmpty());
        QString group;
        GetGroupName(lines[1].mid(6).trimmed().toInt(), group);
        EXPECT_FALSE(group.isEmpty());
        const int level = lines[2].mid(7).trimmed().toInt();
        EXPECT_TRUE(level >= 1 && level <= 4);
        // Only .ust files must have a matching .xml file, so the other files stop after the header
        // checks.
        if (!path.endsWith(".ust"))
            continue;
        // The exercise chooser starts the matching exercise from the .xml of the same name.
        QFile xml(path.left(path.size() - 4) + ".xml");
        ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&xml);
        int pairs = 0;
        QString instruction;
        while (!reader.atEnd()) {
            // Only start elements are considered; readElementText then consumes the element's
            // text.
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"para") {
                ++pairs;
                EXPECT_TRUE(reader.readElementText().contains('='));
            } else if (reader.name() == u"polecenie") {
                instruction = reader.readElementText();
            }
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        EXPECT_FALSE(instruction.isEmpty());
        int pairLines = 0;
        // Lines from index 4 onward are the pair lines, and blank ones are not counted. The count
        // must equal the number of para elements in the .xml.
        for (int k = 4; k < lines.size(); ++k)
            pairLines += lines[k].isEmpty() ? 0 : 1;
        EXPECT_EQ(pairs, pairLines);
    }
    // Every course must ship at least one bonus file.
    EXPECT_GE(files, 1);
}

// Each instance is named by its course id, for example
// Courses/SampleCourseTest.RecordingReferencesResolve/angielski.
INSTANTIATE_TEST_SUITE_P(Courses, SampleCourseTest, ::testing::ValuesIn(kCourses),
                         [](const ::testing::TestParamInfo<CourseSpec> &info) { return std::string(info.param.id); });
