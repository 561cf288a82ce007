#pragma once
// The pieces of a match-3 board: gem colours, the kinds of tile (plain gems and the specials that
// long matches make), and board positions. Part of the board core, which draws nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace match3 {

// Up to six gem colours; a level plays with the first n of them.
enum class Colour : std::uint8_t { red, orange, yellow, green, blue, purple };
constexpr int kMaxColours = 6;

// What a tile does when it is cleared. The line tiles and the bomb keep their colour and match like
// gems; the colour bomb has no colour and goes off when swapped.
enum class TileKind : std::uint8_t {
    none,         // an empty place
    gem,          // plain
    horizontal,   // clears its row (made by four in a row)
    vertical,     // clears its column (made by four in a column)
    bomb,         // clears the 3 x 3 around it (made by an L, T or cross)
    colour_bomb,  // clears every tile of one colour (made by five in a line)
};

struct Tile {
    TileKind kind = TileKind::none;
    Colour colour = Colour::red;  // not used by none and colour_bomb
    std::uint32_t id = 0;         // unique on its board, so a view can follow a tile through moves

    [[nodiscard]] bool empty() const { return kind == TileKind::none; }
    [[nodiscard]] bool has_colour() const { return kind != TileKind::none && kind != TileKind::colour_bomb; }
    [[nodiscard]] bool special() const { return kind != TileKind::none && kind != TileKind::gem; }
    [[nodiscard]] bool matches(Colour c) const { return has_colour() && colour == c; }
};

// x from the left, y from the top (tiles fall towards larger y).
struct Pos {
    int x = 0;
    int y = 0;
    friend bool operator==(Pos, Pos) = default;
    friend Pos operator+(Pos a, Pos b) { return {a.x + b.x, a.y + b.y}; }
};

[[nodiscard]] inline bool adjacent(Pos a, Pos b) {
    const int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
    const int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
    return dx + dy == 1;
}

// The letters of the text form: r o y g b p.
[[nodiscard]] char colour_letter(Colour c);
[[nodiscard]] std::optional<Colour> colour_from_letter(char letter);
// "red", "orange", ... as level files name them.
[[nodiscard]] std::string_view colour_name(Colour c);
[[nodiscard]] std::optional<Colour> colour_from_name(std::string_view name);

}  // namespace match3
