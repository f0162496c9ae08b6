// The user list: scrambler, stored line form, older lines, ids and names.
#include "platform/Cp1250.h"
#include "shell/PasswordHash.h"
#include "shell/UserList.h"

#include "FullDisk.h"
#include "TempInstall.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// The line exactly as the older program wrote it: the plain line shifted whole.
QByteArray oldFormLine(const QString &plain)
{
    return scrambleUserBytes(platform::toCp1250(plain), "QWZRT", true);
}

UserEntry makeEntry(int id, const QString &name, QChar sex = u'M', int colour = 0)
{
    UserEntry e;
    e.id = id;
    e.name = name;
    e.sex = sex;
    e.colour = colour;
    return e;
}

} // namespace

TEST(ScrambleText, EveryLthByteStaysAndLastKeyByteIsNeverUsed)
{
    const QByteArray text("AAAAAAAAAA");
    const QByteArray out = scrambleUserBytes(text, "QWZRT", true);
    ASSERT_EQ(out.size(), 10);
    EXPECT_EQ(out[4], 'A');
    EXPECT_EQ(out[9], 'A');
    EXPECT_EQ(uchar(out[0]), uchar('A' + 'Q'));
    EXPECT_EQ(uchar(out[3]), uchar('A' + 'R'));
    EXPECT_EQ(uchar(out[5]), uchar('A' + 'Q'));
    EXPECT_TRUE(scrambleUserBytes(QByteArray(), "QWZRT", true).isEmpty());
}

TEST(ScrambleText, RoundTripOfAll256BytesAtEveryKeyPosition)
{
    for (const QByteArray &key : {QByteArray("QWZRT"), QByteArray("093"), QByteArray("MORVIK")}) {
        for (int offset = 0; offset < key.size(); ++offset) {
            QByteArray text(offset, 'x');
            for (int b = 0; b < 256; ++b)
                text.append(char(b));
            const QByteArray scrambled = scrambleUserBytes(text, key, true);
            EXPECT_EQ(scrambleUserBytes(scrambled, key, false), text) << key.constData() << offset;
        }
    }
}

// Every byte of the code page in a name and in a password survives the file, whatever byte
// the shift makes of it.
TEST(UserListFile, EveryCodePageCharacterSurvivesSaveAndLoad)
{
    TempInstall dir;
    UserList list;
    for (int offset = 0; offset < 5; ++offset) {
        QByteArray bytes;
        for (int b = 1; b < 256; ++b)
            bytes.append(char(b));
        UserEntry e = makeEntry(offset + 1, QString(offset, u'a') + platform::fromCp1250(bytes));
        e.hasPassword = true;
        e.password = QByteArray(offset, 'p') + QByteArray(1, '\0') + bytes;
        e.colour = offset;
        list.append(e);
    }
    ASSERT_TRUE(list.save(dir.path() + "usr_v2.t"));
    UserList back;
    ASSERT_TRUE(back.load(dir.path() + "usr_v2.t"));
    ASSERT_EQ(back.count(), list.count());
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_TRUE(back.at(i).valid);
        EXPECT_EQ(back.at(i).id, list.at(i).id);
        EXPECT_EQ(back.at(i).name, list.at(i).name);
        EXPECT_EQ(back.at(i).password, list.at(i).password);
        EXPECT_EQ(back.at(i).colour, list.at(i).colour);
    }
}

// These three shift into LF, CR or NUL in the older line form and broke the list.
TEST(UserListFile, PolishNamesThatBrokeTheOlderFormRoundTrip)
{
    struct Case { int id; QString name; };
    const Case cases[] = {{1, QString("Paweł")}, {2, QString("Michał")}, {10, QString("Mikołaj")}};
    // The reason for the escaping: the older form of these lines holds a line-breaking byte.
    bool anyBreak = false;
    for (const Case &c : cases) {
        const QByteArray old = oldFormLine(QStringLiteral("%1=%2=M=0==0").arg(c.id).arg(c.name));
        anyBreak = anyBreak || old.contains('\n') || old.contains('\r') || old.contains('\0');
    }
    EXPECT_TRUE(anyBreak);

    TempInstall dir;
    UserList list;
    for (const Case &c : cases)
        list.append(makeEntry(c.id, c.name, u'M', 2));
    ASSERT_TRUE(list.save(dir.path() + "usr_v2.t"));
    const QByteArray raw = dir.readFile("usr_v2.t");
    EXPECT_EQ(raw.count('\n'), 3);
    EXPECT_EQ(raw.count('\r'), 3);
    EXPECT_FALSE(raw.contains('\0'));

    UserList back;
    ASSERT_TRUE(back.load(dir.path() + "usr_v2.t"));
    ASSERT_EQ(back.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.at(i).id, cases[i].id);
        EXPECT_EQ(back.at(i).name, cases[i].name);
        EXPECT_EQ(back.at(i).colour, 2);
    }
}

TEST(UserListFile, EqualsAndBackslashInNamesAndPasswordsKeepTheFields)
{
    TempInstall dir;
    UserList list;
    UserEntry e = makeEntry(7, "a=b\\q=", u'K', 4);
    e.hasPassword = true;
    e.password = hashPassword("x"); // holds "=" and "$"
    list.append(e);
    list.append(makeEntry(8, "Zo\u0416ia")); // a letter outside the code page
    ASSERT_TRUE(list.save(dir.path() + "usr_v2.t"));
    UserList back;
    ASSERT_TRUE(back.load(dir.path() + "usr_v2.t"));
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.at(0).name, "a=b\\q=");
    EXPECT_EQ(back.at(0).sex, u'K');
    EXPECT_TRUE(back.at(0).hasPassword);
    EXPECT_EQ(back.at(0).password, e.password);
    EXPECT_EQ(back.at(0).colour, 4);
    EXPECT_EQ(back.at(1).name, "Zo\u0416ia");
}

TEST(UserListFile, ReadsLinesOfTheOlderForm)
{
    TempInstall dir;
    const QByteArray pass = oldFormPassword("Tajne", "093");
    QByteArray file = oldFormLine("3=Ania=K=0==5") + "\r\n";
    file += oldFormLine("4=Tomek=M=1=" + platform::fromCp1250(pass) + "=1") + "\r\n";
    file += oldFormLine("12=Zenek=M=0==9") + "\r\n"; // colour out of range
    ASSERT_TRUE(dir.writeFile("usr_v2.t", file));

    UserList list;
    ASSERT_TRUE(list.load(dir.path() + "usr_v2.t"));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0).id, 3);
    EXPECT_EQ(list.at(0).name, "Ania");
    EXPECT_EQ(list.at(0).sex, u'K');
    EXPECT_EQ(list.at(0).colour, 5);
    EXPECT_EQ(list.at(1).name, "Tomek");
    EXPECT_TRUE(list.at(1).hasPassword);
    EXPECT_EQ(list.at(1).password, pass);
    EXPECT_EQ(list.at(1).colour, 1);
    EXPECT_EQ(list.at(2).colour, 5);
    EXPECT_EQ(list.plainLine(0), "3=Ania=K=0==5");
}

TEST(UserListFile, IdsThatAreNotNumbersMakeTheLineUnusableButKeepIt)
{
    const char *bad[] = {"../../etc", "/tmp/x", "-3", " 4", "0", "12a", "1234567", ""};
    TempInstall dir;
    QByteArray file;
    for (const char *id : bad)
        file += oldFormLine(QString::fromLatin1(id) + "=Ktos=M=0==0") + "\r\n";
    file += oldFormLine("5=Ok=M=0==0") + "\r\n";
    ASSERT_TRUE(dir.writeFile("usr_v2.t", file));

    UserList list;
    ASSERT_TRUE(list.load(dir.path() + "usr_v2.t"));
    EXPECT_EQ(list.validIndexes().size(), 1);
    EXPECT_EQ(list.at(list.validIndexes().first()).id, 5);
    // A line we cannot use is written back unchanged.
    ASSERT_TRUE(list.save(dir.path() + "usr_v2.t"));
    UserList again;
    ASSERT_TRUE(again.load(dir.path() + "usr_v2.t"));
    ASSERT_EQ(again.count(), list.count());
    EXPECT_EQ(again.at(0).rawLine, list.at(0).rawLine);
}

TEST(UserListFile, MissingFileIsCreatedEmpty)
{
    TempInstall dir;
    UserList list;
    ASSERT_TRUE(list.load(dir.path() + "usr_v2.t"));
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(QFile::exists(dir.path() + "usr_v2.t"));
}

TEST(UserListFile, FailedWriteLeavesTheOldFileAndSaysSo)
{
    TempInstall dir;
    UserList list;
    list.append(makeEntry(1, "Ala"));
    ASSERT_TRUE(list.save(dir.path() + "usr_v2.t"));
    const QByteArray before = dir.readFile("usr_v2.t");
    list.append(makeEntry(2, "Ola"));
    // A file in a folder that does not exist cannot be written.
    EXPECT_FALSE(list.save(dir.path() + "missing/usr_v2.t"));
    EXPECT_EQ(dir.readFile("usr_v2.t"), before);
}

// The list of one learner is 35 bytes or so: on a full disk it used to come out empty while the
// save said it was fine, and every profile was gone.
TEST(UserListFile, FullDiskKeepsEveryProfile)
{
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    UserList list;
    list.append(makeEntry(1, "Ala"));
    ASSERT_TRUE(list.save(disk.path() + "usr_v2.t"));
    const QByteArray before = readFileBytes(disk.path() + "usr_v2.t");
    ASSERT_TRUE(disk.fill());

    list.append(makeEntry(2, "Ola"));
    EXPECT_FALSE(list.save(disk.path() + "usr_v2.t"));
    EXPECT_FALSE(UserList::rememberIssuedId(disk.path(), 2));
    EXPECT_EQ(readFileBytes(disk.path() + "usr_v2.t"), before);
    EXPECT_EQ(disk.files(), QStringList{"usr_v2.t"});
}

TEST(UserListFile, DeviceFailingAtFlushKeepsTheList)
{
    TempInstall dir;
    UserList list;
    list.append(makeEntry(1, "Ala"));
    ASSERT_TRUE(list.save(dir.path() + "usr_v2.t"));
    const QByteArray before = dir.readFile("usr_v2.t");
    testsupport::FailingDevice device;
    list.append(makeEntry(2, "Ola"));
    EXPECT_FALSE(list.save(dir.path() + "usr_v2.t"));
    EXPECT_EQ(dir.readFile("usr_v2.t"), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"usr_v2.t"});
}

TEST(UserListFile, AListThatCannotBeReadIsNeverOverwritten)
{
    TempInstall dir;
    QByteArray huge(UserList::MaxFileSize + 1, 'x');
    ASSERT_TRUE(dir.writeFile("usr_v2.t", huge));
    UserList list;
    EXPECT_FALSE(list.load(dir.path() + "usr_v2.t"));
    EXPECT_TRUE(list.loadFailed());
    EXPECT_EQ(list.count(), 0);
    list.append(makeEntry(1, "Ala"));
    EXPECT_FALSE(list.save(dir.path() + "usr_v2.t"));
    EXPECT_EQ(dir.readFile("usr_v2.t").size(), huge.size());
}

TEST(UserIds, ParseAcceptsOnlyPlainNumbers)
{
    EXPECT_EQ(parseUserId(u"1"), 1);
    EXPECT_EQ(parseUserId(u"999999"), 999999);
    for (const char16_t *bad : {u"", u"0", u"-1", u"+1", u"1.0", u"..", u"1/2", u"１", u"1000000", u" 1"})
        EXPECT_EQ(parseUserId(bad), 0) << QString::fromUtf16(bad).toStdString();
}

TEST(UserIds, NewIdsNeverReuseADeletedProfile)
{
    TempInstall dir;
    UserList list;
    EXPECT_EQ(list.nextId(dir.path()), 1);

    for (int id : {1, 2, 5})
        list.append(makeEntry(id, QString("u%1").arg(id)));
    EXPECT_EQ(list.nextId(dir.path()), 6);

    // The last profile is deleted; its id must not come back.
    ASSERT_TRUE(UserList::rememberIssuedId(dir.path(), 5));
    list.removeAt(2);
    EXPECT_EQ(list.nextId(dir.path()), 6);

    // The folder of a deleted learner stays on disk and keeps its number too.
    ASSERT_TRUE(QDir(dir.path()).mkpath("9"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("db"));
    EXPECT_EQ(list.nextId(dir.path()), 10);

    // Every id used up: none is handed out rather than a taken one.
    UserList full;
    full.append(makeEntry(UserList::MaxId, "z"));
    EXPECT_EQ(full.nextId(dir.path()), 0);

    // Ids in any order: the highest one counts, not the last line.
    UserList unordered;
    unordered.append(makeEntry(5, "a"));
    unordered.append(makeEntry(2, "b"));
    TempInstall empty;
    EXPECT_EQ(unordered.nextId(empty.path()), 6);
}

TEST(UserNames, DuplicateCheckIgnoresCaseAndTheEditedProfile)
{
    UserList list;
    list.append(makeEntry(1, "Ania "));
    list.append(makeEntry(2, "Łukasz"));
    EXPECT_TRUE(list.nameExists("ania"));
    EXPECT_TRUE(list.nameExists(" ANIA"));
    EXPECT_TRUE(list.nameExists("ŁUKASZ"));
    EXPECT_FALSE(list.nameExists("Anna"));
    EXPECT_FALSE(list.nameExists("ANIA", 0));
    EXPECT_TRUE(list.nameExists("ANIA", 1));
}

// The older program wrote each line's shifted bytes as they came out: a shifted "ł" is a lone
// LF or CR, and "ł¸" at the right place is CR LF itself. Every such line is read back whole,
// with its name and a password that still checks.
TEST(UserListFile, OlderLinesWithLineBreaksInsideAreReadWhole)
{
    struct Account { const char *name; const char *password; };
    const Account accounts[] = {
        {"Paweł", nullptr}, {"Mikołaj", "łąka"}, {"Ola", "żółw1"}, {"Michał", "ółłół"},
        {"Aaaaał¸x", "Kołło"}, {"Zenek", "ała ma kota"}, {"Ała", "pół"},
    };
    QByteArray file;
    int breaks = 0;
    int id = 0;
    for (const Account &a : accounts) {
        const QByteArray pass = a.password ? oldFormPassword(QString::fromUtf8(a.password), "093") : QByteArray();
        const QByteArray line = oldFormLine(QString::number(++id) + "=" + QString::fromUtf8(a.name) + "=M="
                                            + (a.password ? "1" : "0") + "=" + platform::fromCp1250(pass) + "=2");
        breaks += int(line.count('\n') + line.count('\r'));
        file += line + "\r\n";
    }
    ASSERT_GE(breaks, 8);
    ASSERT_EQ(file.count("\r\n"), qsizetype(std::size(accounts)) + 1); // one line holds CR LF
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("usr_v2.t", file));

    UserList list;
    ASSERT_TRUE(list.load(dir.path() + "usr_v2.t"));
    ASSERT_EQ(list.count(), int(std::size(accounts)));
    for (int i = 0; i < list.count(); ++i) {
        SCOPED_TRACE(accounts[i].name);
        EXPECT_TRUE(list.at(i).valid);
        EXPECT_EQ(list.at(i).id, i + 1);
        EXPECT_EQ(list.at(i).name, QString::fromUtf8(accounts[i].name));
        EXPECT_EQ(list.at(i).colour, 2);
        if (accounts[i].password) {
            EXPECT_NE(checkPassword(list.at(i), QString::fromUtf8(accounts[i].password), "093"), PasswordCheck::Wrong);
            EXPECT_EQ(checkPassword(list.at(i), "inne", "093"), PasswordCheck::Wrong);
        }
    }
    // Saved in our form and read again, nothing changes.
    ASSERT_TRUE(list.save(dir.path() + "usr_v2.t"));
    UserList again;
    ASSERT_TRUE(again.load(dir.path() + "usr_v2.t"));
    ASSERT_EQ(again.count(), list.count());
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(again.plainLine(i), list.plainLine(i));
}

// Our own lines with their CR lost (the list edited elsewhere) among lines that kept it.
TEST(UserListFile, OwnLinesEndingInLfAmongCrLfLines)
{
    UserList list;
    list.append(makeEntry(1, "Paweł"));
    list.append(makeEntry(2, "Mikołaj"));
    list.append(makeEntry(3, "Ola", u'K'));
    const QByteArray file = list.encodeLine(list.at(0)) + "\n" + list.encodeLine(list.at(1)) + "\r\n"
                            + list.encodeLine(list.at(2)) + "\r\n";
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("usr_v2.t", file));
    UserList read;
    ASSERT_TRUE(read.load(dir.path() + "usr_v2.t"));
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(read.at(0).name, "Paweł");
    EXPECT_EQ(read.at(1).name, "Mikołaj");
    EXPECT_EQ(read.at(2).name, "Ola");
}

// A damaged file, read, saved and read again, keeps the same entries: a damaged line is
// written back as it came, and must join the same piece when read again (not the learner's
// line after it, and not across an empty line the save left out).
TEST(UserListFile, DamagedLinesKeepTheirCountThroughASave)
{
    // Two files the fuzz target found: a damaged line before a line of ours, and one before
    // an empty line.
    const char *files[] = {
        "foKUfn62ZbeUioTslAoNvqlkjgp+g5SqtXsnJycnjzIAAAAAAAAAAAAAAAAAAA8PDwCKfoKUm8ePOH3Ll4MswZSLdmGzun5+tmW3lIoNCns=",
        "DaJ+gpQAlJu+////CDqODaKXgj2Oig2KDQoNCsGUi3Zhfn7BzpcOlYI9jg0Kig0KwZSLl4I9jooNCg0KwZSLdmGzun5+wYVTlw==",
    };
    TempInstall install;
    const QString path = install.path() + "usr_v2.t";
    for (const char *base64 : files) {
        SCOPED_TRACE(base64);
        ASSERT_TRUE(install.writeFile("usr_v2.t", QByteArray::fromBase64(base64)));
        UserList first;
        ASSERT_TRUE(first.load(path));
        ASSERT_TRUE(first.save(path));
        UserList second;
        ASSERT_TRUE(second.load(path));
        ASSERT_EQ(second.count(), first.count());
        for (int i = 0; i < first.count(); ++i) {
            EXPECT_EQ(second.at(i).valid, first.at(i).valid) << i;
            EXPECT_EQ(second.at(i).name, first.at(i).name) << i;
        }
    }
}
