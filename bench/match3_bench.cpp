// The match-3 board core on a 9 x 9 board of six colours.
// BM_EnumerateMovesAgainstTryingEverySwap: finding every move by looking at the lines through the two
// swapped cells, against trying every swap on the board and scanning the whole board for a match, in
// alternating rounds of one run; "speedup" is the scan's time over ours (the goal is at least 5).
// BM_SettleOneMove: a move's whole cascade, from the swap to the settled board ("settle_us" per move;
// the goal is at most 50).

#include <vector>

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include "extras/match3/board/board_fill.h"
#include "extras/match3/board/matches.h"
#include "extras/match3/board/moves.h"
#include "extras/match3/board/resolver.h"

namespace {

using namespace match3;

Board playable_board(std::uint64_t seed) {
    Board board(9, 9);
    engine::Random random(seed);
    fill_playable(board, random, 6);
    return board;
}

// The way without the line lookups: every swap made on the board and the board scanned after it.
std::vector<Move> moves_by_trying_every_swap(Board& board) {
    std::vector<Move> out;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            for (Pos b : {Pos{x + 1, y}, Pos{x, y + 1}}) {
                if (!board.movable({x, y}) || !board.movable(b)) continue;
                board.swap_tiles({x, y}, b);
                if (has_match(board)) out.push_back({{x, y}, b});
                board.swap_tiles({x, y}, b);
            }
        }
    }
    return out;
}

void BM_EnumerateMovesAgainstTryingEverySwap(benchmark::State& state) {
    std::vector<Board> boards;
    for (std::uint64_t seed = 0; seed < 64; ++seed) boards.push_back(playable_board(seed));
    double ours = 0, scan = 0;
    std::size_t found = 0, agree = 0;
    for (auto _ : state) {
        for (Board& board : boards) {
            std::vector<Move> a, b;
            ours += bench::seconds_of([&] { a = find_moves(board); });
            scan += bench::seconds_of([&] { b = moves_by_trying_every_swap(board); });
            found += a.size();
            agree += a == b;
            benchmark::DoNotOptimize(a.data());
            benchmark::DoNotOptimize(b.data());
        }
    }
    const double n = double(state.iterations() * boards.size());
    bench::report_against(state, "scan_us", scan * 1e6 / n, "moves_us", ours * 1e6 / n, "speedup");
    state.counters["moves_per_board"] = double(found) / n;
    state.counters["same_moves"] = double(agree) / n;
}
BENCHMARK(BM_EnumerateMovesAgainstTryingEverySwap);

void BM_SettleOneMove(benchmark::State& state) {
    std::vector<Board> boards;
    for (std::uint64_t seed = 100; seed < 164; ++seed) boards.push_back(playable_board(seed));
    engine::Random random(1);
    double seconds = 0;
    std::size_t moves = 0, steps = 0;
    for (auto _ : state) {
        for (const Board& start : boards) {
            Board board = start;
            const auto found = find_moves(board);
            const Move m = found[found.size() / 2];
            Resolver resolver(board, random, 6);
            seconds += bench::seconds_of([&] {
                resolver.start_swap(m.a, m.b);
                while (auto s = resolver.step()) {
                    ++steps;
                    benchmark::DoNotOptimize(s->points);
                }
            });
            ++moves;
        }
    }
    state.counters["settle_us"] = seconds * 1e6 / double(moves);
    state.counters["steps_per_move"] = double(steps) / double(moves);
}
BENCHMARK(BM_SettleOneMove);

}  // namespace
