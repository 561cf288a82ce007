#pragma once
// Board: the grid of a match-3 level. Each cell is a hole (not part of the board), or a place that
// holds a tile and may carry blockers: ice under the tile (a layer melts each time the tile on it is
// cleared) or stone filling the cell (a layer breaks for each match beside it or blast over it; no
// tile can enter while stone is left).
//
// The text form, one row per line from the top, cells separated by blanks, is how tests and level
// files write boards:
//   r o y g b p   gems of the six colours         .   an empty place
//   r- r| r*      horizontal, vertical, bomb      @   colour bomb
//   #             hole                            S S2 S3  stone of 1 to 3 layers
//   a suffix i, i2, i3 adds ice layers under a place: "ri", ".i2", "r*i"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extras/match3/board/tile.h"

namespace match3 {

constexpr int kMaxBoardSide = 12;
constexpr int kMaxLayers = 3;

struct Cell {
    bool hole = false;
    Tile tile;
    std::uint8_t ice = 0;
    std::uint8_t stone = 0;

    // A place a tile can be in: not a hole and no stone.
    [[nodiscard]] bool open() const { return !hole && stone == 0; }
};

class Board {
  public:
    Board() = default;
    Board(int width, int height);

    // The board of a text, or nothing with `error` saying which row and cell is wrong. Sides are 1 to
    // kMaxBoardSide; every row has as many cells as the first. Tiles get ids 1, 2, ... in reading order.
    [[nodiscard]] static std::optional<Board> from_text(std::string_view text, std::string* error = nullptr);
    [[nodiscard]] static std::optional<Board> from_rows(const std::vector<std::string>& rows,
                                                        std::string* error = nullptr);
    // The text form, cells joined by single blanks, rows ended by a line feed.
    [[nodiscard]] std::string to_text() const;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool inside(Pos p) const { return p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_height; }
    [[nodiscard]] Cell& at(Pos p) { return m_cells[index(p)]; }
    [[nodiscard]] const Cell& at(Pos p) const { return m_cells[index(p)]; }
    [[nodiscard]] const Tile& tile(Pos p) const { return at(p).tile; }
    // Inside and open.
    [[nodiscard]] bool open(Pos p) const { return inside(p) && at(p).open(); }
    // Open and holding a tile: what a player can swap.
    [[nodiscard]] bool movable(Pos p) const { return open(p) && !at(p).tile.empty(); }
    // The colour a tile shows for matching, if it has one.
    [[nodiscard]] std::optional<Colour> colour_at(Pos p) const;

    // Puts a tile of that kind and colour at an open place with a new id; returns the tile.
    const Tile& place(Pos p, TileKind kind, Colour colour);
    void remove_tile(Pos p) { at(p).tile = {}; }
    void swap_tiles(Pos a, Pos b);

    // Counts for goals and tests.
    [[nodiscard]] int ice_count() const;
    [[nodiscard]] int stone_count() const;
    [[nodiscard]] int count(Colour c) const;

    friend bool operator==(const Board&, const Board&) = default;

  private:
    [[nodiscard]] std::size_t index(Pos p) const {
        return std::size_t(p.y) * std::size_t(m_width) + std::size_t(p.x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Cell> m_cells;
    std::uint32_t m_next_id = 1;  // ids are never reused, so a view never mistakes a new tile for an old
};

}  // namespace match3
