/*
 * Plays one level by passing the player's moves to the resolver and counting each step it gives
 * back. A swap or booster starts a move only while status is playing; step, or settle for all at
 * once, then runs it and feeds count, which updates score and goals. Steps must be drawn until
 * none is left, because a busy resolver keeps the status at playing.
 */
#include "extras/match3/board/game.h"

#include <algorithm>
#include <cmath>

namespace match3 {

// Members are set up in the order of their declaration: the level first, because the board and
// colours are read from it, and the resolver after the board and generator it is given.
Game::Game(Level level, std::uint64_t seed, Scoring scoring)
    : m_level(std::move(level)),
      m_board(m_level.board),
      m_random(seed),
      m_resolver(m_board, m_random, m_level.colours) {
    m_resolver.set_scoring(scoring);
    m_ready = fill_playable(m_board, m_random, m_level.colours);
    set_limit(m_level.limit);
    for (const Goal& g : m_level.goals) m_goals.push_back({g, 0});
}

bool Game::goals_met() const {
    return std::ranges::all_of(m_goals, &GoalProgress::complete);
}

int Game::limit_left() const {
    // Rounding up shows 1 for 0.2 seconds left, so 0 appears only when the time has run out.
    return m_level.limitType == LimitType::moves ? m_moves_left : int(std::ceil(m_time_left));
}

GameStatus Game::status() const {
    // A running move is finished first, so the last move can still meet the goals. Goals are
    // tested before the limit, so meeting them with no moves left is a win.
    if (busy()) return GameStatus::playing;
    if (goals_met()) return GameStatus::won;
    const bool out = m_level.limitType == LimitType::moves ? m_moves_left <= 0 : m_time_left <= 0;
    return out || !m_ready ? GameStatus::out_of_limit : GameStatus::playing;
}

bool Game::swap(Pos a, Pos b) {
    // The move is paid for only after the resolver has accepted the swap; a refused one costs
    // nothing.
    if (status() != GameStatus::playing || !m_resolver.start_swap(a, b)) return false;
    if (m_level.limitType == LimitType::moves) --m_moves_left;
    return true;
}

bool Game::use_booster(Booster booster, Pos at) {
    return status() == GameStatus::playing && m_resolver.start_booster(booster, at);
}

bool Game::set_off_specials() {
    // No status test here, since this runs once the level is won and status is no longer playing.
    return m_resolver.start_set_off();
}

std::optional<Step> Game::step() {
    auto s = m_resolver.step();
    if (s) count(*s);
    return s;
}

void Game::settle() {
    while (step()) {
    }
}

void Game::tick(float seconds) {
    if (m_level.limitType != LimitType::time || seconds <= 0 || goals_met()) return;
    m_time_left = std::max(0.0f, m_time_left - seconds);
}

void Game::set_limit(int amount) {
    if (m_level.limitType == LimitType::moves)
        m_moves_left = std::max(amount, 0);
    else
        m_time_left = float(std::max(amount, 0));
}

void Game::count(const Step& step) {
    // The score is raised before the goals are looked at, so a score goal sees this step's points.
    // It takes the total, while the other goals add one for each matching tile or blocker hit.
    m_score += step.points;
    for (GoalProgress& g : m_goals) {
        switch (g.goal.kind) {
            case GoalKind::score:
                g.done = m_score;
                break;
            case GoalKind::collect:
                for (const ClearedTile& c : step.cleared) g.done += c.tile.matches(g.goal.colour);
                break;
            case GoalKind::ice:
            case GoalKind::stone:
                for (const BlockerHit& b : step.blockers)
                    g.done += b.stone == (g.goal.kind == GoalKind::stone);
                break;
        }
    }
}

std::optional<Move> Game::hint() const {
    std::optional<Move> best;
    // Starts below zero so that a move worth 0 is still offered.
    int best_value = -1;
    for (const Move& m : moves()) {
        const Tile& a = m_board.tile(m.a);
        const Tile& b = m_board.tile(m.b);
        int value = 0;
        if (a.special() && b.special()) {
            value = 1000;
        } else if (a.kind == TileKind::colour_bomb || b.kind == TileKind::colour_bomb) {
            value = 500;
        } else {
            // The swap is tried on a copy. Three in a line is worth 30, and four that make a
            // special 40 + 50 = 90.
            Board after = m_board;
            after.swap_tiles(m.a, m.b);
            const std::array<Pos, 2> swapped{m.a, m.b};
            for (const Match& match : find_matches(after, swapped)) {
                value += int(match.cells.size()) * 10 + (match.special != TileKind::none ? 50 : 0);
            }
        }
        // Strictly greater, so the first of equal moves wins.
        if (value > best_value) {
            best_value = value;
            best = m;
        }
    }
    return best;
}

}  // namespace match3
