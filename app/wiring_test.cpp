// The game's wiring: after registration every port is plugged, or its piece is on the list of pieces
// not built yet; and in the room scene every plugged port whose piece the room carries finds it.

#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/registration.h"
#include "core/neighbour_link.h"
#include "engine/device/device.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_test_fixture.h"

namespace {

// Ports whose piece is not built yet. A port leaves this list in the change that plugs it.
const std::set<std::string_view> kNotBuiltYet = {};

// Plugged ports whose piece lives in another scene than the room, or comes and goes within it.
const std::set<std::string_view> kNotInTheRoomAtRest = {
    "core.login_screen",  // the login screen lives in the loader scene
    "editors.shop",       // the look editors' scenes reach the shop; the room has none of them
    "room.designs",       // the test build's file menu reaches the dress-up scene's design files
};

TEST(Wiring, AfterRegistrationEveryPortIsPluggedOrItsPieceIsNotBuiltYet) {
    app::register_game();
    std::set<std::string_view> names;
    for (const neighbour_link_base* port : all_neighbour_links()) {
        SCOPED_TRACE(std::string(port->name()));
        EXPECT_TRUE(names.insert(port->name()).second) << "two ports share the name";
        if (kNotBuiltYet.contains(port->name()))
            EXPECT_FALSE(port->plugged()) << "plugged now: take it off the list of pieces not built yet";
        else
            EXPECT_TRUE(port->plugged()) << "not plugged in app/registration.cpp";
    }
    for (std::string_view name : kNotBuiltYet)
        EXPECT_TRUE(names.contains(name)) << name << " is on the list but no port has that name";
    for (std::string_view name : kNotInTheRoomAtRest)
        EXPECT_TRUE(names.contains(name)) << name << " is on the list but no port has that name";
}

class WiredRoom : public engine::testing::UITest {};

TEST_F(WiredRoom, EveryPluggedPortFindsItsPieceInTheRoom) {
    app::register_game();
    engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    ASSERT_TRUE(engine::load_scene("roomyj"));
    step();
    step();
    for (const neighbour_link_base* port : all_neighbour_links()) {
        if (!port->plugged() || kNotInTheRoomAtRest.contains(port->name())) continue;
        EXPECT_TRUE(port->piece_here()) << port->name() << ": the room scene has no such piece";
    }
}

}  // namespace
