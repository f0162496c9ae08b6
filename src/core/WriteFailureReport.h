#pragma once
// A file that could not be written is always told to the learner; the savers of the data core
// call this so that no screen has to remember it.
#include "platform/SafeWrite.h"

#include <QString>

namespace core {

// Shows "Nie udało się zapisać pliku <name>." when `result` failed, followed by `consequence`
// (what that means for the learner) when one is given; returns `result`.
const platform::WriteResult &reportWriteFailure(const platform::WriteResult &result, const QString &path,
                                                const QString &consequence = {});

} // namespace core
