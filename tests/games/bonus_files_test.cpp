// The bonus folders: listing, the common header, registration in the results table and the
// escape codes of the course languages.
#include "BonusTestSupport.h"
#include "core/Clock.h"
#include "core/Session.h"
#include "games/BonusFiles.h"
#include "games/BonusForm.h"
#include "games/BonusScore.h"
#include "games/BonusSpecialChars.h"
#include "games/ArrangingFile.h"
#include "games/DefinitionsFile.h"
#include "games/PresentationFile.h"
#include "games/TableExerciseFile.h"
#include "platform/FilePath.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace bonus;

// Each case gives a language number, coded text and the text DecodeSpecialChars must return. A
// sign pair that language's table lacks stays as written, and languages 1, 2 and 7 here keep every
// sign unchanged.
TEST(BonusSpecialChars, DecodesEachLanguagesTableAndLeavesOthersAlone)
{
    struct Case
    {
        int language;
        QString coded;
        QString decoded;
    } cases[] = {
        {3, "^e&e#e@e&a#a#u&u^u#i^i#c#o", "èéêëàâûùüîïçô"},
        {3, "^E&E#E@E&A#A#U&U^U#I^I#C#O", "ÈÉÊËÀÂÛÙÜÎÏÇÔ"},
        {3, "^e^E", "èÈ"},
        {3, "##ee", "#êe"}, // the letter put in forms no code with the "#" before it
        {6, "##ff", "#аf"},
        {5, "^e^E", "^e^E"}, // Italian has no codes with that sign
        {5, "&a&e&u&i&o#e&A&E&U&I&O#E", "àèùìòéÀÈÙÌÒÉ"},
        {4, "#N#n#m", "Ñññ"},
        {4, "#?Qu#e tal#!", "¿Qu#e tal¡"},
        {6, "#f#,#d#u#l#t#`#;#p#b#q#r#k#v#y#j#g#h#c#n#e#a#[#w#x#i#o#]#s#m#'#.#z",
         "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
        {6, "#F#*#D#U#L#T#%#^#P#B#Q#R#K#V#Y#J#G#H#C#N#E#A#)#W#X#I#O#+#S#M#&#(#Z",
         "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {1, "#e&e^e#n", "#e&e^e#n"},
        {2, "#e&e^e#n", "#e&e^e#n"},
        {7, "#f#,", "#f#,"},
    };
    // The language and the coded text are streamed with each failure, so a failing row can be
    // found among the cases.
    for (const Case &c : cases)
        EXPECT_EQ(DecodeSpecialChars(c.coded, c.language), c.decoded) << c.language << " " << c.coded.toStdString();
}

// The form's own DecodeSpecialChars takes no language argument and uses the course language set up
// by the install. With language 4, "#n" in "ma#nana" becomes "ñ", as the free function does for
// language 4 above.
TEST(BonusSpecialChars, TheFormDecodesForTheCourseLanguage)
{
    BonusInstall inst(4);
    TBonusForm form;
    EXPECT_EQ(form.DecodeSpecialChars("ma#nana"), "mañana");
}

// The score is right/total as a whole percentage, with exact halves rounded to the even neighbour:
// 1/8 = 12.5 gives 12 and 3/8 = 37.5 gives 38, while 4/6 = 66.7 gives 67. More right than total is
// capped at 100, and a zero total or a negative right count gives 0.
TEST(BonusScore, HalvesToEvenCappedAndZeroWithNothingToCount)
{
    const struct
    {
        int right, total, score;
    } cases[] = {{4, 4, 100}, {4, 6, 67}, {2, 5, 40}, {3, 6, 50}, {1, 8, 12}, {3, 8, 38}, {4, 5, 80},
                 {3, 4, 75}, {0, 0, 0}, {0, 5, 0}, {5, 4, 100}, {-1, 3, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(BonusScore(c.right, c.total), c.score) << c.right << "/" << c.total;
}

// Four files are written, but notes.txt has another extension and is not listed. "c.TAB" is
// listed, so the extension is matched without regard to case.
TEST(BonusFiles, ListsOnlyFilesOfTheKindSortedWithoutRegardToCase)
{
    BonusInstall inst;
    for (const char *name : {"b.tab", "A.tab", "c.TAB", "notes.txt"})
        inst.writeBonus("tabele", QString::fromLatin1(name), bonustest::tableLines());
    // A directory whose name ends in ".tab" must not be counted: only plain files go into the
    // list.
    inst.install.writeFile("db/kurs/bonus/tabele/folder.tab/x", "x");
    // ListBonusFiles fills the global list of its kind. Names is indexed from 1 to Count.
    ListBonusFiles(BonusKind::Table);
    ASSERT_EQ(BonusTabFiles.Count, 3);
    // "A", "b" and "c" come out in alphabetical order whatever their case.
    EXPECT_EQ(BonusTabFiles.Names[1], "A.tab");
    EXPECT_EQ(BonusTabFiles.Names[2], "b.tab");
    EXPECT_EQ(BonusTabFiles.Names[3], "c.TAB");

    // A missing folder gives an empty list, also after a filled one.
    ListBonusFiles(BonusKind::Definitions);
    // No definitions folder was written in this install, so the list is reset to 0 and no message
    // is raised.
    EXPECT_EQ(BonusDefFiles.Count, 0);
    EXPECT_TRUE(inst.messages.infos.isEmpty());
}

// 103 files d000 to d102 are written, but only the first 100 in sorted order are kept, so the last
// one kept is d099. The overflow is reported with exactly one info message, not one per extra
// file.
TEST(BonusFiles, KeepsTheFirstHundredNamesAndSaysSoOnce)
{
    BonusInstall inst;
    for (int i = 0; i < 103; ++i)
        inst.writeBonus("definicje", QStringLiteral("d%1.def").arg(i, 3, 10, QLatin1Char('0')), bonustest::definitionLines());
    ListBonusFiles(BonusKind::Definitions);
    EXPECT_EQ(BonusDefFiles.Count, 100);
    EXPECT_EQ(BonusDefFiles.Names[100], "d099.def");
    EXPECT_EQ(inst.messages.infos, QStringList{"Za dużo plików!"});
}

TEST(BonusFiles, HeaderReadsLabelsByPositionAndRefusesBadNumbers)
{
    // Values are read by line position, and the labels before ":" or "=" are not checked. " 12 "
    // is trimmed to "12", and for a definitions file the line-3 value becomes Digit.
    const std::optional<BonusHeader> h = ParseBonusHeader({"Tyt: Dom i ogród", "Grupa= 12 ", "Poziom=3"}, BonusKind::Definitions);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Title, "Dom i ogród");
    EXPECT_EQ(h->ShortText, "12");
    EXPECT_EQ(h->Digit, 3);
    // A table keeps line 2 as text.
    EXPECT_EQ(ParseBonusHeader({"Tyt: T", "Grupa=a1 ", "Poziom=1"}, BonusKind::Table)->ShortText, "a1");
    EXPECT_FALSE(ParseBonusHeader({"Tyt: T", "Grupa=x", "Poziom=1"}, BonusKind::Arranging));
    EXPECT_FALSE(ParseBonusHeader({"Tyt: T", "Grupa=1", "Poz"}, BonusKind::Arranging));
    EXPECT_FALSE(ParseBonusHeader({"Tyt: T", "Grupa=1"}, BonusKind::Arranging));
}

TEST(BonusFiles, RegistrationAddsEntriesInOrderSkipsDamagedFilesAndNeverDuplicates)
{
    BonusInstall inst;
    // The clock is held fixed, so anything dated during registration and saving does not depend on
    // the real time.
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    inst.writeBonus("prezentacje", "Dom.pre", bonustest::presentationLines(), true);
    inst.writeBonus("tabele", "owoce.tab", bonustest::tableLines());
    inst.writeBonus("definicje", "ludzie.def", bonustest::definitionLines());
    inst.writeBonus("ustaw", "zwroty.ust", bonustest::arrangingLines());
    // This copy of a good definitions file has a line-3 value that is not a number. Its header
    // fails, so it is skipped and one message names the file.
    QStringList broken = bonustest::definitionLines();
    broken[2] = "Poziom=dwa";
    inst.writeBonus("definicje", "zepsuty.def", broken);

    // The return value is the number of entries added. The presentation adds four entries (kinds
    // 60 to 63), and the table, definitions and arranging files add one each, giving 7. The
    // damaged file adds none.
    EXPECT_EQ(CreateBonusProfile(), 7);
    ASSERT_EQ(results::CwInfoCount, 7);
    const struct
    {
        const char *name;
        int kind;
    } expected[] = {{"pre_dom.pre", 60}, {"pre_dom.pre", 61}, {"pre_dom.pre", 62}, {"pre_dom.pre", 63},
                    {"tab_owoce.tab", 42}, {"def_ludzie.def", 100}, {"ust_zwroty.ust", 99}};
    for (int i = 0; i < 7; ++i) {
        // cw_info is indexed from 1, so case i is checked against entry i + 1.
        EXPECT_EQ(results::cw_info[i + 1].Name, QString::fromLatin1(expected[i].name)) << i;
        EXPECT_EQ(results::cw_info[i + 1].Kind, expected[i].kind) << i;
        EXPECT_EQ(results::cw_info[i + 1].Level, 0);
    }
    // Title keeps its case ("Dom"), while the entry name is lowered. Title, ShortText and Digit
    // all come from the file's header.
    EXPECT_EQ(results::cw_info[1].Title, "Dom");
    EXPECT_EQ(results::cw_info[4].ShortText, "1");
    EXPECT_EQ(results::cw_info[6].Title, "Ludzie");
    EXPECT_EQ(results::cw_info[6].ShortText, "7");
    EXPECT_EQ(results::cw_info[6].Digit, 2);
    EXPECT_EQ(inst.messages.infos, QStringList{"Błędny nagłówek pliku: zepsuty.def"});

    // Registering again (the learner's table already holds them) adds nothing.
    EXPECT_EQ(CreateBonusProfile(), 0);
    EXPECT_EQ(results::CwInfoCount, 7);

    // Round trip through the results file, then a result under one mode of the presentation.
    ASSERT_TRUE(results::SaveProfile(paths::BaseId));
    results::LoadProfile(false);
    ASSERT_EQ(results::CwInfoCount, 7);
    EXPECT_EQ(results::cw_info[5].Name, "tab_owoce.tab");
    // A result is recorded against the entry name together with one mode kind (62) of the
    // presentation. The entry's history text then shows the percentage.
    EXPECT_TRUE(results::RecordExerciseResult(67, "pre_dom.pre", 62, 0, 0));
    EXPECT_EQ(results::ExerciseHistoryText("pre_dom.pre").contains("67 %"), true);
}

TEST(BonusFiles, RegistrationStopsAtTheTablesCapacity)
{
    BonusInstall inst;
    inst.writeBonus("prezentacje", "dom.pre", bonustest::presentationLines(), true);
    // The table is filled to two below max_cw_info with names that match no bonus file. The
    // presentation needs four entries, but only two fit, so the call returns 2 and leaves the
    // table exactly full.
    results::CwInfoCount = results::max_cw_info - 2;
    for (int i = 1; i <= results::CwInfoCount; ++i)
        results::cw_info[i].Name = QStringLiteral("x%1").arg(i);
    EXPECT_EQ(CreateBonusProfile(), 2);
    EXPECT_EQ(results::CwInfoCount, results::max_cw_info);
}

TEST(BonusFiles, AnEntryNameCutByTheRecordFieldStillFindsItsFile)
{
    BonusInstall inst;
    // This name is longer than the record field. The stored entry "def_" plus the name is cut to
    // 50 characters, yet FileOfEntry still maps the cut entry back to the full file path in the
    // definitions folder.
    const QString longName = QStringLiteral("Bardzo_dluga_nazwa_pliku_z_definicjami_ludzi_i_zawodow.def");
    inst.writeBonus("definicje", longName, bonustest::definitionLines());
    CreateBonusProfile();
    ASSERT_EQ(results::CwInfoCount, 1);
    const QString entry = results::cw_info[1].Name;
    EXPECT_EQ(entry.size(), 50);
    EXPECT_EQ(FileOfEntry(BonusKind::Definitions, entry), inst.bonusPath("definicje", longName));
    // Names never leave the folder.
    inst.install.writeFile("db/kurs/bonus/secret.def", "x");
    // A name that climbs out of the folder with "../" gives an empty path even though that file
    // exists. A name with no matching file also gives an empty path.
    EXPECT_TRUE(FileOfEntry(BonusKind::Definitions, "def_../secret.def").isEmpty());
    EXPECT_TRUE(FileOfEntry(BonusKind::Definitions, "def_brak.def").isEmpty());
}

// The first login of a learner registers the sample course's bonus exercises and saves them,
// so the next login finds a filled table and builds nothing.
TEST(BonusFiles, FirstLoginOfTheSampleCourseRegistersItsBonusExercises)
{
    TempInstall install;
    // The sample course is copied from the sources into a temporary install, and paths::ExeDir is
    // pointed at it. Messages are recorded instead of shown.
    ASSERT_TRUE(install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/angielski"), "db/angielski"));
    paths::ExeDir = install.path();
    testsupport::RecordingMessages messages;
    core::UserMessages *previous = core::setMessages(&messages);
    session::LoginHooks hooks;
    // The login hook is what registers the bonus exercises, by calling CreateBonusProfile during
    // LoadUserData.
    hooks.CreateBonusProfile = [] { CreateBonusProfile(); };
    ASSERT_TRUE(session::LoadUserData("angielski", install.path() + "7/", hooks));
    int bonusEntries = 0;
    for (int i = 1; i <= results::CwInfoCount; ++i)
        if (results::cw_info[i].Kind == 42 || results::cw_info[i].Kind == 99 || results::cw_info[i].Kind == 100
            || (results::cw_info[i].Kind >= 60 && results::cw_info[i].Kind <= 63))
            ++bonusEntries;
    // The count is at least two presentations times their four mode entries, plus two each of the
    // table, arranging and definitions kinds.
    EXPECT_GE(bonusEntries, 2 * 4 + 2 + 2 + 2);
    // The progress caption shows that the first login built the profile.
    EXPECT_TRUE(messages.progressCaptions.contains("Tworzę profil..."));

    messages.progressCaptions.clear();
    // The second login into the same user folder shows no build caption. It still holds exactly
    // two table entries, so nothing was added twice.
    ASSERT_TRUE(session::LoadUserData("angielski", install.path() + "7/", hooks));
    EXPECT_FALSE(messages.progressCaptions.contains("Tworzę profil..."));
    int again = 0;
    for (int i = 1; i <= results::CwInfoCount; ++i)
        again += results::cw_info[i].Kind == 42 ? 1 : 0;
    EXPECT_EQ(again, 2);
    // The message sink, the results table and the paths are restored or cleared, so later tests
    // start without this course loaded.
    core::setMessages(previous);
    results::ClearCwInfo();
    paths::BaseDir.clear();
    paths::UserDir.clear();
}

// Every bonus file of the sample courses reads without fault, with at least two of each kind,
// and each presentation's picture and spoken words are made by the build.
TEST(BonusFiles, EverySampleCourseCarriesTwoUsableFilesOfEachKind)
{
    // The build directory holds what the build produces from the course data: the presentation
    // pictures and the recorded sounds.
    const QString built = QStringLiteral(SKOLITOR_BINARY_DIR "/app/db/");
    for (const char *course : {"angielski", "niemiecki", "rosyjski"}) {
        BonusInstall inst;
        const QString id = QString::fromLatin1(course);
        ASSERT_TRUE(inst.install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/") + id, "db/kurs"));
        ASSERT_TRUE(inst.install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/") + id + "/skol_s.txt", "db/kurs/skol_s.txt"));
        // The course id selects the language number: 1 for angielski, 2 for niemiecki and 6 for
        // rosyjski. Decoding and the file encoding both depend on this number.
        dbparams::ForeignLanguage = id == "angielski" ? 1 : id == "niemiecki" ? 2 : 6;
        for (BonusKind kind : RegistrationOrder) {
            ListBonusFiles(kind);
            const BonusFileList &list = ListOf(kind);
            EXPECT_GE(list.Count, 2) << course << " " << QString::fromUtf16(FolderOf(kind).folder).toStdString();
            for (int i = 1; i <= list.Count; ++i) {
                const QString path = platform::joinPath(BonusFolderPath(kind), list.Names[i]);
                // Whether the file is read as ANSI depends on the kind and on the language. A
                // presentation with language 1 is read as ANSI, as the parser tests show.
                const std::optional<QStringList> lines = ReadBonusLines(path, IsAnsiBonusFile(kind, dbparams::ForeignLanguage));
                ASSERT_TRUE(lines) << path.toStdString();
                EXPECT_TRUE(ParseBonusHeader(*lines, kind)) << path.toStdString();
                const std::string where = path.toStdString();
                switch (kind) {
                case BonusKind::Presentation: {
                    const std::optional<PresentationData> p = ParsePresentation(*lines, dbparams::ForeignLanguage);
                    ASSERT_TRUE(p) << where;
                    EXPECT_GE(p->Words.size(), 4) << where;
                    for (const PresentationWord &w : p->Words) {
                        // Each word's own point must lie in its area, and the area must fit within
                        // 640 by 480.
                        EXPECT_TRUE(w.AreaContains(w.X, w.Y)) << where << " " << w.Word.toStdString();
                        EXPECT_LE(w.AreaLeft + w.AreaWidth, 640) << where;
                        EXPECT_LE(w.AreaTop + w.AreaHeight, 480) << where;
                        // The sound file name is Sound without its first character, for example
                        // "xroof" becomes "roof.ogg". It is only checked when the build left
                        // recordings.lst in that course's wav folder.
                        const QString sound = built + id + "/bonus/wav/" + w.Sound.mid(1) + ".ogg";
                        if (QFileInfo::exists(built + id + "/bonus/wav/recordings.lst")) {
                            EXPECT_TRUE(QFileInfo::exists(sound)) << sound.toStdString();
                        }
                    }
                    // The picture is only checked to load when the build's pictures.stamp exists.
                    if (QFileInfo::exists(built + "../gfx/pictures.stamp")) {
                        EXPECT_FALSE(QImage(built + id + "/bonus/prezentacje/" + p->Picture).isNull()) << where;
                    }
                    break;
                }
                case BonusKind::Table: {
                    const std::optional<TableData> t = ParseTableExercise(*lines);
                    ASSERT_TRUE(t) << where;
                    // There must be exactly one header text per column.
                    EXPECT_EQ(t->Headers.size(), t->Columns) << where;
                    break;
                }
                case BonusKind::Definitions:
                    ASSERT_TRUE(ParseDefinitions(*lines)) << where;
                    EXPECT_GE(ParseDefinitions(*lines)->Items.size(), 3) << where;
                    break;
                case BonusKind::Arranging:
                    ASSERT_TRUE(ParseArranging(*lines, dbparams::ForeignLanguage)) << where;
                    break;
                }
            }
        }
        // Reading all the files of a course must not raise a single message.
        EXPECT_TRUE(inst.messages.infos.isEmpty()) << course;
    }
}
