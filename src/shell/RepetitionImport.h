#pragma once
// The import of another account's repetitions: from an installed earlier version (found
// through the Wine registry) or from another account of this installation. Its accounts,
// bases and the import itself, without a window.
#include "shell/BaseList.h"
#include "shell/UserList.h"

#include <QList>
#include <QString>

namespace repimport {

enum class SourceVersion { Earlier50, Current60 };

struct SourceAccount
{
    int id = 0;           // the account's folder under the source folder
    QString name;
    shell::UserEntry entry; // the profile of a current-version account (password); empty else
};

// The registry keys of the earlier version by course language (1..4), in the order they are
// tried; none for other languages.
QStringList EarlierInstallKeys(int foreignLanguage);

// The earlier installation's folder (with a trailing '/') from the prefix's system.reg;
// empty when the registry names none.
QString FindEarlierInstallation(int foreignLanguage, const QString &winePrefix);

// The earlier version's user list usr.t: lines "id=name" (the first "=" separates, the id a
// whole number, the name trimmed); other lines are skipped.
QList<SourceAccount> ReadEarlierUserList(const QString &file);
// The current user list (usr_v2.t) of a program folder: its profiles.
QList<SourceAccount> ReadCurrentUserList(const QString &file);

// The accounts and bases of a source folder for a version.
QList<SourceAccount> SourceAccounts(SourceVersion version, const QString &sourceFolder);
inline QList<shell::BaseListEntry> SourceBases(const QString &sourceFolder) { return shell::ListBases(sourceFolder); }

// The account's repetition file for a base: <source folder><id>/<base folder>.p.
QString SourceRepetitionFile(const QString &sourceFolder, int accountId, const QString &baseFolder);

struct ImportOutcome
{
    bool sourceRefused = false; // missing, empty, damaged, unreadable, or naming no unit of this
                                // base while the learner's records were not kept: nothing was
                                // changed
    int imported = 0;
    int kept = 0;
    QList<int> missingCodes;
    bool saved = false;         // false: the write failed, and the table is back as it was
};

// The import into the learner's repetition table (see the .cpp). Tells the learner the
// outcome through the message sink, in one message. Nothing changes when the source file is
// not a usable repetition file, or holds no record of a unit of this base and the learner's
// records are not kept (kept, they stay, and the source's codes are reported as missing), nor,
// in memory or on disk, when the learner's file cannot be written.
ImportOutcome ImportRepetitions(const QString &sourceFile, bool keepExisting);

// <UserDir>import_powtorek_50_kody_brakujacych_<BaseId>.txt
QString MissingCodesReportFile();

} // namespace repimport
