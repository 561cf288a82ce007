/*
 * Turns one button press into a new game's heroine. The press picks a name and a starting look,
 * which the two helpers write out, dress through the player and seed_face straight into the
 * preference store. Only after that is the day manager told to go on, and the page destroys its
 * own object last.
 */
#include "room_ui/RoleSelectPage.h"

#include <string>
#include <utility>

#include "core/game_player.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "life/ManagerCtrl.h"
#include "room_ui/room_keys.h"

namespace {

// Each pair is (slot, item): {15, 150001} is stored under "sz_15". Slots missing from the list
// keep what they held.
void dress(std::initializer_list<std::pair<int, int>> slots) {
    game_player& player = game_player::_instance();
    for (const auto& [slot, item] : slots) player.set_value_int("sz_" + std::to_string(slot), item, true);
}

// Face-shape sliders the player has already set keep their values.
void seed_face(std::initializer_list<std::pair<int, float>> sliders) {
    engine::PrefStore& store = engine::prefs();
    for (const auto& [id, value] : sliders) {
        const std::string key = room_keys::face_slider + std::to_string(id);
        // With slider 5 already stored as 0.9, the seed 0.16 is dropped while 3 and 6 are still
        // written.
        if (!store.has_key(key)) store.set_float(key, value);
    }
}

}  // namespace

void RoleSelectPage::describe_methods(engine::Methods& m) {
    m.add("click", &RoleSelectPage::click);
}

void RoleSelectPage::click(engine::SceneObject* button) {
    game_player& player = game_player::_instance();
    const std::string name = button ? button->name() : std::string();
    if (name == "Mirel") {
        player.role_name = "Mirel";
        seed_face({{3, -0.16f}, {5, 0.16f}, {6, 0.56f}});
        dress({{15, 150001}, {16, 160002}, {17, 170001}, {5, 50001}});
    } else if (name == "varra") {
        player.role_name = "Varra";
        dress({{15, 7000002}, {16, 8000002}, {17, 9000001}, {18, 9000019}});
    } else {
        // A null button, whose name reads as empty, also ends here: a name is set, but no look.
        player.role_name = "Mirel";
    }
    engine::logf("RoleSelectPage: {} is the heroine", player.role_name);
    if (ManagerCtrl* day_manager = ManagerCtrl::_instance.get()) {
        day_manager->GameOrder();
    } else {
        engine::log_warning("RoleSelectPage: no day manager; the day does not start");
    }
    engine::destroy(&object());
}
