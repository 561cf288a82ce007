/*
 * Builds sprite names from a tile's kind and colour or a blocker's layer count, and picks the
 * spark colour from a table.
 */
#include "extras/match3/tile_pictures.h"

#include <algorithm>
#include <array>

std::string tile_sprite(const match3::Tile& tile) {
    // Handled before the colour is read, because a colour bomb's colour field has no meaning.
    if (tile.kind == match3::TileKind::colour_bomb) return "colour_bomb";
    std::string name = "gem_" + std::string(match3::colour_name(tile.colour));
    switch (tile.kind) {
        case match3::TileKind::horizontal:
            return name + "_h";
        case match3::TileKind::vertical:
            return name + "_v";
        case match3::TileKind::bomb:
            return name + "_bomb";
        default:
            return name;
    }
}

std::string ice_sprite(int layers) {
    // Counts outside the drawn range use the nearest picture: 0 gives "ice1" and 5 gives "ice3".
    return "ice" + std::to_string(std::clamp(layers, 1, 3));
}

std::string stone_sprite(int layers) {
    return "stone" + std::to_string(std::clamp(layers, 1, 3));
}

engine::Color gem_glow(const match3::Tile& tile) {
    static constexpr std::array<engine::Color, match3::kMaxColours> glow{{
        {1.0f, 0.45f, 0.45f, 1.0f},
        {1.0f, 0.7f, 0.35f, 1.0f},
        {1.0f, 0.95f, 0.45f, 1.0f},
        {0.5f, 1.0f, 0.55f, 1.0f},
        {0.5f, 0.75f, 1.0f, 1.0f},
        {0.85f, 0.55f, 1.0f, 1.0f},
    }};
    // Tiles without a colour must not index the table, whose rows follow the enum's order.
    if (!tile.has_colour()) return engine::Color::white();
    return glow[std::size_t(tile.colour)];
}
