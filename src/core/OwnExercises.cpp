#include "core/OwnExercises.h"

#include "core/AnsiTextFile.h"
#include "core/Clock.h"
#include "core/ExerciseList.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/Results.h"
#include "core/TextRoutines.h"
#include "core/TypedTextChecks.h"
#include "core/UserMessages.h"
#include "core/Utf16File.h"
#include "platform/FilePath.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace results {

namespace {

QString exercisesFile()
{
    return platform::joinPath(paths::BaseDir, u"cwa_su_u.txt");
}

bool readExerciseLines(QStringList &lines)
{
    QFile file(exercisesFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lines = text::ReadUnicodeLines(file.readAll());
    return true;
}

// Field 2 (identifier) and field 3 (name) of a line, trimmed.
QString identifierOf(const QString &line)
{
    return LowerAscii(text::Trim(text::GetFieldUni(2, line, QLatin1Char('='))));
}

QString nameOf(const QString &line)
{
    return text::Trim(text::GetFieldUni(3, line, QLatin1Char('=')));
}

QString itemPieces()
{
    QString pieces;
    for (int i = 1; i <= lessonlists::SessionCount; ++i)
        pieces += QLatin1Char('=') + text::ZeroPad(5, lessonlists::SessionItems[i]);
    return pieces;
}

// The number behind the key. It is written with four digits, but from 10000 on it has more,
// and reading only the last four would hand out the same identifier again.
int numberOfIdentifier(const QString &identifier)
{
    const qsizetype dash = identifier.lastIndexOf(QLatin1Char('-'));
    if (dash >= 0 && identifier.size() - dash - 1 > 4) {
        const QStringView digits = QStringView(identifier).mid(dash + 1);
        if (std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            return text::StrToIntOrZero(digits);
    }
    return text::StrToIntOrZero(identifier.right(4));
}

// SessionItems := the codes of the first line whose identifier is `wanted`: from the third "="
// on, six characters each ("=" and five digits). False when no line has that identifier.
bool loadItemsOf(const QStringList &lines, const QString &wanted)
{
    for (const QString &line : lines) {
        if (identifierOf(line) != wanted)
            continue;
        qsizetype p = -1;
        for (int k = 0; k < 3; ++k) {
            p = line.indexOf(QLatin1Char('='), p + 1);
            if (p < 0)
                return true;
        }
        QStringView rest = QStringView(line).mid(p);
        while (!rest.isEmpty() && lessonlists::SessionCount < lessonlists::MaxSessionItems) {
            lessonlists::SessionItems[++lessonlists::SessionCount] = text::StrToIntOrZero(rest.mid(1, 5));
            rest = rest.mid(qMin<qsizetype>(6, rest.size()));
        }
        return true;
    }
    return false;
}

} // namespace

void UpdateUserCwInfo()
{
    QHash<QString, bool> seen;
    for (int i = 1; i <= CwInfoCount; ++i)
        if (cw_info[i].Name.startsWith(QLatin1Char('2')))
            seen.insert(cw_info[i].Name, false);

    QStringList lines;
    if (readExerciseLines(lines)) {
        const platform::TDateTime now = platform::toTDateTime(core::now());
        for (const QString &raw : lines) {
            const QString line = text::Trim(raw);
            if (line.isEmpty())
                continue;
            // Names are stored cut to the record's 50 characters; compare them that way.
            const QString identifier = identifierOf(line).left(50);
            if (identifier.isEmpty())
                continue;
            auto it = seen.find(identifier);
            if (it != seen.end()) {
                it.value() = true;
                continue;
            }
            seen.insert(identifier, true);
            if (CwInfoCount >= max_cw_info)
                continue;
            TCwInfo r;
            r.Name = identifier;
            r.Title = nameOf(line).left(120);
            r.ResultDate = now;
            r.Score = 0;
            r.Digit = static_cast<quint8>(identifier.size() < 5 ? 1 : text::StrToIntOrZero(identifier.mid(4, 1)));
            r.Completed = 0;
            r.Level = 0;
            r.TimesDone = 0;
            r.Kind = 82;
            r.ShortText = identifier.mid(1, 2);
            cw_info[++CwInfoCount] = r;
            CwInfoSpecial[CwInfoCount] = false;
        }
    }
    for (int i = 1; i <= CwInfoCount; ++i) {
        TCwInfo &r = cw_info[i];
        if (r.Name.startsWith(QLatin1Char('2')) && !seen.value(r.Name, false)) {
            r.Name.clear();
            r.ShortText.clear();
            CwInfoSpecial[i] = false;
        }
    }
    SaveProfile(paths::BaseId);
}

void LoadUserExercise(const QString &id)
{
    lessonlists::LessonKindIndex = 0;
    lessonlists::SessionCount = 0;
    const QString wanted = LowerAscii(text::Trim(id));
    QStringList lines;
    if (readExerciseLines(lines) && loadItemsOf(lines, wanted))
        return;
    // Not one of the learner's own: a package of the course list, whose line carries its
    // items in the same pieces behind the title.
    // Its lines are read trimmed, as the results table is built from them.
    lines.clear();
    if (!text::ReadAnsiFile(CourseListFile(), lines))
        return;
    for (QString &line : lines)
        line = text::Trim(line);
    loadItemsOf(lines, wanted);
}

QString UserExerciseIdentifier(const QString &name)
{
    QStringList lines;
    if (!readExerciseLines(lines))
        return QString();
    for (const QString &line : lines)
        if (nameOf(line) == name)
            return identifierOf(line);
    return QString();
}

bool UserExerciseExists(const QString &name, const QString & /*key*/)
{
    QStringList lines;
    if (!readExerciseLines(lines))
        return false;
    for (const QString &line : lines)
        if (nameOf(line) == name)
            return true;
    return false;
}

QString OwnExerciseNameRefusal(const QString &name)
{
    if (const QString refusal = text::SeparatorRefusal(name); !refusal.isEmpty())
        return refusal;
    // The name is also the title of the exercise's entry in the results table, which keeps it
    // in the code page: any other letter would be listed as "?" after the next login.
    return text::CodePageRefusal(QStringLiteral("Nazwa ćwiczenia"), name);
}

bool SaveUserExercise(const QString &name, const QString &keyIn, int mode)
{
    if (mode == 1) {
        if (const QString refusal = OwnExerciseNameRefusal(name); !refusal.isEmpty()) {
            core::messages().info(refusal);
            return false;
        }
    }
    if (mode == 1 && lessonlists::SessionCount < 1) {
        core::messages().info(QStringLiteral("Brak słówek do zapisu ćwiczenia!"));
        return false;
    }
    const QString path = exercisesFile();
    QStringList lines;
    QStringList out;
    if (!readExerciseLines(lines)) {
        if (mode != 1)
            return true; // nothing to remove
        out.append(QStringLiteral("9=") + keyIn + QLatin1Char('-') + text::ZeroPad(4, 1) + QLatin1Char('=') + name
                   + itemPieces());
    } else {
        const QString key = LowerAscii(text::Trim(keyIn));
        // The highest number of the whole file, so that a new identifier never repeats the
        // one of a later line.
        int highest = 0;
        for (const QString &line : lines)
            highest = qMax(highest, numberOfIdentifier(identifierOf(line)));
        bool touched = false;
        for (const QString &line : lines) {
            const QString identifier = identifierOf(line);
            const QString lineName = nameOf(line);
            if (identifier != key) {
                if (mode == 1 && lineName == name) {
                    out.append(QStringLiteral("9=") + key + QLatin1Char('-') + text::ZeroPad(4, ++highest)
                               + QLatin1Char('=') + name + itemPieces());
                    touched = true;
                } else {
                    out.append(line);
                }
                continue;
            }
            touched = true;
            // Saving an exercise under its own identifier (a loaded exercise saved again)
            // keeps its name and identifier, so its results stay with it.
            if (mode == 1)
                out.append(QStringLiteral("9=") + key + QLatin1Char('=') + name + itemPieces());
        }
        if (!touched && mode == 1)
            out.append(QStringLiteral("9=") + key + QLatin1Char('-') + text::ZeroPad(4, highest + 1) + QLatin1Char('=')
                       + name + itemPieces());
    }
    // The new contents replace the file in one step: the old file stays until the new one is
    // complete.
    const platform::WriteResult result = platform::writeFileAtomically(path, text::UnicodeFileBytes(out));
    if (!result) {
        // Whatever stands at the name and could not be replaced was not removed; with nothing
        // there, it is the new file that could not take the name.
        const bool oldStays = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        core::messages().info((oldStays ? QStringLiteral("Nie skasowałem pliku: ") : QStringLiteral("Nie zmieniłem nazwy pliku: "))
                              + path);
        return false;
    }
    return true;
}

} // namespace results
