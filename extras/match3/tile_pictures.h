#pragma once
// The pictures of the board in the atlas "match3" (drawn by the content tool): which sprite shows a
// tile, a layer of ice or stone, and the colour of a gem's sparks.

#include <string>

#include "engine/math/color.h"
#include "extras/match3/board/tile.h"

inline constexpr const char* kMatch3Atlas = "match3";

// "gem_red", "gem_red_h", "gem_red_v", "gem_red_bomb", "colour_bomb".
[[nodiscard]] std::string tile_sprite(const match3::Tile& tile);
// "ice1".."ice3", "stone1".."stone3".
[[nodiscard]] std::string ice_sprite(int layers);
[[nodiscard]] std::string stone_sprite(int layers);
[[nodiscard]] engine::Color gem_glow(const match3::Tile& tile);
