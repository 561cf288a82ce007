/*
 * Runs the story's dialogue box from bus messages: it shows spoken lines and choices, and turns
 * clicks back into messages. A line goes from message through show_line to UpdateSpeakText, and
 * update later reveals the continue control. A choice goes through offer, which stores each option
 * in m_SelectTargets under its button's number; click finds it again by the button's name. So
 * button names, positions in m_selects and map keys must agree. The room and the stage are looked
 * up at each use and may be absent.
 */
#include "director/speak_gui_ex.h"

#include <cstdlib>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_cells.h"
#include "core/text_format.h"
#include "director/director.h"
#include "director/director_neighbours.h"
#include "director/director_ref.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/typewriter_effect.h"
#include "heroine/face.h"
#include "heroine/unit.h"

namespace {

// Whole seconds; text that is not a whole number gives `fallback`.
int whole_number(const std::string& text, int fallback) {
    const auto parsed = parse_table_integer<int>(text);
    return parsed ? *parsed : fallback;
}

// Accepts null, so callers can pass a reference that was never set.
void show(engine::SceneObject* object, bool shown) {
    if (object) object->set_active(shown);
}

}  // namespace

void speak_gui_ex::describe(engine::Fields& f) {
    f.add("m_speak_text", &speak_gui_ex::m_speak_text);
    f.add("m_skin", &speak_gui_ex::m_skin);
    f.add("m_selects", &speak_gui_ex::m_selects);
    f.add("m_text_panel", &speak_gui_ex::m_text_panel);
    f.add("m_Speaktext", &speak_gui_ex::m_Speaktext);
    f.add("m_SpeakName", &speak_gui_ex::m_SpeakName);
}

void speak_gui_ex::describe_methods(engine::Methods& m) {
    m.add("click", &speak_gui_ex::click);
}

void speak_gui_ex::start() {
    cmessage_center::join(this);
}

void speak_gui_ex::on_destroy() {
    cmessage_center::leave(this);
}

// The reveal runs on the box: hiding the box cancels it.
void speak_gui_ex::on_disable() {
    m_reveal_in = -1;
}

void speak_gui_ex::update() {
    // A negative value means no reveal is pending. The value is put back to -1 before the control
    // is shown, so each line reveals it once.
    if (m_reveal_in < 0) return;
    m_reveal_in -= engine::Engine::current().time().delta();
    if (m_reveal_in > 0) return;
    m_reveal_in = -1;
    show(m_skin.get(), true);
}

void speak_gui_ex::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    if (key == "show_memory_text") {
        show_line(*m);
    } else if (key == "show_speak_skip") {
        show(m_skin.get(), true);
    } else if (key == "hide_speak_text") {
        hide_box(false);
    } else if (key == "select_text_2" || key == "select_text_3" || key == "select_text_4") {
        // The last character of the key gives the number of options: "select_text_3" gives 3.
        offer(*m, key.back() - '0');
    } else if (key == "end_memory_select") {
        // The clock call comes before the box is hidden and the jump call after it. Without a room
        // both are skipped, and the box is hidden all the same.
        if (story_room* room = director_neighbours::room.get()) room->StartTimeUpdate();
        hide_box(false);
        if (story_room* room = director_neighbours::room.get()) room->ShowjumpGui();
    } else if (key == sys::kLoadSceneKey) {
        hide_box(true);
    }
}

// The flag picks one of two objects: true hides m_speak_text, false hides m_text_panel. The box
// itself is hidden in both cases.
void speak_gui_ex::hide_box(bool and_speak_text) {
    clear_lines();
    object().set_active(false);
    if (and_speak_text) {
        show(m_speak_text.get(), false);
    } else {
        show(m_text_panel.get(), false);
    }
}

void speak_gui_ex::clear_lines() {
    for (const auto& line : m_lists) {
        // A reference may already be empty if its object is gone, so each is tested before it is
        // destroyed.
        if (line) engine::destroy(line.get());
    }
    m_lists.clear();
}

// #0 line key, #1 voice ("voice": none), #2 speaker key ("Name": the heroine), #3 seconds to the
// continue control (2 without it).
void speak_gui_ex::show_line(const s_message& m) {
    // Checked before anything changes, so a faulty message leaves the box as it was.
    if (m.m_string.size() < 3) {
        engine::log_errorf("speak_gui_ex: a line needs its text, voice and speaker; it has {} arguments",
                           m.m_string.size());
        return;
    }
    object().set_active(true);
    // Hidden again for each line, since the previous line may have left it on show.
    show(m_skin.get(), false);
    if (engine::SceneObject* panel = m_text_panel.get()) {
        panel->set_active(true);
        panel->transform().set_local_position({0, 0, 0});
        sys::add_pos_anim(*panel, 0.3f, engine::Vec3(0, 100, 0), 0);
        sys::add_alpha_anim(*panel, 0.3f, 0, 1, 0);
    }
    UpdateSpeakText(m.m_string[0], m.m_string[1], m.m_string[2]);
    // Overwrites what was left of an earlier line's delay. An argument of "5" waits 5 s, "0"
    // reveals the control on the next update, and text that is no number falls back to 2.
    m_reveal_in = static_cast<float>(m.m_string.size() >= 4 ? whole_number(m.m_string[3], 2) : 2);
}

void speak_gui_ex::UpdateSpeakText(const std::string& text_key, const std::string& voice,
                                   const std::string& speaker) {
    // An absent stage, heroine or face skips the voice alone; the text below is still shown.
    if (!voice.empty() && voice != "voice") {
        director* stage = director::_instance.get();
        unit* heroine = stage ? stage->get_unit_component("girl01") : nullptr;
        if (heroine && heroine->m_girl_face) heroine->m_girl_face->girlBroadcast(voice);
    }
    const std::string& name = game_player::_instance().role_name;
    if (m_SpeakName) m_SpeakName->set_text(speaker == "Name" ? name : language_text(speaker));
    std::string line = language_text(text_key);
    // The line may address the player: "{0}" is replaced by the role name.
    if (line.find("{0}") != std::string::npos) line = fill_places(line, {name});
    if (!m_Speaktext) return;
    engine::SceneObject& holder = m_Speaktext->object();
    auto* typing = holder.get_component<engine::TypewriterEffect>();
    // Added on the first line and found again on later ones, so the label keeps a single effect.
    if (!typing) typing = &holder.add_component<engine::TypewriterEffect>();
    typing->set_full_text(line);
    m_Speaktext->set_text(line);
}

// Four texts an option: text key, script reference, reaction tag, reward.
void speak_gui_ex::offer(const s_message& m, int count) {
    // A choice of 3 needs 12 texts and 3 buttons. With fewer, the choice on show stays untouched.
    if (m.m_string.size() < static_cast<std::size_t>(4 * count) ||
        m_selects.size() < static_cast<std::size_t>(count)) {
        engine::log_errorf("speak_gui_ex: a choice of {} needs {} texts and buttons; it has {} and {}", count,
                           4 * count, m.m_string.size(), m_selects.size());
        return;
    }
    object().set_active(true);
    // Drops the previous choice, so that its options cannot be picked through this one's buttons.
    m_SelectTargets.clear();
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(4 * i);
        std::string title = language_text(m.m_string[at]);
        // The texts carry a line break as two characters, a backslash and an n. Each pass swaps
        // one pair for a real line break and shortens the text, so the loop ends.
        for (std::size_t found; (found = title.find("\\n")) != std::string::npos;)
            title.replace(found, 2, "\n");
        engine::SceneObject* button = m_selects[static_cast<std::size_t>(i)].get();
        if (button) {
            if (engine::SceneObject* text = button->find_child("text")) {
                if (auto* label = text->get_component<engine::UILabel>()) label->set_text(title);
            }
            button->set_active(true);
            sys::add_alpha_anim(*button, 1, 0, 1, 0.2f * static_cast<float>(i));
            sys::add_pos_anim(*button, 1, engine::Vec3(-100, 0, 0), 0.2f * static_cast<float>(i));
        }
        // Option 2 takes texts 8 to 11. The entry is stored even when its button is null, and a
        // reward that is no number becomes 0.
        m_SelectTargets[i] = {title, m.m_string[at + 1], m.m_string[at + 2],
                              whole_number(m.m_string[at + 3], 0)};
    }
    // A shorter choice after a longer one: the buttons beyond it have no option any more.
    for (std::size_t i = static_cast<std::size_t>(count); i < m_selects.size(); ++i)
        show(m_selects[i].get(), false);
}

void speak_gui_ex::click(engine::SceneObject* clicked) {
    if (!clicked) return;
    if (clicked->name() == "skip") {
        cmessage_center::post("learn_next");
        return;
    }
    // Done before the lookup, so even a click that matches no option takes the choice off the
    // screen.
    for (const auto& button : m_selects) show(button.get(), false);
    const auto index = parse_table_integer<int>(clicked->name());
    const auto found = index ? m_SelectTargets.find(*index) : m_SelectTargets.end();
    if (found == m_SelectTargets.end()) {
        engine::log_errorf("speak_gui_ex: \"{}\" is no option of the choice on show", clicked->name());
        return;
    }
    const sSelectText& option = found->second;
    // Looks for the word anywhere in the tag, so "very satisfied" passes too. The message carries
    // the whole tag.
    if (option.str.find("satisfied") != std::string::npos) {
        auto reaction = std::make_shared<s_message>("submitted_reaction");
        reaction->m_string = {option.str};
        cmessage_center::post(std::move(reaction));
    }
    // The script reference itself is the preference key, so two options that play the same script
    // share one bonus.
    if (option.reward != 0 && !engine::prefs().has_key(option.director)) {
        game_player::_instance().AddGoodFeelingValue(option.reward);
        engine::SceneObject* options = clicked->parent();
        if (story_room* room = director_neighbours::room.get(); room && options) {
            // Whole-number division: a reward of 3 passes 0 here while the tip below gets 3, and a
            // reward of 10 passes 2.
            room->InstantiateReward(*options, 0, option.reward / 5);
            room->FeelGetTips(*options, option.reward);
        }
        // Written even when no room was there to show the reward, because the value has been added
        // by then.
        engine::prefs().set_int(option.director, 1);
    }
    // "memory_1,stay" becomes file "memory_1" and label "stay". The script plays whether or not a
    // bonus was paid.
    const director_ref split = split_director_ref(option.director);
    auto play = std::make_shared<s_message>("play_director");
    play->m_string = {split.file, split.label};
    cmessage_center::post(std::move(play));
}
