#pragma once
// The 19 exercise kinds: what each shows for a unit, how it is answered, which text it
// expects and when the unit's recording is heard.
#include "LessonStore.h"

#include <QString>

namespace exercise {

enum class AnswerMode {
    Choice,          // four texts, one right (kinds 1, 2, 4)
    Article,         // der / die / das (kind 7)
    SentenceChoice,  // options of a sentence gap (kind 10)
    Typed,           // typed answer (kinds 5, 6, 8)
    Gaps,            // up to three gap fields (kind 12)
    SelfAssessed,    // reveal, then "Umiem" / "Nie umiem" (kinds 3, 9, 11, 13-19)
};

enum class SoundPolicy {
    AtOnce,       // played when the unit is shown
    AfterAnswer,  // no question sound: heard after answering or revealing
    OnRequest,    // only through "Słuchaj"
};

struct KindDisplay
{
    QString caption;
    QString instruction;
    QString hintLine;     // "Podpowiedź: ..." under the instruction, or empty
    QString mainText;     // empty hides the label
    AnswerMode mode = AnswerMode::SelfAssessed;
    QString expected;     // ExpectedAnswer
    SoundPolicy sound = SoundPolicy::AtOnce;
};

// The display of `item` in kind 1..19 (kind 14's name and others do not depend on the base;
// kind 10's shown sentence and expected answer are those of BuildSentenceChoice).
KindDisplay DescribeKind(int kind, const lesson::ItemView &item);

// " rzeczownik " ... trimmed, by part of speech; empty for 4, 5 and unknown values.
QString PartOfSpeechWord(int partOfSpeech);

// True when the item is a sentence with a gap mark ("<").
bool HasGap(const lesson::ItemView &item);

} // namespace exercise
