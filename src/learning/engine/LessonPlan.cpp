/*
 * Builds a lesson's exercise table and the rows of its plan window from the units chosen for the
 * lesson. Wypeln_Tab_Cw runs first: it fills the shared ExerciseTable, SlotItems, SlotCount and
 * KindOrder, and returns the statistics text. BuildPlanRows and BuildPlanState then read those
 * tables to list each kind that still has work or was already tried. KindToRun turns a chosen row
 * into the kind to run. CloseLessonPlan decides whether the repetition update runs when the plan
 * closes.
 */
#include "LessonPlan.h"

#include "ChoiceBuilders.h"
#include "RepetitionUpdate.h"

namespace lesson {

namespace {

// Any character counts here, blanks included; hasSoundTrimmed below is the stricter test.
bool hasSound(const ItemView &item)
{
    return !item.sound.isEmpty();
}

// The sound field counts as present only when something beyond control characters and
// blanks remains.
bool hasSoundTrimmed(const ItemView &item)
{
    // A sound field of only spaces or tabs passes hasSound but fails here, so kind 15 asks more of
    // the recording than kinds 1, 3, 5 and 9 do.
    for (QChar ch : item.sound)
        if (ch.unicode() >= 33)
            return true;
    return false;
}

int typeRow(int type)
{
    // Item types outside 1..3 fall back to the words row of kindsEnabled.
    return (type >= 1 && type <= 3) ? type : 1;
}

void clearCell(TExerciseSlot &cell, int kind)
{
    cell.Remaining = 0;
    // Kinds 13..17 also lose their attempts and done counts. BuildPlanRows marks a kind active
    // when it has attempts, so a cleared cell of these kinds no longer shows a plan row.
    if (kind >= 13 && kind <= 17) {
        cell.Attempts = 0;
        cell.Done = 0;
    }
}

void fillKindOrderForRepetitions(const LessonOptions &o)
{
    // Repetition order: the two deciding kinds first, then 17, 16 and 18, then every kind not
    // filtered out with code 2. Kinds already placed take a 0 in this scan. With deciding kinds 6
    // and 12, the order starts 6, 12, 17, 16, 18, 1, 2, 3, 4, 5, 0, 7. A put past KindCount is
    // ignored.
    int pos = 0;
    auto put = [&pos](int kind) {
        ++pos;
        if (pos <= KindCount)
            KindOrder[pos] = kind;
    };
    put(o.decidingKindWords);
    put(o.decidingKindSentences);
    put(17);
    // Kinds 16 and 18 are skipped here when they are already deciding kinds, so neither takes two
    // positions.
    if (o.decidingKindWords != 16)
        put(16);
    if (o.decidingKindSentences != 18)
        put(18);
    for (int k = 1; k <= KindCount; ++k) {
        if (o.kindFilter[k] == 2)
            continue;
        // A reserved kind still uses up a position, as a 0 that BuildPlanRows skips, so it never
        // appears twice in the plan.
        const bool reserved = k == o.decidingKindWords || k == o.decidingKindSentences || k == 16
                              || k == 17 || k == 18;
        put(reserved ? 0 : k);
    }
}

} // namespace

QString LessonStatText(int total, int words, int sentences, int questionAnswer)
{
    // Lines are joined with "\n\r". The sentence count comes last, after the question-answer
    // count, and has no break after it.
    const QString br = QStringLiteral("\n\r");
    QString t = QStringLiteral("Wybrano ") + QString::number(total) + QStringLiteral(" w tym:") + br;
    if (words > 0)
        t += QStringLiteral("słówka: ") + QString::number(words) + br;
    if (questionAnswer > 0)
        t += QStringLiteral("tryb QA: ") + QString::number(questionAnswer) + br;
    if (sentences > 0)
        t += QStringLiteral("zdania: ") + QString::number(sentences);
    return t;
}

bool KindPossibleForItem(int kind, const ItemView &item, const LessonOptions &o)
{
    switch (kind) {
    case 1: case 3: case 9:
        return hasSound(item);
    case 5:
        return hasSound(item) && item.type != 2;
    case 7:
        // The article exercise needs German as the foreign language, a noun, and an article that
        // LeadingArticle finds at the start of the text.
        return o.foreignLanguage == 2 && item.partOfSpeech == 1
               && !exercise::LeadingArticle(item.text).isEmpty();
    case 8:
        return o.basePluralExercises && !item.plural.isEmpty();
    case 10:
        return !item.sentHint.isEmpty();
    case 11: case 12:
        return item.text.contains(QLatin1Char('<'));
    case 13: case 14:
        return !item.sentSynonyms.isEmpty();
    case 15:
        return hasSoundTrimmed(item) && !item.sentSynonyms.isEmpty();
    case 16:
        return item.type == 1;
    case 17:
        return item.type == 3;
    case 19: case 20:
        return false;  // these positions hold the known and trash flags of the record
    default:
        // Kinds 2, 4, 6 and 18 have no condition and are possible for every unit.
        return true;
    }
}

namespace {
int g_lessonGeneration = 0;
}

int LessonGeneration()
{
    return g_lessonGeneration;
}

QString Wypeln_Tab_Cw(const LessonStore &store, const LessonOptions &o, const QList<int> &lessonItems)
{
    // The counter moves before anything else, so LessonGeneration() tells callers that per-lesson
    // data built earlier is stale.
    ++g_lessonGeneration;
    KindOrder.fill(0);
    PlanRowKind.fill(0);
    PlanRowRemaining.fill(0);

    // At most MaxSlots units take part; the rest of lessonItems is ignored.
    const int count = int(std::min<qsizetype>(lessonItems.size(), MaxSlots));
    QList<ItemView> items;
    items.reserve(count);
    int words = 0, sentences = 0, qa = 0;
    for (int s = 1; s <= count; ++s) {
        const int item = lessonItems.at(s - 1);
        const bool valid = item > 0 && item <= store.itemCount();
        // An invalid item number gets an empty view, so items keeps the same positions as the
        // slots (slot s is items[s-1]).
        items.append(valid ? store.item(item) : ItemView{});
        if (!valid)
            continue;  // a unit missing from the base is counted in the total only
        switch (items.last().type) {
        case 1: ++words; break;
        case 2: ++sentences; break;
        case 3: ++qa; break;
        default: break;
        }
    }
    const QString stat = LessonStatText(count, words, sentences, qa);

    const int req = o.requiredCorrect;
    for (int s = 1; s <= count; ++s) {
        const int item = lessonItems.at(s - 1);
        const ItemView &it = items.at(s - 1);
        const bool valid = item > 0 && item <= store.itemCount();
        SlotItems[s] = item;
        SlotRow &row = ExerciseTable[s];
        // The whole row is reset, so cells of a previous lesson never survive in a slot.
        row.fill(TExerciseSlot{});
        if (!valid)
            continue;
        const int typeRowIndex = typeRow(it.type);
        if (o.newMaterialMode) {
            // New material: every kind enabled for the unit's type row gets requiredCorrect
            // answers to do. Kinds 19 and 20 are never filled here.
            for (int k = 1; k <= 18; ++k)
                row[k].Remaining = o.kindsEnabled[typeRowIndex][k] ? req : 0;
        } else {
            const RepetitionState rec = store.record(item);
            for (int k = 1; k <= 18; ++k) {
                TExerciseSlot &cell = row[k];
                // In repetitions a question-answer unit only does kind 17, and a word or sentence
                // always does its deciding kind.
                if (it.type == 3) {
                    if (k == 17)
                        cell.Remaining = req;
                } else if ((it.type == 2 && k == o.decidingKindSentences)
                           || (it.type == 1 && k == o.decidingKindWords)) {
                    cell.Remaining = req;
                } else {
                    const int state = rec.kindState[k];
                    const bool flag = store.repetitionFlag(item, k);
                    bool ask = false;
                    // kindFilter: 0 asks kinds whose stored state is 1, 1 always asks, 3 asks when
                    // the learner's answer flag is set, 4 asks on either condition. 2 and any
                    // other value never ask.
                    switch (o.kindFilter[k]) {
                    case 0: ask = state == 1; break;
                    case 1: ask = true; break;
                    case 3: ask = flag; break;
                    case 4: ask = flag || state == 1; break;
                    default: break;
                    }
                    if (ask)
                        cell.Remaining = req;
                }
            }
        }
    }
    SlotCount = count;
    if (o.newMaterialMode) {
        for (int k = 1; k <= KindCount; ++k)
            KindOrder[k] = k;
    } else {
        // Repetitions take their order from the settings. New material simply runs the kinds in
        // number order.
        fillKindOrderForRepetitions(o);
    }
    LessonKindIndex = 0;

    // Third pass: cells of kinds that cannot be asked are cleared, and then each unit is
    // guaranteed some work.
    for (int s = 1; s <= count; ++s) {
        const int item = SlotItems[s];
        if (item < 1 || item > store.itemCount())
            continue;
        const ItemView &it = items.at(s - 1);
        SlotRow &row = ExerciseTable[s];
        for (int k = 1; k <= KindCount; ++k)
            if (!KindPossibleForItem(k, it, o))
                clearCell(row[k], k);
        const int typeRowIndex = typeRow(it.type);
        bool anyWork = false;
        // Only work in a kind enabled for the type row counts. In repetitions a cell with work in
        // a disabled kind still leads to the fallback.
        for (int k = 1; k <= KindCount && !anyWork; ++k)
            anyWork = row[k].Remaining > 0 && o.kindsEnabled[typeRowIndex][k];
        if (!anyWork) {
            // The fallback is set even when that kind is disabled. Example: a word with no sound
            // and kinds 1 and 3 enabled keeps no work, so kind 16 gets requiredCorrect.
            const int fallback = it.type == 2 ? 18 : it.type == 3 ? 17 : 16;
            row[fallback].Remaining = req;
        }
        // This runs after the fallback, so a sentence never keeps work in kind 6.
        if (it.type == 2)
            row[6].Remaining = 0;
    }
    return stat;
}

PlanRows BuildPlanRows()
{
    // Counts are indexed by the position in KindOrder, not by the kind, so a row follows the order
    // set for the lesson.
    std::array<int, KindCount + 1> remaining{};
    std::array<bool, KindCount + 1> active{};
    for (int p = 1; p <= KindCount; ++p) {
        const int kind = KindOrder[p];
        if (kind <= 0 || kind > KindCount)
            continue;
        for (int s = 1; s <= SlotCount; ++s) {
            const TExerciseSlot &cell = ExerciseTable[s][kind];
            if (cell.Remaining > 0)
                ++remaining[p];
            // A kind with no work left but with attempts stays active and shows as a finished row
            // with 0 remaining.
            if (cell.Remaining > 0 || cell.Attempts > 0)
                active[p] = true;
        }
    }
    // These are positions, not kinds. Positions 16 and 17 are listed after 9 and position 18 after
    // 15, so in new-material order the word and question-answer fallbacks follow the word kinds.
    static constexpr int visitOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 10, 11, 12, 13, 14, 15, 18, 19, 20};
    PlanRows result;
    PlanRowKind.fill(0);
    PlanRowRemaining.fill(0);
    for (int p : visitOrder) {
        const int kind = KindOrder[p];
        if (kind <= 0 || kind > KindCount || !active[p])
            continue;
        const int row = int(result.rows.size());
        result.rows.append({kind, remaining[p]});
        // Only the first KindCount rows are copied into PlanRowKind/PlanRowRemaining; the returned
        // list keeps all rows.
        if (row < KindCount) {
            PlanRowKind[row] = kind;
            PlanRowRemaining[row] = remaining[p];
        }
    }
    // The first row with work is selected. When every row is finished, selected stays -1 while
    // rows may still be present.
    for (int r = 0; r < result.rows.size(); ++r) {
        if (result.rows.at(r).remaining >= 1) {
            result.selected = r;
            break;
        }
    }
    return result;
}

QString PlanRowCaption(const QString &kindName, int remaining)
{
    return QStringLiteral(" - ") + kindName + QStringLiteral(" (") + QString::number(remaining) + QStringLiteral(")");
}

PlanState BuildPlanState(bool newMaterialMode)
{
    PlanState st;
    st.rows = BuildPlanRows();
    // The presentation button is shown only for new material, and only when the plan has at least
    // one row.
    st.presentationVisible = !st.rows.empty() && newMaterialMode;
    st.okVisible = st.rows.selected >= 0 && st.rows.rows.at(st.rows.selected).remaining >= 1;
    // The window closes only when no kind has work or attempts; a plan of finished rows stays open
    // with OK hidden.
    st.closeNow = st.rows.empty();
    st.caption = st.closeNow ? QStringLiteral("Koniec!") : QStringLiteral("Rodzaje ćwiczeń");
    return st;
}

int KindToRun(const PlanRows &rows, int row)
{
    // A finished row, a row out of range, or a lesson without slots gives 0, meaning nothing to
    // run.
    if (row < 0 || row >= rows.rows.size() || SlotCount <= 0)
        return 0;
    const PlanRow &r = rows.rows.at(row);
    return r.remaining >= 1 ? r.kind : 0;
}

PlanClosing CloseLessonPlan(LessonStore &store, const LessonOptions &options, double today,
                            bool withoutRepetitions, bool summaryAfterExercise)
{
    PlanClosing c;
    // The update is skipped only for new material with repetitions switched off. Repetition
    // lessons always update.
    if (options.newMaterialMode && withoutRepetitions)
        return c;
    repetition::UpdateRepetitions(store, options, today);
    c.updated = true;
    // The summary needs both the caller's request and at least one attempt in the table.
    c.showSummary = summaryAfterExercise && AnyAttempts();
    c.saveRepetitions = true;
    return c;
}

} // namespace lesson
