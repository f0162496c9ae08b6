#include "core/WriteFailureReport.h"

#include "core/UserMessages.h"

#include <QFileInfo>

namespace core {

const platform::WriteResult &reportWriteFailure(const platform::WriteResult &result, const QString &path)
{
    if (!result.ok)
        messages().info(QStringLiteral("Nie udało się zapisać pliku %1.").arg(QFileInfo(path).fileName()));
    return result;
}

} // namespace core
