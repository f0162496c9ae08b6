#pragma once
// The small pictures of the two exercise choosers: row and header backgrounds, the type icon
// of an exercise, its level, whether it was done and the score bar. Drawn, so they need no
// picture files and stay sharp.
#include <QChar>
#include <QRect>

class QPainter;

namespace exchoice {

// An exercise row (`hover`: under the mouse) or a group header row, `rect` wide.
void DrawRowBackground(QPainter &p, const QRect &rect, bool hover, bool groupHeader);
// `size` square (20 in the exercise list): table, presentation, arranging/matching,
// definitions, or a plain exercise.
void DrawTypeIcon(QPainter &p, int x, int y, int typeCode, int size = 20);
// `size` square: the category of an exercise by the first character of its name ("0" words,
// "1" sentences, "2" the learner's own).
void DrawCategoryIcon(QPainter &p, int x, int y, QChar category, int size);
// 40 x 16: one to four steps; nothing for other digits.
void DrawLevelIcon(QPainter &p, int x, int y, int levelDigit);
// 14 x 14: a tick when done, an empty ring otherwise.
void DrawDoneIcon(QPainter &p, int x, int y, bool done);
// The frame of the score bar (54 x 10 at x, y) and the bar of score / 2 pixels inside it.
void DrawScoreBar(QPainter &p, int x, int y, int score);
// A progress bar filling `percent` of `rect`.
void DrawPercentBar(QPainter &p, const QRect &rect, int percent);

} // namespace exchoice
