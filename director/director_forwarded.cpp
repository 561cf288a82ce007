// Commands the director passes on over the bus for the dialogue, tutorial, chapter, room and camera
// pieces, with the argument layout each key's handler reads, and the lines that hold the story until
// the player goes on. The director never waits for an answer.
//
// Scripts may come from the writable folder's config bundle, so the commands that post a key the
// script names ("message_out", "show_ui", "New_BieGuide") refuse the keys that wipe the save, quit,
// change the game speed or pay out (kRefusedKeys), with one warning each time.

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "core/cmessage_center.h"
#include "director/director.h"
#include "director/director_args.h"
#include "director/director_commands.h"
#include "director/director_ref.h"
#include "director/select_y_n.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"

namespace {

// Keys a script may not post: the save wipe, quitting, the game speed and the payment and ad credits.
constexpr std::array<std::string_view, 5> kRefusedKeys = {"delect", "colse_game", "speed_up", "recharge2",
                                                          "PlayerCollectAdsEnd"};

bool refused(std::string_view key) {
    if (std::find(kRefusedKeys.begin(), kRefusedKeys.end(), key) == kRefusedKeys.end()) return false;
    engine::log_warningf("director: a script may not post \"{}\"; it is not posted", key);
    return true;
}

void post_head_point() {
    cmessage_center::post("show_head_point");
}

std::shared_ptr<s_message> same_key(const s_command& m) {
    return std::make_shared<s_message>(std::string(m.m_type));
}

// Arguments first..end as the posted texts; false (logged) when one is missing.
bool copy_texts(const director_args& args, s_message& out, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
        const auto text = args.text(i);
        if (!text) return false;
        out.m_string.emplace_back(*text);
    }
    return true;
}

// The command's first `count` arguments as texts, "show_head_point" first when `head`.
template <std::size_t Count, bool Head = false>
bool forward_texts(director&, s_command& m) {
    auto out = same_key(m);
    if (!copy_texts(director_args(m), *out, 0, Count)) return true;
    if (Head) post_head_point();
    cmessage_center::post(std::move(out));
    return true;
}

// Every argument as a text.
template <bool Head = false>
bool forward_all(director&, s_command& m) {
    auto out = same_key(m);
    out->m_string.assign(m.m_string.begin(), m.m_string.end());
    if (Head) post_head_point();
    cmessage_center::post(std::move(out));
    return true;
}

bool forward_none(director&, s_command& m) {
    cmessage_center::post(std::string(m.m_type));
    return true;
}

bool forward_none_head(director&, s_command& m) {
    post_head_point();
    cmessage_center::post(std::string(m.m_type));
    return true;
}

bool novice_tutorial_cam(director&, s_command& m) {
    const director_args args(m);
    auto out = same_key(m);
    if (!copy_texts(args, *out, 0, 1)) return true;
    out->m_bools.push_back(!(args.has(1) && args.integer(1) == 0));
    cmessage_center::post(std::move(out));
    return true;
}

bool unit_expression(director&, s_command& m) {
    const director_args args(m);
    const auto who = args.text(0);
    const auto delay = args.number(1);
    const auto expression = args.text(2);
    if (!who || !delay || !expression) return true;
    auto out = std::make_shared<s_message>(std::string(m.m_type), *delay);
    out->m_string = {std::string(*who), std::string(*expression)};
    cmessage_center::post(std::move(out));
    return true;
}

bool wait_gui(director&, s_command& m) {
    const director_args args(m);
    const auto seconds = args.number(0);
    const auto text = args.text(1);
    if (!seconds || !text) return true;
    auto out = same_key(m);
    out->m_floats.push_back(*seconds);
    out->m_string.emplace_back(*text);
    post_head_point();
    cmessage_center::post(std::move(out));
    return true;
}

bool show_cam_control_gui(director&, s_command& m) {
    const director_args args(m);
    const auto at = args.vector(0);
    const auto kind = args.integer(1);
    const auto text = args.text(2);
    if (!at || !kind || !text) return true;
    auto out = same_key(m);
    out->m_object.emplace_back(std::make_shared<engine::Vec3>(*at));
    out->m_ints.push_back(*kind);
    out->m_string.emplace_back(*text);
    cmessage_center::post(std::move(out));
    return true;
}

bool forward_vector(director&, s_command& m) {
    const auto at = director_args(m).vector(0);
    if (!at) return true;
    auto out = same_key(m);
    out->m_object.emplace_back(std::make_shared<engine::Vec3>(*at));
    cmessage_center::post(std::move(out));
    return true;
}

// The look's angle travels in the float list; a third argument that is not a number is left out.
bool head_look(director&, s_command& m) {
    const director_args args(m);
    const auto who = args.text(0);
    const auto type = args.integer(1);
    if (!who || !type) return true;
    auto out = same_key(m);
    out->m_string.emplace_back(*who);
    out->m_ints.push_back(*type);
    if (args.has(2)) {
        const auto angle = parse_numbers(m.m_string[2]);
        if (angle && angle->size() == 1) out->m_floats.push_back(angle->front());
    }
    cmessage_center::post(std::move(out));
    return true;
}

// #0, #1; #2 with three arguments or more; #3 and #4 with five or more.
bool learn_text(director&, s_command& m) {
    const director_args args(m);
    auto out = same_key(m);
    std::size_t end = args.size() >= 5 ? 5 : args.size() >= 3 ? 3 : 2;
    if (!copy_texts(args, *out, 0, end)) return true;
    cmessage_center::post(std::move(out));
    return true;
}

// ---- story flow through other pieces ----

bool select_text_y_n(director& d, s_command& m) {
    const director_args args(m);
    const auto yes = args.text(0);
    const auto no = args.text(1);
    if (!yes || !no) return true;
    post_head_point();
    if (!d.m_select_y_n) return true;
    if (auto* chooser = d.m_select_y_n->get_component<select_y_n>()) {
        chooser->m_yes_director = *yes;
        chooser->m_no_director = *no;
    }
    d.m_select_y_n->set_active(true);
    return true;
}

bool end_memory_select(director& d, s_command&) {
    cmessage_center::post("end_memory_select");
    d.stopMusic();
    return true;
}

bool skip(director& d, s_command& m) {
    const auto ref = director_args(m).text(0);
    if (!ref) return true;
    d.m_skip = *ref;
    cmessage_center::post("show_speak_skip");
    return true;
}

// #0 is not read; #1 to #3 and, when given, #4 go to the dialogue box, and the story waits.
bool show_memory_text(director& d, s_command& m) {
    const director_args args(m);
    auto out = same_key(m);
    if (!copy_texts(args, *out, 1, std::max<std::size_t>(4, std::min<std::size_t>(args.size(), 5))))
        return true;
    cmessage_center::post(std::move(out));
    d.m_learn_pause = true;
    return true;
}

// Key #0 with the rest as texts; the tutorial's speech line holds the story.
bool new_bie_guide(director& d, s_command& m) {
    const auto key = director_args(m).text(0);
    if (!key || refused(*key)) return true;
    auto out = std::make_shared<s_message>(std::string(*key));
    out->m_string.assign(m.m_string.begin() + 1, m.m_string.end());
    if (*key == "Update_Speak_text") d.m_learn_pause = true;
    cmessage_center::post(std::move(out));
    return true;
}

bool message_out(director&, s_command& m) {
    const auto key = director_args(m).text(0);
    if (!key || refused(*key)) return true;
    auto out = std::make_shared<s_message>(std::string(*key));
    out->m_string.assign(m.m_string.begin() + 1, m.m_string.end());
    cmessage_center::post(std::move(out));
    return true;
}

bool show_ui(director&, s_command& m) {
    const auto key = director_args(m).text(0);
    if (key && !refused(*key)) cmessage_center::post(std::string(*key));
    return true;
}

// The script goes on top of the stack when the bus delivers this, on a later frame.
bool set_amb_color(director&, s_command& m) {
    const auto ref = director_args(m).text(0);
    if (!ref) return true;
    const director_ref split = split_director_ref(*ref);
    auto out = std::make_shared<s_message>("add_play_director");
    out->m_string = {split.file, split.label};
    cmessage_center::post(std::move(out));
    return true;
}

}  // namespace

void add_forwarded_commands(director_command_table& table) {
    table.add("randmon_event_answer", &forward_texts<1>);
    table.add("noviceTutorial_cam", &novice_tutorial_cam);
    table.add("unit_expression", &unit_expression);
    table.add("unit_ReturnExpression", &forward_texts<1>);
    table.add("phone_text", &forward_texts<3>);
    table.add("open_director_trigger", &forward_texts<2, true>);
    table.add("close_director_trigger", &forward_texts<1>);
    table.add("select_text_4", &forward_texts<16, true>);
    table.add("select_text_3", &forward_texts<12, true>);
    table.add("select_text_2", &forward_texts<8, true>);
    table.add("wait_gui_direct", &forward_texts<1>);
    table.add("wait_gui", &wait_gui);
    table.add("show_arrow_gui", &forward_texts<1>);
    table.add("show_cam_control_gui", &show_cam_control_gui);
    table.add("set_cam_postion", &forward_vector);
    table.add("cam_unlink_head", &forward_vector);
    table.add("show_ui_start", &forward_texts<1>);
    table.add("head_look", &head_look);
    table.add("lock_ui_angle", &forward_texts<1>);
    table.add("Autonomy_item_part", &forward_texts<1>);
    table.add("show_learn_text", &learn_text);
    table.add("show_helplearn_text", &learn_text);
    table.add("Hide_Scene_Object", &forward_texts<1>);
    table.add("Update_Scene_Object", &forward_texts<1>);
    table.add("Switching_Scene_Camera", &forward_texts<1>);
    for (const char* key : {"phone_select_3", "phone_select_2", "come_phone", "select_vehicle"})
        table.add(key, &forward_all<true>);
    for (const char* key :
         {"start_dinner", "start_send_gift", "send_gift_end", "show_prepare_gui", "show_oil_gui",
          "show_black_gui", "show_slot_gui", "show_crab_gui", "Switching_Player_Camera",
          "Open_Chapter_Camera", "load_background", "show_chapter_girl", "hide_chapter_girl"})
        table.add(key, &forward_all<false>);
    for (const char* key :
         {"hide_speak_text", "show_speak_skip", "unlock_ui_angle", "lock_blink", "light_state", "bad_state"})
        table.add(key, &forward_none);
    table.add("camera_gui", &forward_none_head);

    table.add("select_text_y_n", &select_text_y_n);
    table.add("end_memory_select", &end_memory_select);
    table.add("skip", &skip);
    table.add("show_memory_text", &show_memory_text);
    table.add("New_BieGuide", &new_bie_guide);
    table.add("message_out", &message_out);
    table.add("show_ui", &show_ui);
    table.add("set_Amb_color", &set_amb_color);
}
