#include "core/RepetitionFile.h"

#include "core/Paths.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionSideFile.h"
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

} // namespace

int LoadRepetitions(const QString &fileName, bool report)
{
    auto &ui = core::messages();
    ui.startProgress(QStringLiteral("Czytam powtórki..."), 7);
    ui.setProgress(2);
    ClearRepetitions();
    int n = 0;
    ui.setProgress(3);

    const QString path = userFile(fileName);
    QFile file(path);
    if (!path.isEmpty() && QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        ui.setProgress(6);
        const QByteArray bytes = file.readAll();
        // A cut last record (fewer than 72 bytes) is no record.
        const qsizetype records = bytes.size() / kRecordSize;
        for (qsizetype r = 0; r < records; ++r) {
            const TRepetitionRec rec = DecodeRecord(bytes.constData() + r * kRecordSize);
            ++n;
            const int i = wordbase::FindWordIndex(rec.Code);
            if (i < 1 || i > kCapacity)
                continue;
            RepetitionMax = qMax(RepetitionMax, i);
            StoreFileRecord(i, rec);
        }
    }

    if (report) {
        ui.info(QStringLiteral("Wczytano informacje o %1 powtórkach.").arg(n));
        settings::LastRepetitionCount = n;
    }
    if (settings::LastRepetitionCount > n) {
        ui.info(QStringLiteral("Wczytano informacje o %1 powtórkach. Uszkodzone pliki można odtworzyć "
                               "funkcją Ustawienia/Wczytaj powtórki z kopii.").arg(n));
    } else {
        settings::LastRepetitionCount = n;
    }
    ui.endProgress();
    return n;
}

int LoadUserRepetitions()
{
    return LoadRepetitions(baseFile(".p"), false);
}

int LoadRepetitionsReport(const QString &fileName)
{
    return LoadRepetitions(fileName, true);
}

bool SaveRepetitions(const QString &fileName)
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
    if (!core::reportWriteFailure(result, path.isEmpty() ? fileName : path).ok)
        return false;
    settings::LastRepetitionCount = written;
    UpdateRepetitionInfo(fileName, written);
    return true;
}

bool SaveUserRepetitions()
{
    return SaveRepetitions(baseFile(".p"));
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
