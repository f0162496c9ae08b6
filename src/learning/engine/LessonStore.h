#pragma once
// What the lesson engine reads and writes outside its own tables: the units of the word
// base, their repetition records and answer flags, and the learner's settings that steer a
// lesson. The engine goes through this one interface so that it runs the same over the data
// core's global tables (the program) and over a small fixture (tests, benchmarks).
#include <QString>
#include <array>

namespace lesson {

// One unit of the word base, as far as the lesson needs it.
struct ItemView
{
    QString text, meaning, plural, synonyms, sentSynonyms, sentHint, comment;
    QString hintR, hintW, sound;
    int code = 0;
    int type = 1;          // 1 word, 2 sentence, 3 question-answer
    int partOfSpeech = 4;  // 1 noun, 2 adjective, 3 verb, 4 other, 5 sentence, 6 adverb
    int group = 0;
    int level = 1;         // 1..4 as the base gives it
};

// The fields of a repetition record that the lesson reads and writes. Reserved bytes of the
// stored record are not here: the store keeps them when it writes a record back.
struct RepetitionState
{
    int code = 0;
    double firstDate = 0.0;  // TDateTime, whole days
    double lastDate = 0.0;
    int repetitionNo = 0;
    int interval = 0;
    int prevInterval = 0;
    double factor = 0.0;
    std::array<quint8, 21> kindState{}; // 1..20; 19 known flag, 20 trash flag
    quint8 wrongAnswers = 0;

    bool known() const { return kindState[19] == 1; }
    bool inTrash() const { return kindState[20] == 1; }
};

class LessonStore
{
public:
    virtual ~LessonStore() = default;

    virtual int itemCount() const = 0;
    virtual ItemView item(int index) const = 0;
    // Single fields for the scans over the whole base (the distractor pools); a store may
    // answer them without building the whole view.
    virtual QString itemText(int index) const { return item(index).text; }
    virtual QString itemMeaning(int index) const { return item(index).meaning; }
    virtual int itemPartOfSpeech(int index) const { return item(index).partOfSpeech; }
    virtual int itemGroup(int index) const { return item(index).group; }
    virtual int itemType(int index) const { return item(index).type; }
    virtual int itemLevel(int index) const { return item(index).level; }
    // Moves whenever the units may have changed other than through this interface (a new
    // login, a loader, units added): what is built over the whole base is built anew.
    virtual qint64 unitsStamp() const = 0;
    virtual void setItemType(int index, int type) = 0;
    virtual void setItemComment(int index, const QString &comment) = 0;
    virtual void markItemChanged(int index) = 0;

    // Records are indexed by item number like the word base.
    virtual int repetitionMax() const = 0;
    virtual RepetitionState record(int index) const = 0;
    virtual void setRecord(int index, const RepetitionState &state) = 0;
    // The learner's answer flag of the item for kind 1..18.
    virtual bool repetitionFlag(int index, int kind) const = 0;
};

} // namespace lesson
