/*
 * Checks the widgets through their public calls on the fixture's 1280 x 720 screen: alpha, bounds,
 * label text, grid and table layout, pictures and anchors. Each test builds its objects under the
 * fixture's root and compares positions or sizes with numbers worked out by hand. Some layouts are
 * applied at once by the call that asks for them, while others need step() to run a frame first.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/texture.h"
#include "engine/scene/prefab.h"
#include "engine/ui/anchor.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/table.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_test_fixture.h"

namespace engine {
namespace {

using testing::UITest;

class UIWidgets : public UITest {};

TEST_F(UIWidgets, SeenAlphaIsTheProductAlongTheHierarchy) {
    SceneObject& outer = panel("outer", 0);
    outer.get_component<UIPanel>()->set_alpha(0.5f);
    SceneObject& inner = panel("inner", 1, &outer);
    inner.get_component<UIPanel>()->set_alpha(0.8f);
    SceneObject& back = make_object("back", &inner);
    auto& back_sprite = back.add_component<UISprite>();
    back_sprite.set_alpha(0.5f);
    SceneObject& icon = make_object("icon", &back);
    auto& icon_sprite = icon.add_component<UISprite>();
    icon_sprite.set_alpha(0.25f);

    // Each level multiplies in its own alpha: 0.5 * 0.8 = 0.4 for the inner panel, * 0.5 = 0.2 for
    // back, * 0.25 = 0.05 for icon. The icon takes in back's alpha because back is its parent,
    // although back is a sprite and not a panel.
    EXPECT_FLOAT_EQ(inner.get_component<UIPanel>()->final_alpha(), 0.4f);
    EXPECT_FLOAT_EQ(back_sprite.final_alpha(), 0.2f);
    EXPECT_FLOAT_EQ(icon_sprite.final_alpha(), 0.05f);
    EXPECT_TRUE(icon_sprite.is_visible());

    // A zero at the top makes the whole product zero, which falls below is_visible's limit of
    // 0.001 even though the icon's own alpha is still 0.25.
    outer.get_component<UIPanel>()->set_alpha(0.0f);
    EXPECT_FLOAT_EQ(icon_sprite.final_alpha(), 0.0f);
    EXPECT_FALSE(icon_sprite.is_visible());
}

TEST_F(UIWidgets, AlphasFromDataAboveOneCountAsOne) {
    // The prefab below names its components by type, so the types must be registered before it is
    // read and instantiated.
    register_ui_components();
    const std::string file =
        R"({"name": "card", "components": [{"type": "UIPanel", "alpha": 5.8}], "children": [
        {"name": "back", "components": [{"type": "UISprite", "width": 20, "height": 20, "colour": [1, 1, 1, 3]}]}]})";
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    auto prefab = Prefab::from_bytes(bytes, "card", "card.prefab.json");
    ASSERT_NE(prefab, nullptr);
    SceneObject& card = instantiate(*prefab, root);
    // The panel's 5.8 and the sprite's 3 each read as 1, so the product is 1 as well.
    EXPECT_FLOAT_EQ(card.get_component<UIPanel>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(card.get_component_in_children<UISprite>()->final_alpha(), 1.0f);
}

TEST_F(UIWidgets, BoundsFollowPivotPositionAndScale) {
    SceneObject& o = make_object("w", root);
    o.transform().set_local_position({100, 50, 0});
    o.transform().set_local_scale({2, 2, 1});
    auto& w = o.add_component<UIWidget>();
    w.set_size(40, 20);
    w.set_pivot({0, 1});  // top-left
    const UIBounds b = w.ui_bounds();
    // With the pivot at the top-left the local rectangle runs from (0, -20) to (40, 0). Scale 2
    // makes it (0, -40) to (80, 0), and the position (100, 50) moves it to (100, 10) to (180, 50).
    EXPECT_FLOAT_EQ(b.min.x, 100);
    EXPECT_FLOAT_EQ(b.max.x, 180);
    EXPECT_FLOAT_EQ(b.min.y, 10);
    EXPECT_FLOAT_EQ(b.max.y, 50);
}

TEST_F(UIWidgets, LabelAtFixedWidthGrowsInHeightWithLongerText) {
    SceneObject& o = make_object("line", root);
    auto& label = o.add_component<UILabel>();
    label.set_font_size(24);
    label.set_width(300);
    label.set_overflow(Overflow::resize_height);
    label.set_text("短句");
    // The height of one line is taken from the label itself, so the later comparison does not
    // depend on the font's exact metrics.
    const int one_line = label.height();
    EXPECT_GT(one_line, 20);
    // Mixes an unbroken run of 60 letters with text that has few spaces, so wrapping has to work
    // inside a long word as well as between characters.
    label.set_text(std::string(60, 'w') +
                   " 这是一段很长的台词，需要换好几行才能放下。这是一段很长的台词，需要换好几行才能放下。");
    EXPECT_EQ(label.width(), 300);
    EXPECT_GE(label.height(), 3 * one_line);
    // The widget's height is a whole number, so it is the printed height rounded up; rounding down
    // would cut off the last line's edge.
    EXPECT_FLOAT_EQ(float(label.height()), std::ceil(label.printed_size().y));
    EXPECT_LE(label.printed_size().x, 300.0f);
}

TEST_F(UIWidgets, LabelMarkupColoursAndBrokenMarkupShowsAsText) {
    SceneObject& o = make_object("l", root);
    auto& label = o.add_component<UILabel>();
    label.set_overflow(Overflow::resize_freely);
    label.set_text("[ff0000]红[-]字");
    EXPECT_EQ(label.plain_text(), "红字");
    const TextLayout& l = label.layout();
    // Markup tags leave no glyphs behind, so only the two characters remain; [-] ends the red and
    // the second one is white again.
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_EQ(l.glyphs[0].colour, (Color{1, 0, 0, 1}));
    EXPECT_EQ(l.glyphs[1].colour, Color::white());

    label.set_text("[ff00zz]x[-");
    EXPECT_EQ(label.plain_text(), "[ff00zz]x[-");
    // Neither tag is valid, so every character is drawn: 8 for [ff00zz], 1 for x and 2 for the
    // unclosed [- make 11.
    EXPECT_EQ(label.layout().glyphs.size(), 11u);
    const float wide = label.printed_size().x;
    label.set_text("x");
    EXPECT_LT(label.printed_size().x, wide);
    EXPECT_EQ(label.width(), int(std::ceil(label.printed_size().x)));
}

TEST_F(UIWidgets, GridPlacesChildrenByCellSize) {
    SceneObject& g = make_object("grid", root);
    for (int i = 0; i < 5; ++i) make_object("cell" + std::to_string(i), &g);
    // An inactive child takes no cell, so children 0, 2, 3 and 4 fill slots 0 to 3. With two per
    // line, child 3 in slot 2 starts the second row at (0, -80); rows go down because y points up.
    g.child(1).set_active(false);
    auto& grid = g.add_component<UIGrid>();
    grid.set_cell_size(120, 80);
    grid.set_max_per_line(2);
    step();  // repositions when it starts
    auto at = [&](int i) { return g.child(std::size_t(i)).transform().local_position(); };
    EXPECT_EQ(at(0), Vec3(0, 0, 0));
    EXPECT_EQ(at(2), Vec3(120, 0, 0));
    EXPECT_EQ(at(3), Vec3(0, -80, 0));
    EXPECT_EQ(at(4), Vec3(120, -80, 0));

    g.child(1).set_active(true);
    // Vertical fills each column downwards before moving right, still two per line. With child 1
    // back, slot equals index: child 1 is second in column 0, child 2 tops column 1 at x = 120,
    // and child 4 tops column 2 at x = 240.
    grid.set_arrangement(UIGrid::Arrangement::vertical);
    // Only asks for a new layout; the frame run by step() carries it out.
    grid.set_reposition_now(true);
    step();
    EXPECT_EQ(at(1), Vec3(0, -80, 0));
    EXPECT_EQ(at(2), Vec3(120, 0, 0));
    EXPECT_EQ(at(4), Vec3(240, 0, 0));
}

TEST_F(UIWidgets, TableSizesRowsAndColumnsByTheirLargestEntry) {
    SceneObject& t = make_object("table", root);
    const Vec2 sizes[] = {{100, 40}, {60, 80}, {30, 30}};
    for (int i = 0; i < 3; ++i) {
        SceneObject& cell = make_object("c" + std::to_string(i), &t);
        auto& w = cell.add_component<UIWidget>();
        w.set_size(int(sizes[i].x), int(sizes[i].y));  // centred pivot
    }
    auto& table = t.add_component<UITable>();
    table.set_columns(2);
    // Lays the table out within the call, so no frame is needed before reading positions.
    table.reposition();
    auto at = [&](int i) { return Vec2(t.child(std::size_t(i)).transform().local_position()); };
    // Column 0 is 100 wide (the larger of 100 and 30) and row 0 is 80 high (the larger of 40 and
    // 80). Entries sit at their cell's top-left, and a centred pivot adds half their size: entry 1
    // is at 100 + 60 / 2 = 130, entry 2 at -(80 + 30 / 2) = -95.
    EXPECT_EQ(at(0), Vec2(50, -20));   // top-left corner at the origin
    EXPECT_EQ(at(1), Vec2(130, -40));  // after the first column's 100
    EXPECT_EQ(at(2), Vec2(15, -95));   // below the first row's 80
}

TEST_F(UIWidgets, SpriteSnapsToItsPictureAndAMissingPictureIsNoError) {
    SceneObject& o = make_object("icon", root);
    auto& s = o.add_component<UISprite>();
    s.set_size(10, 10);
    s.set_atlas("common");
    s.set_sprite_name("no_such_sprite");
    EXPECT_EQ(s.picture(), nullptr);
    // With no picture there is no size to snap to, so the widget keeps its 10 x 10, and nothing is
    // logged.
    s.make_pixel_perfect();
    EXPECT_EQ(s.width(), 10);
    EXPECT_TRUE(log().lines().empty());

    s.set_sprite_name("white");
    ASSERT_NE(s.picture(), nullptr);
    s.make_pixel_perfect();
    EXPECT_EQ(s.width(), s.picture()->width());
    EXPECT_EQ(s.height(), s.picture()->height());

    // Fill amounts above 1 are held to 1.
    s.set_fill_amount(1.5f);
    EXPECT_EQ(s.fill_amount(), 1.0f);
}

TEST_F(UIWidgets, TextureShowsAPictureMadeInCode) {
    SceneObject& o = make_object("photo", root);
    auto& t = o.add_component<UITexture>();
    EXPECT_EQ(t.main_texture(), nullptr);
    t.set_main_texture(std::make_shared<Texture>("shot", Image(64, 32)));
    t.make_pixel_perfect();
    EXPECT_EQ(t.width(), 64);
    EXPECT_EQ(t.height(), 32);
}

TEST_F(UIWidgets, AnchorsKeepTheirCornerWhenTheScreenWidens) {
    SceneObject& group = make_object("group", root);
    group.transform().set_local_scale({2, 2, 1});  // a scaled parent still lands its child on the corner
    SceneObject& corner = make_object("corner", &group);
    auto& anchor = corner.add_component<UIAnchor>();
    anchor.set_side(UIAnchorSide::top_right, {-40, -30});
    // Half the screen's width is 1706.7 / 2 = 853.3 units, less the offset of 40 gives 813.3; the
    // height gives 480 - 30 = 450. No step() comes first, as set_side places the object at once.
    EXPECT_NEAR(to_ui_space(corner, Vec3(0.0f)).x, 1280.0f * 960 / 720 / 2 - 40, 1e-3f);
    EXPECT_NEAR(to_ui_space(corner, Vec3(0.0f)).y, 450, 1e-3f);
    device().set_screen(960, 720, 160);  // 4:3 is 1280 units wide
    // A change of screen size reaches the anchor when a frame runs; then x is 640 - 40 = 600.
    step();
    EXPECT_NEAR(to_ui_space(corner, Vec3(0.0f)).x, 600, 1e-3f);
    anchor.set_side(UIAnchorSide::bottom_left, {10, 10});
    // Offsets are added to the corner (-640, -480), so positive values move inwards from the
    // bottom-left.
    EXPECT_NEAR(to_ui_space(corner, Vec3(0.0f)).x, -630, 1e-3f);
    EXPECT_NEAR(to_ui_space(corner, Vec3(0.0f)).y, -470, 1e-3f);
}

}  // namespace
}  // namespace engine
