#pragma once
// Resolver: what happens on the board after a move, one step at a time, so a view can show each
// step before asking for the next and a headless game can run them all at once.
//
//   swap     the two tiles change places
//   clear    matches (and a special swap or a booster) clear tiles, specials go off and set off
//            others, blockers lose layers, long matches leave their specials
//   fall     tiles fall into the gaps, sliding past stone diagonally, and new tiles drop in from
//            above; then the next clear, counted as one more link of the chain
//   shuffle  when the settled board has no move left, its gems move to new places
//
// A move is over when step() gives nothing.

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "extras/match3/board/board.h"
#include "extras/match3/board/board_fill.h"
#include "extras/match3/board/matches.h"
#include "extras/match3/board/moves.h"

namespace match3 {

// Boosters the player sets off on a tile, numbered as the shop and the preferences number them.
enum class Booster : std::uint8_t { horizontal_bomb = 0, vertical_bomb = 1, dynamite = 2, colour_bomb = 3 };
constexpr int kBoosterCount = 4;

enum class StepKind : std::uint8_t { swap, clear, fall, shuffle };

struct ClearedTile {
    Tile tile;
    Pos at;
};

// A special (or a special swap, or a booster) going off over its area.
struct Blast {
    Tile tile;
    Pos at;
    std::vector<Pos> area;
};

struct BlockerHit {
    Pos at;
    bool stone = false;  // else ice
    int layers_left = 0;
};

// Points of what a step clears.
struct Scoring {
    int tile = 20;     // per tile cleared, times the link of the chain
    int special = 60;  // per special a match leaves
    int blocker = 50;  // per layer of ice or stone
};

struct Step {
    StepKind kind = StepKind::swap;
    Move swap;                   // swap
    int chain = 0;               // clear: 1 for the move's own matches, 2 for the first cascade, ...
    std::vector<Match> matches;  // clear
    std::vector<Blast> blasts;   // clear, in the order they went off
    std::vector<ClearedTile> cleared;
    std::vector<ClearedTile> made;  // specials left by matches, tiles a colour bomb turned
    std::vector<BlockerHit> blockers;
    std::vector<TileMove> moves;  // fall, shuffle
    int points = 0;
};

class Resolver {
  public:
    // `colours`: new tiles are plain gems of the first `colours` colours.
    Resolver(Board& board, engine::Random& random, int colours);

    // Starts a move; false (nothing changes) when the swap is no move or a move is running.
    bool start_swap(Pos a, Pos b);
    // Starts a booster on a cell; false when a move is running or the cell cannot take it.
    bool start_booster(Booster booster, Pos at);
    // Sets off every special on the board (the end of a won level); false when there is none.
    bool start_set_off();
    [[nodiscard]] bool busy() const { return m_phase != Phase::idle; }
    // The next step of the running move, already applied to the board; nothing once it is over.
    std::optional<Step> step();

    // Where new tiles' colours come from (tests give fixed ones); by default at random.
    void set_refill(std::function<Colour(int column)> refill) { m_refill = std::move(refill); }
    void set_scoring(Scoring scoring) { m_scoring = scoring; }
    [[nodiscard]] const Scoring& scoring() const { return m_scoring; }
    [[nodiscard]] static bool booster_fits(const Board& board, Booster booster, Pos at);

  private:
    enum class Phase : std::uint8_t { idle, swap, special_swap, booster, set_off, clear, fall, settle };

    Step do_swap();
    Step do_special_swap();
    Step do_booster();
    Step do_set_off();
    std::optional<Step> do_clear();
    std::optional<Step> do_fall();
    std::optional<Step> do_settle();

    Board& m_board;
    engine::Random& m_random;
    int m_colours;
    Scoring m_scoring;
    std::function<Colour(int)> m_refill;
    Phase m_phase = Phase::idle;
    Move m_move;  // the swap, or the booster's cell in m_move.a
    Booster m_booster = Booster::horizontal_bomb;
    int m_chain = 0;
};

}  // namespace match3
