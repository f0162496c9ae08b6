// F1 in the learning windows reaches the program's help viewer through the screens the
// program makes at start: the exercise window and its repetition-kinds dialog.
#include "ShellTestSupport.h"

#include "learning/Form4.h"
#include "learning/KindsDialog.h"
#include "shell/HelpViewer.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(LearningHelp, F1OfTheExerciseWindowAndTheKindsDialogOpensTheHelpViewer)
{
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    ShellFixture fixture;
    ASSERT_TRUE(QFile::copy(pack, fixture.install.path() + "resource.dll"));
    ASSERT_EQ(shell::CreateScreens(fixture.install.path() + "skolitor"), shell::CreateResult::Ok);
    ASSERT_NE(Form28, nullptr);

    // Each F1 shows the viewer modally; it is closed as soon as it is up.
    QStringList topics;
    auto pressF1 = [&topics](QWidget *target) {
        QTimer::singleShot(0, [&topics] {
            if (Form28->isVisible()) {
                topics << HelpTopic;
                Form28->reject();
            }
        });
        QTest::keyClick(target, Qt::Key_F1);
    };
    KindsDialogItem = 0;
    Form30->show();
    pressF1(Form30->ListBox1);
    Form30->reject();
    Form4->show();
    pressF1(Form4);
    Form4->reject();
    EXPECT_EQ(topics, (QStringList{QStringLiteral("vokabarium.html"), QStringLiteral("jak.html")}));
    shell::DestroyScreens();
}
