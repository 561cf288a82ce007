/*
 * Carries a move through a series of phases that change the board and record what they did in a
 * Step. The start calls only store the move and set its first phase; step() then runs phases until
 * one gives a Step. An ordinary swap goes on to a clear, while special swaps, boosters and
 * set-offs do their own clearing and go on to a fall. A fall leads back to a clear, and a clear
 * without matches leads to the settling check and then to idle. Clearing holds the state of a
 * single clear step, so each such step builds a fresh one.
 */
#include "extras/match3/board/resolver.h"

#include <algorithm>
#include <array>
#include <deque>

namespace match3 {

namespace {

// Radius 1 gives at most 3 by 3 cells and radius 2 at most 5 by 5. Holes and stone are included;
// Clearing::clear deals with them.
std::vector<Pos> square(const Board& board, Pos centre, int radius) {
    std::vector<Pos> out;
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
        for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
            if (board.inside({x, y})) out.push_back({x, y});
        }
    }
    return out;
}

// `half` rows (or columns) to either side of the centre's.
std::vector<Pos> lines(const Board& board, Pos centre, bool rows, int half) {
    std::vector<Pos> out;
    for (int d = -half; d <= half; ++d) {
        if (rows) {
            const int y = centre.y + d;
            for (int x = 0; x < board.width() && y >= 0 && y < board.height(); ++x) out.push_back({x, y});
        } else {
            const int x = centre.x + d;
            for (int y = 0; y < board.height() && x >= 0 && x < board.width(); ++y) out.push_back({x, y});
        }
    }
    return out;
}

std::vector<Pos> of_colour(const Board& board, Colour c) {
    std::vector<Pos> out;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (board.open({x, y}) && board.tile({x, y}).matches(c)) out.push_back({x, y});
        }
    }
    return out;
}

// The colour a colour bomb set off by a blast takes: the commonest left (the first of equals).
Colour commonest(const Board& board) {
    std::array<int, kMaxColours> counts{};
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (const auto c = board.colour_at({x, y})) ++counts[std::size_t(*c)];
        }
    }
    return Colour(std::ranges::max_element(counts) - counts.begin());
}

bool is_line(TileKind k) {
    return k == TileKind::horizontal || k == TileKind::vertical;
}

// One clear step: clears cells once each, sets off the specials it clears (in the order they were
// hit), hits each blocker at most once, and counts the points.
class Clearing {
  public:
    // m_stone_hit takes its size from m_cleared, so m_cleared has to stay declared before it:
    // members are initialised in declaration order.
    Clearing(Board& board, Step& step, const Scoring& scoring)
        : m_board(board),
          m_step(step),
          m_scoring(scoring),
          m_cleared(std::size_t(board.width() * board.height())),
          m_stone_hit(m_cleared.size()) {}

    // A tile matched or caught in a blast.
    void clear(Pos p) {
        if (!m_board.inside(p)) return;
        Cell& cell = m_board.at(p);
        if (cell.hole) return;
        if (cell.stone > 0) {
            hit_stone(p);
            return;
        }
        // Areas may overlap, and this test makes a second hit on a cell do nothing, so a cell
        // loses at most one layer of ice per step.
        if (cell.tile.empty() || m_cleared[index(p)]) return;
        m_cleared[index(p)] = true;
        const Tile tile = cell.tile;
        m_step.cleared.push_back({tile, p});
        cell.tile = {};
        if (cell.ice > 0) {
            --cell.ice;
            m_step.blockers.push_back({p, false, cell.ice});
        }
        // Queued rather than set off here, so that chains of specials run as a loop in go_off
        // instead of as nested calls.
        if (tile.special()) m_pending.push_back({tile, p});
    }
    // A tile taken by a special swap: it goes without going off itself.
    void remove(Pos p) {
        const Tile tile = m_board.tile(p);
        // clear() will still queue a special; go_off drops queued tiles whose id is on this list.
        m_pending_skip.push_back(tile.id);
        clear(p);
    }
    // Specials caught in the area are only queued, so go_off has to follow. The area is taken by
    // value so that it can move into the record.
    void blast(const Tile& tile, Pos at, std::vector<Pos> area) {
        for (Pos p : area) clear(p);
        m_step.blasts.push_back({tile, at, std::move(area)});
    }
    // Called for matched tiles only: a blast hits the stone inside its area, not the stone next to
    // it.
    void hit_beside(Pos p) {
        for (Pos d : {Pos{-1, 0}, Pos{1, 0}, Pos{0, -1}, Pos{0, 1}}) {
            const Pos q = p + d;
            if (m_board.inside(q) && m_board.at(q).stone > 0) hit_stone(q);
        }
    }
    // Sets off every special cleared so far, and those they clear.
    void go_off() {
        while (!m_pending.empty()) {
            const auto [tile, at] = m_pending.front();
            m_pending.pop_front();
            if (std::ranges::find(m_pending_skip, tile.id) != m_pending_skip.end()) continue;
            // The area is worked out when the tile's turn comes, not when it was hit, so a colour
            // bomb counts the colours left after the earlier blasts.
            blast(tile, at, area_of(tile, at));
        }
    }
    // The step's points, with `specials` left by its matches.
    void total(int specials = 0) {
        // Reads the final sizes, so it has to come after go_off. Only tiles are multiplied by the
        // chain: with the default scoring three tiles in the second link give 3 * 20 * 2 = 120,
        // while a special or a layer is worth the same in every link.
        m_step.points = int(m_step.cleared.size()) * m_scoring.tile * std::max(m_step.chain, 1) +
                        specials * m_scoring.special + int(m_step.blockers.size()) * m_scoring.blocker;
    }

    std::vector<Pos> area_of(const Tile& tile, Pos at) const {
        switch (tile.kind) {
            case TileKind::horizontal:
                return lines(m_board, at, true, 0);
            case TileKind::vertical:
                return lines(m_board, at, false, 0);
            case TileKind::bomb:
                return square(m_board, at, 1);
            case TileKind::colour_bomb:
                return of_colour(m_board, commonest(m_board));
            default:
                return {};
        }
    }

  private:
    [[nodiscard]] std::size_t index(Pos p) const { return std::size_t(p.y * m_board.width() + p.x); }
    void hit_stone(Pos p) {
        // One layer per step, however many cleared tiles or blasts touch the stone. Callers have
        // checked that stone is above zero.
        if (m_stone_hit[index(p)]) return;
        m_stone_hit[index(p)] = true;
        Cell& cell = m_board.at(p);
        --cell.stone;
        m_step.blockers.push_back({p, true, cell.stone});
    }

    Board& m_board;
    Step& m_step;
    const Scoring& m_scoring;
    std::vector<bool> m_cleared;
    std::vector<bool> m_stone_hit;
    std::deque<ClearedTile> m_pending;
    std::vector<std::uint32_t> m_pending_skip;
};

}  // namespace

Resolver::Resolver(Board& board, engine::Random& random, int colours)
    : m_board(board), m_random(random), m_colours(std::clamp(colours, 1, kMaxColours)) {
    // The clamp keeps at least one colour to draw from. The lambda holds `this`, so the Resolver
    // has to stay at its address while this refill is in use.
    m_refill = [this](int) { return Colour(m_random.range_int(0, m_colours)); };
}

bool Resolver::start_swap(Pos a, Pos b) {
    if (busy() || !is_move(m_board, a, b)) return false;
    m_move = {a, b};
    m_phase = Phase::swap;
    m_chain = 0;
    return true;
}

bool Resolver::booster_fits(const Board& board, Booster booster, Pos at) {
    if (!board.inside(at) || board.at(at).hole) return false;
    // This booster takes its colour from the cell, so the cell needs one; the others may start on
    // stone or an empty cell.
    if (booster == Booster::colour_bomb) return board.colour_at(at).has_value();
    return true;
}

bool Resolver::start_booster(Booster booster, Pos at) {
    if (busy() || !booster_fits(m_board, booster, at)) return false;
    m_booster = booster;
    m_move = {at, at};
    m_phase = Phase::booster;
    m_chain = 0;
    return true;
}

bool Resolver::start_set_off() {
    if (busy()) return false;
    for (int y = 0; y < m_board.height(); ++y) {
        for (int x = 0; x < m_board.width(); ++x) {
            if (m_board.open({x, y}) && m_board.tile({x, y}).special()) {
                m_phase = Phase::set_off;
                m_chain = 0;
                return true;
            }
        }
    }
    return false;
}

std::optional<Step> Resolver::step() {
    // A phase may give nothing, such as a clear without matches, so the loop goes on until there
    // is a step or the move is idle.
    while (busy()) {
        std::optional<Step> s;
        switch (m_phase) {
            case Phase::swap:
                s = do_swap();
                break;
            case Phase::special_swap:
                s = do_special_swap();
                break;
            case Phase::booster:
                s = do_booster();
                break;
            case Phase::set_off:
                s = do_set_off();
                break;
            case Phase::clear:
                s = do_clear();
                break;
            case Phase::fall:
                s = do_fall();
                break;
            case Phase::settle:
                s = do_settle();
                break;
            case Phase::idle:
                break;
        }
        if (s) return s;
    }
    return std::nullopt;
}

Step Resolver::do_swap() {
    Step s;
    s.kind = StepKind::swap;
    s.swap = m_move;
    const Tile& a = m_board.tile(m_move.a);
    const Tile& b = m_board.tile(m_move.b);
    const bool special_swap =
        a.kind == TileKind::colour_bomb || b.kind == TileKind::colour_bomb || (a.special() && b.special());
    m_board.swap_tiles(m_move.a, m_move.b);
    m_chain = 1;
    m_phase = special_swap ? Phase::special_swap : Phase::clear;
    return s;
}

// Two specials, or a colour bomb and anything, swapped: they go off together where the moved tile
// landed (the swap's second cell).
Step Resolver::do_special_swap() {
    Step s;
    s.kind = StepKind::clear;
    s.chain = m_chain;
    Clearing c(m_board, s, m_scoring);
    const Pos at = m_move.b;
    const Pos other = m_move.a;
    const Tile moved = m_board.tile(at);
    const Tile still = m_board.tile(other);

    if (moved.kind == TileKind::colour_bomb || still.kind == TileKind::colour_bomb) {
        const bool both = moved.kind == TileKind::colour_bomb && still.kind == TileKind::colour_bomb;
        const Tile& bomb = moved.kind == TileKind::colour_bomb ? moved : still;
        const Pos bomb_at = moved.kind == TileKind::colour_bomb ? at : other;
        const Tile& partner = moved.kind == TileKind::colour_bomb ? still : moved;
        // Both tiles go before the colour is collected below, so neither of them is turned into a
        // special.
        c.remove(at);
        c.remove(other);
        if (both) {
            // From the corner this radius reaches every cell: on a 4 by 3 board it spans -4 to 4
            // both ways, and square() drops what lies outside.
            c.blast(bomb, bomb_at, square(m_board, {0, 0}, std::max(m_board.width(), m_board.height())));
        } else if (partner.special()) {
            // Every gem of the partner's colour turns into the partner's kind, then they all go off.
            std::vector<Pos> turned = of_colour(m_board, partner.colour);
            for (Pos p : turned) {
                // With a line partner a draw for each cell picks row or column; a bomb's kind is
                // passed on without a draw.
                const TileKind kind =
                    is_line(partner.kind) && m_random.range_int(0, 2) == 0
                        ? (partner.kind == TileKind::horizontal ? TileKind::vertical : TileKind::horizontal)
                        : partner.kind;
                s.made.push_back({m_board.place(p, kind, partner.colour), p});
            }
            c.blast(bomb, bomb_at, turned);
        } else {
            c.blast(bomb, bomb_at, of_colour(m_board, partner.colour));
        }
    } else {
        const bool lines_only = is_line(moved.kind) && is_line(still.kind);
        const bool bombs_only = moved.kind == TileKind::bomb && still.kind == TileKind::bomb;
        c.remove(at);
        c.remove(other);
        std::vector<Pos> area;
        if (bombs_only) {
            area = square(m_board, at, 2);
        } else {
            // Two line tiles give one row and one column; a line tile with a bomb gives up to
            // three of each. Crossing cells are listed twice, and clear() ignores the repeat.
            const int half = lines_only ? 0 : 1;
            area = lines(m_board, at, true, half);
            const auto cols = lines(m_board, at, false, half);
            area.insert(area.end(), cols.begin(), cols.end());
        }
        c.blast(moved, at, std::move(area));
    }
    c.go_off();
    c.total();
    m_phase = Phase::fall;
    return s;
}

Step Resolver::do_booster() {
    Step s;
    s.kind = StepKind::clear;
    s.chain = 1;
    // The fall raises this to 2, so matches after a booster count as cascades, and do_clear does
    // not take m_move for swapped cells.
    m_chain = 1;
    Clearing c(m_board, s, m_scoring);
    const Pos at = m_move.a;
    // Where the cell has no colour, red only fills the blast's record; booster_fits has already
    // refused a colour bomb there.
    const Colour colour = m_board.colour_at(at).value_or(Colour::red);
    switch (m_booster) {
        case Booster::horizontal_bomb:
            c.blast({TileKind::horizontal, colour, 0}, at, lines(m_board, at, true, 0));
            break;
        case Booster::vertical_bomb:
            c.blast({TileKind::vertical, colour, 0}, at, lines(m_board, at, false, 0));
            break;
        case Booster::dynamite:
            c.blast({TileKind::bomb, colour, 0}, at, square(m_board, at, 2));
            break;
        case Booster::colour_bomb:
            c.blast({TileKind::colour_bomb, colour, 0}, at, of_colour(m_board, colour));
            break;
    }
    c.go_off();
    c.total();
    m_phase = Phase::fall;
    return s;
}

Step Resolver::do_set_off() {
    Step s;
    s.kind = StepKind::clear;
    s.chain = 1;
    m_chain = 1;
    Clearing c(m_board, s, m_scoring);
    for (int y = 0; y < m_board.height(); ++y) {
        for (int x = 0; x < m_board.width(); ++x) {
            // No blast runs during the scan, so the queue holds these specials in reading order
            // before go_off starts.
            if (m_board.open({x, y}) && m_board.tile({x, y}).special()) c.clear({x, y});
        }
    }
    c.go_off();
    c.total();
    m_phase = Phase::fall;
    return s;
}

std::optional<Step> Resolver::do_clear() {
    const std::array<Pos, 2> swapped{m_move.a, m_move.b};
    // Chain 1 is reached here only straight after an ordinary swap, so only then can a swapped
    // cell claim the special; cascades pass no preferred cells.
    std::vector<Match> matches =
        find_matches(m_board, m_chain == 1 ? std::span<const Pos>(swapped) : std::span<const Pos>());
    if (matches.empty()) {
        m_phase = Phase::settle;
        return std::nullopt;
    }
    Step s;
    s.kind = StepKind::clear;
    s.chain = m_chain;
    Clearing c(m_board, s, m_scoring);
    for (const Match& m : matches) {
        for (Pos p : m.cells) c.clear(p);
    }
    for (const Match& m : matches) {
        for (Pos p : m.cells) c.hit_beside(p);
    }
    c.go_off();
    // Specials are placed after go_off, so that this step's blasts cannot catch them, and before
    // total(), which pays for them.
    for (const Match& m : matches) {
        if (m.special == TileKind::none || !m_board.tile(m.special_at).empty()) continue;
        s.made.push_back({m_board.place(m.special_at, m.special, m.colour), m.special_at});
    }
    c.total(int(s.made.size()));
    s.matches = std::move(matches);
    m_phase = Phase::fall;
    return s;
}

std::optional<Step> Resolver::do_fall() {
    Step s;
    s.kind = StepKind::fall;
    const int w = m_board.width(), h = m_board.height();
    // Which entry of s.moves the tile now in a cell belongs to.
    std::vector<int> move_of(std::size_t(w * h), -1);
    auto idx = [w](Pos p) { return std::size_t(p.y * w + p.x); };
    auto shift = [&](Pos from, Pos to) {
        // The first leg of a tile opens an entry in s.moves with its starting cell and later legs
        // extend that path, so a tile that falls and then slides still has one entry.
        int m = move_of[idx(from)];
        if (m < 0) {
            m = int(s.moves.size());
            s.moves.push_back({m_board.tile(from), {from}});
        }
        s.moves[std::size_t(m)].path.push_back(to);
        m_board.at(to).tile = m_board.tile(from);
        m_board.remove_tile(from);
        move_of[idx(to)] = m;
        move_of[idx(from)] = -1;
    };
    auto empty_open = [&](Pos p) { return m_board.open(p) && m_board.tile(p).empty(); };

    for (bool changed = true; changed;) {
        changed = false;
        // Straight down, column by column; what reaches the top without stone above gets new tiles.
        for (int x = 0; x < w; ++x) {
            std::deque<Pos> gaps;  // lowest first
            int y = h - 1;
            for (; y >= 0; --y) {
                const Pos p{x, y};
                const Cell& cell = m_board.at(p);
                if (cell.hole) continue;
                if (cell.stone > 0) {
                    // Tiles above stone cannot fall past it, so the gaps found below it are left
                    // for the sliding pass.
                    gaps.clear();
                    continue;
                }
                if (cell.tile.empty()) {
                    gaps.push_back(p);
                } else if (!gaps.empty()) {
                    shift(p, gaps.front());
                    gaps.pop_front();
                    // The cell just left lies above every gap still listed, so adding it at the
                    // back keeps the order: with gaps at rows 3 and 2, a tile from row 1 goes to 3
                    // and leaves 2 and 1.
                    gaps.push_back(p);
                    changed = true;
                }
            }
            for (std::size_t k = 0; k < gaps.size(); ++k) {
                const Pos to = gaps[k];
                // New tiles queue above the board in landing order: the lowest gap's tile starts
                // at row -1, the next at -2.
                const Pos from{x, -1 - int(k)};
                const Tile& t = m_board.place(to, TileKind::gem, m_refill(x));
                move_of[idx(to)] = int(s.moves.size());
                s.moves.push_back({t, {from, to}});
                changed = true;
            }
        }
        // Sliding waits until nothing falls straight, and a single slide ends its pass, so that
        // falling gets its turn again before the next slide.
        if (changed) continue;
        // A gap under stone takes a tile from a column beside it, one row at a time.
        for (int y = h - 1; y > 0 && !changed; --y) {
            for (int x = 0; x < w && !changed; ++x) {
                const Pos p{x, y};
                if (!empty_open(p)) continue;
                for (int dx : {-1, 1}) {
                    const Pos from{x + dx, y - 1};
                    // Takes only a tile with no gap directly under it, and tries the left
                    // neighbour before the right.
                    if (m_board.movable(from) && !empty_open({x + dx, y})) {
                        shift(from, p);
                        changed = true;
                        break;
                    }
                }
            }
        }
    }
    m_phase = Phase::clear;
    ++m_chain;
    if (s.moves.empty()) return std::nullopt;
    return s;
}

std::optional<Step> Resolver::do_settle() {
    // Set first, so the move is over whether or not a shuffle step follows.
    m_phase = Phase::idle;
    if (has_move(m_board)) return std::nullopt;
    Step s;
    s.kind = StepKind::shuffle;
    if (!reshuffle(m_board, m_random, m_colours, s.moves)) return std::nullopt;
    return s;
}

}  // namespace match3
