#include "shell/RepetitionImport.h"

#include "core/AnsiTextFile.h"
#include "core/Paths.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionSource.h"
#include "core/RepetitionTableSnapshot.h"
#include "core/TextRoutines.h"
#include "core/UserMessages.h"
#include "core/WordBase.h"
#include "core/WriteFailureReport.h"
#include "platform/FilePath.h"
#include "platform/WineRegistry.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace repimport {
namespace {

constexpr qint64 MaxUserListSize = 8 * 1024 * 1024;

} // namespace

QStringList EarlierInstallKeys(int foreignLanguage)
{
    switch (foreignLanguage) {
    case 1:
        return {QStringLiteral("Software\\Kavena Multimedia\\vxa1_50"),
                QStringLiteral("Software\\Kavena Multimedia\\vxa1_50_34")};
    case 2: return {QStringLiteral("Software\\Kavena\\vxb1_50")};
    case 3: return {QStringLiteral("Software\\Kavena\\vxc1_50")};
    case 4: return {QStringLiteral("Software\\Kavena\\vxdomos1_50")};
    default: return {};
    }
}

QString FindEarlierInstallation(int foreignLanguage, const QString &winePrefix)
{
    const QString reg = winePrefix + QStringLiteral("system.reg");
    for (const QString &key : EarlierInstallKeys(foreignLanguage)) {
        const QString value = text::Trim(platform::ReadMachineString(reg, key, u"app_kat").value_or(QString()));
        if (value.isEmpty())
            continue;
        const QString folder = platform::WindowsPathInPrefix(winePrefix, value);
        return folder.isEmpty() ? QString() : platform::withTrailingSlash(folder);
    }
    return {};
}

QList<SourceAccount> ReadEarlierUserList(const QString &file)
{
    QList<SourceAccount> accounts;
    QStringList lines;
    if (QFileInfo(file).size() > MaxUserListSize || !text::ReadAnsiFile(file, lines))
        return accounts;
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        SourceAccount a;
        a.id = shell::parseUserId(text::Trim(QStringView(line).left(eq)));
        a.name = text::Trim(QStringView(line).mid(eq + 1));
        if (a.id > 0)
            accounts.append(a);
    }
    return accounts;
}

QList<SourceAccount> ReadCurrentUserList(const QString &file)
{
    QList<SourceAccount> accounts;
    if (!QFileInfo(file).isFile())
        return accounts;
    shell::UserList list;
    if (!list.load(file))
        return accounts;
    for (int i : list.validIndexes())
        accounts.append({list.at(i).id, list.at(i).name, list.at(i)});
    return accounts;
}

QList<SourceAccount> SourceAccounts(SourceVersion version, const QString &sourceFolder)
{
    if (version == SourceVersion::Earlier50)
        return ReadEarlierUserList(platform::joinPath(sourceFolder, u"usr.t"));
    return ReadCurrentUserList(platform::joinPath(sourceFolder, u"usr_v2.t"));
}

QString SourceRepetitionFile(const QString &sourceFolder, int accountId, const QString &baseFolder)
{
    if (accountId <= 0 || !platform::isConfinedName(baseFolder))
        return {};
    return platform::joinPath(shell::userFolder(sourceFolder, accountId), QString(baseFolder + QStringLiteral(".p")));
}

QString MissingCodesReportFile()
{
    return platform::joinPath(paths::UserDir, QString(QStringLiteral("import_powtorek_50_kody_brakujacych_")
                                                      + paths::BaseId + QStringLiteral(".txt")));
}

// The source is read whole before anything of the learner's is touched. Each source record
// whose item is in the current base becomes the learner's record whole (dates, repetition
// number, intervals, factor, the per-kind states with their answer flags taken apart, the
// known, trash and wrong-answer bytes, the reserved bytes), unless the learner keeps his own
// record of that item. Codes without an item are reported in a file; a source none of whose
// records is of an item of this base is refused whole unless the learner keeps his records.
ImportOutcome ImportRepetitions(const QString &sourceFile, bool keepExisting)
{
    using namespace repetitions;
    ImportOutcome out;
    auto &ui = core::messages();
    const RepetitionSource source = ReadRepetitionSource(sourceFile);
    // Random bytes pass as records now and then; a file that names no unit of this base would,
    // without the learner's own records kept, leave him an empty table saved over his file and,
    // at log-out, over his backups. With them kept nothing of his can be lost: such a file
    // imports nothing and its codes go to the report, as for any other code this base lacks.
    const bool noUnit = source.state == RepetitionSourceState::Records && !GivesRecordOfThisBase(source);
    if (source.state != RepetitionSourceState::Records || (noUnit && !keepExisting)) {
        out.sourceRefused = true;
        const QString problem = noUnit ? NoUnitOfThisBaseProblem(source) : RepetitionSourceProblem(source.state);
        ui.info(source.state == RepetitionSourceState::Missing
                    ? QStringLiteral("Brak pliku z powtórkami [") + sourceFile + QStringLiteral("].")
                    : QStringLiteral("Plik z powtórkami [") + sourceFile + QStringLiteral("] ") + problem
                          + QStringLiteral(". Powtórki pozostają bez zmian."));
        return out;
    }
    const QByteArray &bytes = source.bytes;

    // Until the learner's file is written, the table he had can come back whole.
    const RepetitionTableSnapshot before;
    if (!keepExisting)
        ClearRepetitions();

    // A cut last record is no record.
    const int records = int(bytes.size() / kRecordSize);
    ui.startProgress(QStringLiteral("Importuje powtórki..."), records);
    for (int r = 0; r < records; ++r) {
        ui.setProgress(r + 1);
        const TRepetitionRec rec = DecodeRecord(bytes.constData() + qsizetype(r) * kRecordSize);
        if (!IsPlausibleRecord(rec))
            continue;
        const int i = wordbase::FindWordIndex(rec.Code);
        if (i < 1) {
            out.missingCodes.append(rec.Code);
            continue;
        }
        if (i > kCapacity)
            continue;
        if (keepExisting && Repetitions[i].Code > 0) {
            ++out.kept;
            continue;
        }
        StoreFileRecord(i, rec);
        RepetitionMax = std::max(RepetitionMax, i);
        ++out.imported;
    }
    ui.endProgress();

    out.saved = SaveUserRepetitions();
    if (!out.saved) {
        // The failure has been told; a success after it would be a lie.
        before.restore();
        out.imported = out.kept = 0;
        out.missingCodes.clear();
        return out;
    }

    QString message = QStringLiteral("Zaimportowano powtórki: %1 jednostek, pozostawiono nienadpisanych: %2")
                          .arg(out.imported)
                          .arg(out.kept);
    if (out.missingCodes.isEmpty()) {
        message += QStringLiteral(" jednostek.");
    } else {
        QString codes;
        for (int code : out.missingCodes)
            codes += QStringLiteral(" - ") + QString::number(code);
        const QString report = MissingCodesReportFile();
        core::reportWriteFailure(
            text::WriteAnsiFile(report, {QStringLiteral("Kody jednostek nie odnalezionych w bazie (podczas importu powtórek)"),
                                         codes}),
            report);
        message += QStringLiteral(" jednostek. Indeksy (kody) nieodnalezionych jednostek (%1) znajdują się w pliku, "
                                  "w katalogu: ")
                       .arg(out.missingCodes.size())
                   + paths::UserDir;
    }
    ui.info(message);
    return out;
}

} // namespace repimport
