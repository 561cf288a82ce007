// The heroine choice: each button's name, starting makeup and face sliders, with sliders the player
// already has kept.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/prefs/pref_store.h"
#include "room_ui/RoleSelectPage.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

using HeroineChoice = RoomSceneTest;

TEST_F(HeroineChoice, EachChoiceSeedsItsNameLookAndOnlyTheAbsentFaceSliders) {
    struct choice_case {
        const char* button;
        const char* name;
        std::vector<std::pair<const char*, int>> slots;
        bool face;  // the three face sliders are seeded
    };
    const choice_case cases[] = {
        {"Mirel", "Mirel", {{"sz_15", 150001}, {"sz_16", 160002}, {"sz_17", 170001}, {"sz_5", 50001}}, true},
        {"varra",
         "Varra",
         {{"sz_15", 7000002}, {"sz_16", 8000002}, {"sz_17", 9000001}, {"sz_18", 9000019}},
         false},
        {"someone", "Mirel", {}, false},
    };
    for (const choice_case& c : cases) {
        SCOPED_TRACE(c.button);
        game_player& player = game_player::_instance();
        engine::PrefStore& store = engine::prefs();
        for (const char* key :
             {"editRoles3", "editRoles5", "editRoles6", "sz_5", "sz_15", "sz_16", "sz_17", "sz_18"}) {
            store.delete_key(key);
        }
        store.set_float("editRoles5", 0.9f);  // set by the player before
        player.role_name.clear();
        RoleSelectPage& page = make_object("role_select").add_component<RoleSelectPage>();
        engine::SceneObject& button = make_object(c.button, &page.object());
        page.click(&button);
        step();
        EXPECT_EQ(player.role_name, c.name);
        for (const auto& [key, item] : c.slots) {
            EXPECT_EQ(store.get_int(key, -1), item) << key;
            // She wears what her card shows: a row of the item table of the slot's kind.
            const auto row = game_data::_instance().get_t_item(item);
            ASSERT_NE(row, nullptr) << item;
            EXPECT_EQ("sz_" + std::to_string(row->type), key) << item;
        }
        if (c.slots.empty()) EXPECT_FALSE(store.has_key("sz_15"));
        EXPECT_FLOAT_EQ(store.get_float("editRoles5"), 0.9f) << "a slider the player set is kept";
        EXPECT_EQ(store.has_key("editRoles3"), c.face);
        if (c.face) {
            EXPECT_FLOAT_EQ(store.get_float("editRoles3"), -0.16f);
            EXPECT_FLOAT_EQ(store.get_float("editRoles6"), 0.56f);
        }
        EXPECT_EQ(engine::find_object("role_select"), nullptr) << "the page goes once she is chosen";
    }
}

}  // namespace
}  // namespace room_ui::testing
