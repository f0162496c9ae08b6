/*
 * Builds the progress tree and turns it into list rows. The root holds two headers. "Podsumowanie"
 * takes its figures from the sections chooser's CountKnown. "Działy" has a row per thematic group,
 * counted here from the word base items and their repetition records. Each parent owns its nodes
 * through unique_ptr. BuildRows gives raw pointers to them, which stay valid only until Clear or
 * the tree's destruction. The other functions are the list's number helpers: scroll range, first
 * shown row, count text and bar length.
 */
#include "learning/ProgressTree.h"

#include "core/RepetitionRecords.h"
#include "core/ThematicGroups.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/SectionsChooserLogic.h"
#include "platform/Rounding.h"

#include <QHash>

#include <algorithm>

namespace progress {

TDrzewo::TDrzewo()
{
    m_root.name = QStringLiteral("Root");
}

// Depth comes from the caller and is not derived from the parent. Callers must check for null once
// the parent is full.
TProgressNode *TDrzewo::Add(TProgressNode &parent, const QString &name, int depth)
{
    if (int(parent.children.size()) >= MaxChildren)
        return nullptr;
    auto node = std::make_unique<TProgressNode>();
    node->name = name;
    node->parent = &parent;
    node->depth = depth;
    parent.children.push_back(std::move(node));
    return parent.children.back().get();
}

void TDrzewo::Clear()
{
    // Frees every node below the root, so rows built earlier point at freed nodes until the list
    // gets new ones.
    m_root.children.clear();
}

int Percent(int count, int total)
{
    // A zero or negative total gives 0% and avoids a division by zero.
    if (total <= 0)
        return 0;
    // count * 100 / total is exact where count / total * 100 is not, so a true half stays a
    // half and goes to the even neighbour (1 of 40 is 2.5%, shown as 2).
    return platform::roundHalfEven(double(count) * 100.0 / double(total));
}

void SetFigures(TProgressNode &node, int learningCount, int learningTotal, int masteredCount, int masteredTotal)
{
    // With a total of 0 the count is also shown as 0, so an empty row reads "(0 z 0)".
    node.learningCount = learningTotal > 0 ? learningCount : 0;
    node.learningTotal = learningTotal;
    node.learningPercent = Percent(learningCount, learningTotal);
    node.masteredCount = masteredTotal > 0 ? masteredCount : 0;
    node.masteredTotal = masteredTotal;
    node.masteredPercent = Percent(masteredCount, masteredTotal);
}

namespace {

struct GroupFigures
{
    int total = 0;
    int learning = 0;
    int mastered = 0;
};

// Per group 1..GroupCount: its units, those being learned (an interval, not in the trash) and
// those mastered (an interval longer than the mastered threshold).
std::vector<GroupFigures> countGroups(int groups)
{
    // Index 0 is unused because groups are numbered from 1.
    std::vector<GroupFigures> figures(std::size_t(groups) + 1);
    // A code may name more than one group; every group of the code counts the unit.
    QHash<int, std::vector<int>> groupsOfCode;
    for (int k = 1; k <= groups; ++k)
        groupsOfCode[wordbase::GroupCodes[std::size_t(k)]].push_back(k);
    const int count = std::clamp(wordbase::ItemCount, 0, wordbase::MaxItems);
    const int threshold = settings::OptMasteredIntervalDays;
    // Items are numbered from 1 to count.
    for (int i = 1; i <= count; ++i) {
        const auto found = groupsOfCode.constFind(wordbase::ItemGroup[i]);
        // A unit whose code names no group is left out of every group.
        if (found == groupsOfCode.constEnd())
            continue;
        const repetitions::TRepetitionRec &r = repetitions::Repetitions[std::size_t(i)];
        // Mastered ignores the trash, and the two tests are independent. With a threshold of 30, a
        // unit with interval 45 that is not in the trash counts as both learning and mastered.
        const bool mastered = r.Interval > threshold;
        const bool learning = r.Interval > 0 && r.InTrash() == 0;
        for (int k : *found) {
            GroupFigures &f = figures[std::size_t(k)];
            ++f.total;
            f.mastered += mastered ? 1 : 0;
            f.learning += learning ? 1 : 0;
        }
    }
    return figures;
}

} // namespace

void BuildProgressTree(TDrzewo &tree)
{
    tree.Clear();
    // The summary is the sections chooser's statistics, counted by its one routine, so that
    // both screens show the same figures.
    const int threshold = settings::OptMasteredIntervalDays;
    // Mastered and learning are counted separately, with the same threshold.
    const sections::KnownStats mastered = sections::CountKnown(true, threshold);
    const sections::KnownStats learning = sections::CountKnown(false, threshold);

    // The summary header is the root's first child, so it is listed first.
    TProgressNode *summary = tree.Add(tree.Root(), QStringLiteral("Podsumowanie"), 1);
    const auto addRow = [&](const QString &name, const sections::CountPair &l, const sections::CountPair &m) {
        if (TProgressNode *row = tree.Add(*summary, name, 2))
            SetFigures(*row, l.known, l.all, m.known, m.all);
    };
    addRow(QStringLiteral("Wszystkie"), sections::CountPair{learning.UnitTotal, learning.KnownTotal},
           sections::CountPair{mastered.UnitTotal, mastered.KnownTotal});
    for (int level = 1; level <= 4; ++level)
        addRow(QStringLiteral("Poziom %1").arg(level), learning.byLevel[std::size_t(level)],
               mastered.byLevel[std::size_t(level)]);
    // The order of the array is the order of the rows, not the order of the codes.
    const std::pair<const char *, int> parts[] = {
        {"Rzeczowniki", 1}, {"Przymiotniki", 2}, {"Przysłówki", 6}, {"Czasowniki", 3}};
    for (const auto &[name, part] : parts)
        addRow(QString::fromUtf8(name), learning.byPartOfSpeech[std::size_t(part)],
               mastered.byPartOfSpeech[std::size_t(part)]);
    const std::pair<const char *, int> kinds[] = {{"Słówka", 1}, {"Tryb QA", 3}, {"Zdania", 2}};
    for (const auto &[name, kind] : kinds)
        addRow(QString::fromUtf8(name), learning.byType[std::size_t(kind)], mastered.byType[std::size_t(kind)]);

    TProgressNode *sections = tree.Add(tree.Root(), QStringLiteral("Działy"), 1);
    // GroupCount is clamped to the capacity of the group arrays before they are indexed.
    const int groups = std::clamp(wordbase::GroupCount, 0, wordbase::kGroupCapacity);
    const std::vector<GroupFigures> figures = countGroups(groups);
    for (int k = 1; k <= groups; ++k) {
        TProgressNode *row = tree.Add(*sections, wordbase::GroupNames[std::size_t(k)], 2);
        // After MaxChildren rows, the remaining groups are not listed.
        if (!row)
            break;
        const GroupFigures &f = figures[std::size_t(k)];
        // A group's total is the denominator of both of its bars.
        SetFigures(*row, f.learning, f.total, f.mastered, f.total);
    }
}

std::vector<ProgressRow> BuildRows(const TDrzewo &tree)
{
    std::vector<ProgressRow> rows;
    for (const auto &header : tree.Root().children) {
        // A header with no children is not listed at all; a collapsed one is listed alone.
        if (header->children.empty())
            continue;
        // With both headers expanded and 20 groups, this gives 1 + 12 summary rows, then 1 + 20
        // group rows: 34 rows.
        rows.push_back(ProgressRow{header.get(), true});
        if (!header->expanded)
            continue;
        for (const auto &child : header->children)
            rows.push_back(ProgressRow{child.get(), false});
    }
    return rows;
}

int ScrollMax(int rows)
{
    // The largest position leaves the last VisibleRows rows in view. For 34 rows that is 12, and
    // position 12 shows rows 11 to 33.
    return std::max(1, rows - (VisibleRows - 1));
}

int FirstShownRow(int position, int rows)
{
    // Position 1 shows row 0. A position past the end stops at rows minus VisibleRows, and at 0
    // when all rows fit.
    return std::clamp(position - 1, 0, std::max(0, rows - VisibleRows));
}

QString CountText(int count, int total)
{
    return QStringLiteral("(%1 z %2)").arg(count).arg(total);
}

int BarWidth(int percent)
{
    // One pixel for each two percent, rounded down: 100 gives 50 and 37 gives 18. Values outside 0
    // to 100 are clamped first.
    return std::clamp(percent, 0, 100) / 2;
}

} // namespace progress
