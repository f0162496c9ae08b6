#pragma once
// The markup of the exercise window's feedback panel: "<br>" / "<BR>" line breaks, "<i>",
// "</i>", "<b>", "</b>", and "<charset>" / "<polski>" switching between the course's script
// and Polish. Anything else, a stray "<" included, is text.
#include <QList>
#include <QString>

#include <functional>

namespace exercise {

struct FeedbackRun
{
    QString text;
    bool italic = false;
    bool bold = false;
    bool foreign = false;  // drawn in the course's script
};

// Lines of runs; an empty text gives no line.
QList<QList<FeedbackRun>> ParseFeedbackMarkup(const QString &markup);

// Width in pixels of `text` drawn in the style of `run`.
using FeedbackRunWidth = std::function<int(const FeedbackRun &run, const QString &text)>;

// The lines broken again so that none is wider than `width`: between words where a line
// fills up, inside a word only when the word alone is wider than the whole width. Spaces
// where a line was broken are dropped; the runs keep their styles.
QList<QList<FeedbackRun>> WrapFeedbackLines(const QList<QList<FeedbackRun>> &lines, int width,
                                            const FeedbackRunWidth &measure);

// The runs as plain text, lines joined with '\n' (what the panel reads out in tests).
QString FeedbackPlainText(const QList<QList<FeedbackRun>> &lines);

} // namespace exercise
