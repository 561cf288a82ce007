// The shooting range in the window: the soldier takes up the submachine gun and fires at the nearest
// zombie while the dealer's chips fly off the table; a zombie hit lies on the ground, the muzzle flash
// shows, the chosen gun's button is lit, and the interface's words are drawn in their buttons.

#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/ui/sprite.h"
#include "extras/toys/avatar/chip_py.h"
#include "extras/toys/avatar/knockdown.h"
#include "extras/toys/avatar/unit_ex.h"

namespace {

class ShootingRangeWindowTest : public GameWindowTest {};

TEST_F(ShootingRangeWindowTest, TheSoldierFiresAtTheZombiesAndChipsFly) {
    open_scene("shooting_range");
    frames(10);
    play(
        "key 3\nwait 0.1\nkey c\nwait 0.2\nkey c\nhold space\nwait 1.2\nlet go space\npress -330 "
        "170\nwait 0.5\n",
        110);
    const engine::Image shot = engine::capture_screen();

    EXPECT_TRUE(find("avatar")->get_component<unit_ex>()->m_fire);
    for (const auto& gun : find("avatar/arms/rig/grip")->children()) {
        EXPECT_EQ(gun->active_self(), gun->name() == "smg") << gun->name();
    }
    EXPECT_TRUE(find("avatar/arms/rig/grip/smg/flash")->active_self());
    // The chosen gun's pill is lit, the others dimmed.
    for (const char* pill : {"weapon0", "weapon1", "weapon2", "weapon3", "weapon4"}) {
        const engine::Color c =
            find(std::string("UI Root/") + pill)->get_component<engine::UISprite>()->colour();
        EXPECT_EQ(c == engine::Color::white(), std::string(pill) == "weapon3") << pill;
    }
    int down = 0;
    for (knockdown* k : engine::find_components<knockdown>()) down += k->standing() ? 0 : 1;
    EXPECT_GE(down, 1);
    EXPECT_EQ(engine::find_components<chip_py_item>().size(), 2u);
    for (const char* label :
         {"UI Root/title", "UI Root/hint", "UI Root/weapon3/Label", "UI Root/chip/Label"}) {
        expect_text(shot, label);
    }
    engine::testing::expect_close_to_reference(shot, "app/window_tests/shooting_range_reference.png");
}

}  // namespace
