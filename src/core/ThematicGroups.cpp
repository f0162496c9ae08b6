/*
 * Keeps the word base's thematic groups in parallel global arrays indexed from 1 to GroupCount,
 * with slot 0 unused. LoadThematicGroups fills them from the "="-separated lines of gt_s.txt, or
 * sets one built-in group when the base directory is unset or the file is missing or unreadable.
 * SaveThematicGroups writes them back, and GetGroupName searches them by code, so both read
 * whatever the last load left.
 */
#include "core/ThematicGroups.h"

#include "core/AnsiTextFile.h"
#include "core/Paths.h"
#include "core/TextRoutines.h"
#include "core/WriteFailureReport.h"
#include "platform/FilePath.h"

#include <QFileInfo>

namespace wordbase {

int GroupCount = 0;
std::array<int, kGroupCapacity + 1> GroupCodes{};
std::array<int, kGroupCapacity + 1> GroupFlags{};
std::array<QString, kGroupCapacity + 1> GroupAltNames;
std::array<QString, kGroupCapacity + 1> GroupNames;
std::array<QString, kGroupCapacity + 1> GroupExtra;

void LoadThematicGroups()
{
    const QString path = platform::joinPath(paths::BaseDir, u"gt_s.txt");
    QStringList lines;
    // Only slot 1 is set on this path; the other slots keep what they held.
    if (paths::BaseDir.isEmpty() || !QFileInfo(path).isFile() || !text::ReadAnsiFile(path, lines)) {
        GroupCount = 1;
        GroupCodes[1] = 99;
        GroupFlags[1] = 1;
        GroupAltNames[1] = QStringLiteral("Users");
        GroupNames[1] = QStringLiteral("Własne...");
        GroupExtra[1].clear();
        return;
    }
    GroupCount = 0;
    // Every slot is cleared, so a shorter file leaves nothing of the previous base above the new
    // count.
    for (int i = 0; i <= kGroupCapacity; ++i) {
        GroupCodes[i] = 0;
        GroupFlags[i] = 0;
        GroupAltNames[i].clear();
        GroupNames[i].clear();
        GroupExtra[i].clear();
    }
    for (const QString &raw : lines) {
        if (GroupCount >= kGroupCapacity)
            break;
        const QString line = text::Trim(raw);
        // Such short lines are skipped without taking a slot.
        if (line.size() <= 7)
            continue;
        ++GroupCount;
        GroupCodes[GroupCount] = text::StrToIntOrZero(text::GetFieldUni(1, line, u'='));
        GroupFlags[GroupCount] = text::StrToIntOrZero(text::GetFieldUni(2, line, u'='));
        GroupAltNames[GroupCount] = text::Trim(text::GetFieldUni(3, line, u'='));
        // With fewer separators, GetFieldUni returns the last field: for "5=1=Food", fields 3, 4
        // and 5 are all "Food".
        GroupNames[GroupCount] = text::Trim(text::GetFieldUni(4, line, u'='));
        GroupExtra[GroupCount] = text::Trim(text::GetFieldUni(5, line, u'='));
    }
}

platform::WriteResult SaveThematicGroups()
{
    QStringList lines;
    // The flags are always written as 1, whatever GroupFlags holds.
    for (int i = 1; i <= GroupCount; ++i)
        lines.append(QString::number(GroupCodes[i]) + QStringLiteral("= 1 =") + GroupAltNames[i] + QLatin1Char('=')
                     + GroupNames[i] + QLatin1Char('='));
    const QString path = platform::joinPath(paths::BaseDir, u"gt_s.txt");
    return core::reportWriteFailure(text::WriteAnsiFile(path, lines), path);
}

void GetGroupName(int code, QString &name)
{
    // With duplicate codes, the lowest index wins.
    for (int i = 1; i <= GroupCount; ++i)
        if (GroupCodes[i] == code) {
            name = GroupNames[i];
            return;
        }
}

} // namespace wordbase
