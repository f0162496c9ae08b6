#pragma once
// The cards of the flashcard selection: for every unit a foreign side and a Polish side, each
// with its main text, part-of-speech tag and example sentence.
#include <QList>
#include <QString>

namespace flashcards {

inline constexpr int MaxCards = 1000;

struct Card
{
    QString Text;
    QString PosTag;   // "(n)", "(adj)", "(v)", "(adv)" or empty
    QString Sentence; // the example sentence (foreign side) or its translation (Polish side)
};

struct CardSet
{
    QList<Card> foreign;
    QList<Card> polish;
    int count() const { return int(foreign.size()); }
};

QString PosTag(int partOfSpeech);
// PrepareCards: at most 1000 units (more are cut with the message "Wybrano ponad 1000 ...",
// and `items` is cut with them), each with the sentence connected to it.
CardSet PrepareCards(QList<int> &items);

} // namespace flashcards
