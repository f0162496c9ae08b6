/*
 * Works out, for the answers of a choice list, each shown answer's text box, background box,
 * background colour and mark icon, stacked from top to bottom. answerAt hit-tests those boxes and
 * answersFit checks them against the client. answerTextWidth and answerTextRoom give the width and
 * height a caller can measure the texts against.
 */
#include "controls/AnswerListLayout.h"

namespace controls {

int answerTextWidth(const QRect &client, const AnswerListParams &params)
{
    const int right = client.left() + client.width() - params.margines;
    const int left = client.left() + params.iconSize.width() + params.marginesImage + params.margines;
    // Example: client left 0, width 400, margines 8, icon 16 wide, marginesImage 20 gives right
    // 392, left 44 and width 348. layoutAnswers passes the same width to the measure.
    return right - left;
}

// An answer takes Interlinia + 2 above its text and its box ends Interlinia - 3 below it.
int answerTextRoom(int shown, int height, const AnswerListParams &params)
{
    // Example: interlinia 20, three answers and height 300 leave 300 - 3 * 39 = 183 pixels for the
    // texts.
    return height - shown * (2 * params.interlinia - 1);
}

bool answersFit(const QVector<AnswerSlot> &laid, const QRect &client)
{
    for (const AnswerSlot &s : laid) {
        if (s.shown && (s.box.bottom() > client.bottom() || s.textBox.bottom() + 2 > client.bottom()))
            return false;
    }
    return true;
}

QVector<AnswerSlot> layoutAnswers(const QVector<QString> &answers, const QRect &client,
                                  const AnswerListParams &params, const WrappedHeight &measure)
{
    QVector<AnswerSlot> laid(answers.size());
    int y = 0;
    const int right = client.left() + client.width() - params.margines;
    for (int idx = 0; idx < answers.size(); ++idx) {
        const int i = idx + 1;
        if (answers[idx].isEmpty())
            continue;
        AnswerSlot &s = laid[idx];
        s.shown = true;
        // An empty answer keeps its default slot and adds no height. Example: interlinia 20 and a
        // first text 30 pixels high give top 22, bottom 52 and a box of rows 5..68. y becomes 69,
        // so the next box starts at 74, leaving a 5-pixel gap that answerAt never hits.
        const int top = y + params.interlinia + 2;
        const int left = client.left() + params.iconSize.width() + params.marginesImage
                         + params.margines;
        int bottom = top + (measure ? measure(answers[idx], right - left) : 0);
        // Without a measure the text height is 0, so the icon's height sets the room.
        if (params.iconSize.height() > bottom - top)
            bottom = top + params.iconSize.height();
        s.textBox = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        const int boxTop = top + 3 - params.interlinia;
        const int boxBottom = bottom + params.interlinia - 3;
        s.box = QRect(QPoint(params.margines, boxTop), QPoint(right - 1, boxBottom - 1));

        // Hover or selection takes the grey background even on the revealed correct answer.
        if (i == params.hotItem || i == params.selectedItem)
            s.background = AnswerBackground::Grey;
        else if (i == params.correct && params.highLightCorrect)
            s.background = AnswerBackground::Green;

        if (i == params.correct) {
            s.icon = AnswerIcon::Ok;
            s.iconPos = QPoint(params.marginesImage, top - 3);
        } else if (i == params.selectedItem && params.correct > -1) {
            s.icon = AnswerIcon::Wrong;
            s.iconPos = QPoint(params.marginesImage, top - 1);
        } else if (params.selectedItem < 1) {
            s.icon = AnswerIcon::Normal;
            s.iconPos = QPoint(params.marginesImage, top - 3);
        }
        y = boxBottom;
    }
    return laid;
}

int answerAt(const QVector<AnswerSlot> &laid, const QPoint &p)
{
    for (int idx = 0; idx < laid.size(); ++idx) {
        if (laid[idx].shown && laid[idx].box.contains(p))
            return idx + 1;
    }
    return -1;
}

} // namespace controls
