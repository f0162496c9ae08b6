// The choices of kinds 1, 2 and 4 over whole lessons. The distractor pools are kept between
// answers, so what must not move is every answer offered for a given random seed: the same
// candidates in the same order and the same draws. The transcript of a whole lesson on a base
// that reaches every step of the pool (narrow pools, the fallbacks, the caps of the long
// pools, empty and repeated texts) is pinned by its digest.
#include "FixtureLesson.h"
#include "FixtureWordBase.h"
#include "core/Random.h"
#include "core/WordBase.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/engine/DistractorPools.h"
#include "learning/engine/ExerciseSession.h"
#include "learning/engine/LessonPlan.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

using namespace lesson;
using namespace exercise;

namespace {

constexpr char Letters[] = "abcdefghijklmnoprstuwz";

ItemView unit(int i, int group, int pos, const QString &text, const QString &meaning)
{
    ItemView v;
    v.code = 1000 + i;
    v.type = pos == 5 ? 2 : 1;
    v.group = group;
    v.partOfSpeech = pos;
    v.text = text;
    v.meaning = meaning;
    v.sound = QString::number(i);
    return v;
}

// 6,000 units:
//   1..3200     group 0, "other" words all starting with "s": pools longer than their caps;
//   3201..5800  groups 1..9, every part of speech and 22 first letters, some meanings of 50
//               characters and more, some repeated texts and meanings, a few empty ones;
//   5801..5815  group 50 of 15 adjectives: too few meanings, the group is added;
//   5816..5820  groups 60 (4 verbs) and 61 (one): the meanings of the whole base;
//   5821..5828  the only units starting with "q" or "v", four verbs each: the texts of the
//               whole base;
//   5829..5840  nouns and adverbs starting with "x": too few of one part of speech;
//   5841..6000  sentences of group 2.
void fillBase(MemoryLessonStore &store)
{
    for (int i = 1; i <= 6000; ++i) {
        if (i <= 3200) {
            store.addItem(unit(i, 0, 4, QStringLiteral("s%1").arg(i), QStringLiteral("coś %1").arg(i)));
        } else if (i <= 5800) {
            const int pos = i % 6 == 4 ? 6 : 1 + i % 6; // no sentences here
            QString text = QChar::fromLatin1(Letters[(i * 13) % 22]) + QStringLiteral("wort%1").arg(i);
            QString meaning = QStringLiteral("znaczenie %1").arg(i);
            if (i % 11 == 0)
                meaning = QStringLiteral("bardzo długie znaczenie, które nie mieści się w krótkiej liście %1").arg(i);
            if (i % 17 == 0)
                meaning = QStringLiteral("to samo");
            if (i % 19 == 0)
                text = QStringLiteral("bwort");
            // Units without a text are never asked (they could not be answered), only drawn.
            const bool asked = (i - 3201) % 11 == 0;
            if (i % 89 == 0 && !asked)
                meaning.clear();
            if (i % 97 == 0 && !asked)
                text.clear();
            store.addItem(unit(i, 1 + i % 9, pos, text, meaning));
        } else if (i <= 5815) {
            store.addItem(unit(i, 50, 2, QStringLiteral("adj%1").arg(i), QStringLiteral("przymiotnik %1").arg(i)));
        } else if (i <= 5820) {
            store.addItem(unit(i, i < 5820 ? 60 : 61, 3, QStringLiteral("verb%1").arg(i),
                               QStringLiteral("czasownik %1").arg(i)));
        } else if (i <= 5828) {
            store.addItem(unit(i, 3, 3, (i % 2 ? QStringLiteral("quatsch%1") : QStringLiteral("vogel%1")).arg(i),
                               QStringLiteral("bzdura %1").arg(i)));
        } else if (i <= 5840) {
            store.addItem(unit(i, 4, i % 2 ? 1 : 6, QStringLiteral("xeno%1").arg(i), QStringLiteral("obcy %1").arg(i)));
        } else {
            store.addItem(unit(i, 2, 5, QStringLiteral("Ich sehe <%1> heute.").arg(i),
                               QStringLiteral("Widzę %1 dzisiaj.").arg(i)));
        }
    }
}

QList<int> lessonUnits()
{
    QList<int> items{5, 1777, 3200};
    for (int i = 3201; i <= 5800; i += 11)
        items.append(i);
    items << 5801 << 5808 << 5816 << 5819 << 5820 << 5821 << 5827 << 5829 << 5834 << 5845;
    return items;
}

LessonOptions choiceOptions()
{
    LessonOptions o = fixture::germanOptions();
    for (int k = 1; k <= 20; ++k)
        o.kindsEnabled[1][k] = k == 1 || k == 2 || k == 4;
    return o;
}

struct LessonTranscript
{
    QString text;
    int choices = 0;
};

// One lesson: the plan filled once, then kinds 1, 2 and 4 each run to the end. The learner
// picks a wrong answer the first time every fifth unit is shown, so units come back.
LessonTranscript runLesson(MemoryLessonStore &store, const LessonOptions &options, const QList<int> &items)
{
    LessonTranscript t;
    Wypeln_Tab_Cw(store, options, items);
    PopupRotation popups;
    int answersSincePopup = 0;
    for (int kind : {1, 2, 4}) {
        ExerciseSession session(store, options, popups, answersSincePopup);
        session.setHintF5Shown(true);
        session.Start(kind);
        QHash<int, int> shown;
        for (int guard = 0; !session.finished() && guard < 5000; ++guard) {
            const ChoiceAnswers &c = session.choice();
            t.text += QStringLiteral("%1 %2 %3").arg(kind).arg(session.currentItem()).arg(c.correct);
            for (int a = 1; a <= 4; ++a)
                t.text += QLatin1Char('|') + c.answers[a];
            t.text += QLatin1Char('\n');
            ++t.choices;
            int pick = c.correct;
            if (++shown[session.currentItem()] == 1 && session.currentItem() % 5 == 0)
                for (int a = 1; a <= 4; ++a)
                    if (a != c.correct && !c.answers[a].isEmpty())
                        pick = a;
            session.CheckChoiceAnswer(pick);
            session.Confirm();
        }
        EXPECT_TRUE(session.finished()) << "kind " << kind;
        LessonKindIndex = 0;
    }
    return t;
}

std::string digest(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
}

// The lesson of the pinned transcript, on `store` filled with the base above.
LessonTranscript seededLesson(MemoryLessonStore &store)
{
    fillBase(store);
    core::seedRandom(2026);
    return runLesson(store, choiceOptions(), lessonUnits());
}

TEST(DistractorPools, ChoicesOfAWholeLessonStayTheSameForTheSameSeed)
{
    MemoryLessonStore store;
    const LessonTranscript first = seededLesson(store);
    // Every unit of the lesson in three kinds, the wrong first answers shown again.
    EXPECT_EQ(first.choices, 897);
    EXPECT_EQ(digest(first.text), "78c0688a6278f0ebeb66af4ca800f45ed2c8e5cb") << qPrintable(first.text);
}

// Counts the reads of the texts and meanings of the units outside the lesson: only the pools
// scan the whole base for them.
class CountingStore : public MemoryLessonStore
{
public:
    QString itemText(int index) const override
    {
        textReads += outside(index);
        return MemoryLessonStore::itemText(index);
    }
    QString itemMeaning(int index) const override
    {
        meaningReads += outside(index);
        return MemoryLessonStore::itemMeaning(index);
    }
    int outside(int index) const { return lesson.contains(index) ? 0 : 1; }
    const QSet<int> lesson = [] {
        const QList<int> units = lessonUnits();
        return QSet<int>(units.cbegin(), units.cend());
    }();
    mutable int textReads = 0, meaningReads = 0;
};

TEST(DistractorPools, TheBaseIsScannedOncePerLessonForEachSide)
{
    CountingStore store;
    const LessonTranscript lesson = seededLesson(store);
    // Kinds 1 and 4 share the texts, kind 2 reads the meanings; hundreds of answers each. A
    // few texts more are read by the draws that fall back to the whole base.
    const int n = store.itemCount() - int(store.lesson.size());
    ASSERT_EQ(lesson.choices, 897);
    EXPECT_GE(store.textReads, n);
    EXPECT_LT(store.textReads, n + 100);
    EXPECT_EQ(store.meaningReads, n);
    runLesson(store, choiceOptions(), lessonUnits());
    EXPECT_GE(store.textReads, 2 * n);
    EXPECT_LT(store.textReads, 2 * n + 200);
    EXPECT_EQ(store.meaningReads, 2 * n);
}

TEST(DistractorPools, UnitsAddedToAStoreInMemoryAreCandidatesAtOnce)
{
    MemoryLessonStore store;
    fixture::fill(store);
    DistractorPools &pools = LessonDistractorPools();
    const ItemView katze = store.item(fixture::Katze);
    EXPECT_FALSE(pools.pool(store, 2, katze).contains(QStringLiteral("mysz")));
    store.addItem(fixture::word(120, "die Maus", "mysz", 1, ""));
    EXPECT_TRUE(pools.pool(store, 2, katze).contains(QStringLiteral("mysz")));
}

// The program's tables are edited in place, by the word editor between lessons and by the
// exercise window's item dialog on the unit shown, reloaded at a login and grown by new
// units; the next pool holds the change in each case.
TEST(DistractorPools, ThePoolsOfTheDataCoreFollowItsTables)
{
    using Change = std::function<void(DistractorPools &, const LessonStore &)>;
    const QList<std::pair<const char *, Change>> changes{
        {"unit on screen edited, the next one shown",
         [](DistractorPools &pools, const LessonStore &store) { pools.unitShown(store, fixture::Katze); }},
        {"unit on screen edited and shown again",
         [](DistractorPools &pools, const LessonStore &store) { pools.unitShown(store, fixture::Haus); }},
        {"next lesson",
         [](DistractorPools &, const LessonStore &store) {
             Wypeln_Tab_Cw(store, fixture::germanOptions(), {fixture::Katze});
         }},
        {"tables reloaded", [](DistractorPools &, const LessonStore &) { wordbase::InvalidateItemIndex(); }},
        {"unit added",
         [](DistractorPools &, const LessonStore &) {
             wordbase::ItemText[wordbase::ItemCount + 1] = QStringLiteral("nowa");
             ++wordbase::ItemCount;
         }},
    };
    for (const auto &[name, change] : changes) {
        wordbase::ClearWordBase();
        fixture::fillWordBase();
        CoreLessonStore store;
        DistractorPools &pools = LessonDistractorPools();
        pools.unitShown(store, fixture::Haus);
        const ItemView katze = store.item(fixture::Katze);
        // Too few nouns of the group: the other words of the group are added.
        EXPECT_EQ(pools.pool(store, 2, katze).join(QLatin1Char(',')),
                  QStringLiteral("dom,kot,pies,służba,dom,kot,pies,iść,piękny,służba,szybki"))
            << name;
        wordbase::ItemMeaning[fixture::Haus] = QStringLiteral("chata");
        change(pools, store);
        EXPECT_TRUE(pools.pool(store, 2, katze).contains(QStringLiteral("chata"))) << name;
        EXPECT_FALSE(pools.pool(store, 2, katze).contains(QStringLiteral("dom"))) << name;
    }
    wordbase::ClearWordBase();
}

} // namespace
