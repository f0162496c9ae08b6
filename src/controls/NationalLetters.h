#pragma once
// National letters of the course languages: the Ctrl+letter table and the letter sets of the
// on-screen keyboard. No widgets here; NationalLetterFilter applies the table to text fields.
#include <QChar>
#include <QString>
#include <Qt>
#include <functional>

namespace controls {

// Course language codes as the base parameter file holds them.
enum CourseLanguage {
    LangEnglish = 1, LangGerman = 2, LangFrench = 3, LangSpanish = 4, LangItalian = 5,
    LangRussian = 6, LangOther = 7, LangPolish = 8
};

// The letter that Ctrl (+ Shift) + `key` gives in a course of `language`; a space when the
// combination gives none (no Ctrl, Ctrl together with Alt as AltGr does, a key without a
// letter, a language without letters). `key` is a Qt::Key of a plain letter.
QChar foreignCharFor(int language, int key, Qt::KeyboardModifiers modifiers);

// The letter left by the last key-down for the next key press; a space means none.
extern QChar PendingForeignChar;

// Key-down hook: resets PendingForeignChar at every key and sets it for a Ctrl+letter
// combination of the current course language.
void ForeignCharKeyDown(int key, Qt::KeyboardModifiers modifiers);
// Key-press hook: replaces `key` by the pending letter, if any.
void ForeignCharKeyPress(QChar &key);

// Where the hooks and the text-field filter read the course language from; without a source
// of its own (tests set one) it is the current base's dbparams::ForeignLanguage.
void setForeignLanguageSource(std::function<int()> source);
int currentForeignLanguage();

// Letter sets of the on-screen keyboard.
enum class TZestaw { zInny, zHiszpanski, zWloski, zFrancuski, zNiemiecki };
// The keys of a preset set; an empty text for zInny (which leaves Symbole as it is).
QString symbolsOfSet(TZestaw set);

} // namespace controls
