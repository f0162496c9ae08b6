/*
 * These tests cover joining backslash-separated names from data files to a folder on disk. Each
 * part takes the letter case it has on disk, an exact spelling beats another case, and parts that
 * do not exist keep the spelling given. The last test checks which names count as a single
 * confined name or a confined relative path. It also checks that the confinedPath helpers return
 * an empty string for names that would leave their folder.
 */
#include "platform/FilePath.h"

#include "TempInstall.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(FilePath, JoinsBackslashNamesAndFindsAnyLetterCase)
{
    TempInstall inst;
    ASSERT_TRUE(inst.writeFile("Gfx/CW_bg/Tlo1.PNG", "x"));
    ASSERT_TRUE(inst.writeFile("db/en/skol_s.txt", "x"));
    // TempInstall's path ends with a slash, so expected paths are appended to it directly.
    const QString root = inst.path();

    EXPECT_EQ(joinPath(root, u"gfx\\cw_bg\\tlo1.png"), root + "Gfx/CW_bg/Tlo1.PNG");
    EXPECT_EQ(joinFolder(root, u"gfx\\cw_bg\\"), root + "Gfx/CW_bg/");
    EXPECT_EQ(joinFolder(root, u"GFX\\CW_BG"), root + "Gfx/CW_bg/");
    EXPECT_EQ(joinPath(root, u"DB\\EN\\Skol_S.TXT"), root + "db/en/skol_s.txt");
    // What does not exist keeps the spelling given, so it can be created under that name.
    EXPECT_EQ(joinPath(root, u"gfx\\New\\a.png"), root + "Gfx/New/a.png");
    EXPECT_EQ(joinPath(root, u"db\\en\\new.txt"), root + "db/en/new.txt");
    // Folders without the trailing slash are accepted.
    EXPECT_EQ(joinPath(root.chopped(1), u"gfx"), root + "Gfx");
    EXPECT_EQ(resolveCase(root + "GFX\\cw_BG\\tlo1.png"), root + "Gfx/CW_bg/Tlo1.PNG");
}

TEST(FilePath, ExactNameWinsOverAnotherCase)
{
    TempInstall inst;
    ASSERT_TRUE(inst.writeFile("a/File.txt", "1"));
    ASSERT_TRUE(inst.writeFile("a/file.txt", "2"));
    EXPECT_EQ(joinPath(inst.path(), u"a\\file.txt"), inst.path() + "a/file.txt");
    EXPECT_EQ(joinPath(inst.path(), u"a\\File.txt"), inst.path() + "a/File.txt");
    // With both spellings present, a third case resolves to File.txt.
    EXPECT_EQ(joinPath(inst.path(), u"a\\FILE.txt"), inst.path() + "a/File.txt");
}

TEST(FilePath, NamesFromDataFilesStayInTheirFolder)
{
    // single is the expected isConfinedName result and relative the expected
    // isConfinedRelativePath result. Either separator splits a relative path, and a trailing one
    // is allowed.
    struct Case { const char16_t *name; bool single; bool relative; };
    const Case cases[] = {
        {u"a.ogg", true, true},
        {u"zażółć.txt", true, true},
        {u"bonus\\wav\\a.ogg", false, true},
        {u"bonus/wav/", false, true},
        {u"", false, false},
        {u".", false, false},
        {u"..", false, false},
        {u"..\\secret", false, false},
        {u"a/../../b", false, false},
        {u"/etc/passwd", false, false},
        {u"\\x", false, false},
        {u"C:\\x", false, false},
        {u"C:x", false, false},
        {u"a\nb", false, false},
        {u"a//b", false, false},
    };
    for (const Case &c : cases) {
        const QStringView name(c.name);
        EXPECT_EQ(isConfinedName(name), c.single) << name.toString().toStdString();
        EXPECT_EQ(isConfinedRelativePath(name), c.relative) << name.toString().toStdString();
    }
    EXPECT_TRUE(confinedPath("/tmp/x/", u"..").isEmpty());
    // The folder need not exist for a confined name to be joined to it.
    EXPECT_EQ(confinedPath("/nonexistent-folder/", u"a.txt"), "/nonexistent-folder/a.txt");
    EXPECT_TRUE(confinedRelativePath("/tmp/x/", u"a\\..\\..\\b").isEmpty());
}
