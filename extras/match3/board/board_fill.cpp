/*
 * Fills or rearranges a board by trial: each attempt works on a copy, and only a copy that passes
 * playable replaces the caller's board, so a failure leaves it as it was. fill_playable first
 * tries random fillings, then fillings built around a planted move. reshuffle permutes the plain
 * gems and, if that fails, calls fill_playable to find new colours for them. The random draws all
 * come from the caller's generator, so their order decides the result for a seed.
 */
#include "extras/match3/board/board_fill.h"

#include <algorithm>

#include "extras/match3/board/matches.h"
#include "extras/match3/board/moves.h"

namespace match3 {

namespace {

constexpr int kRandomAttempts = 40;
constexpr int kPlantAttempts = 200;
constexpr int kShuffleAttempts = 100;

// Places come in reading order, which fixes the order of the random draws.
std::vector<Pos> empty_places(const Board& board) {
    std::vector<Pos> out;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (board.open({x, y}) && board.tile({x, y}).empty()) out.push_back({x, y});
        }
    }
    return out;
}

// Puts a gem at each place, picking among the colours that line up nothing with what is there.
void fill_places(Board& board, engine::Random& random, int colours, const std::vector<Pos>& places) {
    // Holds one entry per colour tried, so `colours` must not exceed kMaxColours; fill_playable
    // clamps it.
    Colour allowed[kMaxColours];
    for (Pos p : places) {
        int n = 0;
        for (int c = 0; c < colours; ++c) {
            // The gem is put down on trial so that has_match_at can judge it; each trial takes an
            // id from the copy's counter.
            board.place(p, TileKind::gem, Colour(c));
            if (!has_match_at(board, p)) allowed[n++] = Colour(c);
        }
        // When every colour would line up, any colour is taken, and playable turns the whole
        // attempt down later.
        board.place(p, TileKind::gem,
                    n > 0 ? allowed[random.range_int(0, n)] : Colour(random.range_int(0, colours)));
    }
}

bool playable(const Board& board) {
    return !has_match(board) && has_move(board);
}

// Makes a move certain: two gems of one colour in a line and a third beside the gap after them.
bool plant_move(Board& board, engine::Random& random, int colours) {
    const std::vector<Pos> free = empty_places(board);
    if (free.size() < 3) return false;
    auto is_free = [&](Pos p) { return board.open(p) && board.tile(p).empty(); };
    const Pos anchor = free[std::size_t(random.range_int(0, int(free.size())))];
    const bool horizontal = random.range_int(0, 2) == 0;
    const Pos along = horizontal ? Pos{1, 0} : Pos{0, 1};
    const Pos across = horizontal ? Pos{0, 1} : Pos{1, 0};
    const Pos gap = anchor + along + along;
    // With the anchor at (2,3) and a horizontal line, the pair is (2,3) and (3,3), the gap (4,3),
    // and the third gem goes to (5,3), (4,4) or (4,2). Swapping it into the gap completes three in
    // a row.
    const Pos sources[] = {gap + along, gap + across, Pos{gap.x - across.x, gap.y - across.y}};
    const Pos source = sources[random.range_int(0, 3)];
    // A draw that does not fit only costs one of the caller's attempts. The gap may already hold a
    // tile, since the swap moves that tile out.
    if (!is_free(anchor + along) || !board.open(gap) || !is_free(source) ||
        (!board.movable(gap) && !is_free(gap))) {
        return false;
    }
    const Colour c = Colour(random.range_int(0, colours));
    for (Pos p : {anchor, anchor + along, source}) board.place(p, TileKind::gem, c);
    return true;
}

}  // namespace

bool fill_playable(Board& board, engine::Random& random, int colours) {
    colours = std::clamp(colours, 1, kMaxColours);
    const std::vector<Pos> places = empty_places(board);
    for (int attempt = 0; attempt < kRandomAttempts; ++attempt) {
        Board b = board;
        fill_places(b, random, colours, places);
        if (playable(b)) {
            board = std::move(b);
            return true;
        }
    }
    for (int attempt = 0; attempt < kPlantAttempts; ++attempt) {
        Board b = board;
        if (!plant_move(b, random, colours)) continue;
        // The empty places are listed anew because the three planted gems have taken some of those
        // in `places`.
        fill_places(b, random, colours, empty_places(b));
        if (playable(b)) {
            board = std::move(b);
            return true;
        }
    }
    return false;
}

bool reshuffle(Board& board, engine::Random& random, int colours, std::vector<TileMove>& moves) {
    std::vector<Pos> places;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (board.movable({x, y}) && board.tile({x, y}).kind == TileKind::gem) places.push_back({x, y});
        }
    }
    std::vector<Tile> tiles;
    for (Pos p : places) tiles.push_back(board.tile(p));

    // Pairs tiles by id, so a move is found even among gems of one colour. A gem that kept its
    // place is listed only if its colour changed, with the same place at both ends of its path.
    auto record = [&](const Board& before, const Board& after) {
        moves.clear();
        for (Pos to : places) {
            const Tile& t = after.tile(to);
            for (Pos from : places) {
                if (before.tile(from).id == t.id) {
                    if (!(from == to) || before.tile(from).colour != t.colour)
                        moves.push_back({t, {from, to}});
                    break;
                }
            }
        }
    };
    for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) {
        // A Fisher-Yates shuffle; each attempt goes on from the order the last one left.
        for (std::size_t i = tiles.size(); i > 1; --i)
            std::swap(tiles[i - 1], tiles[std::size_t(random.range_int(0, int(i)))]);
        Board b = board;
        for (std::size_t i = 0; i < places.size(); ++i) b.at(places[i]).tile = tiles[i];
        if (playable(b)) {
            record(board, b);
            board = std::move(b);
            return true;
        }
    }
    // The colours themselves leave no move: the same gems, new colours.
    Board b = board;
    // With the plain gems gone, fill_playable sees their places as empty, while the specials stay
    // and count in its checks.
    for (Pos p : places) b.remove_tile(p);
    if (!fill_playable(b, random, colours)) return false;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Only the colour is taken from the new filling. The gem keeps its old id, which record
        // needs to find where it came from.
        Tile t = tiles[i];
        t.colour = b.tile(places[i]).colour;
        b.at(places[i]).tile = t;
    }
    if (!playable(b)) return false;
    record(board, b);
    board = std::move(b);
    return true;
}

}  // namespace match3
