// The base and learner that tools/basegen makes by default are listed by the login screen and
// logged into without a single question or message.
#include "ShellTestSupport.h"

#include "BaseGenerator.h"
#include "core/UnitFiles.h"
#include "core/WordBase.h"
#include "learning/ItemRecording.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace shell;

TEST(GeneratedBase, TheLoginListsItsBaseAndLearnerAndLogsInWithoutAMessage)
{
    ShellFixture f;
    const basegen::BaseSpec spec = basegen::smallSpec();
    QString error;
    ASSERT_TRUE(basegen::Generate(f.install.path(), spec, &error)) << qPrintable(error);
    // Generating again into the same folder keeps one profile for the learner's folder.
    ASSERT_TRUE(basegen::Generate(f.install.path(), spec, &error)) << qPrintable(error);
    f.createWindows();
    wordbase::RecordingPathForCheck = [](int index) { return ItemRecordingPath(index); };

    const qsizetype base = frmLogowanie->baseFolders.indexOf(spec.baseId);
    ASSERT_GE(base, 0) << "the base list: " << qPrintable(frmLogowanie->baseFolders.join(','));
    frmLogowanie->Cb_Baza->setCurrentIndex(int(base));
    ASSERT_EQ(frmLogowanie->users.validIndexes().size(), 1);
    const int line = lineOf(spec.learnerName);
    ASSERT_GE(line, 0);
    EXPECT_EQ(frmLogowanie->users.at(line).id, 1);

    EXPECT_TRUE(frmLogowanie->LoginUser(line, QString()));
    wordbase::RecordingPathForCheck = nullptr;
    EXPECT_TRUE(f.messages.infos.isEmpty()) << qPrintable(f.messages.infos.join('\n'));
    EXPECT_EQ(paths::BaseId, spec.baseId);
    EXPECT_EQ(wordbase::ItemCount, spec.units());
    EXPECT_TRUE(Form1->isVisible());
}
