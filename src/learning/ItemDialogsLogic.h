#pragma once
// The rules of the exercise window's item dialogs (comment, kinds, edit, statistics) and of
// the pronunciation take, without any widget, so that they are tested without a screen.
#include <QList>
#include <QString>

namespace itemdialogs {

// Comment dialog: "Dodaj" when the dialog opens / after each change of the text.
bool CommentAddVisibleOnShow(const QString &text);
bool CommentAddVisibleOnChange(const QString &text);

// Kinds dialog: one row per kind enabled for the item's type, ticked by its repetition flag.
struct KindRow
{
    int kind = 0;
    QString caption;   // "<k> - <kind name>"
    bool ticked = false;
};
// Rows for `item` (an empty list for a question-answer item, an item outside the base or one
// of no known type). Kinds 7 and 8 only for a German course.
QList<KindRow> KindRowsFor(int item);
// The kind a row stands for: the number in its first two characters; 0 when there is none.
int KindOfRowCaption(const QString &caption);
// "OK": every row's tick becomes the repetition flag of its kind.
void ApplyKindRows(int item, const QList<KindRow> &rows);

// Edit dialog.
inline constexpr int EditShortLimit = 60;  // E_Ang, E_Pol, E_Zdanie
inline constexpr int EditLongLimit = 100;  // the other fields
// The field's maximum length: its limit, or the length of the value it opens with when that
// is longer, so that opening and accepting the dialog never cuts a stored text.
int EditFieldMaxLength(int limit, const QString &value);

struct ItemEdit
{
    QString text;          // E_Ang
    QString meaning;       // E_Pol
    QString synonyms;      // E_Synonimy
    QString comment;       // E_Komentarz
    QString hintR;         // E_podpowiedz_R
    QString hintW;         // E_podpowiedz_W
    QString sentence;      // E_Zdanie (sentences only)
    int typeRow = 0;       // CB_Typ_Cw: 0 word, 1 question-answer (not for sentences)
};
// The fields as the dialog opens them for item e.
ItemEdit ItemEditOf(int e);
bool IsSentence(int e);
// True when any field holds "=", the separator of the base's lines.
bool EditContainsSeparator(const ItemEdit &edit);
QString SeparatorMessage();  // "Niedozwolony znak "="!"
// "Akceptuj": stores each field that differs into item e, as text::OneLineText gives it; false
// when nothing changed. A change sets CommentsChanged and ItemChanged[e]. Nothing is stored
// when EditContainsSeparator.
bool ApplyItemEdit(int e, const ItemEdit &edit);

// Statistics box.
struct StatisticsTexts
{
    QString correct;   // L_Stat1
    QString wrong;     // L_Stat2
    QString percent;   // L_Stat3, "<n> %"; "0 %" while nothing was asked or answered
    QString done;      // L_Stat4, "<done> / <total>"
    bool backVisible = false;  // "WRÓĆ    "
};
StatisticsTexts StatisticsFor(int correct, int wrong, int itemTotal, int itemsDone, int requiredCorrect);

} // namespace itemdialogs
