#pragma once
// The item editor's work on the word base, without a window: which field goes where for each
// unit kind, the gap marks of a sentence, the checks before storing, storing a new or edited
// unit, new thematic groups, and the units added in one opening saved as an own exercise.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace itemeditor {

inline constexpr int MaxEditorItems = 300;

// Field lengths of the editor's edit boxes.
inline constexpr int AngMaxLength = 230;
inline constexpr int PolMaxLength = 230;
inline constexpr int PluralMaxLength = 200;
inline constexpr int SynonymsMaxLength = 230;
inline constexpr int CommentMaxLength = 100;
inline constexpr int HintRMaxLength = 100;
inline constexpr int Meaning2MaxLength = 200;
inline constexpr int HintWMaxLength = 100;
// The longest meaning a unit of a course holds (a real dictionary's longest); every screen
// shows it whole, and the editor's field opens it whole. Units made from a learner's file take
// meanings up to it, while a meaning typed into the editor keeps to the field's length.
inline constexpr int LongestMeaning = 450;

// What the form holds. Kind: 1 word, 2 sentence, 3 question-answer. Level 1..4, part of
// speech 1..6 (the boxes' index + 1).
struct EditorFields
{
    int kind = 1;
    QString ang;        // E_Ang
    QString pol;        // E_Pol
    QString plural;     // E_L_Mnoga
    QString synonyms;   // E_Synonimy
    QString comment;    // E_Komentarz
    QString hintR;      // E_Podpowiedz_R
    QString meaning2;   // E_Tlumaczenie_2
    QString hintW;      // E_Podpowiedz_W
    QString sound;      // L_Wav_Ang: the recording's file name in the base's "wav" folder
    int groupCode = 0;
    int level = 2;
    int partOfSpeech = 4;
};

// Labels and what is shown for a kind; languageCode is the base's ForeignLanguage.
struct KindCaptions
{
    QString ang;
    QString pol;
    bool pluralShown = false;
    bool synonymsShown = false;
    QString synonyms;
    bool hintRShown = false;
    QString hintR;
    bool hintWShown = false;
    // Which of the fields that change their use with the kind hold the course language's text
    // (and so take its letters by Ctrl+letter): a word's synonyms, a sentence's other answers.
    // The foreign text and the plural always do; the meaning, the comment and the hints never.
    bool synonymsForeign = false;
    bool hintRForeign = false;
};
KindCaptions CaptionsForKind(int kind, int languageCode);

// The form filled from unit `index` (edit mode).
EditorFields FieldsOfItem(int index);
// Writes the form into unit `index` by the kind's mapping and sets its ItemType. Fields the
// kind does not use are left as the unit has them.
void WriteFieldsToItem(int index, const EditorFields &f);

// Messages of the gap check of a sentence; empty when the marks are well formed (not nested,
// closed, at most three).
QStringList CheckGapMarks(const QString &text);
// Messages of the checks before storing; empty when the unit may be stored.
QStringList ValidateItem(const EditorFields &f);
// The editor's words for a unit it cannot store, which the QA import names its lines by too.
QString NoForeignTextMessage(int kind);  // "Brak słówka!", "Brak zdania!", "Brak pytania!"
QString NoMeaningMessage();              // "Brak znaczenia!"
QString BaseFullMessage();               // the base holds its 27,000 units
QString NoFreeCodeMessage();             // every code of the learner's range is taken
// Messages for the texts longer than their field takes. A field takes its limit, or as much as
// `stored` (what the unit held when the form was filled) has in it, so that a field never
// cuts what it did not let the learner see; the meaning's limit is `meaningLimit`.
QStringList CheckFieldLengths(const EditorFields &f, const EditorFields &stored, int meaningLimit = PolMaxLength);
// The edit box's maximum length for a text it is filled with.
int FieldMaxLength(int limit, const QString &stored);

// The editor's state for one opening.
struct EditorSession
{
    int editorCount = 0;
    std::array<int, MaxEditorItems + 1> editorItems{};  // 1-based unit indices
    bool editMode = false;
    int editedIndex = 0;  // edit mode: the unit
    int newCode = 0;      // new-unit mode: the code the next unit gets; 0 when none is free
    // What the meaning of a unit may hold: the field's length for what is typed, up to
    // LongestMeaning for units made from a file.
    int meaningLimit = PolMaxLength;
};

// Prepares a new unit: the code two above the highest user code, or the next free one when
// that is taken or past the top of the user range (never one taken). False when the range is
// full.
bool PrepareNewUnit(EditorSession &s);

enum class StoreResult { Stored, Invalid, BaseFull, NoFreeCode };
struct StoreOutcome
{
    StoreResult result = StoreResult::Invalid;
    QStringList messages;  // what the learner is told
    int index = 0;         // the unit written
};
// The one way a unit gets into the tables: checks the form (gap marks, separators, the texts
// it must have, the field lengths) and writes it: a new unit is appended with the session's
// code and nothing of an earlier entry; an edited unit is rewritten in place (a course unit is
// marked changed).
StoreOutcome StoreEditedItem(EditorSession &s, const EditorFields &f);

// The base folder's recordings, with a trailing '/'; made when missing.
QString RecordingsFolder();
// Where a new recording of the unit with `code` is saved.
QString RecordingPathForCode(int code);

// Why a group name cannot be written to gt_s.txt ("=" splits its lines, and it is an ANSI
// file); empty when it can.
QString GroupNameRefusal(const QString &name);

enum class GroupResult { Added, Empty, Exists, NoCode, Full, Refused, SaveFailed };
// Adds a thematic group named `name` (code one above the highest of 60..98, 60 when none;
// 99 belongs to "Własne..." and is never given) and writes gt_s.txt. `code` receives the code.
// Refused: GroupNameRefusal has the reason. SaveFailed: the file could not be written (the
// learner has been told) and the group is not added.
GroupResult AddThematicGroup(const QString &name, int &code);

// Saves the units of the session as the own exercise `name`. Returns the message for the
// learner (success or why not); `ok` tells which. `replace` answers the question whether an
// exercise of that name is to be replaced (asked only when one exists).
QString SaveItemsAsExercise(const EditorSession &s, const QString &name, int groupCode, int level, bool &ok,
                            const std::function<bool(const QString &question)> &replace);

// WAV import: copies `source` into the base's recordings folder under its own name, as one
// line of a unit file holds it (text::OneLineText).
enum class ImportResult { Copied, SameFile, NoSpace, NoFolder, Refused, BadName, Failed };
struct ImportOutcome
{
    ImportResult result = ImportResult::Failed;
    QString fileName;  // the name to put into L_Wav_Ang (Copied, SameFile)
    QString message;   // what the learner is told, when anything
};
// `overwrite` is asked when a different file of that name exists. `freeBytes` gives the free
// space of the file system holding a folder (the tests fake it).
ImportOutcome ImportWavFile(const QString &source, const std::function<bool(const QString &question)> &overwrite,
                            const std::function<qint64(const QString &folder)> &freeBytes);
qint64 FreeBytesOf(const QString &folder);

} // namespace itemeditor
