// The course files read apart from the tables (on the login screen's worker) and put into the
// tables at the login: the tables, the counts and the messages must be exactly those of reading
// the file at the login, and a reading is only used while the file is the one that was read.
#include "core/LoginAhead.h"
#include "core/Scramble.h"
#include "core/UnitFiles.h"
#include "core/WordBase.h"

#include "data_core_support.h"

#include <QFile>
#include <functional>

using namespace wordbase;

namespace {

class LoginAheadTest : public datatest::DataCoreTest
{
protected:
    void SetUp() override
    {
        DataCoreTest::SetUp();
        ClearWordBase();
        UnitsLeftOut = 0;
    }

    QString words() const { return paths::BaseDir + QStringLiteral("b_sba_50.txt"); }
    QString sentences() const { return paths::BaseDir + QStringLiteral("b_zda_50.txt"); }
};

QString unitLine(int code, const QString &text)
{
    return QStringLiteral("01 0%1 21 %2 = m =pl= syn= kom =7 = = hint= n = drugie =")
        .arg(code, 5, 10, QLatin1Char('0'))
        .arg(text);
}

// What a load leaves behind: every field of the rows up to a few past the count, the counts
// and the messages.
QStringList snapshot(const QStringList &infos)
{
    QStringList rows{QStringLiteral("count %1 left out %2 next code %3").arg(ItemCount).arg(UnitsLeftOut).arg(NextUserItemCode)};
    for (int i = 1; i <= qMin(MaxItems, ItemCount + 3); ++i) {
        rows << QStringList{QString::number(ItemGroup[i]), QString::number(ItemSoundKind[i]), QString::number(ItemCode[i]),
                            QString::number(ItemLevel[i]), QString::number(ItemPartOfSpeech[i]), QString::number(ItemType[i]),
                            QString::number(ItemIsQs[i]), QString::number(ItemChanged[i]), ItemText[i], ItemMeaning[i],
                            ItemPlural[i], ItemSentSynonyms[i], ItemSynonyms[i], ItemComment[i], ItemSound[i],
                            ItemSound2[i], ItemHintR[i], ItemSentHint[i], ItemMeaning2[i], ItemHintW[i]}
                    .join(u'|');
    }
    return rows + infos;
}

} // namespace

// Each case prepares the tables and the file, then loads it once at the login and once read
// apart and placed; both must leave the same tables behind.
TEST_F(LoginAheadTest, AFileReadApartFillsTheTablesAsReadingItAtTheLogin)
{
    struct Case
    {
        const char *name;
        int unitsBefore;     // rows already taken (the words, when the sentences are read)
        QStringList lines;
        bool scrambled;
    };
    QStringList mixed;
    for (int n = 1; n <= 400; ++n) {
        if (n % 7 == 0)
            mixed << QStringLiteral("short");
        else if (n % 11 == 0)
            mixed << QStringLiteral("01 000000 21 zero = m = = = = = = = n =");
        else if (n % 13 == 0)
            mixed << QStringLiteral("xx 0%1 21 bad = m = = = = = = = n =").arg(n, 5, 10, QLatin1Char('0'));
        else if (n % 17 == 0)
            mixed << QStringLiteral("01 0%1 2 sentence <x> = m = alt = = = = = z = two =").arg(n, 5, 10, QLatin1Char('0'));
        else
            mixed << unitLine(n, QStringLiteral("słowo%1").arg(n));
    }
    QStringList overflowing;
    for (int n = 1; n <= 40; ++n)
        overflowing << (n == 5 ? QStringLiteral("xx 000005 21 bad = m = = = = = = = n =") : unitLine(n, QStringLiteral("w%1").arg(n)));
    QStringList moreThanABase;
    for (int n = 1; n <= MaxItems + 25; ++n)
        moreThanABase << QStringLiteral("01 0%1 21 w = m = = = = = = = n =").arg(n, 5, 10, QLatin1Char('0'));
    const Case cases[] = {
        {"plain, after other units", 3, mixed, false},
        {"scrambled", 0, mixed, true},
        {"the base fills up inside the file", MaxItems - 12, overflowing, false},
        {"the base is full before the file", MaxItems, overflowing, true},
        {"the file holds more than a base", 0, moreThanABase, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(words());
        QFile::remove(words() + QStringLiteral("de"));
        if (c.scrambled) {
            QStringList stored;
            for (const QString &line : c.lines)
                stored << ScrambleText(line, BaseFileKey, true);
            writeUnicode(QStringLiteral("db/tb/b_sba_50.txtde"), stored);
        } else {
            writeUnicode(QStringLiteral("db/tb/b_sba_50.txt"), c.lines);
        }
        const auto load = [&](const std::function<void()> &read) {
            ClearWordBase();
            messages.infos.clear();
            UnitsLeftOut = 0;
            NextUserItemCode = 40000;
            for (int i = 1; i <= c.unitsBefore; ++i) {
                ItemCode[i] = 90000 + i;
                ItemText[i] = QStringLiteral("before");
            }
            ItemCount = c.unitsBefore;
            read();
            return snapshot(messages.infos);
        };
        const QStringList atLogin = load([&] { LoadBaseItemFile(words()); });
        const QStringList apart = load([&] { PlaceCourseFile(ReadCourseFile(words(), BaseFileKey)); });
        EXPECT_EQ(apart, atLogin);
        EXPECT_GE(atLogin.size(), 2);
    }
}

TEST_F(LoginAheadTest, AReadingMadeAheadIsTakenOnceAndOnlyWhileItsFileIsUnchanged)
{
    writeUnicode(QStringLiteral("db/tb/b_sba_50.txt"), {unitLine(1, "pies"), unitLine(2, "kot")});
    writeUnicode(QStringLiteral("db/tb/b_zda_50.txt"), {unitLine(60001, "The <dog> barks")});

    PrepareLoginAhead(paths::BaseDir);
    // The reader takes the files in order: with the sentences read, the words are too.
    const std::optional<CourseFile> read = TakeCourseFileReadAhead(sentences());
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->lines.size(), 1u);
    EXPECT_EQ(read->lines[0].fields.text, QStringLiteral("The <dog> barks"));
    EXPECT_FALSE(TakeCourseFileReadAhead(sentences()).has_value()) << "a reading is used once";

    // Changed after the reading: the login reads the file itself.
    writeUnicode(QStringLiteral("db/tb/b_sba_50.txt"), {unitLine(1, "pies"), unitLine(2, "kot"), unitLine(3, "koń")});
    EXPECT_FALSE(TakeCourseFileReadAhead(words()).has_value());
    LoadBaseItemFile(words());
    EXPECT_EQ(ItemCount, 3);
    EXPECT_EQ(ItemText[3], QStringLiteral("koń"));

    // A scrambled variant that appears after the reading is read instead.
    PrepareLoginAhead(paths::BaseDir);
    TakeCourseFileReadAhead(sentences());
    writeUnicode(QStringLiteral("db/tb/b_sba_50.txtde"), {ScrambleText(unitLine(9, "ryba"), BaseFileKey, true)});
    EXPECT_FALSE(TakeCourseFileReadAhead(words()).has_value());

    // The same file, unchanged: the reading is used.
    PrepareLoginAhead(paths::BaseDir);
    TakeCourseFileReadAhead(sentences());
    const std::optional<CourseFile> variant = TakeCourseFileReadAhead(words());
    ASSERT_TRUE(variant.has_value());
    ASSERT_EQ(variant->lines.size(), 1u);
    EXPECT_EQ(variant->lines[0].fields.text, QStringLiteral("ryba"));

    // A key set after the reading unscrambled nothing of what was read.
    const QByteArray key = BaseFileKey;
    PrepareLoginAhead(paths::BaseDir);
    TakeCourseFileReadAhead(sentences());
    BaseFileKey = QByteArrayLiteral("INNY");
    EXPECT_FALSE(TakeCourseFileReadAhead(words()).has_value());
    BaseFileKey = key;

    // Readings of another base are dropped when a base is chosen.
    PrepareLoginAhead(paths::BaseDir);
    PrepareLoginAhead(paths::ExeDir + QStringLiteral("db/inna/"));
    EXPECT_FALSE(TakeCourseFileReadAhead(words()).has_value());
    EXPECT_FALSE(TakeCourseFileReadAhead(sentences()).has_value());
}
