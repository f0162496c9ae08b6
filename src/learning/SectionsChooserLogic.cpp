/*
 * Works out what the sections and packages chooser shows, from the global word base, the
 * repetition records and the exercise results table. Units, groups and results records are
 * numbered from 1, so the helpers below clamp each count to its table's capacity and give no
 * record for index 0 or past the record table. The learning panel chains its calls on one
 * material: CountSectionMaterial fills it, FilterPool takes a pool from it, and ChosenText and
 * DrawRange size the draw from that pool. StatisticsLines formats what CountKnown returns.
 */
#include "learning/SectionsChooserLogic.h"

#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/ThematicGroups.h"
#include "core/WordBase.h"
#include "learning/ExerciseGroup.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace sections {

namespace {

int groupCount()
{
    // A corrupt or negative count never indexes past GroupCodes and GroupNames; a negative one
    // yields no sections.
    return std::clamp(wordbase::GroupCount, 0, wordbase::kGroupCapacity);
}

int itemCount()
{
    return std::clamp(wordbase::ItemCount, 0, wordbase::MaxItems);
}

// Callers treat a null result as a unit never started, so index 0 and units beyond the record
// table count as not known.
const repetitions::TRepetitionRec *recordOf(int item)
{
    return item >= 1 && item < int(repetitions::Repetitions.size()) ? &repetitions::Repetitions[item] : nullptr;
}

// A section with no units gives 0 instead of dividing by zero; 2 of 3 gives 66.67, shown as 67.
int percentOf(int part, int all)
{
    return all > 0 ? platform::roundHalfEven(double(part) / all * 100.0) : 0;
}

} // namespace

QList<SectionRow> SectionList()
{
    QList<SectionRow> rows;
    for (int g = 1; g <= groupCount(); ++g)
        rows.append({wordbase::GroupCodes[g], wordbase::GroupNames[g], 0, QString()});
    return rows;
}

QList<SectionRow> SectionStats(bool mastered, int masteredDays)
{
    // Each section scans every unit, so the cost is sections times units; trashed units count in
    // `all` but never in `counted`.
    QList<SectionRow> rows = SectionList();
    for (SectionRow &row : rows) {
        int all = 0, counted = 0;
        for (int i = 1; i <= itemCount(); ++i) {
            if (wordbase::ItemGroup[i] != row.group)
                continue;
            ++all;
            const repetitions::TRepetitionRec *r = recordOf(i);
            // With masteredDays 30, an interval of 45 counts in both views, while an interval of
            // 20 counts only in the started view.
            if (r && r->InTrash() == 0 && r->Interval > (mastered ? masteredDays : 0))
                ++counted;
        }
        row.percent = percentOf(counted, all);
        row.text = mastered ? QStringLiteral("Umiesz %1 z %2 jednostek.").arg(counted).arg(all)
                            : QStringLiteral("%1 z %2 w grupie: %3").arg(counted).arg(all).arg(row.name);
    }
    return rows;
}

KnownStats CountKnown(bool mastered, int masteredDays)
{
    KnownStats s;
    for (int i = 1; i <= itemCount(); ++i) {
        // A damaged unit file can hold any number here; the tables have fixed sizes.
        const int level = std::clamp(wordbase::ItemLevel[i], 1, 4);
        const int pos = std::clamp(wordbase::ItemPartOfSpeech[i], 1, 6);
        const int type = std::clamp(wordbase::ItemType[i], 1, 3);
        ++s.UnitTotal;
        ++s.byLevel[level].all;
        ++s.byPartOfSpeech[pos].all;
        ++s.byType[type].all;
        const repetitions::TRepetitionRec *r = recordOf(i);
        // Unlike SectionStats, this tests Code > 0 rather than the interval alone and does not
        // look at the trash; without `mastered`, every record in use counts as known.
        if (r && r->Code > 0 && (!mastered || r->Interval > masteredDays)) {
            ++s.KnownTotal;
            ++s.byLevel[level].known;
            ++s.byPartOfSpeech[pos].known;
            ++s.byType[type].known;
        }
    }
    return s;
}

QList<StatLine> StatisticsLines(const KnownStats &s)
{
    QList<StatLine> lines;
    // The total line gets -1 so the panel draws no bar for it.
    lines.append({QStringLiteral("Wszystkich %1 z %2").arg(s.KnownTotal).arg(s.UnitTotal), -1});
    const auto add = [&lines](const QString &label, const CountPair &p) {
        // Categories with no units are left out, so the number of lines varies; 3 known of 4 in
        // level 2 gives "Poziom 2: 3 z 4" with a bar at 75.
        if (p.all > 0)
            lines.append({label + QStringLiteral("%1 z %2").arg(p.known).arg(p.all), percentOf(p.known, p.all)});
    };
    for (int level = 1; level <= 4; ++level)
        add(QStringLiteral("Poziom %1: ").arg(level), s.byLevel[level]);
    // Parts of speech are listed in the order 1, 2, 6, 3, and parts 4 and 5 are counted but never
    // shown.
    add(QStringLiteral("Rzeczowniki: "), s.byPartOfSpeech[1]);
    add(QStringLiteral("Przymiotniki: "), s.byPartOfSpeech[2]);
    add(QStringLiteral("Przysłówki: "), s.byPartOfSpeech[6]);
    add(QStringLiteral("Czasowniki: "), s.byPartOfSpeech[3]);
    add(QStringLiteral("Słówka: "), s.byType[1]);
    add(QStringLiteral("Tryb QA: "), s.byType[3]);
    add(QStringLiteral("Zdania: "), s.byType[2]);
    return lines;
}

QList<PackageRow> PackagesOf(int groupCode)
{
    using namespace results;
    QList<PackageRow> rows;
    const int records = std::clamp(CwInfoCount, 0, max_cw_info);
    int sum = 0, results = 0, timesDone = 0;
    // Consecutive records with the same Name make up one exercise's run, and a row is emitted only
    // at the run's last record. For example, records 4, 5 and 6 named alike, with 4 never done, 5
    // scoring 80 done once and 6 scoring 90 done twice, give the row {6, 85, 3}.
    for (int r = 1; r <= records; ++r) {
        const TCwInfo &rec = cw_info[r];
        if (rec.Name.isEmpty() || !exchoice::GroupFieldMatches(rec.ShortText, groupCode))
            continue;
        // The list entry of an exercise carries a score of 0 that no one earned.
        if (rec.TimesDone > 0) {
            sum += rec.Score;
            ++results;
            timesDone += rec.TimesDone;
        }
        // At the last record there is no look-ahead, so the table is never read past `records`.
        if (r < records && cw_info[r + 1].Name == rec.Name)
            continue;
        rows.append({r, results > 0 ? platform::roundHalfEven(double(sum) / results) : 0, timesDone});
        // The sums start again from zero so the next run's average does not take in this run's
        // scores.
        sum = results = timesDone = 0;
    }
    return rows;
}

SectionMaterial CountSectionMaterial(int groupCode)
{
    SectionMaterial m;
    std::array<QList<int>, 5> levels;
    for (int i = 1; i <= itemCount(); ++i) {
        if (wordbase::ItemGroup[i] != groupCode)
            continue;
        ++m.all;
        const repetitions::TRepetitionRec *r = recordOf(i);
        // Units that are already started count only as learning or as in the trash, never as
        // candidates for new learning.
        if (r && r->Code > 0 && r->RepetitionNo > 0) {
            if (r->InTrash() != 0)
                ++m.inTrash;
            else
                ++m.learning;
            continue;
        }
        int level = wordbase::ItemLevel[i];
        // A unit whose level is out of range is treated as level 1, not dropped.
        if (level < 1 || level > 4)
            level = 1;
        if (levels[level].size() < MaxLevelList)
            levels[level].append(i);
    }
    for (int level = 1; level <= 4; ++level) {
        // This is the size of the capped list, so it is never above MaxLevelList even when the
        // section holds more units.
        m.levelCounts[level] = int(levels[level].size());
        // Levels are joined in the order 1 to 4, so the lowest level comes first in `candidates`;
        // DrawRange depends on this order.
        for (int item : levels[level])
            if (m.candidates.size() < MaxCandidates)
                m.candidates.append(item);
    }
    return m;
}

QString SectionMaterialText(const SectionMaterial &m)
{
    QString text = QStringLiteral("Elementów w grupie: %1\n\rUczysz się: %2").arg(m.all).arg(m.learning);
    if (m.inTrash > 0)
        text += QStringLiteral("\n\rW koszu: %1").arg(m.inTrash);
    return text;
}

PanelPool FilterPool(const SectionMaterial &m, int learningMode)
{
    PanelPool p;
    if (learningMode == 0) {
        p.pool = m.candidates;
    } else if (learningMode == 2) {
        for (int item : m.candidates)
            if (wordbase::ItemType[item] != wordbase::TypeSentence)
                p.pool.append(item);
        p.includeSentences = true;
    }
    return p;
}

QString ChosenText(int requested, int poolSize)
{
    // Asking for 20 with a pool of 12 gives "Wybrano 12 elementów do nauki."
    return QStringLiteral("Wybrano %1 elementów do nauki.").arg(std::min(requested, poolSize));
}

int DrawRange(const SectionMaterial &m, int poolSize, int requested, int learningMode)
{
    int range = poolSize;
    if (learningMode == 0) {
        const int l1 = m.levelCounts[1], l2 = m.levelCounts[2], l3 = m.levelCounts[3];
        // Each test compares against one level's count alone, not the running sum. With l1 = 35,
        // l2 = 100 and requested 30: 40 < 35 fails, 40 < 100 holds, so the range is 135, which
        // covers levels 1 and 2 at the front of the candidates.
        if (requested + 10 < l1)
            range = l1;
        else if (requested + 10 < l2)
            range = l1 + l2;
        else if (requested + 10 < l3)
            range = l1 + l2 + l3;
    }
    // In mode 2 the pool can be shorter than the level sums, and the clamp keeps the range inside
    // it.
    return std::clamp(range, 0, poolSize);
}

} // namespace sections
