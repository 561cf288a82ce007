/*
 * Finds lines of three or more tiles of one colour and decides what shape each match has and which
 * special tile it earns. find_matches collects the runs of rows and columns, joins crossing runs
 * of one colour into groups and has classify turn each group into a Match. has_match_at and
 * has_match answer yes or no without building runs. The board is only read, and the lookups may
 * step past its edge, so they count on colour_at giving no colour there.
 */
#include "extras/match3/board/matches.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace match3 {

namespace {

// A straight line of one colour; start is its left or top end.
struct Run {
    Pos start;
    int length = 0;
    bool horizontal = true;
    Colour colour = Colour::red;

    [[nodiscard]] Pos cell(int i) const {
        return horizontal ? Pos{start.x + i, start.y} : Pos{start.x, start.y + i};
    }
    // Where the cell lies along the run, or -1 when it is not on it.
    [[nodiscard]] int offset_of(Pos p) const {
        const int along = horizontal ? p.x - start.x : p.y - start.y;
        const bool on_line = horizontal ? p.y == start.y : p.x == start.x;
        return on_line && along >= 0 && along < length ? along : -1;
    }
};

// Runs are as long as they can be, because the scan goes on from where the last one ended: four
// reds and a blue give one run of 4, never two of 3. Cells without a colour break a run.
void collect_runs(const Board& board, bool horizontal, std::vector<Run>& runs) {
    const int lines = horizontal ? board.height() : board.width();
    const int along = horizontal ? board.width() : board.height();
    for (int line = 0; line < lines; ++line) {
        int i = 0;
        while (i < along) {
            const Pos p = horizontal ? Pos{i, line} : Pos{line, i};
            const auto colour = board.colour_at(p);
            int j = i + 1;
            if (colour) {
                while (j < along && board.colour_at(horizontal ? Pos{j, line} : Pos{line, j}) == colour) ++j;
                if (j - i >= 3) runs.push_back({p, j - i, horizontal, *colour});
            }
            i = j;
        }
    }
}

// A root is its own parent. Each step also points a node at its grandparent, which shortens later
// searches.
int find_root(std::vector<int>& parent, int i) {
    while (parent[std::size_t(i)] != i)
        i = parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
    return i;
}

// Runs in the same direction never share a cell, so only a row and a column can meet, and only at
// the column's x and the row's y. Both must contain that cell; lying side by side is not enough.
bool runs_touch(const Run& a, const Run& b) {
    if (a.horizontal == b.horizontal || a.colour != b.colour) return false;
    const Run& h = a.horizontal ? a : b;
    const Run& v = a.horizontal ? b : a;
    return h.offset_of({v.start.x, h.start.y}) >= 0 && v.offset_of({v.start.x, h.start.y}) >= 0;
}

// The shape of a row run and a column run crossing at `meet`.
Shape crossing_shape(const Run& h, const Run& v, Pos meet) {
    auto at_end = [](const Run& r, Pos p) {
        const int o = r.offset_of(p);
        return o == 0 || o == r.length - 1;
    };
    // A row of 3 met at its last cell by the middle of a column of 3 has one end at the meeting,
    // which makes a T.
    const bool h_end = at_end(h, meet), v_end = at_end(v, meet);
    if (h_end && v_end) return Shape::l_shape;
    if (h_end || v_end) return Shape::t_shape;
    return Shape::cross;
}

// The group must not be empty. Its cells come out sorted by row and then column, which
// find_matches relies on when it orders the matches.
Match classify(const std::vector<const Run*>& group, std::span<const Pos> preferred) {
    Match m;
    m.colour = group.front()->colour;
    for (const Run* r : group) {
        for (int i = 0; i < r->length; ++i) m.cells.push_back(r->cell(i));
    }
    std::ranges::sort(m.cells, [](Pos a, Pos b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // A crossing cell was added by both runs; sorting put its copies side by side, as unique
    // needs. Two crossing runs of 3 leave 5 cells.
    m.cells.erase(std::unique(m.cells.begin(), m.cells.end()), m.cells.end());

    // Among equal lengths the first run wins, and rows are collected before columns, so a tie
    // counts as horizontal.
    const Run* longest = *std::ranges::max_element(group, {}, &Run::length);
    std::optional<Pos> meet;
    Shape cross_shape = Shape::l_shape;
    for (const Run* a : group) {
        for (const Run* b : group) {
            if (a->horizontal && !b->horizontal && runs_touch(*a, *b)) {
                const Pos p{b->start.x, a->start.y};
                const Shape s = crossing_shape(*a, *b, p);
                // A cross beats a T beats an L when a group has several meetings.
                if (!meet || s > cross_shape) {
                    meet = p;
                    cross_shape = s;
                }
            }
        }
    }
    // The order of these tests is the ranking: a row of 5 crossed by a column gives a colour bomb,
    // a crossed row of 4 a bomb. A plain line of 3 keeps Match's defaults.
    if (longest->length >= 5) {
        m.shape = Shape::line5;
        m.special = TileKind::colour_bomb;
    } else if (meet) {
        m.shape = cross_shape;
        m.special = TileKind::bomb;
    } else if (longest->length == 4) {
        m.shape = Shape::line4;
        m.special = longest->horizontal ? TileKind::horizontal : TileKind::vertical;
    }
    m.horizontal = longest->horizontal;

    // The middle rounds towards the end: in a run of 4 it is index 2, the third cell.
    m.special_at = meet && m.shape != Shape::line5 ? *meet : longest->cell(longest->length / 2);
    // The first preferred cell that belongs to the match wins, so the caller's order matters.
    for (Pos p : preferred) {
        if (std::ranges::find(m.cells, p) != m.cells.end()) {
            m.special_at = p;
            break;
        }
    }
    return m;
}

// Counts onwards from p without p itself, up to the first cell of another colour or none.
int run_length(const Board& board, Pos p, Pos step, Colour c) {
    int n = 0;
    for (Pos q = p + step; board.colour_at(q) == c; q = q + step) ++n;
    return n;
}

}  // namespace

std::string_view shape_name(Shape s) {
    // Indexed by the enum's value, so the names must keep the order of Shape.
    static constexpr std::array<std::string_view, 6> names{"line3", "line4", "line5", "L", "T", "cross"};
    return names[std::size_t(s)];
}

std::vector<Match> find_matches(const Board& board, std::span<const Pos> preferred) {
    std::vector<Run> runs;
    collect_runs(board, true, runs);
    collect_runs(board, false, runs);
    if (runs.empty()) return {};

    std::vector<int> parent(runs.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t a = 0; a < runs.size(); ++a) {
        for (std::size_t b = a + 1; b < runs.size(); ++b) {
            if (runs_touch(runs[a], runs[b]))
                parent[std::size_t(find_root(parent, int(a)))] = find_root(parent, int(b));
        }
    }
    // One slot per possible root; the slots of other runs stay empty. The groups point into runs,
    // which must not grow from here on.
    std::vector<std::vector<const Run*>> groups(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        groups[std::size_t(find_root(parent, int(i)))].push_back(&runs[i]);

    std::vector<Match> out;
    for (const auto& group : groups) {
        if (!group.empty()) out.push_back(classify(group, preferred));
    }
    // Two matches never share a cell, since their runs would have been joined, so first cells give
    // a clear order.
    std::ranges::sort(out, [](const Match& a, const Match& b) {
        const Pos pa = a.cells.front(), pb = b.cells.front();
        return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    return out;
}

bool has_match_at(const Board& board, Pos p) {
    const auto c = board.colour_at(p);
    if (!c) return false;
    // Two neighbours in line plus the cell itself make three, whether p is at an end or in the
    // middle.
    return run_length(board, p, {-1, 0}, *c) + run_length(board, p, {1, 0}, *c) >= 2 ||
           run_length(board, p, {0, -1}, *c) + run_length(board, p, {0, 1}, *c) >= 2;
}

bool has_match(const Board& board) {
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const auto c = board.colour_at({x, y});
            if (!c) continue;
            // Looking right and down is enough, because the loop also visits the left or top cell
            // of any run.
            if (board.colour_at({x + 1, y}) == c && board.colour_at({x + 2, y}) == c) return true;
            if (board.colour_at({x, y + 1}) == c && board.colour_at({x, y + 2}) == c) return true;
        }
    }
    return false;
}

}  // namespace match3
