#pragma once
// The markup of the exercise window's feedback panel: "<br>" / "<BR>" line breaks, "<i>",
// "</i>", "<b>", "</b>", and "<charset>" / "<polski>" switching between the course's script
// and Polish. Anything else, a stray "<" included, is text.
#include <QList>
#include <QString>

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

// The runs as plain text, lines joined with '\n' (what the panel reads out in tests).
QString FeedbackPlainText(const QList<QList<FeedbackRun>> &lines);

} // namespace exercise
