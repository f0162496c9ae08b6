#pragma once
// The fixture lesson of the engine tests: a dozen units of a German base (nouns with their
// article, a noun without one, a verb and adjectives, sentences with one and two gaps, one
// without a gap, question-answer items), held in a memory store.
#include "learning/engine/LessonOptions.h"
#include "learning/engine/MemoryLessonStore.h"

#include <QList>

namespace fixture {

enum Unit {
    Haus = 1, Katze, Hund, Gehen, Schoen, Dienst, Schnell,
    HabeHunger, NachHause, GutenMorgen, WieHeisst, WoWohnst,
};

inline lesson::ItemView word(int code, const char *text, const char *meaning, int pos, const char *sound,
                             const char *plural = "", const char *synonyms = "")
{
    lesson::ItemView v;
    v.code = code;
    v.text = QString::fromUtf8(text);
    v.meaning = QString::fromUtf8(meaning);
    v.partOfSpeech = pos;
    v.sound = QString::fromUtf8(sound);
    v.plural = QString::fromUtf8(plural);
    v.synonyms = QString::fromUtf8(synonyms);
    v.type = 1;
    v.group = 1;
    return v;
}

inline lesson::ItemView sentence(int code, const char *text, const char *meaning, const char *hint,
                                 const char *sound, int type = 2, const char *synonyms = "")
{
    lesson::ItemView v;
    v.code = code;
    v.text = QString::fromUtf8(text);
    v.meaning = QString::fromUtf8(meaning);
    v.sentSynonyms = type == 2 ? v.meaning : QString();
    v.plural = v.sentSynonyms;
    v.sentHint = QString::fromUtf8(hint);
    v.synonyms = QString::fromUtf8(synonyms);
    v.sound = QString::fromUtf8(sound);
    v.partOfSpeech = 5;
    v.type = type;
    v.group = 2;
    return v;
}

inline void fill(lesson::MemoryLessonStore &store)
{
    store.addItem(word(101, "das Haus", "dom", 1, "101", "Häuser"));
    store.addItem(word(102, "die Katze", "kot", 1, "102", "Katzen"));
    store.addItem(word(103, "der Hund", "pies", 1, "103", "Hunde"));
    store.addItem(word(104, "gehen", "iść", 3, "104", "", "laufen"));
    store.addItem(word(105, "schön", "piękny", 2, "105", "", "hübsch"));
    store.addItem(word(106, "Dienst", "służba", 1, "", "Dienste"));
    store.addItem(word(107, "schnell", "szybki", 6, "107"));
    store.addItem(sentence(60001, "Ich <habe> Hunger.", "Jestem głodny.", "bin/ist", "108", 2, "hab"));
    store.addItem(sentence(60002, "Er ist <nach> <Hause> gegangen.", "Poszedł do domu.", "zu ... Haus/in ... Haus", "109"));
    store.addItem(sentence(60003, "Guten Morgen!", "Dzień dobry!", "", "110"));
    store.addItem(sentence(60004, "Wie heißt du?", "Ich heiße Anna.", "", "111", 3));
    store.addItem(sentence(60005, "Wo wohnst du?", "In Berlin.", "", "112", 3));
}

inline QList<int> allUnits()
{
    QList<int> items;
    for (int i = Haus; i <= WoWohnst; ++i)
        items.append(i);
    return items;
}

// New material in a German base with plural exercises: words in kinds 1-9 and 16, sentences
// in 10-15 and 18, question-answer items in 17; one right answer per kind.
inline lesson::LessonOptions germanOptions()
{
    lesson::LessonOptions o = lesson::LessonOptions::defaults();
    o.foreignLanguage = 2;
    o.basePluralExercises = true;
    for (int k = 1; k <= 9; ++k)
        o.kindsEnabled[1][k] = true;
    o.kindsEnabled[1][16] = true;
    for (int k = 10; k <= 15; ++k)
        o.kindsEnabled[2][k] = true;
    o.kindsEnabled[2][18] = true;
    return o;
}

// 2026-12-12 as a TDateTime day.
constexpr double Today = 46368.0;

} // namespace fixture
