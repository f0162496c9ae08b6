/*
 * Tells the learner about a failed write, naming only the file, and hands the result back
 * unchanged.
 */
#include "core/WriteFailureReport.h"

#include "core/UserMessages.h"

#include <QFileInfo>

namespace core {

const platform::WriteResult &reportWriteFailure(const platform::WriteResult &result, const QString &path,
                                                const QString &consequence)
{
    if (result.ok)
        return result;
    QString text = QStringLiteral("Nie udało się zapisać pliku %1.").arg(QFileInfo(path).fileName());
    // An empty consequence adds nothing, not even the space.
    if (!consequence.isEmpty())
        text += u' ' + consequence;
    messages().info(text);
    return result;
}

} // namespace core
