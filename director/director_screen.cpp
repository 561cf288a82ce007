// Screen, light, caption and direct-call commands: the mask, shake and time scale, ambient and light
// colours, the effect label and the captions, and the calls into the hub, the player record, the
// reward layer, the dance page and the tutorial overlay.

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "director/AppearPage.h"
#include "director/director.h"
#include "director/director_args.h"
#include "director/director_commands.h"
#include "director/director_neighbours.h"
#include "engine/log.h"
#include "engine/render/lighting.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/typewriter_effect.h"

namespace {

// Colours of scripts are 0 to 255 and scaled by 1/256, so 255 gives 0.99609375.
std::optional<engine::Color> script_colour(const director_args& args, std::size_t i) {
    // An argument that doesn't read as a vector gives no colour at all, not black. For example,
    // 128 becomes 0.5; alpha is fixed at 1, as scripts give three parts only.
    const auto rgb = args.vector(i);
    if (!rgb) return std::nullopt;
    constexpr float k = 1.0f / 256;
    return engine::Color{rgb->x * k, rgb->y * k, rgb->z * k, 1};
}

// Like every command here, it returns true even when an argument or its target is missing, so such
// a command simply has no effect. A word other than the two below is ignored as well.
bool cam_mask(director&, s_command& m) {
    const auto how = director_args(m).text(0);
    story_room* room = director_neighbours::room.get();
    if (!how || !room) return true;
    if (*how == "black_out") room->maskOut();
    if (*how == "black_in") room->maskIn();
    return true;
}

bool set_shake(director& d, s_command& m) {
    if (const auto amount = director_args(m).number(0)) d.set_shake(*amount);
    return true;
}

// The hub puts its game speed on the engine every frame, so the factor goes there too.
bool film_speed(director&, s_command& m) {
    const auto factor = director_args(m).number(0);
    if (!factor) return true;
    // The engine is set directly, so the factor takes effect even when there is no hub.
    engine::Engine::current().time().set_time_scale(*factor);
    if (sys* hub = sys::_instance.get()) hub->m_game_speed = *factor;
    return true;
}

bool ambient_intensity(director&, s_command& m) {
    if (const auto value = director_args(m).number(0)) engine::render_settings().ambient_intensity = *value;
    return true;
}

bool ambient_color(director&, s_command& m) {
    const director_args args(m);
    const auto sky = script_colour(args, 0);
    const auto equator = script_colour(args, 1);
    const auto ground = script_colour(args, 2);
    // All three colours must be readable before any is set; otherwise one bad argument would leave
    // new and old ambient colours mixed.
    if (!sky || !equator || !ground) return true;
    engine::RenderSettings& settings = engine::render_settings();
    settings.ambient_light = *sky;
    settings.ambient_equator_color = *equator;
    settings.ambient_ground_color = *ground;
    return true;
}

// The light component is looked up on each call, so replacing m_main_light needs no further step
// here. Without a light or a readable colour nothing changes.
bool light_color(director& d, s_command& m) {
    const auto colour = script_colour(director_args(m), 0);
    engine::Light* light = d.m_main_light ? d.m_main_light->get_component<engine::Light>() : nullptr;
    if (colour && light) light->color = *colour;
    return true;
}

// Types out the text the label already holds; the command sets none itself.
bool effect_label(director& d, s_command&) {
    if (!d.m_effect_lable) return true;
    auto* typing = d.m_effect_lable->get_component<engine::TypewriterEffect>();
    // The effect is added on first use and found again by later calls, so repeated commands don't
    // stack several on one label.
    if (!typing) typing = &d.m_effect_lable->add_component<engine::TypewriterEffect>();
    typing->set_chars_per_second(10);
    typing->reset_to_beginning();
    return true;
}

// The argument is a key, not the caption: language_text turns it into the text to show. The center
// label and the prompt work the same way.
bool set_film_label(director& d, s_command& m) {
    if (const auto key = director_args(m).text(0)) d.set_film_label(language_text(std::string(*key)));
    return true;
}

bool set_center_label(director& d, s_command& m) {
    if (const auto key = director_args(m).text(0)) d.set_center_label(language_text(std::string(*key)));
    return true;
}

// Runs the fade of set_center_label the other way, from 1 to 0, over 0.5 instead of 0.2. The label
// keeps its text and is not deactivated here.
bool hide_center_label(director& d, s_command&) {
    if (d.m_center_label) sys::add_alpha_anim(*d.m_center_label, 0.5f, 1, 0, 0);
    return true;
}

bool course_end(director&, s_command&) {
    engine::log("<---Course_end--->");
    // Writes a fixed 1 instead of counting, so running the command again leaves the same value.
    game_player::_instance().set_value_int("passCourse", 1, true);
    return true;
}

// Needs both the hub and a name; without either the current scene stays.
bool load_scene(director&, s_command& m) {
    const auto name = director_args(m).text(0);
    if (sys* hub = sys::_instance.get(); hub && name) hub->load_scene(std::string(*name), 0);
    return true;
}

bool show_prompt(director&, s_command& m) {
    if (const auto key = director_args(m).text(0)) sys::prompt_dialog_box(language_text(std::string(*key)));
    return true;
}

bool add_game_item(director&, s_command& m) {
    const director_args args(m);
    const auto id = args.integer(0);
    const auto count = args.integer(1);
    // The id is looked up in the item table first, so an unknown one never reaches the player's
    // items. Both arguments are required: a missing count doesn't stand for 1.
    if (id && count && game_data::_instance().get_t_item(*id)) game_player::_instance().add_item(*id, *count);
    return true;
}

// The position is required; without one no reward is added, rather than one at the origin.
bool add_super_reward(director&, s_command& m) {
    const auto at = director_args(m).vector(0);
    if (story_room* room = director_neighbours::room.get(); room && at) room->AddSuperReward(*at);
    return true;
}

bool click_super_reward(director&, s_command&) {
    if (story_room* room = director_neighbours::room.get()) room->OnClickSuperGood();
    return true;
}

bool dance_end(director&, s_command&) {
    if (AppearPage* page = AppearPage::_instance.get()) page->danceEnd();
    return true;
}

bool add_newbie_guide_gui(director&, s_command&) {
    auto overlay = game_data::_instance().get_object_res<engine::Prefab>("ui/UIPrefab/NewbieGuide");
    if (!overlay) {
        engine::log_error("director: the tutorial overlay \"ui/UIPrefab/NewbieGuide\" is missing");
        return true;
    }
    // Without the phase root the overlay stands at the scene root.
    engine::SceneObject& made = engine::instantiate(*overlay, engine::find_object("gamePhase2"));
    // The name is the only link to remove_newbie_guide_gui, which keeps no pointer and searches
    // for exactly this text. Change both together, or the overlay can no longer be removed.
    made.set_name("NewbieGuide(Clone)");
    return true;
}

// Does nothing when no overlay is found, so a script may call it without having added one. Each
// call destroys at most one.
bool remove_newbie_guide_gui(director&, s_command&) {
    if (engine::SceneObject* overlay = engine::find_object("NewbieGuide(Clone)")) engine::destroy(overlay);
    return true;
}

}  // namespace

// Binds the names scripts use to the handlers above. The mixed spelling, as in "ambientIntensity"
// and "Show_prompt_dialog_box", belongs to the script format: a handler can be renamed freely, but
// changing a string here cuts off the scripts that use it.
void add_screen_commands(director_command_table& table) {
    table.add("cam_mask", &cam_mask);
    table.add("set_shake", &set_shake);
    table.add("film_speed", &film_speed);
    table.add("ambientIntensity", &ambient_intensity);
    table.add("ambientColor", &ambient_color);
    table.add("lightColor", &light_color);
    table.add("effect_label", &effect_label);
    table.add("set_film_label", &set_film_label);
    table.add("set_center_label", &set_center_label);
    table.add("hide_center_label", &hide_center_label);
    table.add("course_end", &course_end);
    table.add("load_scene", &load_scene);
    table.add("Show_prompt_dialog_box", &show_prompt);
    table.add("Add_GameItem", &add_game_item);
    table.add("Add_Super_Reward", &add_super_reward);
    table.add("Click_Super_Reward", &click_super_reward);
    table.add("dance_end", &dance_end);
    table.add("Add_NewBieGuide_GUI", &add_newbie_guide_gui);
    table.add("Remove_NewBieGuide_GUI", &remove_newbie_guide_gui);
}
