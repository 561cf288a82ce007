// The object pool in the window: a page takes item icons from the room's pool into a grid, they show
// where the grid puts them, the mouse resting on one hovers it, and handed back they leave the screen
// (the parked clones stay set up but out of sight and out of reach). Skips where Xvfb cannot start.

#include <string>
#include <vector>

#include "app/window_tests/game_window_test.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "heroine/unit.h"
#include "room_ui/object_pool.h"

namespace {

using PoolWindowTest = GameWindowTest;

TEST_F(PoolWindowTest, IconsTakenIntoAGridShowThereAndLeaveWhenHandedBack) {
    open_scene("roomyj");
    set_aside_heroine_choice();
    frames(20);
    // She idles and looks about, and her arms come near the icons: the room behind them is what counts.
    if (unit* girl = unit::heroine()) girl->object().set_active(false);
    frames(1);
    const engine::Image before = engine::capture_screen();
    object_pool* pool = object_pool::_instance.get();
    ASSERT_NE(pool, nullptr);

    engine::SceneObject& page = make_object("page", find("ui_root"));
    page.transform().set_local_position({-325, 150, 0});
    auto& grid = page.add_component<engine::UIGrid>();
    grid.set_cell_size(130, 130);
    grid.set_max_per_line(6);
    std::vector<engine::SceneObject*> icons;
    for (int i = 0; i < 12; ++i) {
        engine::SceneObject* icon = pool->create("ui/item_icon");
        ASSERT_NE(icon, nullptr);
        icon->set_parent(&page, false);
        icon->set_name("icon" + std::to_string(i));
        icon->find("num")->get_component<engine::UILabel>()->set_text("×" + std::to_string(i + 1));
        icons.push_back(icon);
    }
    grid.reposition();
    // The mouse comes to rest on the fourth icon.
    push_mouse(SDL_MOUSEMOTION,
               engine::UIRoot::ui_to_screen(engine::to_ui_space(*icons[3], engine::Vec3(0.0f))));
    frames(3);
    const engine::Image shot = engine::capture_screen();

    for (engine::SceneObject* icon : icons) {
        SCOPED_TRACE(icon->name());
        // Far enough in that the corners sampled miss the count in the lower right.
        engine::testing::expect_solid_face(shot, icon->get_component<engine::UISprite>()->ui_bounds(), 30);
        engine::testing::expect_text_pixels(shot, *icon->find("num")->get_component<engine::UILabel>());
    }
    EXPECT_EQ(engine::ui_events().hovered(), icons[3]);
    engine::testing::expect_close_to_reference(shot, "app/window_tests/pool_grid_reference.png");

    // Handed back, they are gone from where they were, and the resting mouse hovers nothing now.
    std::vector<engine::Vec2> centres;
    for (engine::SceneObject* icon : icons) centres.push_back(engine::to_ui_space(*icon, engine::Vec3(0.0f)));
    for (engine::SceneObject* icon : icons) pool->remove(icon);
    frames(3);
    const engine::Image after = engine::capture_screen();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(icons[i]->name());
        EXPECT_TRUE(engine::testing::near(engine::testing::at_ui(after, centres[i]),
                                          engine::testing::at_ui(before, centres[i]), 8));
        EXPECT_EQ(icons[i]->parent(), pool->m_object_pool_panel.get());
    }
    EXPECT_EQ(engine::ui_events().hovered(), nullptr);
}

}  // namespace
