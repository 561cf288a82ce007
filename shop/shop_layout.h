#pragma once
// The grid layouts of the shop's item pages, from the interface width w (sys::m_phoneViewWid) and the
// screen-ratio code (UIManager::ScreenRatio: 189, 199, 1959 or another value): where the grid root
// and its clip rectangle sit, the drag area behind the cards, the column count and pitch, the row
// pitch and the scale of the cards. A page too narrow for one column still gets one.

#include <cstddef>
#include <vector>

#include "engine/math/math.h"

struct grid_layout {
    float root_x = 0;
    float clip_x = 0;             // x of the clip offset (its y is 0)
    engine::Vec4 rect{0.0f};      // the clip rectangle: x, y, width, height
    bool moves_drag_area = true;  // false: the drag area keeps its x
    float drag_x = 0;
    int drag_width = 0;   // r, the sprite's width
    int drag_height = 0;  // the sprite's height
    engine::Vec2 collider_size{0.0f};
    int columns = 1;
    int pitch = 0;
    float row_pitch = 214;
    float item_scale = 1;
};

// Where the grid page's cream ends on the right, from the screen's centre.
[[nodiscard]] float frame_right(float w);

// The plain listing of one type.
[[nodiscard]] grid_layout plain_layout(float w, int ratio);
// The listing of several types (the recharge list).
[[nodiscard]] grid_layout multi_layout(float w, int ratio);
// The apparel listing (clothes and shoes).
[[nodiscard]] grid_layout apparel_layout(float w, int ratio);
// The backpack's single column.
[[nodiscard]] grid_layout backpack_layout(float w, int ratio);

// The grid of a collection popup (showroom, gift collection) inside its panel, `w` wide: cards 160
// apart from the panel's left, rows 214 apart in a window 500 high below its tabs.
[[nodiscard]] grid_layout collection_layout(float w);

// Card places row by row, whole rows until there are at least `count`.
[[nodiscard]] std::vector<engine::Vec3> grid_positions(const grid_layout& layout, std::size_t count);
