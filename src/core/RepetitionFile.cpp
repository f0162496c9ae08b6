#include "core/RepetitionFile.h"

#include "core/Paths.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionSideFile.h"
#include "core/RepetitionSource.h"
#include "core/UserMessages.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "core/WriteFailureReport.h"
#include "platform/FilePath.h"
#include "platform/SafeWrite.h"

#include <QFile>
#include <QFileInfo>

namespace repetitions {
namespace {

QString userFile(const QString &fileName)
{
    if (paths::UserDir.isEmpty() || !platform::isConfinedName(fileName))
        return {};
    return platform::joinPath(paths::UserDir, fileName);
}

QString baseFile(const char *suffix)
{
    return paths::BaseId + QLatin1String(suffix);
}

std::function<void(int)> &backupStepHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// Moves a backup one step on: a copy replaces the target in one step, the side file follows.
// The source stays until it is replaced in its turn.
bool shiftBackup(const QString &from, const QString &to)
{
    const QString src = userFile(from);
    const QString dst = userFile(to);
    if (src.isEmpty() || dst.isEmpty() || !QFileInfo::exists(src))
        return true;
    if (!core::reportWriteFailure(platform::replaceWithCopy(src, dst), dst).ok)
        return false;
    UpdateBackupInfo(from, to);
    return true;
}

// Bytes at the place of the learner's repetition file that give no records: kept for him.
bool isUnusable(RepetitionSourceState state)
{
    return state == RepetitionSourceState::Damaged || state == RepetitionSourceState::TooLarge
        || state == RepetitionSourceState::Unreadable;
}

// Moves the file to "<name>.uszkodzony" (an earlier one of that name gives way), or copies it
// there when it cannot be moved; returns the sentence that tells the learner where it is.
QString setAside(const QString &fileName)
{
    const QString asideName = fileName + QStringLiteral(".uszkodzony");
    const QString from = userFile(fileName);
    const QString to = userFile(asideName);
    bool kept = false;
    if (!from.isEmpty() && !to.isEmpty()) {
        if (QFileInfo::exists(to))
            QFile::remove(to);
        kept = QFile::rename(from, to) || platform::replaceWithCopy(from, to).ok;
    }
    return kept ? QStringLiteral(" Odłożono go jako ") + asideName + u'.'
                : QStringLiteral(" Nie udało się go odłożyć pod inną nazwą.");
}

} // namespace

std::optional<int> LoadRepetitions(const QString &fileName, bool report)
{
    const QString path = userFile(fileName);
    const RepetitionSource source = ReadRepetitionSource(path);
    // A backup that cannot give records of this base is refused before the learner's table is
    // touched: taken, it would leave him an empty table, saved over his file and his backups.
    const auto refuseBackup = [&fileName](const QString &problem) {
        core::messages().info(QStringLiteral("Plik kopii powtórek ") + fileName + u' ' + problem
                              + QStringLiteral(". Powtórki pozostają bez zmian."));
        return std::nullopt;
    };
    if (report && source.state != RepetitionSourceState::Records)
        return refuseBackup(RepetitionSourceProblem(source.state));
    if (report && !GivesRecordOfThisBase(source))
        return refuseBackup(NoUnitOfThisBaseProblem(source));

    auto &ui = core::messages();
    ui.startProgress(QStringLiteral("Czytam powtórki..."), 7);
    ui.setProgress(2);
    ClearRepetitions();
    int n = 0;
    ui.setProgress(3);

    if (source.state == RepetitionSourceState::Records) {
        ui.setProgress(6);
        // A cut last record (fewer than 72 bytes) is no record; a spoilt one counts but is not kept.
        const int records = source.records();
        for (int r = 0; r < records; ++r) {
            const TRepetitionRec rec = DecodeRecord(source.bytes.constData() + qsizetype(r) * kRecordSize);
            ++n;
            const int i = ItemOfRecord(rec);
            if (i < 1)
                continue;
            RepetitionMax = qMax(RepetitionMax, i);
            StoreFileRecord(i, rec);
        }
    }

    if (isUnusable(source.state)) {
        // The learner's own file, not a copy: it goes aside before any save can replace it, and
        // this one message stands for the hint below.
        ui.endProgress();
        ui.info(QStringLiteral("Plik powtórek ") + fileName + u' ' + RepetitionSourceProblem(source.state) + u'.'
                + setAside(fileName)
                + QStringLiteral(" Uszkodzone pliki można odtworzyć funkcją Ustawienia/Wczytaj powtórki z kopii."));
        return 0;
    }

    // A backup's count is told by its caller once the records are the learner's file.
    if (report)
        settings::LastRepetitionCount = n;
    if (settings::LastRepetitionCount > n) {
        ui.info(RepetitionsReadText(n)
                + QStringLiteral(" Uszkodzone pliki można odtworzyć funkcją Ustawienia/Wczytaj powtórki z kopii."));
    } else {
        settings::LastRepetitionCount = n;
    }
    ui.endProgress();
    return n;
}

int LoadUserRepetitions()
{
    return LoadRepetitions(baseFile(".p"), false).value_or(0);
}

std::optional<int> LoadRepetitionsReport(const QString &fileName)
{
    return LoadRepetitions(fileName, true);
}

QString RepetitionsReadText(int records)
{
    return QStringLiteral("Wczytano informacje o %1 powtórkach.").arg(records);
}

bool SaveRepetitions(const QString &fileName, const QString &whenNotSaved)
{
    auto &ui = core::messages();
    ui.startProgress(QStringLiteral("Zapisuję powtórki..."), RepetitionMax);
    RepetitionMax = qBound(0, wordbase::ItemCount, kCapacity);
    int written = 0;
    QByteArray bytes;
    bytes.reserve(qsizetype(RepetitionMax) * kRecordSize);
    char buffer[kRecordSize];
    for (int i = 1; i <= RepetitionMax; ++i) {
        ui.setProgress(i);
        const TRepetitionRec &rec = Repetitions[i];
        if (rec.Code <= 0)
            continue;
        TRepetitionRec copy = rec;
        for (int j = 1; j <= 18; ++j) {
            if (RepetitionFlags[i][j])
                copy.KindState[j] = std::uint8_t(copy.KindState[j] + kFlagOffset);
        }
        EncodeRecord(copy, buffer);
        bytes.append(buffer, kRecordSize);
        ++written;
    }

    const QString path = userFile(fileName);
    const platform::WriteResult result = path.isEmpty()
        ? platform::WriteResult{false, QStringLiteral("no learner folder")}
        : platform::writeFileAtomically(path, bytes);
    ui.endProgress();
    if (!core::reportWriteFailure(result, path.isEmpty() ? fileName : path, whenNotSaved).ok)
        return false;
    settings::LastRepetitionCount = written;
    UpdateRepetitionInfo(fileName, written);
    return true;
}

bool SaveUserRepetitions(const QString &whenNotSaved)
{
    return SaveRepetitions(baseFile(".p"), whenNotSaved);
}

bool RotateRepetitionBackups()
{
    if (settings::SessionCounter % 5 != 0)
        return SaveRepetitions(baseFile(".pk"));
    if (!shiftBackup(baseFile(".p10"), baseFile(".p15")))
        return false;
    if (backupStepHook())
        backupStepHook()(1);
    if (!shiftBackup(baseFile(".p5"), baseFile(".p10")))
        return false;
    if (backupStepHook())
        backupStepHook()(2);
    return SaveRepetitions(baseFile(".p5"));
}

namespace testing {
void setBackupStepHook(std::function<void(int step)> hook)
{
    backupStepHook() = std::move(hook);
}
} // namespace testing

} // namespace repetitions
