#pragma once
// Places the words and gap fields of a gap sentence (kind 12) in its frame, word by word with
// word wrap, each gap as a field of fixed width at its place in the sentence.
#include "ChoiceBuilders.h"

#include <QList>
#include <QRect>
#include <QString>
#include <functional>

namespace exercise {

constexpr int GapFieldWidth = 95;

struct PlacedGapPiece
{
    QRect rect;
    QString text;  // the word; empty for a field
    int gap = 0;   // 1..3 for a field
};

// `wordWidth` measures a word (with its following blank); lines wrap at frameWidth - 8.
// The meaning, when given, starts on a line of its own under the sentence.
QList<PlacedGapPiece> LayoutGapSentence(const GapSentence &sentence, const QString &meaning, int frameWidth,
                                        int lineHeight, const std::function<int(const QString &)> &wordWidth,
                                        const std::function<int(const QString &)> &meaningWidth = {});

} // namespace exercise
