#include "shell/LearnerMaintenance.h"

#include "core/Paths.h"
#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/RepetitionTableSnapshot.h"
#include "core/Session.h"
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
    if (!repetitions::LoadRepetitionsReport(fileName))
        return false;
    if (repetitions::SaveUserRepetitions())
        return true;
    before.restore();
    return false;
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
