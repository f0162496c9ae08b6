#pragma once
// What the exercise window shows at each moment of an item: texts, which controls are up and
// the colour of the verdict, worked out from the exercise session alone so that the window
// only copies it onto its controls. Also the key table of the window.
#include "ExerciseSession.h"
#include "LessonStore.h"

#include <QString>
#include <Qt>

namespace exercise {

enum class VerdictColour { Grey, Green, Red };

struct ScreenView
{
    QString caption;
    QString instruction;      // L_polecenie: the instruction, or the verdict after answering
    VerdictColour instructionColour = VerdictColour::Grey;
    bool instructionShown = true;
    QString hintLine;
    QString mainText;         // HTML (escaped); empty hides the label
    QString correctText;      // l_Poprawna
    bool correctShown = false;
    bool listShown = false;
    bool listMarked = false;  // the right and the chosen line are marked
    bool typedFieldShown = false;
    bool gapFieldsShown = false;
    bool okShown = false;
    bool checkShown = false;  // B_Sprawdz
    bool assessShown = false; // B_Umiesz, B_Nie_umiesz
    bool acceptShown = false; // K_Zaakceptuj
    bool fullTranslationShown = false;  // k_tlum_zdanie
    bool feedbackShown = false;
    bool gaugeShown = false;
    bool listenShown = false; // TransparentButton1
};

// The whole screen for the session's current state; `foreignLanguage` as in the base.
ScreenView DescribeScreen(const ExerciseSession &session, const lesson::ItemView &item, int foreignLanguage);

// The text of an item as HTML: escaped, each gap "<...>" in italics (or with its marks
// dropped when `emphasiseGaps` is false).
QString ItemTextHtml(const QString &text, bool emphasiseGaps);

// Main-text size: 14 points unless the text needs more lines than the label holds; then
// 14 x lines available / lines needed + 1.
int FitMainTextSize(int textWidthAt14, int labelWidth, int lineHeightAt14, int labelHeight);

// The window's keys.
enum class WindowKey {
    None, Choose, Know, DontKnow, Close, PlayItem, PlayExample, Confirm, Reveal, Accept, Help,
    ToggleCategory, NewBackground, ShowAnswer, ToggleId, Kinds, FullTranslation, InPolish,
    Comment, Trash, Forget, Known,
};

struct KeyConditions
{
    bool listShown = false;
    bool answerGiven = false;
    QString answers[5];        // the list's answers, 1..4
    bool knowShown = false;    // "Umiem "
    bool dontKnowShown = false;// "Nie umiem "
    bool okShown = false;
    bool checkShown = false;
    bool acceptShown = false;
    bool playExampleShown = false;   // " wysluchaj"
    bool fullTranslationShown = false;
    bool inPolishShown = false;      // "po polsku"
    bool kindsEnabled = false;       // "Rodzaje"
    bool trashEnabled = true;
    bool forgetEnabled = false;
    int foreignLanguage = 1;
};

struct KeyDecision
{
    WindowKey action = WindowKey::None;
    int index = 0;  // answer 1..4 for Choose
};

KeyDecision DecideWindowKey(int key, Qt::KeyboardModifiers modifiers, const KeyConditions &c);

// Ctrl combinations that belong to the window whatever has the focus (so a text field never
// cuts, undoes or selects through them).
bool IsWindowCtrlShortcut(int key, Qt::KeyboardModifiers modifiers);

} // namespace exercise
