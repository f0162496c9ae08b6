// Pop-up data, saved word lists and the resolution of a selection into a lesson list.
#include "core/Connections.h"
#include "core/LessonLists.h"
#include "core/Popups.h"
#include "core/WordBase.h"

#include "data_core_support.h"

using namespace lessonlists;

namespace {

// Fixture for the lesson-list tests: each test starts with the lesson lists, the word base and the
// connections cleared, and the helpers below fill the 1-based global tables directly.
class LessonListsTest : public datatest::DataCoreTest
{
protected:
    void SetUp() override
    {
        DataCoreTest::SetUp();
        ClearLessonLists();
        wordbase::ClearWordBase();
        wordbase::ClearConnections();
    }
    // Appends codes after the current ItemCount, so slot 0 stays unused; the item index is
    // invalidated afterwards so that lookups such as FindWordIndex see the new codes.
    void base(std::initializer_list<int> codes)
    {
        for (int c : codes)
            wordbase::ItemCode[++wordbase::ItemCount] = c;
        wordbase::InvalidateItemIndex();
    }
    // Adds one from→to pair at the next 1-based slot of the parallel connection tables.
    void connect(int from, int to)
    {
        ++wordbase::ConnectionCount;
        wordbase::ConnectionFrom[wordbase::ConnectionCount] = from;
        wordbase::ConnectionTo[wordbase::ConnectionCount] = to;
    }
    // Replaces the selection with the given codes in slots 1..SessionCount; an empty list leaves
    // SessionCount at 0.
    void select(std::initializer_list<int> codes)
    {
        SessionCount = 0;
        for (int c : codes)
            SessionItems[++SessionCount] = c;
    }
    QList<int> session() const { return QList<int>(SessionItems + 1, SessionItems + 1 + SessionCount); }
    // LessonItems is read over SessionCount slots because it is expected to stay aligned with
    // SessionItems, one word index per selected code.
    QList<int> lesson() const { return QList<int>(LessonItems + 1, LessonItems + 1 + SessionCount); }
};

class PopupsTest : public datatest::DataCoreTest
{
protected:
    void SetUp() override
    {
        DataCoreTest::SetUp();
        popups::ClearPopups();
    }
};

} // namespace

TEST_F(LessonListsTest, WordListSkipsItsHeaderAndRepeats)
{
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << "123";
    writeAnsi("1/tblexa.txt", lines);
    // Exactly ten lines are all header, so nothing is loaded, and the kind index set here is
    // expected back at 0.
    LessonKindIndex = 7;
    LoadWordList(paths::UserDir + "tblexa.txt");
    EXPECT_EQ(SessionCount, 0);
    EXPECT_EQ(LessonKindIndex, 0);

    // After the ten header lines: " 5 " reads as 5, 0 and -3 are dropped, the second 5 repeats and
    // is dropped, and the blank and "abc" lines are skipped, leaving 5, 7, 9.
    lines << " 5 " << "0" << "-3" << "7" << "5" << "" << "abc" << "9";
    writeAnsi("1/tblexa.txt", lines);
    LoadWordList(paths::UserDir + "tblexa.txt");
    EXPECT_EQ(session(), (QList<int>{5, 7, 9}));
}

TEST_F(LessonListsTest, WordListStopsAtThreeHundred)
{
    QStringList lines(10, "header");
    // 400 codes follow the header; only the first MaxSessionItems (300) are kept, so the last slot
    // holds code 300.
    for (int c = 1; c <= 400; ++c)
        lines << QString::number(c);
    writeAnsi("1/tblexa.txt", lines);
    LoadWordList(paths::UserDir + "tblexa.txt");
    EXPECT_EQ(SessionCount, MaxSessionItems);
    EXPECT_EQ(SessionItems[MaxSessionItems], 300);
}

TEST_F(LessonListsTest, ConnectedSentencesByLearningMode)
{
    base({100, 200, 901, 902, 903});
    connect(100, 901); // the first connection counts like the others
    connect(100, 902);
    connect(300, 903);
    struct Case { bool include; int mode; bool propose; QList<int> expected; };
    // Connected sentences are added when IncludeSentences is set and the mode is 0 or 1, or when
    // proposing in mode 2; 903 is never added because its source 300 is not selected.
    const Case cases[] = {
        {true, 0, false, {100, 200, 901, 902}},
        {true, 1, false, {100, 200, 901, 902}},
        {true, 2, false, {100, 200}},
        {false, 2, true, {100, 200, 901, 902}},
        {false, 0, true, {100, 200}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        select({100, 200});
        IncludeSentences = c.include;
        AddConnectedSentences(c.mode, c.propose);
        EXPECT_EQ(session(), c.expected);
        QList<int> numbers;
        for (int code : c.expected)
            numbers << wordbase::FindWordIndex(code);
        EXPECT_EQ(lesson(), numbers);
        EXPECT_TRUE(NewMaterialMode);
        EXPECT_TRUE(LessonReady);
    }
}

TEST_F(LessonListsTest, CodesNotInTheBaseAreDroppedAndTablesStayAligned)
{
    base({10, 20, 30, 40});
    // 99 is replaced by the last entry, 40, giving 10 40 20 98 30; 98 is then replaced by 30,
    // giving 10 40 20 30 at base positions 1 4 2 3.
    select({10, 99, 20, 98, 30, 40});
    AddConnectedSentences(0, false);
    // Each hole takes the last kept entry.
    EXPECT_EQ(session(), (QList<int>{10, 40, 20, 30}));
    EXPECT_EQ(lesson(), (QList<int>{1, 4, 2, 3}));

    select({99});
    AddConnectedSentences(0, false);
    EXPECT_EQ(SessionCount, 0);

    // An empty selection still marks the lesson as ready.
    select({});
    AddConnectedSentences(0, false);
    EXPECT_EQ(SessionCount, 0);
    EXPECT_TRUE(LessonReady);
}

TEST_F(LessonListsTest, SentencesBeyondThreeHundredReplaceTheLast)
{
    QList<int> codes;
    for (int c = 1; c <= 310; ++c)
        codes << c;
    for (int c : codes)
        wordbase::ItemCode[++wordbase::ItemCount] = c;
    for (int c = 60001; c <= 60020; ++c)
        wordbase::ItemCode[++wordbase::ItemCount] = c;
    wordbase::InvalidateItemIndex();
    SessionCount = 0;
    // 295 selected items plus 20 sentences: the first five sentences fill slots 296..300, and each
    // later one overwrites slot 300, so it ends with 60020.
    for (int c = 1; c <= 295; ++c)
        SessionItems[++SessionCount] = c;
    for (int k = 1; k <= 20; ++k)
        connect(k, 60000 + k);
    IncludeSentences = true;
    AddConnectedSentences(0, false);
    EXPECT_EQ(SessionCount, MaxSessionItems);
    EXPECT_EQ(SessionItems[296], 60001);
    EXPECT_EQ(SessionItems[MaxSessionItems], 60020);
    EXPECT_EQ(LessonItems[MaxSessionItems], wordbase::FindWordIndex(60020));
}

TEST_F(PopupsTest, DescriptorsAndDataFiles)
{
    // Descriptor lines are trimmed and the kind is matched regardless of case ("ZD1" and "zd1"
    // give the same kind); intervals of 0 or below read as 1.
    writeAnsi("db/tb/b1.txt", {" Zdania ", " ZD1 ", "zd1.txt", "0"});
    writeAnsi("db/tb/b2.txt", {"Fakty", "wiesz", "fakty.txt"}); // the interval repeats line 3
    writeAnsi("db/tb/b3.txt", {"Sent", "sent1", "sent.txt", "-4"});
    writeAnsi("db/tb/b4.txt", {"Drugie", "zd1", "zd1b.txt", "12"});
    writeAnsi("db/tb/b5.txt", {"Nieznane", "inne", "x.txt", "3"});
    writeAnsi("db/tb/b6.txt", {"Ucieczka", "zd2", "../../secret.txt", "3"});
    // Lines without "=" are dropped, which leaves two entries here and one in zd1b.txt, three in
    // the shared table.
    writeAnsi("db/tb/zd1.txt", {"a=b=c=d=", "a2=b=c==e=", "abc", "bez znaku równości", "x"});
    writeAnsi("db/tb/zd1b.txt", {"second=x=y=z="});
    writeAnsi("db/tb/fakty.txt", {"Czy wiesz, że...=reszta", "krót", "  12345  "});
    writeAnsi("db/tb/sent.txt", {"jeden=dwa=trzy=cztery="});
    inst.writeFile("secret.txt", "zzzzzz=a=b=c=\r\n");

    // b7.txt does not exist, so pop-up 7 is not present; b5's unknown kind "inne" gives kind 0.
    popups::LoadPopups();
    using namespace popups;
    EXPECT_TRUE(PopupPresent[1]);
    EXPECT_EQ(PopupNames[1], "Zdania");
    EXPECT_EQ(PopupKind[1], KindZd1);
    EXPECT_EQ(PopupInterval[1], 1);
    EXPECT_EQ(PopupInterval[3], 1);
    EXPECT_EQ(PopupInterval[4], 12);
    EXPECT_EQ(PopupKind[2], KindWiesz);
    EXPECT_EQ(PopupInterval[2], 1); // "fakty.txt" is no number
    EXPECT_EQ(PopupKind[5], 0);
    EXPECT_FALSE(PopupPresent[7]);

    ASSERT_EQ(PopupZd1Count, 3);
    EXPECT_EQ(PopupZd1A[1], "a");
    EXPECT_EQ(PopupZd1B[1], "d");
    EXPECT_EQ(PopupZd1B[2], "e");
    EXPECT_EQ(PopupZd1A[3], "second");
    EXPECT_EQ(PopupEntryCount[1], 2);
    EXPECT_EQ(PopupEntryCount[4], 3); // pop-ups of one kind share its table
    EXPECT_EQ(PopupFactCount, 1);
    EXPECT_EQ(PopupFactA[1], QStringLiteral("Czy wiesz, że..."));
    ASSERT_EQ(PopupSentCount, 1);
    EXPECT_EQ(PopupSentD[1], "cztery");
    EXPECT_EQ(PopupZd2Count, 0); // a data file outside the base folder is not read

    // A second login starts the tables afresh.
    popups::LoadPopups();
    EXPECT_EQ(PopupZd1Count, 3);
    EXPECT_EQ(PopupFactCount, 1);
}

TEST_F(PopupsTest, CapacitiesHold)
{
    writeAnsi("db/tb/b1.txt", {"A", "wiesz", "f.txt", "1"});
    QStringList lines;
    for (int i = 0; i < 250; ++i)
        lines << QStringLiteral("fact number %1").arg(i);
    // 250 fact lines are cut to MaxSentEntries, so the fact table holds no more than its capacity.
    writeAnsi("db/tb/f.txt", lines);
    popups::LoadPopups();
    EXPECT_EQ(popups::PopupFactCount, popups::MaxSentEntries);
}
