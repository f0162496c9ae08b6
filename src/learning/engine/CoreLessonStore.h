#pragma once
// The lesson engine bound to the program's own data: the word base tables, the repetition
// records, the learner's settings, the base parameters, the lesson list, the pop-up data and
// the results table.
#include "ExerciseSession.h"
#include "LessonOptions.h"
#include "LessonStore.h"
#include "PopupRotation.h"

#include <QList>
#include <array>

namespace lesson {

class CoreLessonStore : public LessonStore
{
public:
    int itemCount() const override;
    ItemView item(int index) const override;
    QString itemText(int index) const override;
    QString itemMeaning(int index) const override;
    int itemPartOfSpeech(int index) const override;
    int itemGroup(int index) const override;
    int itemType(int index) const override;
    int itemLevel(int index) const override;
    qint64 unitsStamp() const override;
    void setItemType(int index, int type) override;
    void setItemComment(int index, const QString &comment) override;
    void markItemChanged(int index) override;
    int repetitionMax() const override;
    RepetitionState record(int index) const override;
    void setRecord(int index, const RepetitionState &state) override;
    bool repetitionFlag(int index, int kind) const override;
};

// The settings and base parameters of the current learner and base, and the mode of the
// lesson list (NewMaterialMode).
LessonOptions CurrentLessonOptions();

// The units of the current lesson list (LessonItems[1..SessionCount]).
QList<int> CurrentLessonItems();

// The pop-up data of the base with the learner's pop-up state, and back after an exercise.
exercise::PopupRotation CurrentPopupRotation();
void StorePopupRotation(const exercise::PopupRotation &rotation);

// Results go to the results table under the running exercise's key.
void BindResultsTable(exercise::SessionCallbacks &callbacks);

// Today as the whole TDateTime day that the repetition records hold.
double TodayAsDay();

// The correction notes of an item (editors' correction mode). They are stored with every
// "=" written as "#" and on one line (text::OneLineText), so that a note never adds a field
// or a line to the corrections file.
struct CorrectionNotes
{
    QString text;
    std::array<bool, 5> marks{};  // 1..4
    QString hint;
};
CorrectionNotes LoadCorrectionNotes(int item);
void StoreCorrectionNotes(int item, const CorrectionNotes &notes);

// Answers since the last pop-up pause; program-wide, cleared when the program starts.
extern int AnswersSincePopup;

} // namespace lesson
