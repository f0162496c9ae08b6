// The shell's login registers the bonus exercises of the base at a learner's first login, so
// the results table is saved with them and the next login builds nothing.
#include "RecordingMessages.h"
#include "TempInstall.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/UserMessages.h"
#include "shell/LearnerData.h"

#include <gtest/gtest.h>

TEST(BonusLogin, FirstLoginSavesTheBonusEntriesOnce)
{
    TempInstall install;
    ASSERT_TRUE(install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/niemiecki"), "db/niemiecki"));
    paths::ExeDir = install.path();
    testsupport::RecordingMessages messages;
    core::UserMessages *previous = core::setMessages(&messages);
    const auto countKind = [](int kind) {
        int n = 0;
        for (int i = 1; i <= results::CwInfoCount; ++i)
            n += results::cw_info[i].Kind == kind ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(shell::LoadLearnerData("niemiecki", install.path() + "4/"));
    EXPECT_EQ(countKind(42), 2);
    EXPECT_EQ(countKind(61), 2);
    EXPECT_EQ(countKind(100), 2);
    EXPECT_EQ(messages.progressCaptions.count("Tworzę profil..."), 1);
    ASSERT_TRUE(shell::LoadLearnerData("niemiecki", install.path() + "4/"));
    EXPECT_EQ(countKind(42), 2);
    EXPECT_EQ(messages.progressCaptions.count("Tworzę profil..."), 1);
    core::setMessages(previous);
    results::ClearCwInfo();
    paths::BaseDir.clear();
    paths::UserDir.clear();
    paths::BaseId.clear();
}
