// The grid layouts: columns and pitch from the interface width, at least one column.

#include <gtest/gtest.h>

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
        {plain_layout, 540, 169, 390, 2, 193, 214},
        {apparel_layout, 540, 169, 380, 1, 380, 180},
        {apparel_layout, 1706, 199, 1546, 5, 309, 160},
        {plain_layout, 200, 189, 50, 1, 48, 214},  // too narrow for a card: still one column
        {multi_layout, 100, 0, 50, 1, 52, 214},
        {backpack_layout, 780, 189, 620, 2, 310, 170},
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
    const grid_layout g = plain_layout(540, 169);
    const auto places = grid_positions(g, 3);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[1], engine::Vec3(193, 0, 0));
    EXPECT_EQ(places[3], engine::Vec3(193, -214, 0));
    EXPECT_TRUE(grid_positions(g, 0).empty());
}

}  // namespace
