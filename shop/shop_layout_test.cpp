// The grid layouts: columns and pitch from the interface width, at least one column, a full row inside
// the page's frame and the list clipped where the frame's cream ends.

#include <gtest/gtest.h>

#include "shop/grid_page.h"
#include "shop/shop_layout.h"

namespace {

TEST(ShopLayout, ColumnsPitchAndRowsFromTheWidth) {
    struct Case {
        grid_layout (*layout)(float, int);
        float w;
        int ratio;
        int r, columns, pitch;
        float row_pitch;
    };
    const Case cases[] = {
        {plain_layout, 540, 169, 390, 1, 230, 278.2f}, {plain_layout, 1706.67f, 169, 1556, 6, 254, 278.2f},
        {apparel_layout, 540, 169, 380, 1, 380, 180},  {apparel_layout, 1706, 199, 1546, 5, 309, 160},
        {plain_layout, 200, 189, 50, 1, 230, 278.2f},  // too narrow for a card: still one column
        {multi_layout, 100, 0, 50, 1, 52, 214},        {backpack_layout, 780, 189, 620, 2, 310, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const grid_layout g = c.layout(c.w, c.ratio);
        EXPECT_EQ(g.drag_width, c.r);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.pitch, c.pitch);
        EXPECT_FLOAT_EQ(g.row_pitch, c.row_pitch);
    }
}

TEST(ShopLayout, WholeRowsUntilEveryItemHasAPlace) {
    const grid_layout g = plain_layout(1706.67f, 169);
    const auto places = grid_positions(g, 7);
    ASSERT_EQ(places.size(), 12u);
    EXPECT_EQ(places[1], engine::Vec3(254, 0, 0));
    EXPECT_EQ(places[7], engine::Vec3(254, -g.row_pitch, 0));
    EXPECT_TRUE(grid_positions(g, 0).empty());
}

// On every screen shape a full row of cards ends inside the frame's cream (the small cards drawn at
// their scale, the wide ones 210 units), and a long list, the bag's single column too, is cut where
// the cream ends below.
TEST(ShopLayout, AFullRowAndALongListStayInsideTheFrame) {
    struct Case {
        grid_layout (*layout)(float, int);
        float card_width;  // 0: one column whatever the column count
    };
    const Case pages[] = {{plain_layout, 146}, {apparel_layout, 210}, {backpack_layout, 0}};
    const struct {
        float w;
        int ratio;
    } screens[] = {{1280, 0}, {1706.67f, 169}, {1920, 189}, {2026.67f, 199}, {2080, 1959}};
    for (const Case& page : pages) {
        for (const auto& screen : screens) {
            SCOPED_TRACE(screen.w);
            const grid_layout g = page.layout(screen.w, screen.ratio);
            EXPECT_FLOAT_EQ(g.rect.y - g.rect.w / 2, -k_grid_window);
            EXPECT_FLOAT_EQ(g.rect.y + g.rect.w / 2, 0);
            if (page.card_width == 0) continue;
            const float right = g.root_x + float(g.pitch * (g.columns - 1)) + page.card_width * g.item_scale;
            EXPECT_LE(right, frame_right(screen.w));
            EXPECT_GE(g.columns, 3);
        }
    }
}

}  // namespace
