/*
 * Turns the text form of a board into cells and back, and keeps the tile ids that tell one tile
 * from another. Text passes from from_text, which drops blank lines, to from_rows, which checks
 * the sides and hands each word to read_cell; to_text goes the other way through write_cell. The
 * reading and writing helpers must accept and produce the same marks, or a written board no longer
 * reads back. Ids come from one counter in the board, which both reading and place advance.
 */
#include "extras/match3/board/board.h"

#include <algorithm>

#include <fmt/format.h>

namespace match3 {

namespace {

// The views point into the given row, so they may be used only while its characters live. A
// carriage return counts as a blank because from_text splits at line feeds alone.
std::vector<std::string_view> words(std::string_view row) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < row.size()) {
        while (at < row.size() && (row[at] == ' ' || row[at] == '\t' || row[at] == '\r')) ++at;
        const std::size_t start = at;
        while (at < row.size() && row[at] != ' ' && row[at] != '\t' && row[at] != '\r') ++at;
        // Blanks at the end of a row leave start at the end too; without this test they would add
        // an empty word, and read_cell looks at w[0] unchecked.
        if (at > start) out.push_back(row.substr(start, at - start));
    }
    return out;
}

// A layer count after a mark: none means one.
std::optional<std::uint8_t> layers(std::string_view rest) {
    if (rest.empty()) return 1;
    // One digit from 1 to kMaxLayers: "0", "4" and "12" give nothing, and "1" means the same as no
    // digit.
    if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '0' + kMaxLayers) return std::uint8_t(rest[0] - '0');
    return std::nullopt;
}

std::optional<TileKind> special_of(char mark) {
    switch (mark) {
        case '-':
            return TileKind::horizontal;
        case '|':
            return TileKind::vertical;
        case '*':
            return TileKind::bomb;
        default:
            return std::nullopt;
    }
}

// The inverse of special_of, so a new special needs a case in both. Zero stands for no mark, and
// write_cell then adds nothing.
char mark_of(TileKind kind) {
    switch (kind) {
        case TileKind::horizontal:
            return '-';
        case TileKind::vertical:
            return '|';
        case TileKind::bomb:
            return '*';
        default:
            return 0;
    }
}

// Reads one cell; the tile's id is left for the caller.
bool read_cell(std::string_view w, Cell& cell) {
    if (w == "#") {
        cell.hole = true;
        return true;
    }
    // Stone ends the reading here, so a stone cell in the text has neither tile nor ice.
    if (w[0] == 'S') {
        const auto n = layers(w.substr(1));
        if (!n) return false;
        cell.stone = *n;
        return true;
    }
    // `at` is where the ice suffix would start. For "r*i2" the letter sets red, the mark makes a
    // bomb and moves `at` to 2, and "2" after the i gives two layers. In "ri" the i is no mark, so
    // `at` stays 1.
    std::size_t at = 1;
    if (w[0] == '@') {
        cell.tile.kind = TileKind::colour_bomb;
    } else if (const auto c = colour_from_letter(w[0])) {
        cell.tile.kind = TileKind::gem;
        cell.tile.colour = *c;
        if (w.size() > 1) {
            if (const auto kind = special_of(w[1])) {
                cell.tile.kind = *kind;
                at = 2;
            }
        }
    } else if (w[0] != '.') {
        return false;
    }
    if (at == w.size()) return true;
    if (w[at] != 'i') return false;
    const auto n = layers(w.substr(at + 1));
    if (!n) return false;
    cell.ice = *n;
    return true;
}

std::string write_cell(const Cell& cell) {
    if (cell.hole) return "#";
    if (cell.stone > 0) return cell.stone == 1 ? "S" : fmt::format("S{}", cell.stone);
    std::string out;
    switch (cell.tile.kind) {
        case TileKind::none:
            out = ".";
            break;
        case TileKind::colour_bomb:
            out = "@";
            break;
        default:
            out += colour_letter(cell.tile.colour);
            if (const char mark = mark_of(cell.tile.kind)) out += mark;
    }
    if (cell.ice > 0) out += cell.ice == 1 ? std::string("i") : fmt::format("i{}", cell.ice);
    return out;
}

void fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

Board::Board(int width, int height)
    : m_width(width), m_height(height), m_cells(std::size_t(width) * std::size_t(height)) {}

std::optional<Board> Board::from_text(std::string_view text, std::string* error) {
    std::vector<std::string> rows;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view row = text.substr(at, end - at);
        // Blank lines are skipped before rows are counted, so row numbers in errors count only
        // lines with cells.
        if (!words(row).empty()) rows.emplace_back(row);
        at = end + 1;
    }
    return from_rows(rows, error);
}

std::optional<Board> Board::from_rows(const std::vector<std::string>& rows, std::string* error) {
    if (rows.empty() || rows.size() > std::size_t(kMaxBoardSide)) {
        fail(error, fmt::format("a board has 1 to {} rows, not {}", kMaxBoardSide, rows.size()));
        return std::nullopt;
    }
    const std::size_t width = words(rows[0]).size();
    if (width == 0 || width > std::size_t(kMaxBoardSide)) {
        fail(error, fmt::format("a board has 1 to {} columns, not {}", kMaxBoardSide, width));
        return std::nullopt;
    }
    Board board(int(width), int(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const auto cells = words(rows[y]);
        if (cells.size() != width) {
            fail(error, fmt::format("row {} has {} cells, the first {}", y + 1, cells.size(), width));
            return std::nullopt;
        }
        for (std::size_t x = 0; x < width; ++x) {
            Cell& cell = board.at({int(x), int(y)});
            if (!read_cell(cells[x], cell)) {
                fail(error, fmt::format("row {} cell {}: \"{}\" is no cell", y + 1, x + 1, cells[x]));
                return std::nullopt;
            }
            // Only cells with a tile use up an id: "r . o" gives ids 1 and 2.
            if (!cell.tile.empty()) cell.tile.id = board.m_next_id++;
        }
    }
    return board;
}

std::string Board::to_text() const {
    std::string out;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (x > 0) out += ' ';
            out += write_cell(at({x, y}));
        }
        out += '\n';
    }
    return out;
}

// The inside test must come first, as at() does no range check.
std::optional<Colour> Board::colour_at(Pos p) const {
    if (!inside(p)) return std::nullopt;
    const Cell& c = at(p);
    if (!c.open() || !c.tile.has_colour()) return std::nullopt;
    return c.tile.colour;
}

// Each call takes a new id, even when it replaces a tile with an equal one.
const Tile& Board::place(Pos p, TileKind kind, Colour colour) {
    Tile& t = at(p).tile;
    t = {kind, colour, m_next_id++};
    return t;
}

// Only the tiles change places, with their ids; ice and stone belong to the cells and stay.
void Board::swap_tiles(Pos a, Pos b) {
    std::swap(at(a).tile, at(b).tile);
}

// Adds up layers, not cells: "ri .i2" counts 3.
int Board::ice_count() const {
    int n = 0;
    for (const Cell& c : m_cells) n += c.ice;
    return n;
}

int Board::stone_count() const {
    int n = 0;
    for (const Cell& c : m_cells) n += c.stone;
    return n;
}

int Board::count(Colour colour) const {
    return int(
        std::ranges::count_if(m_cells, [&](const Cell& c) { return c.open() && c.tile.matches(colour); }));
}

}  // namespace match3
