// Every test program runs inside one QApplication, so widget tests and core tests share a
// main. The platform comes from QT_QPA_PLATFORM (offscreen under ctest).
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's folder is the user's own; a test that starts the program without naming
    // a folder of its own gets this throw-away one, never the real home.
    QTemporaryDir home;
    qputenv("SKOLITOR_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
