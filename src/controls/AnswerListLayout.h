#pragma once
// Layout, marks and hit testing of the answer list of the choice exercises, apart from the
// widget so that the rules can be checked with a fake text measure.
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>

namespace controls {

enum class AnswerIcon { None, Normal, Ok, Wrong };
enum class AnswerBackground { None, Grey, Green };

struct AnswerListParams
{
    int margines = 8;
    int marginesImage = 20;
    int interlinia = 20;
    QSize iconSize;          // size of the normal icon (0 x 0 when there is none)
    int selectedItem = -1;   // 1-based; below 1 = nothing chosen
    int correct = -1;        // 1-based; -1 = not revealed
    int hotItem = -1;
    bool highLightCorrect = true;
};

struct AnswerSlot
{
    bool shown = false;      // false for an empty answer: no room, no rectangle
    QRect box;               // background box, also the hit rectangle
    QRect textBox;           // where the text is wrapped (drawn 2 pixels lower)
    AnswerIcon icon = AnswerIcon::None;
    QPoint iconPos;
    AnswerBackground background = AnswerBackground::None;
    bool operator==(const AnswerSlot &) const = default;
};

// Height of `text` word-wrapped into `width` pixels.
using WrappedHeight = std::function<int(const QString &text, int width)>;

// Lays out the answers (1-based in the result: slot i-1 is answer i) in a client rectangle.
QVector<AnswerSlot> layoutAnswers(const QVector<QString> &answers, const QRect &client,
                                  const AnswerListParams &params, const WrappedHeight &measure);

// Width of the box every answer's text is wrapped in.
int answerTextWidth(const QRect &client, const AnswerListParams &params);

// Room left for the texts of `shown` answers in a client `height` pixels high, once the
// spacing around each answer is taken.
int answerTextRoom(int shown, int height, const AnswerListParams &params);

// True when the laid-out answers end within the client rectangle (text drawn 2 pixels low
// included): every answer can be seen and chosen.
bool answersFit(const QVector<AnswerSlot> &laid, const QRect &client);

// The 1-based answer whose box holds `p`, -1 when none. Empty answers are never hit.
int answerAt(const QVector<AnswerSlot> &laid, const QPoint &p);

} // namespace controls
