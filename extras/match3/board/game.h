#pragma once
// Game: one level in play, without drawing: the board with its resolver, the score, the moves or
// seconds left and the goals. A view asks for the steps of each move one at a time and shows them; a
// headless game settles each move at once. The same level, seed and moves always play the same game.
//
// The level is over only between moves: won as soon as every goal is met, out of its limit when the
// last move is used up or the time has run out without that.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "extras/match3/board/level.h"
#include "extras/match3/board/resolver.h"

namespace match3 {

enum class GameStatus : std::uint8_t { playing, won, out_of_limit };

class Game {
  public:
    // Fills the level's board from the seed; ready() is false when the board cannot be made playable.
    Game(Level level, std::uint64_t seed, Scoring scoring = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] const Level& level() const { return m_level; }
    [[nodiscard]] const Board& board() const { return m_board; }
    [[nodiscard]] int score() const { return m_score; }
    [[nodiscard]] int stars() const { return m_level.stars_for(m_score); }
    [[nodiscard]] const std::vector<GoalProgress>& goals() const { return m_goals; }
    [[nodiscard]] bool goals_met() const;
    // Moves, or whole seconds rounded up, left.
    [[nodiscard]] int limit_left() const;
    [[nodiscard]] float time_left() const { return m_time_left; }
    [[nodiscard]] GameStatus status() const;

    // A move by the player; false when it is none, the level is over or a move is running.
    bool swap(Pos a, Pos b);
    bool use_booster(Booster booster, Pos at);
    // The end of a won level: the specials left on the board go off (their points count); false when
    // none is left or a move is running.
    bool set_off_specials();
    [[nodiscard]] bool busy() const { return m_resolver.busy(); }
    // The next step of the running move (already applied and counted), nothing when it is over.
    std::optional<Step> step();
    // Runs the rest of the running move.
    void settle();
    // A time level's clock; it stops at 0 and while the level is over.
    void tick(float seconds);
    // The continue offer: the limit becomes `amount` moves or seconds (set, not added).
    void set_limit(int amount);

    [[nodiscard]] std::vector<Move> moves() const { return find_moves(m_board); }
    // The move that clears the most at once (specials first); nothing without moves.
    [[nodiscard]] std::optional<Move> hint() const;

    void set_refill(std::function<Colour(int column)> refill) { m_resolver.set_refill(std::move(refill)); }

  private:
    void count(const Step& step);

    Level m_level;
    Board m_board;
    engine::Random m_random;
    Resolver m_resolver;
    bool m_ready = false;
    int m_score = 0;
    int m_moves_left = 0;
    float m_time_left = 0;
    std::vector<GoalProgress> m_goals;
};

}  // namespace match3
