/*
 * Builds the exercise list's tree and flattens it into rows. TDrzewo owns every node through the
 * Children vectors under a fixed root, so the pointers from AddNode and DisplayRows stay valid
 * until Clear or the tree's destruction. BuildExerciseTree reads the results table once into one
 * record list per group and one history map, then adds a node for each word-base group with its
 * exercise nodes under it. DisplayRows turns the tree into the rows on screen, and FillNodeResult
 * later refreshes a single node's result.
 */
#include "learning/ExerciseTree.h"

#include "core/Results.h"
#include "core/TextRoutines.h"
#include "core/ThematicGroups.h"
#include "learning/ExerciseGroup.h"
#include "learning/ResultField.h"

#include <QHash>

#include <algorithm>

namespace exchoice {

TDrzewo::TDrzewo()
{
    m_root.Text = QStringLiteral("Root");
    m_root.Expanded = true;
}

TDrzewoNode *TDrzewo::AddNode(TDrzewoNode *parent)
{
    TDrzewoNode *owner = parent ? parent : &m_root;
    auto node = std::make_unique<TDrzewoNode>();
    node->Parent = owner;
    owner->Children.push_back(std::move(node));
    return owner->Children.back().get();
}

void TDrzewo::Clear()
{
    // Clear drops every group and exercise node, but the root itself keeps its text and expanded
    // state.
    m_root.Children.clear();
}

bool IsBonusType(int typeCode)
{
    return typeCode == 42 || (typeCode >= 60 && typeCode <= 63) || typeCode == 99 || typeCode == 100;
}

void FillNodeResult(TDrzewoNode &node)
{
    // Unlike the builder, this scans the whole table and reads the history afresh. The count is
    // summed over every record with this name, so an exercise stored at several kinds or levels
    // counts as done when any of them was; negative counts add nothing.
    const QString name = results::LowerAscii(node.Name);
    int timesDone = 0;
    for (int r = 1; r <= results::CwInfoCount; ++r)
        if (results::cw_info[r].Name == name)
            timesDone += std::max(0, results::cw_info[r].TimesDone);
    node.Done = timesDone > 0;
    const QString history = results::ExerciseHistoryText(node.Name);
    node.Date = ResultDateText(history);
    node.Score = ResultScore(history);
}

void BuildExerciseTree(TDrzewo &tree, bool ownExercisesOnly)
{
    using namespace results;
    tree.Clear();
    // Both counts are clamped to their arrays' limits, and records are numbered from 1.
    const int groups = std::clamp(wordbase::GroupCount, 0, wordbase::kGroupCapacity);
    const int records = std::clamp(CwInfoCount, 0, max_cw_info);
    // The table is read once: each entry's group, and the history of each exercise.
    QHash<int, std::vector<int>> recordsOfGroup;
    // Each record goes into at most one group's list, in table order. Records whose field matches
    // no group (code -1) are left out.
    for (int r = 1; r <= records; ++r)
        if (const int code = GroupFieldCode(cw_info[r].ShortText); code >= 0)
            recordsOfGroup[code].push_back(r);
    const QHash<QString, QString> histories = ExerciseHistoryTexts();
    const std::vector<int> none;
    for (int g = 1; g <= groups; ++g) {
        TDrzewoNode *group = tree.AddNode(nullptr);
        group->NodeKind = TDrzewoNode::Group;
        group->Text = wordbase::GroupNames[g];
        const auto found = recordsOfGroup.constFind(wordbase::GroupCodes[g]);
        int timesDone = 0;
        // A group without records loops over an empty vector and gets no exercise nodes, so
        // DisplayRows gives it no row.
        for (const int r : found == recordsOfGroup.cend() ? none : *found) {
            const TCwInfo &rec = cw_info[r];
            if (ownExercisesOnly && !rec.Name.startsWith(QLatin1Char('2')))
                continue;
            if (rec.Name.isEmpty() || text::Trim(rec.Title).isEmpty())
                continue;
            // timesDone is added before the run check, so it accumulates over the consecutive
            // records of one name. For example, records 5, 6 and 7 with the same name and counts
            // 0, 2 and 0: records 5 and 6 add and skip, and record 7 makes the node with Done set
            // and RecordIndex 7.
            timesDone += std::max(0, rec.TimesDone);
            // The check looks at the next record of the table, not the next record of this group's
            // list.
            if (r < records && cw_info[r + 1].Name == rec.Name)
                continue;
            TDrzewoNode *node = tree.AddNode(group);
            node->NodeKind = TDrzewoNode::Exercise;
            node->RecordIndex = r;
            node->Name = rec.Name;
            node->Title = rec.Title;
            // The title up to its first "=", or the whole title when it has none.
            node->Text = rec.Title.section(QLatin1Char('='), 0, 0);
            node->TypeCode = rec.Kind;
            node->Level = rec.Level;
            // Names shorter than five characters get level digit 0.
            node->LevelDigit = rec.Name.size() >= 5 ? text::StrToIntOrZero(rec.Name.mid(4, 1)) : 0;
            node->Done = timesDone > 0;
            const QString history = histories.value(LowerAscii(rec.Name));
            node->Date = ResultDateText(history);
            node->Score = ResultScore(history);
            // The count is reset so the next run starts from zero.
            timesDone = 0;
        }
    }
}

QList<TDrzewoNode *> DisplayRows(TDrzewo &tree)
{
    QList<TDrzewoNode *> rows;
    for (const auto &group : tree.Root().Children) {
        // Groups with no exercises get no row, and a collapsed group shows only its header row.
        if (group->Children.empty())
            continue;
        rows.append(group.get());
        if (!group->Expanded)
            continue;
        for (const auto &child : group->Children)
            rows.append(child.get());
    }
    return rows;
}

} // namespace exchoice
