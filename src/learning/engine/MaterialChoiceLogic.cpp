/*
 * Counts the not-yet-learned units of a word-base section, builds the pool that a learning mode
 * draws from, and draws a new lesson into the shared lesson lists. CountMaterial sorts the
 * still-to-learn units into level lists whose concatenation is the candidate pool; CountFiltered
 * gives mode 1 its pool instead. BuildPool picks from these by mode, DrawItems takes random
 * entries without repetition, and DrawLesson writes the drawn codes into lessonlists and resets
 * the current exercise in results.
 */
#include "MaterialChoiceLogic.h"

#include "core/LessonLists.h"
#include "core/Random.h"
#include "core/Results.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"

#include <algorithm>

namespace material {
namespace {

// Item types of the word base.
constexpr int TypeWord = 1, TypeSentence = 2, TypeQuestionAnswer = 3;

bool inSection(const lesson::LessonStore &store, int item, int section)
{
    // Section 0 stands for the whole base.
    return section == 0 || store.itemGroup(item) == section;
}

} // namespace

MaterialCounts CountMaterial(const lesson::LessonStore &store, int chosenSection)
{
    MaterialCounts c;
    const int n = store.itemCount();
    for (int i = 1; i <= n; ++i) {
        if (!inSection(store, i, chosenSection))
            continue;
        ++c.sectionTotal;
        const lesson::RepetitionState r = store.record(i);
        // Only a record with both a code and a repetition number counts as being learnt. A record
        // with a code but repetition number 0 still counts as material to learn.
        if (r.code > 0 && r.repetitionNo > 0) {
            if (r.inTrash())
                ++c.inTrash;
            else
                ++c.learning;
            continue;
        }
        int level = store.itemLevel(i);
        // A level outside 1..4 is treated as level 1.
        if (level < 1 || level > 4)
            level = 1;
        switch (store.itemType(i)) {
        case TypeWord: ++c.words; break;
        case TypeSentence: ++c.sentences; break;
        case TypeQuestionAnswer: ++c.questionAnswer; break;
        default: ++c.otherKinds; break;
        }
        if (c.levelLists[level].size() < MaxLevelList)
            c.levelLists[level].append(i);
    }
    // Levels are joined in order, so lower levels come first. Example: 3000 level-1 and 2000
    // level-2 units give all 3000 of level 1 and then the first 1000 of level 2.
    for (int level = 1; level <= 4 && c.candidatePool.size() < MaxPool; ++level)
        for (int item : c.levelLists[level]) {
            if (c.candidatePool.size() >= MaxPool)
                break;
            c.candidatePool.append(item);
        }
    return c;
}

QString LearningLabelText(const MaterialCounts &c, bool sectionChosen)
{
    return QStringLiteral("Uczysz się: ") + QString::number(c.learning) + QStringLiteral(" z  ")
           + QString::number(c.sectionTotal) + (sectionChosen ? QStringLiteral(" w tym dziale") : QString());
}

QString ToLearnLabelText(const MaterialCounts &c)
{
    // The "słówka" figure adds question-answer units to words. otherKinds appear in no figure.
    return QStringLiteral("Do nauki: ") + QString::number(c.words + c.sentences + c.questionAnswer)
           + QStringLiteral(" (słówka: ") + QString::number(c.words + c.questionAnswer) + QStringLiteral(", zdania: ")
           + QString::number(c.sentences) + QStringLiteral(")");
}

Filter ClampedFilter(int level, int partOfSpeech, int kind)
{
    Filter f;
    f.level = level >= 0 && level <= 4 ? level : 0;
    // Part of speech 5 (sentence) and anything outside 0..4 and 6 become 0, which means any.
    f.partOfSpeech = (partOfSpeech >= 0 && partOfSpeech <= 4) || partOfSpeech == 6 ? partOfSpeech : 0;
    f.kind = kind >= 0 && kind <= 3 ? kind : 0;
    return f;
}

FilteredCount CountFiltered(const lesson::LessonStore &store, int chosenSection, const Filter &filter, bool build)
{
    FilteredCount c;
    const int n = store.itemCount();
    for (int i = 1; i <= n; ++i) {
        if (!inSection(store, i, chosenSection))
            continue;
        ++c.sectionTotal;
        // Unlike CountMaterial, the level is compared as stored here, without mapping out-of-range
        // levels to 1.
        if (filter.level != 0 && store.itemLevel(i) != filter.level)
            continue;
        if (filter.partOfSpeech != 0 && store.itemPartOfSpeech(i) != filter.partOfSpeech)
            continue;
        if (filter.kind != 0 && store.itemType(i) != filter.kind)
            continue;
        // Here any record code excludes the unit, so units started but never repeated do not pass,
        // although CountMaterial still counts them.
        if (store.record(i).code != 0)
            continue;
        // The pool keeps the first units that pass; the count stops where the pool does.
        if (c.passing < MaxPool) {
            ++c.passing;
            if (build)
                c.pool.append(i);
        }
    }
    return c;
}

QString FilteredLabelText(const FilteredCount &c)
{
    return QStringLiteral("Liczba jednostek do nauki: %1 (spośród %2)").arg(c.passing).arg(c.sectionTotal);
}

PoolChoice BuildPool(const lesson::LessonStore &store, int learningMode, bool sentences, const MaterialCounts &counts,
                     int chosenSection, const Filter &filter)
{
    PoolChoice p;
    const auto isSentence = [&store](int item) { return store.itemType(item) == TypeSentence; };
    switch (learningMode) {
    case 1:
        p.pool = CountFiltered(store, chosenSection, filter, true).pool;
        p.includeSentences = false;
        break;
    case 2:
        // Mode 2 draws words and question-answer units first, and falls back to sentences only
        // when none are left.
        for (int item : counts.candidatePool)
            if (!isSentence(item))
                p.pool.append(item);
        if (p.pool.isEmpty())
            for (int item : counts.candidatePool)
                if (isSentence(item))
                    p.pool.append(item);
        p.includeSentences = true;
        break;
    default:
        // Standard mode takes only sentences or only non-sentences, as `sentences` says.
        for (int item : counts.candidatePool)
            if (isSentence(item) == sentences)
                p.pool.append(item);
        p.includeSentences = false;
        break;
    }
    if (p.pool.size() > MaxPool)
        p.pool.resize(MaxPool);
    return p;
}

DrawResult DrawItems(const QList<int> &source, int requested, int learningMode, int ownRange)
{
    DrawResult d;
    // The pool is capped before anything is drawn from it, so a range never reaches past it.
    QList<int> pool = source.mid(0, MaxPool);
    const int count = int(pool.size());
    // n is clamped to 0..MaxSessionItems. When n is not below the pool size, the whole pool is
    // taken, skipping entries of 0.
    const int n = std::clamp(requested, 0, lessonlists::MaxSessionItems);
    if (n >= count) {
        for (int item : pool)
            if (item > 0 && d.items.size() < lessonlists::MaxSessionItems)
                d.items.append(item);
        return d;
    }
    // Example: a pool of 100 with 10 requested in mode 0 gives a range of 30, so picks come only
    // from the first 30 entries.
    const int range = ownRange > 0 ? std::min(count, ownRange) : learningMode == 1 ? count : std::min(count, 3 * n);
    for (int pick = 0; pick < n; ++pick) {
        bool taken = false;
        for (int attempt = 0; attempt < MaxDrawTries; ++attempt) {
            const int r = core::randomInt(range);  // 0-based entry
            if (pool[r] > 0) {
                d.items.append(pool[r]);
                // A taken entry is zeroed, so no item is drawn twice. With an own range of 5 and
                // 10 requested, the last 5 picks find only zeros and are counted as failed.
                pool[r] = 0;
                taken = true;
                break;
            }
        }
        if (!taken)
            ++d.failedPicks;
    }
    return d;
}

QString DrawProblemText()
{
    return QStringLiteral("problem z losowaniem - jest >2000");
}

QString NothingToLearnText()
{
    return QStringLiteral("Brak materiału do nauki!");
}

int DrawLesson(const lesson::LessonStore &store, const QList<int> &pool, int requested, int learningMode, int range)
{
    // The current exercise and the session list are reset before the draw, so an empty draw still
    // leaves a cleared lesson.
    results::CurrentExerciseKey.clear();
    results::CurrentExerciseTitle.clear();
    results::CurrentExerciseLevel = 0;
    results::CurrentExerciseType = 1;
    lessonlists::SessionCount = 0;
    lessonlists::NewMaterialMode = true;
    lessonlists::LessonKindIndex = 0;

    const DrawResult d = DrawItems(pool, requested, learningMode, range);
    for (int f = 0; f < d.failedPicks; ++f)
        core::messages().info(DrawProblemText());
    int count = 0;
    for (int item : d.items) {
        if (count >= lessonlists::MaxSessionItems)
            break;
        // SessionItems is 1-based and stores the unit's code, not its item number.
        lessonlists::SessionItems[++count] = store.item(item).code;
    }
    lessonlists::SessionCount = count;
    if (learningMode == 2)
        settings::OptProposeSentences = true;
    if (count >= 1)
        lessonlists::AddConnectedSentences();
    // The count returned is the number drawn, before any connected sentences are added.
    return count;
}

int ClampedUnitsPosition(int stored)
{
    return std::clamp(stored, 0, MaxUnitsPosition);
}

int ClampedSectionRow(int stored, int rowCount)
{
    // A stored row outside 0..rowCount-1 falls back to row 0. Example: 5 with 3 rows gives 0.
    return stored >= 0 && stored < rowCount ? stored : 0;
}

} // namespace material
