// A whole login and log-out without a screen, on a generated base with one learner.
#include "core/Connections.h"
#include "core/Corrections.h"
#include "core/DatabaseParams.h"
#include "core/LessonLists.h"
#include "core/Popups.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/Session.h"
#include "core/ThematicGroups.h"
#include "core/UnitFiles.h"
#include "core/UserSettings.h"
#include "core/AnsiTextFile.h"
#include "core/WordBase.h"

#include "data_core_support.h"

#include "BaseGenerator.h"
#include "CutSave.h"
#include "platform/SafeWrite.h"
#include "platform/SaveTemporaryFile.h"
#include "core/Clock.h"
#include "core/RepetitionFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cstdlib>

namespace {

// Everything a login fills, whole tables included, so stale entries show.
QByteArray stateDigest()
{
    using namespace wordbase;
    QCryptographicHash h(QCryptographicHash::Sha256);
    auto add = [&](const QString &s) { h.addData(QByteArrayView(reinterpret_cast<const char *>(s.utf16()), s.size() * 2)); h.addData("|"); };
    auto num = [&](qint64 v) { h.addData(QByteArray::number(v)); h.addData(","); };
    num(ItemCount); num(WordItemCount); num(NextUserItemCode);
    for (int i = 0; i <= MaxItems; ++i) {
        num(ItemGroup[i]); num(ItemSoundKind[i]); num(ItemCode[i]); num(ItemLevel[i]); num(ItemPartOfSpeech[i]);
        num(ItemType[i]); num(ItemIsQs[i]); num(ItemChanged[i]); num(ItemUserCommentType[i]);
        for (const QString *s : {&ItemText[i], &ItemMeaning[i], &ItemPlural[i], &ItemSentSynonyms[i], &ItemSynonyms[i],
                                 &ItemComment[i], &ItemSound[i], &ItemSound2[i], &ItemHintR[i], &ItemSentHint[i],
                                 &ItemMeaning2[i], &ItemHintW[i], &ItemSearchKey[i], &ItemUserComment[i],
                                 &ItemCorrectionText[i]})
            add(*s);
        num(ItemHasCorrection[i]);
    }
    num(ConnectionCount);
    for (int i = 0; i <= MaxConnections; ++i) {
        num(ConnectionFrom[i]); num(ConnectionTo[i]); num(ConnectionFlag[i]);
    }
    num(GroupCount);
    for (int g = 0; g <= kGroupCapacity; ++g) {
        num(GroupCodes[g]); add(GroupNames[g]); add(GroupExtra[g]);
    }
    num(results::CwInfoCount);
    for (int i = 0; i <= results::max_cw_info; ++i) {
        h.addData(results::EncodeCwInfo(results::cw_info[i]));
        num(results::CwInfoSpecial[i]);
    }
    num(repetitions::RepetitionMax);
    for (int i = 0; i <= repetitions::kCapacity; ++i) {
        h.addData(repetitions::EncodeRecord(repetitions::Repetitions[i]));
        h.addData(QByteArrayView(reinterpret_cast<const char *>(repetitions::RepetitionFlags[i].data()), 21));
    }
    for (const QString &l : settings::UserSettingsLines())
        add(l);
    using namespace popups;
    for (int k = 0; k <= MaxPopups; ++k) {
        num(PopupPresent[k]); add(PopupNames[k]); num(PopupKind[k]); add(PopupDataFile[k]); num(PopupInterval[k]);
        num(PopupEntryCount[k]);
    }
    num(PopupZd1Count); num(PopupZd2Count); num(PopupSentCount); num(PopupFactCount);
    for (int i = 0; i <= MaxZdEntries; ++i) {
        add(PopupZd1A[i]); add(PopupZd1B[i]); add(PopupZd2A[i]);
    }
    for (int i = 0; i <= MaxSentEntries; ++i) {
        add(PopupSentA[i]); add(PopupSentD[i]); add(PopupFactA[i]);
    }
    add(dbparams::BaseName);
    num(dbparams::UserCodeFrom);
    num(lessonlists::SessionCount);
    return h.result().toHex();
}

class SessionTest : public datatest::DataCoreTest
{
protected:
    void SetUp() override
    {
        DataCoreTest::SetUp();
        ASSERT_TRUE(inst.copyFixture("data/learner", ""));
        userDir = inst.path() + "1";
    }
    QString userDir;
};

} // namespace

TEST_F(SessionTest, LoginLoadsEveryFileOfTheLearner)
{
    ASSERT_TRUE(session::LoadUserData("syn", userDir));
    EXPECT_EQ(paths::UserDir, inst.path() + "1/");
    EXPECT_EQ(wordbase::ItemCount, 55);
    EXPECT_EQ(wordbase::WordItemCount, 35);
    EXPECT_EQ(wordbase::ConnectionCount, 40);
    EXPECT_EQ(wordbase::GroupCount, 5);
    EXPECT_EQ(results::CwInfoCount, 30);
    EXPECT_EQ(repetitions::RepetitionMax, 55);
    EXPECT_EQ(settings::SessionCounter, 5);
    EXPECT_EQ(popups::PopupZd1Count, 300);
    EXPECT_EQ(popups::PopupFactCount, 200);
    EXPECT_FALSE(session::BonusAvailable);
    EXPECT_FALSE(wordbase::ItemSearchKey[wordbase::WordItemCount + 1].isEmpty());
    int changed = 0;
    for (int i = 1; i <= wordbase::ItemCount; ++i)
        changed += wordbase::ItemChanged[i] > 0;
    EXPECT_GT(changed, 3);
    EXPECT_TRUE(messages.infos.isEmpty()) << qPrintable(messages.infos.join("\n"));
}

TEST_F(SessionTest, LoadSaveReloadReproducesTheFiles)
{
    const QByteArray userItems = inst.readFile("db/syn/sbusr_u.txt");
    const QByteArray changedItems = inst.readFile("1/sb_z_u.synde");
    const QByteArray resultsFile = inst.readFile("1/syn");
    const QByteArray repetitionFile = inst.readFile("1/syn.p");
    const QByteArray settingsFile = inst.readFile("1/syn.ustaw");
    ASSERT_FALSE(userItems.isEmpty());

    ASSERT_TRUE(session::LoadUserData("syn", userDir));
    const QByteArray loaded = stateDigest();
    // The login rewrote the results table as it was.
    EXPECT_EQ(inst.readFile("1/syn"), resultsFile);
    ASSERT_TRUE(wordbase::SaveUserItems());
    ASSERT_TRUE(wordbase::SaveChangedItems());
    EXPECT_EQ(inst.readFile("db/syn/sbusr_u.txt"), userItems);
    EXPECT_EQ(inst.readFile("1/sb_z_u.synde"), changedItems);

    // The fifth login: the backup goes to .p5 and is the repetition file byte for byte.
    ASSERT_TRUE(session::SaveUserData());
    EXPECT_EQ(inst.readFile("1/syn.p5"), repetitionFile);
    EXPECT_EQ(inst.readFile("1/syn.cwinfok"), resultsFile);
    const QStringList settingsLines = text::ReadAnsiLines(inst.readFile("1/syn.ustaw"));
    ASSERT_EQ(settingsLines.size(), 149);
    EXPECT_EQ(settingsLines[55], "5");
    // Apart from the login counter the settings file is written back as it was read.
    QStringList settingsBefore = text::ReadAnsiLines(settingsFile);
    ASSERT_EQ(settingsBefore.size(), 149);
    settingsBefore[55] = "5";
    EXPECT_EQ(text::AnsiFileBytes(settingsBefore), inst.readFile("1/syn.ustaw"));

    // A new login reads back what was saved; apart from the login counter nothing moved.
    ASSERT_TRUE(session::LoadUserData("syn", userDir));
    EXPECT_EQ(settings::SessionCounter, 6);
    settings::SessionCounter = 5;
    EXPECT_EQ(stateDigest(), loaded);
    settings::SessionCounter = 6;
    ASSERT_TRUE(session::SaveUserData());
    EXPECT_EQ(inst.readFile("1/syn.pk"), repetitionFile);
}

TEST_F(SessionTest, ASecondLoginStartsFromCleanState)
{
    ASSERT_TRUE(session::LoadUserData("syn", userDir));
    const QByteArray first = stateDigest();
    // Leave traces a stale login could carry over.
    lessonlists::SessionCount = 3;
    wordbase::CorrectionMode = true;
    wordbase::ItemHasCorrection[5] = true;

    ASSERT_TRUE(session::LoadUserData("alt", userDir));
    EXPECT_EQ(wordbase::ItemCount, 105);
    EXPECT_NE(stateDigest(), first);

    ASSERT_TRUE(session::LoadUserData("syn", userDir));
    EXPECT_EQ(stateDigest(), first);
}

TEST_F(SessionTest, FirstLoginBuildsTheResultsTable)
{
    QFile::remove(inst.path() + "1/syn");
    int bonusCalls = 0;
    session::LoginHooks hooks;
    int packagesBeforeBonus = -1;
    hooks.CreateBonusProfile = [&] {
        ++bonusCalls;
        packagesBeforeBonus = results::CwInfoCount;
        results::cw_info[++results::CwInfoCount].Name = "1234bonus.pre";
    };
    ASSERT_TRUE(session::LoadUserData("syn", userDir, hooks));
    EXPECT_EQ(bonusCalls, 1);
    EXPECT_TRUE(messages.progressCaptions.contains(QStringLiteral("Tworzę profil...")));
    // The six packages of the course list, then the bonus entry, then the two own exercises.
    EXPECT_EQ(packagesBeforeBonus, 6);
    ASSERT_EQ(results::CwInfoCount, 9);
    EXPECT_EQ(results::cw_info[1].Name, "701_pakiet1");
    EXPECT_EQ(results::cw_info[1].Kind, 80);
    EXPECT_EQ(results::cw_info[2].Kind, 81);
    EXPECT_EQ(results::cw_info[7].Name, "1234bonus.pre");
    EXPECT_EQ(inst.readFile("1/syn").size(), 9 * results::CwInfoRecordSize);

    // The table was made and saved before the word base was read.
    const qsizetype made = messages.progressCaptions.indexOf(QStringLiteral("Tworzę profil..."));
    const qsizetype base = messages.progressCaptions.indexOf(QStringLiteral("Czytam bazę (1)..."));
    ASSERT_GE(base, 0);
    EXPECT_LT(made, base);

    // A later login keeps the learner's table as it is: the course list is not read again.
    ASSERT_TRUE(results::RecordExerciseResult(70, "701_pakiet1", 3, 0, 1));
    ASSERT_TRUE(results::SaveProfile("syn").ok);
    ASSERT_TRUE(session::LoadUserData("syn", userDir, hooks));
    EXPECT_EQ(bonusCalls, 1);
    EXPECT_EQ(results::CwInfoCount, 10);
    EXPECT_TRUE(results::ExerciseHistoryText("701_pakiet1").contains("70 %"));
}

TEST_F(SessionTest, SaveWithoutRepetitionRecordsWritesOnlyTheSettings)
{
    QFile::remove(inst.path() + "1/syn.p");
    ASSERT_TRUE(session::LoadUserData("syn", userDir));
    ASSERT_EQ(repetitions::RepetitionMax, 0);
    QFile::remove(inst.path() + "1/syn.ustaw");
    ASSERT_TRUE(session::SaveUserData());
    EXPECT_TRUE(QFileInfo::exists(inst.path() + "1/syn.ustaw"));
    for (const char *name : {"1/syn.pk", "1/syn.p5", "1/syn.cwinfok", "1/syn.pi"})
        EXPECT_FALSE(QFileInfo::exists(inst.path() + name)) << name;
}

TEST_F(SessionTest, MissingBaseOrUnsafeBaseNameFails)
{
    EXPECT_FALSE(session::LoadUserData("nosuch", userDir));
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Brak plików systemowych programu (parametry bazy) !")});
    EXPECT_FALSE(session::LoadUserData("../db", userDir));
    EXPECT_EQ(wordbase::ItemCount, 0);
}

// A save cut off by a kill leaves its temporary file beside the file it was to replace, in
// every folder the program writes into: the learner's, the base folder, its recordings and
// the program folder. The login clears those leftovers, made here by the program's own save
// cut off in the middle, and nothing else: the learner's own copies of his files stay byte for
// byte whatever their names, also names that an older build's leftovers had ("syn.AbcDef",
// "<file>." and six letters), which cannot be told from a learner's copy.
TEST_F(SessionTest, LoginRemovesLeftoversOfCutSavesAndNothingElse)
{
    if (const QString target = testsupport::cutSaveTarget(); !target.isEmpty()) {
        (void)platform::writeFileAtomically(target, testsupport::cutSaveBytes());
        std::_Exit(0); // not reached: the system ends the child in the write
    }
    struct Folder
    {
        QString relPath;
        QString saved; // the file whose save is cut off
        QStringList own;
    };
    const Folder folders[] = {
        {"1/", "syn.ustaw",
         {"angielski.p.backup", "angielski.backup", "syn.backup", "syn.p.backup", "syn.ustaw.zapasy", "lekcje.zapasy",
          "syn.AbcDef", "syn.ustaw.AbxyCd", "syn.p.uszkodzony"}},
        {"db/syn/", "sbusr_u.txt", {"gt_s.txt.orygin", "sbusr_u.txt.backup", "cwa_su_u.txt.zapasy", "gt_s.txt.abcdef"}},
        {"db/syn/wav/", "100001.wav", {"100001.wav.backup", "100001.wav.QwerTy"}},
        {"", "usr_v2.t", {"usr_v2.t.backup", "usr_v2.zapasy", "usr_v2.t.MnopQr"}},
    };
    // A copy a person made holds what he copied; each differs, so a mix-up shows too.
    const auto ownBytes = [](const QString &rel) { return "copy of " + rel.toUtf8() + QByteArray("\0\xFF\r\n", 4); };
    ASSERT_TRUE(inst.writeFile("db/syn/wav/100001.wav", "RIFF recording"));
    ASSERT_TRUE(inst.writeFile("usr_v2.t", "learners"));
    QMap<QString, QByteArray> before;
    QStringList own;
    for (const Folder &f : folders) {
        for (const QString &name : f.own) {
            own << f.relPath + name;
            ASSERT_TRUE(inst.writeFile(own.last(), ownBytes(own.last())));
        }
        const QStringList names = QDir(inst.path() + f.relPath).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : names)
            before[f.relPath + name] = inst.readFile(f.relPath + name);

        ASSERT_TRUE(testsupport::cutSave(inst.path() + f.relPath + f.saved)) << qPrintable(f.relPath);
        QStringList added = QDir(inst.path() + f.relPath).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : names)
            added.removeOne(name);
        ASSERT_EQ(added.size(), 1) << qPrintable(added.join(' '));
        EXPECT_TRUE(platform::isSaveTemporaryName(added.first())) << qPrintable(added.first());
        EXPECT_EQ(inst.readFile(f.relPath + f.saved), before[f.relPath + f.saved]) << "the cut save left its target";
    }

    ASSERT_TRUE(session::LoadUserData("syn", userDir));
    for (const Folder &f : folders) {
        QStringList left = QDir(inst.path() + f.relPath).entryList(QDir::Files | QDir::Hidden);
        left.removeIf([&](const QString &name) { return before.contains(f.relPath + name); });
        EXPECT_TRUE(left.isEmpty()) << qPrintable(f.relPath + ": " + left.join(' '));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // The login itself rewrites some of the program's files; a person's copy it never touches.
        EXPECT_TRUE(QFile::exists(inst.path() + it.key())) << qPrintable(it.key());
        if (own.contains(it.key())) {
            EXPECT_EQ(inst.readFile(it.key()), it.value()) << qPrintable(it.key());
        }
    }
}

// The full generated base (27,000 units, 27,000 repetition records, 7,000 results): what a
// login loads and what the login and the log-out write are pinned, so work on the speed of
// the loaders and writers cannot change a table entry or a byte of a file.
TEST_F(SessionTest, FullGeneratedBaseLoadsAndWritesExactlyAsPinned)
{
    const core::ScopedFixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    QString error;
    const basegen::BaseSpec spec = basegen::fullSpec();
    ASSERT_TRUE(basegen::Generate(inst.path(), spec, &error)) << qPrintable(error);
    const QString id = spec.baseId;
    auto digest = [&](const QString &rel) {
        return QCryptographicHash::hash(inst.readFile(rel), QCryptographicHash::Sha256).toHex().left(16).toStdString();
    };
    struct Pin { QString file; std::string sha; };
    const Pin generated[] = {
        {"db/" + id + "/b_sba_50.txtde", "37423142e8d7d232"}, {"db/" + id + "/b_sb_u1.txt", "6954889497c4351f"}, {"db/" + id + "/sbusr_u.txt", "0a07969076a24378"},
        {"db/" + id + "/b_zda_50.txt", "08b81bcf901b7d8e"}, {"db/" + id + "/b_zd_u1.txt", "67c19ab09846a05d"}, {"db/" + id + "/con_a.txt", "3185018adb1d60cd"},
        {"1/" + id, "9ba06fc6f6a23ba1"}, {"1/" + id + ".p", "a70ae83cc579f70b"}, {"1/sb_z_u." + id + "de", "7f7c83c80e484d64"}, {"1/" + id + ".ustaw", "c3972f5104e21ed8"},
    };
    for (const Pin &p : generated)
        EXPECT_EQ(digest(p.file), p.sha) << qPrintable(p.file);

    ASSERT_TRUE(session::LoadUserData(id, inst.path() + "1"));
    EXPECT_EQ(wordbase::ItemCount, 27000);
    EXPECT_EQ(stateDigest().left(16).toStdString(), "acea520eda887883") << "the tables after the login";
    EXPECT_TRUE(messages.infos.isEmpty()) << qPrintable(messages.infos.join('\n'));

    ASSERT_TRUE(session::SaveUserData());
    ASSERT_TRUE(repetitions::SaveUserRepetitions());
    ASSERT_TRUE(wordbase::SaveUserItems());
    ASSERT_TRUE(wordbase::SaveChangedItems());
    const Pin written[] = {
        {"1/" + id, "9ba06fc6f6a23ba1"}, {"1/" + id + ".cwinfok", "9ba06fc6f6a23ba1"}, {"1/" + id + ".p5", "a70ae83cc579f70b"}, {"1/" + id + ".p", "a70ae83cc579f70b"},
        {"1/" + id + ".pi", "65b16d8a0deea80c"}, {"1/" + id + ".ustaw", "1f6fe179d89d8cd1"}, {"db/" + id + "/sbusr_u.txt", "0a07969076a24378"},
        {"1/sb_z_u." + id + "de", "7f7c83c80e484d64"},
    };
    for (const Pin &p : written)
        EXPECT_EQ(digest(p.file), p.sha) << qPrintable(p.file);
}
