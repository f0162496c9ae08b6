/*
 * Sets up a temporary program folder with the word base "kurs" and a learner folder "1/", so that
 * bonus exercise tests can write their own bonus files into it. BonusInstall points the global
 * paths and the foreign-language setting at that folder while it lives, and its destructor clears
 * them again. It also swaps the message sink for a recorder. The bonustest functions return sample
 * file contents for the table, definition, arranging and presentation exercises. StartBonusEntry
 * launches an entry the way a chooser does.
 */
#pragma once
// A throw-away program folder with one word base "kurs" and a learner, and writers of bonus
// files, for the tests of the bonus exercises.
#include "TempInstall.h"
#include "RecordingMessages.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/UserMessages.h"
#include "core/Utf16File.h"
#include "core/AnsiTextFile.h"
#include "learning/ExerciseLauncher.h"

#include <QStringList>

class BonusInstall
{
public:
    // Empty 1/.keep is written only so that the learner folder exists on disk. The previous
    // message sink is kept so that the destructor can put it back.
    explicit BonusInstall(int language = 1)
    {
        paths::ExeDir = install.path();
        paths::SetBaseAndUser(QStringLiteral("kurs"), install.path() + QStringLiteral("1/"));
        install.writeFile(QStringLiteral("1/.keep"), QByteArray());
        dbparams::ForeignLanguage = language;
        results::ClearCwInfo();
        previous = core::setMessages(&messages);
    }
    // Undoes the constructor's global changes: the previous sink comes back, the base and learner
    // paths are emptied, and the foreign language returns to 1.
    ~BonusInstall()
    {
        core::setMessages(previous);
        results::ClearCwInfo();
        paths::BaseDir.clear();
        paths::UserDir.clear();
        paths::BaseId.clear();
        dbparams::ForeignLanguage = 1;
    }
    // "bonus/<folder>/<name>" of the base, UTF-16 or code page 1250.
    bool writeBonus(const QString &folder, const QString &name, const QStringList &lines, bool ansi = false)
    {
        // The path is relative to the install folder; bonusPath builds the same location as an
        // absolute path for the code under test.
        const QString rel = QStringLiteral("db/kurs/bonus/") + folder + QLatin1Char('/') + name;
        return install.writeFile(rel, ansi ? text::AnsiFileBytes(lines) : text::UnicodeFileBytes(lines));
    }
    QString bonusPath(const QString &folder, const QString &name) const
    {
        return install.path() + QStringLiteral("db/kurs/bonus/") + folder + QLatin1Char('/') + name;
    }

    TempInstall install;
    testsupport::RecordingMessages messages;
    core::UserMessages *previous = nullptr;
};

namespace bonustest {

// Table exercise sample: group, level, instruction, two columns and two rows with their headers,
// then four '*'-separated word entries, each marked with column 1 or 2.
inline QStringList tableLines()
{
    return {QStringLiteral("Tyt: Owoce i warzywa"), QStringLiteral("Grupa=3"), QStringLiteral("Poziom=1"),
            QStringLiteral("Polecenie=Dopasuj słowa:="), QStringLiteral("Kolumny=2="), QStringLiteral("Wiersze=2="),
            QStringLiteral("Naglowki=Fruit=Vegetables="),
            QStringLiteral("Slowa=apple*1*jabłko=pear*1*gruszka=carrot*2*marchew=onion*2*cebula=")};
}

// Definition exercise sample with three "Hasla" entries, each holding three '*'-separated fields.
inline QStringList definitionLines()
{
    return {QStringLiteral("Tyt: Ludzie"), QStringLiteral("Grupa=7"), QStringLiteral("Poziom=2"),
            QStringLiteral("Polecenie:Przeciągnij słowo na definicję.="),
            QStringLiteral("Hasla: teacher*a person who teaches*nauczyciel=doctor*a person who helps when you are ill*lekarz="
                           "boss*the person you work for*szef=")};
}

// Arranging exercise sample: three pairs, each a foreign phrase, its "<pl>" counterpart and a
// number.
inline QStringList arrangingLines()
{
    return {QStringLiteral("Tyt: Zwroty"), QStringLiteral("Grupa=1"), QStringLiteral("Poziom=1"),
            QStringLiteral("Polecenie:Połącz zwroty.="), QStringLiteral("Thank you.=<pl>Dziękuję.=1="),
            QStringLiteral("Excuse me.=<pl>Przepraszam.=2="), QStringLiteral("Good luck!=<pl>Powodzenia!=3=")};
}

// The picture name can be passed in, so a test can point the presentation at a picture file it did
// or did not write.
inline QStringList presentationLines(const QString &picture = QStringLiteral("dom.png"))
{
    return {QStringLiteral("Tyt: Dom"), QStringLiteral("Grupa=1"), QStringLiteral("Poziom=1"),
            QStringLiteral("Obrazek=") + picture, QStringLiteral("Notatki=    1"), QStringLiteral("Slowa=     1"),
            QStringLiteral("Obszary=  1"), QStringLiteral("Znaczniki=1"), QStringLiteral("Flaga1=   0"),
            QStringLiteral("Flaga2=   0"), QStringLiteral("xroof=roof=dach=300=100=200=50=200=100"),
            QStringLiteral("xdoor=door=drzwi=300=300=270=250=60=100"),
            QStringLiteral("xtree=tree=drzewo=520=200=460=120=120=200"),
            QStringLiteral("xsun=sun=słońce=80=80=40=40=80=80")};
}

} // namespace bonustest

// Starts a bonus entry as the choosers do (99 is the arranging exercise of the sections
// chooser); true when a bonus window was handed the entry.
inline bool StartBonusEntry(const QString &name, int kind)
{
    // Kind 99 goes through the sections chooser and every other kind through the exercise list.
    const exchoice::Chooser chooser = kind == 99 ? exchoice::Chooser::Sections : exchoice::Chooser::ExerciseList;
    // Any launch result other than BonusStarted, such as a refused or non-bonus entry, gives
    // false.
    return exchoice::LaunchExercise({name, QString(), kind, 0}, chooser) == exchoice::LaunchResult::BonusStarted;
}
