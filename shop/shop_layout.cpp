#include "shop/shop_layout.h"

#include <algorithm>
#include <cmath>

#include "shop/grid_page.h"

namespace {

// The plain listing's small cards (ui/shop_card, 146 units wide) are drawn larger, so that a row of
// them fills the page as the wardrobe's wide cards do and their names and prices read at a glance.
constexpr float kPlainCardScale = 1.3f;
constexpr int kPlainCardWidth = 146;
constexpr int kPlainCardGap = 40;

bool narrow(int ratio) {
    return ratio == 199 || ratio == 1959;
}

// Columns of width `card` with at least `gap` between, in r; at least one.
void columns_of(grid_layout& g, int r, int card, int gap, int base) {
    g.columns = std::max(r / card, 1);
    g.pitch = (r - gap * g.columns) / g.columns + base;
}

// The grid page's clip from the grid root (at k_grid_top) down to the frame's cream, so that a long
// list is cut inside the frame and not over its border.
void clip_to_frame(grid_layout& g) {
    g.rect.y = -k_grid_window / 2;
    g.rect.w = k_grid_window;
}

// Columns of scaled small cards spread over the room from the grid root to the frame's right edge,
// at least the gap apart; one when not even two fit.
void spread_columns(grid_layout& g, float w) {
    const int card = int(std::ceil(kPlainCardWidth * kPlainCardScale));
    const int room = int(frame_right(w) - g.root_x);
    g.columns = std::max((room + kPlainCardGap) / (card + kPlainCardGap), 1);
    g.pitch = g.columns > 1 ? (room - card) / (g.columns - 1) : card + kPlainCardGap;
    g.item_scale = kPlainCardScale;
    g.row_pitch = 214 * kPlainCardScale;
}

void drag_area(grid_layout& g, float w, int r, int height) {
    g.drag_x = 110 - w / 2;
    g.drag_width = r;
    g.drag_height = height;
    g.collider_size = {float(r), float(height)};
}

// The wide cards' grid (the wardrobe's, the bag's): 300-unit columns over a drag area 160 narrower
// than the screen.
void wide_card_grid(grid_layout& g, float w) {
    const int r = int(w - 160);
    drag_area(g, w, r, 765);
    columns_of(g, r, 300, 300, 300);
    clip_to_frame(g);
}

}  // namespace

float frame_right(float w) {
    constexpr float kFrameShare = 1.04f;  // the template frame's share of the interface width
    constexpr float kFrameBorder = 87;    // its border and shadow
    return kFrameShare * w / 2 - kFrameBorder;
}

grid_layout plain_layout(float w, int ratio) {
    grid_layout g;
    if (ratio == 189) {
        g.root_x = 175 - w / 2;
        g.clip_x = w / 2;
        g.rect = {0, -387.12f, w, 804.24f};
    } else if (narrow(ratio)) {
        g.root_x = 163 - w / 2;
        g.clip_x = 0.45f * w;
        g.rect = {0, -382.12f, w, 804.24f};
    } else {
        g.root_x = 192 - w / 2;
        g.clip_x = w / 2;
        g.rect = {-50, -382.12f, w, 804.24f};
    }
    drag_area(g, w, int(w - 150), 835);
    spread_columns(g, w);
    clip_to_frame(g);
    return g;
}

grid_layout collection_layout(float w) {
    grid_layout g;
    g.root_x = -w / 2;
    g.clip_x = w / 2;
    g.rect = {0, -250, w + 20, 500};
    g.moves_drag_area = false;  // it stays behind the window where the popup has it
    g.drag_width = int(w);
    g.drag_height = 500;
    g.collider_size = {w, 500};
    g.columns = std::max(int(w) / 160, 1);
    g.pitch = 160;
    return g;
}

grid_layout multi_layout(float w, int ratio) {
    grid_layout g;
    g.rect = {0, -387.12f, w, 804.24f};
    int r = 0;
    if (ratio == 189) {
        g.root_x = -(w - 28) / 2;
        g.clip_x = (w - 28) / 2;
        g.drag_x = -(w - 20) / 2;
        r = int(w - 20);
    } else if (narrow(ratio)) {
        g.root_x = -(w - 6) / 2;
        g.clip_x = 0.45f * w;
        g.moves_drag_area = false;
        r = int(w);
        g.rect = {0, -375.12f, w + 70, 804.24f};
    } else {
        g.root_x = 34 - w / 2;
        g.clip_x = (w - 34) / 2;
        g.drag_x = -(w - 20) / 2;
        r = int(w - 50);
    }
    g.drag_width = r;
    g.drag_height = 835;
    g.collider_size = {w, 835};
    columns_of(g, r, 145, 143, 145);
    return g;
}

grid_layout apparel_layout(float w, int ratio) {
    grid_layout g;
    g.clip_x = 0.45f * w;
    g.rect = {0, -382.12f, w, 804.24f};
    if (ratio == 189) {
        g.root_x = 175 - w / 2;
        g.row_pitch = 175;
    } else if (narrow(ratio)) {
        g.root_x = 172 - w / 2;
        g.item_scale = ratio == 199 ? 0.9f : 0.85f;
        g.row_pitch = ratio == 199 ? 160 : 155;
    } else {
        g.root_x = 205 - w / 2;
        g.clip_x = w / 2;
        g.rect = {-50, -382.12f, w + 20, 804.24f};
        g.row_pitch = 180;
    }
    wide_card_grid(g, w);
    return g;
}

grid_layout backpack_layout(float w, int ratio) {
    grid_layout g;
    g.clip_x = 0.45f * w;
    if (ratio == 189) {
        g.root_x = 170 - w / 2;
        g.rect = {0, -417.12f, w, 834.24f};
        g.item_scale = 0.95f;
        g.row_pitch = 170;
    } else if (narrow(ratio)) {
        g.root_x = 162 - w / 2;
        g.rect = {0, -382.12f, w, 804.24f};
        g.item_scale = ratio == 199 ? 0.88f : 0.82f;
        g.row_pitch = ratio == 199 ? 160 : 145;
    } else {
        g.root_x = 190 - w / 2;
        g.clip_x = w / 2;
        g.rect = {-50, -417.12f, w + 20, 834.24f};
        g.row_pitch = 180;
    }
    wide_card_grid(g, w);
    return g;
}

std::vector<engine::Vec3> grid_positions(const grid_layout& layout, std::size_t count) {
    std::vector<engine::Vec3> places;
    for (int row = 0; places.size() < count; ++row)
        for (int column = 0; column < layout.columns; ++column)
            places.emplace_back(float(layout.pitch * column), -float(row) * layout.row_pitch, 0.0f);
    return places;
}
