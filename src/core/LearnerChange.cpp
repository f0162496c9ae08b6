#include "core/LearnerChange.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace session {

namespace {

struct Forgetting
{
    QPointer<const QObject> keeper;
    bool kept = false;  // registered with a keeper: dropped once the keeper is gone
    std::function<void()> forget;
};

std::vector<Forgetting> &forgettings()
{
    static std::vector<Forgetting> all;
    return all;
}

QString &lastLearner()
{
    static QString folder;
    return folder;
}

} // namespace

void WhenLearnerChanges(const QObject *keeper, std::function<void()> forget)
{
    if (forget)
        forgettings().push_back({keeper, keeper != nullptr, std::move(forget)});
}

void LearnerLoggingIn(const QString &userDir)
{
    if (userDir == lastLearner())
        return;
    lastLearner() = userDir;
    auto &all = forgettings();
    std::erase_if(all, [](const Forgetting &f) { return f.kept && !f.keeper; });
    // A forgetting may register another; run those registered before this login only.
    const std::vector<Forgetting> now = all;
    for (const Forgetting &f : now)
        if (!f.kept || f.keeper)
            f.forget();
}

} // namespace session
