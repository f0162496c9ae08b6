// What the learner waits for in the games on a full-size base (27,000 units with a repetition
// record each): the launcher's pool by the filters and by the repetitions (rebuilt on every
// change of a list or a draw mode), preparing it for a game, and drawing a word-search or a
// memory round from it.
#include "FullBase.h"

#include "core/Random.h"
#include "core/Session.h"
#include "core/WordBase.h"
#include "games/GamesPool.h"
#include "games/MemoryBoard.h"
#include "games/WordSearchBoard.h"

#include <QDate>
#include <benchmark/benchmark.h>

namespace {

const QDate Today(2026, 12, 12);

void BM_PoolByFilters(benchmark::State &state)
{
    for (auto _ : state) {
        games::BuildPoolByFilters(games::Pool, 0, 0);
        benchmark::DoNotOptimize(games::Pool.Count);
    }
    state.counters["pool"] = games::Pool.Count;
}

void BM_PoolByRepetitions(benchmark::State &state)
{
    for (auto _ : state) {
        games::BuildPoolByRepetitions(games::Pool, games::DrawTenRepetitions, Today);
        benchmark::DoNotOptimize(games::Pool.Count);
    }
    state.counters["pool"] = games::Pool.Count;
}

void BM_PrepareForWordSearch(benchmark::State &state)
{
    games::BuildPoolByFilters(games::Pool, 0, 0);
    for (auto _ : state)
        games::PreparePool(games::Pool, games::PoolGame::WordSearch);
    state.counters["usable"] = games::Pool.Usable;
}

void BM_WordSearchRound(benchmark::State &state)
{
    games::BuildPoolByFilters(games::Pool, 0, 0);
    core::seedRandom(1);
    games::WordSearchBoard board;
    for (auto _ : state) {
        state.PauseTiming();
        games::PreparePool(games::Pool, games::PoolGame::WordSearch);
        state.ResumeTiming();
        board.build(games::Pool, 2);
        benchmark::DoNotOptimize(board.placedCount());
    }
    state.counters["placed"] = board.placedCount();
}

void BM_MemoryRound30(benchmark::State &state)
{
    games::BuildPoolByFilters(games::Pool, 0, 0);
    core::seedRandom(1);
    games::MemoryBoard board;
    for (auto _ : state) {
        state.PauseTiming();
        games::PreparePool(games::Pool, games::PoolGame::Memory);
        state.ResumeTiming();
        board.start(games::Pool, 3, 2);
        benchmark::DoNotOptimize(board.cardCount());
    }
}

BENCHMARK(BM_PoolByFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PoolByRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareForWordSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordSearchRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryRound30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchbase::RunLoggedIntoFullBase(argc, argv);
}
