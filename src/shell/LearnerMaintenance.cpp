#include "shell/LearnerMaintenance.h"

#include "core/Paths.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionTableSnapshot.h"
#include "core/Session.h"
#include "core/UserMessages.h"
#include "platform/FilePath.h"

#include <QFile>
#include <QFileInfo>

namespace shell {
namespace {

QString changesFile(bool scrambled)
{
    if (paths::UserDir.isEmpty() || !platform::isConfinedName(paths::BaseId))
        return {};
    QString name = QStringLiteral("sb_z_u.") + paths::BaseId;
    if (scrambled)
        name += QStringLiteral("de");
    return platform::joinPath(paths::UserDir, name);
}

// The file goes aside as <name>kopia; an earlier copy of that name gives way to it.
bool moveAside(const QString &path)
{
    const QString copy = path + QStringLiteral("kopia");
    if (QFileInfo::exists(copy) && !QFile::remove(copy))
        return false;
    return QFile::rename(path, copy);
}

} // namespace

bool ClearAllRepetitions()
{
    repetitions::ClearRepetitions();
    return repetitions::SaveUserRepetitions();
}

bool RestoreRepetitionBackup(const QString &fileName)
{
    const repetitions::RepetitionTableSnapshot before;
    const std::optional<int> read = repetitions::LoadRepetitionsReport(fileName);
    if (!read)
        return false;
    // One message either way: the records read are told only once they are the learner's
    // file; a save that fails says that his repetitions stay, and they are put back.
    if (!repetitions::SaveUserRepetitions(QStringLiteral("Powtórki pozostają bez zmian."))) {
        before.restore();
        return false;
    }
    core::messages().info(repetitions::RepetitionsReadText(*read));
    return true;
}

bool HasBaseChanges()
{
    const QString path = changesFile(true);
    return !path.isEmpty() && QFileInfo::exists(path);
}

BaseChangesRemoval RemoveBaseChanges()
{
    if (!HasBaseChanges())
        return BaseChangesRemoval::NoChanges;
    if (!moveAside(changesFile(true)))
        return BaseChangesRemoval::Failed;
    const QString plain = changesFile(false);
    if (QFileInfo::exists(plain) && !moveAside(plain))
        return BaseChangesRemoval::Failed;
    session::ReloadWordBase();
    return BaseChangesRemoval::Removed;
}

} // namespace shell
