#pragma once
// The progress screen's two-level list without the screen: the summary of the whole base and a
// row per thematic group, each with its learning and mastered figures, and the rows as the list
// shows them. Counted from the word base and the repetition records of the data core.
#include <QString>

#include <memory>
#include <vector>

namespace progress {

constexpr int RowHeight = 24;
constexpr int VisibleRows = 23;     // rows the list shows at once
constexpr int MaxChildren = 100;    // rows under one header (thematic groups are at most 100)

struct TProgressNode
{
    QString name;
    int masteredPercent = 0;
    int masteredCount = 0;
    int masteredTotal = 0;
    int learningPercent = 0;
    int learningCount = 0;
    int learningTotal = 0;
    TProgressNode *parent = nullptr;
    bool expanded = true;
    bool hot = false;
    int depth = 0;                  // 1 group header, 2 data row
    std::vector<std::unique_ptr<TProgressNode>> children;
};

// The tree under its root "Root"; freeing it frees every node.
class TDrzewo
{
public:
    TDrzewo();
    TProgressNode &Root() { return m_root; }
    const TProgressNode &Root() const { return m_root; }
    // A node appended to `parent`'s children; null when the parent already holds MaxChildren.
    TProgressNode *Add(TProgressNode &parent, const QString &name, int depth);
    void Clear();

private:
    TProgressNode m_root;
};

// Round(count / total x 100), halves to even; 0 for an empty row.
int Percent(int count, int total);
// Sets a row's counts and both percents.
void SetFigures(TProgressNode &node, int learningCount, int learningTotal, int masteredCount, int masteredTotal);

// Fills `tree` afresh: "Podsumowanie" with all units, levels 1 to 4, the parts of speech and the
// unit kinds; then "Działy" with a row per thematic group, in group order.
void BuildProgressTree(TDrzewo &tree);

struct ProgressRow
{
    const TProgressNode *node = nullptr;
    bool header = false;
};

// The rows in the order the list shows them: each header that has children, then its children
// while it is expanded.
std::vector<ProgressRow> BuildRows(const TDrzewo &tree);

// The scroll bar's range for `rows` rows: 1 .. ScrollMax; a list that fits keeps the range at
// one position.
int ScrollMax(int rows);
// The first row shown for a scroll bar position, kept inside the list.
int FirstShownRow(int position, int rows);

// "(count z total)" under a bar, and the filled length of a bar for a percent (50 at 100%).
QString CountText(int count, int total);
int BarWidth(int percent);

} // namespace progress
