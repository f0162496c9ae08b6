#pragma once
// The tree of the exercise list: one node per thematic group, under it one node per exercise
// of the results table (the records of one exercise at several kinds or levels follow each
// other and make one node), each with its last date and score. Built without any window.
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace exchoice {

struct TDrzewoNode
{
    enum Kind { Group = 1, Exercise = 2 };

    int RecordIndex = 0;   // the cw_info record of an exercise (the last of its run)
    QString Text;          // group name, or the title before its first "="
    int TypeCode = 0;      // the record's kind byte
    int Level = 0;         // the record's level byte
    QString Title;
    int LevelDigit = 0;    // the name's fifth character
    bool Done = false;
    int Score = 0;
    QString Date;          // "dd-mm-yyyy", empty when never done or undated
    QString Name;
    TDrzewoNode *Parent = nullptr;
    bool Expanded = true;
    int NodeKind = 0;
    std::vector<std::unique_ptr<TDrzewoNode>> Children;

    int ChildCount() const { return int(Children.size()); }
};

class TDrzewo
{
public:
    TDrzewo();
    // A new node with empty texts and zero numbers, expanded, added as the next child of
    // `parent` (of the root when null).
    TDrzewoNode *AddNode(TDrzewoNode *parent);
    TDrzewoNode &Root() { return m_root; }
    const TDrzewoNode &Root() const { return m_root; }
    void Clear();

private:
    TDrzewoNode m_root;
};

// Rebuilds `tree` from the groups of the word base and the results table. With
// `ownExercisesOnly` only the learner's own exercises (names beginning with "2") are taken.
void BuildExerciseTree(TDrzewo &tree, bool ownExercisesOnly);

// Done, date and score of an exercise node from the results table as it is now.
void FillNodeResult(TDrzewoNode &node);

// The rows on screen in order: every group that has exercises, followed by its exercises
// (while it is expanded). Groups without exercises get no row.
QList<TDrzewoNode *> DisplayRows(TDrzewo &tree);

// The type codes that start the exercises of the bonus subsystem.
bool IsBonusType(int typeCode);

} // namespace exchoice
