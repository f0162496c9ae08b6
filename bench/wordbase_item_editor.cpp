// The item editor on a full-size base: what the learner waits for when a new unit is stored
// ("Zapisz i dodaj następne": the next free code, the unit written into the tables) and when
// the editor closes (the learner-made units written to their file).
#include "FullBase.h"

#include "core/Session.h"
#include "core/UnitFiles.h"
#include "core/WordBase.h"
#include "wordbase/ItemEditorLogic.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using benchbase::UserDir;

bool login(benchmark::State &state)
{
    if (!session::LoadUserData(QStringLiteral("syn"), UserDir())) {
        state.SkipWithError("login failed");
        return false;
    }
    return true;
}

void BM_StoreNewUnit(benchmark::State &state)
{
    if (!login(state))
        return;
    // One slot free at the end of a full base, taken again by every round.
    const int slot = wordbase::ItemCount;
    itemeditor::EditorFields f;
    f.ang = QStringLiteral("grandfather");
    f.pol = QStringLiteral("dziadek");
    f.groupCode = 99;
    for (auto _ : state) {
        wordbase::ItemCount = slot - 1;
        itemeditor::EditorSession s;
        if (!itemeditor::PrepareNewUnit(s) || itemeditor::StoreEditedItem(s, f).result != itemeditor::StoreResult::Stored) {
            state.SkipWithError("store failed");
            break;
        }
        benchmark::DoNotOptimize(wordbase::ItemCode[slot]);
    }
    state.counters["units"] = wordbase::ItemCount;
}

void BM_WriteOwnUnitsOnClose(benchmark::State &state)
{
    if (!login(state))
        return;
    for (auto _ : state) {
        if (!wordbase::SaveUserItems().ok) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

BENCHMARK(BM_StoreNewUnit)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WriteOwnUnitsOnClose)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunOnFullBase(argc, argv);
}
