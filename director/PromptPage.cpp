/*
 * Shows the tutorial's spoken lines and the learning panel, and moves a new game through its
 * opening stages. message() turns bus messages into changes of the speech box or the panel;
 * click() routes button presses by object name. The two meet in a stored stage and a flag:
 * guide_over() takes the stage from 2 to 3 and start_game() from 3 to 4, while isUpdateBei, set by
 * a message, changes what a later press does. The rooms and the heroine are looked up at each use
 * and skipped when absent.
 */
#include "director/PromptPage.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_cells.h"
#include "core/text_format.h"
#include "core/timer.h"
#include "director/director.h"
#include "director/director_args.h"
#include "director/director_neighbours.h"
#include "engine/anim/animator.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "engine/ui/typewriter_effect.h"
#include "heroine/face.h"
#include "heroine/unit.h"

namespace {

constexpr const char* kStageKey = game_player::kNewGameStageKey;

std::string with_her_name(std::string text) {
    if (text.find("{0}") == std::string::npos) return text;
    return fill_places(std::move(text), {game_player::_instance().role_name});
}

void show(engine::SceneObject* object, bool shown) {
    if (object) object->set_active(shown);
}

void set_label(engine::SceneObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->get_component<engine::UILabel>()) label->set_text(text);
}

// The heroine speaks the voice; its length in seconds, 0 when nothing plays.
float heroine_voice(const std::string& voice) {
    director* stage = director::_instance.get();
    // Without a stage, a heroine or her face the result is 0, and learn_text() then waits just
    // kRevealAfterVoice.
    unit* heroine = stage ? stage->get_unit_component("girl01") : nullptr;
    if (!heroine || !heroine->m_girl_face) return 0;
    return heroine->m_girl_face->girlBroadcast(voice);
}

// A text that is the number 1.
bool is_one(const std::string& text) {
    const auto number = parse_table_float(text);
    return number && *number == 1.0f;
}

}  // namespace

void PromptPage::describe(engine::Fields& f) {
    f.add("m_SpeakBox", &PromptPage::m_SpeakBox);
    f.add("m_Speak", &PromptPage::m_Speak);
    f.add("speakGui", &PromptPage::speakGui);
    f.add("m_EventButton", &PromptPage::m_EventButton);
    f.add("m_HideBoxButton", &PromptPage::m_HideBoxButton);
    f.add("m_SkipButton", &PromptPage::m_SkipButton);
}

void PromptPage::describe_methods(engine::Methods& m) {
    m.add("click", &PromptPage::click);
}

void PromptPage::start() {
    cmessage_center::join(this);
}

void PromptPage::on_destroy() {
    cmessage_center::leave(this);
}

void PromptPage::message(const std::shared_ptr<s_message>& message) {
    const s_message& m = *message;
    const std::string& key = m.m_type;
    if (key == "Open_SpeakBox") {
        if (engine::SceneObject* box = m_SpeakBox.get()) {
            // Opening puts the box back to the origin, undoing an earlier Update_Speak_Position,
            // and triggers no animation. show_box() does the reverse: it animates and leaves the
            // place alone.
            box->set_active(true);
            box->transform().set_local_position({0, 0, 0});
        }
    } else if (key == "Update_Speak_text") {
        speak_line(m);
    } else if (key == "Update_Speak_Demand") {
        speak_hint(m);
    } else if (key == "Update_Speak_Position") {
        move_box(m);
    } else if (key == "Update_SpeakBox_Image") {
        change_mascot(m);
    } else if (key == "Hide_SpeakBox") {
        show(m_SpeakBox.get(), false);
    } else if (key == "show_learn_text" || key == "show_helplearn_text") {
        learn_text(m, key == "show_helplearn_text");
    } else if (key == "New_BieGuide_Over") {
        guide_over();
    } else if (key == "Show_MainGUI") {
        (void)start_task(sys::DelayFunc(1, [] {
            // Looked up when the second is over, so a room that has gone by then is skipped.
            if (story_room* room = director_neighbours::room.get()) room->StartTimeUpdate();
        }));
    } else if (key == "Update_Upgrade_Prompt") {
        // Remembered until a StartGame press after the first one uses it up.
        isUpdateBei = true;
    }
}

// --- The speech box ---

// A tutorial line: the director holds its script until the player continues.
void PromptPage::speak_line(const s_message& m) {
    if (m.m_string.empty()) {
        engine::log_error("PromptPage: \"Update_Speak_text\" has no text key; the line is not shown");
        return;
    }
    const engine::PrefStore& store = engine::prefs();
    // A missing stage counts as the tutorial. From stage 4 on the area stays as it was last set.
    if (!store.has_key(kStageKey) || store.get_int(kStageKey) <= 3)
        set_skip_area(kTutorialAreaSize, kTutorialAreaCentre);
    show(m_EventButton.get(), false);
    show_box();
    type_line(with_her_name(language_text(m.m_string[0])));
    if (m.m_string.size() >= 2) {
        if (sys* hub = sys::_instance.get()) hub->play_speaksound(m.m_string[1]);
    }
}

// A hint of the room screen: the box's own buttons, her voice, and no "{0}".
void PromptPage::speak_hint(const s_message& m) {
    if (m.m_string.empty()) {
        engine::log_error("PromptPage: \"Update_Speak_Demand\" has no text key; the hint is not shown");
        return;
    }
    set_skip_area(kHintAreaSize, kHintAreaCentre);
    show(m_EventButton.get(), true);
    show(m_HideBoxButton.get(), true);
    show_box();
    type_line(language_text(m.m_string[0]));
    if (m.m_string.size() >= 2) (void)heroine_voice(m.m_string[1]);
    // Having a bool at all hides the event button again; its value is not read.
    if (!m.m_bools.empty()) show(m_EventButton.get(), false);
}

void PromptPage::move_box(const s_message& m) {
    if (m.m_string.empty() || !m_SpeakBox) return;
    const auto numbers = parse_numbers(m.m_string[0]);
    if (!numbers || numbers->size() < 3) {
        engine::log_warningf("PromptPage: \"{}\" is no position x,y,z; the speech box stays", m.m_string[0]);
        return;
    }
    m_SpeakBox->transform().set_local_position({(*numbers)[0], (*numbers)[1], (*numbers)[2]});
}

// A picture that is not there leaves the mascot as it was.
void PromptPage::change_mascot(const s_message& m) {
    if (m.m_string.empty() || !m_SpeakBox) return;
    auto picture = engine::Resources::load<engine::Texture>("ui/texture/" + m.m_string[0]);
    if (!picture) {
        engine::log_warningf("PromptPage: no mascot picture \"ui/texture/{}\"; the old one stays",
                             m.m_string[0]);
        return;
    }
    engine::SceneObject* mascot = m_SpeakBox->find_child("Mascot");
    auto* widget = mascot ? mascot->get_component<engine::UITexture>() : nullptr;
    if (widget) widget->set_main_texture(std::move(picture));
}

void PromptPage::show_box() {
    engine::SceneObject* box = m_SpeakBox.get();
    if (!box) return;
    box->set_active(true);
    if (auto* animator = box->get_component<engine::Animator>()) {
        animator->set_trigger("IsShow");
    } else if (!m_told_no_animator) {
        // The flag keeps this to one warning, since the method runs for each line and hint.
        m_told_no_animator = true;
        engine::log_warning(
            "PromptPage: the speech box has no animator; it shows without its \"IsShow\" animation");
    }
}

// The typewriter is off while its text changes and starts from the first character when it is on again.
void PromptPage::type_line(const std::string& text) {
    engine::SceneObject* holder = m_Speak.get();
    if (!holder) return;
    auto* typing = holder->get_component<engine::TypewriterEffect>();
    // Added on first use when the text object has none; later lines find it again.
    if (!typing) typing = &holder->add_component<engine::TypewriterEffect>();
    typing->set_enabled(false);
    typing->set_chars_per_second(kCharsPerSecond);
    typing->set_full_text(text);
    typing->set_enabled(true);
}

// Size and centre belong together: the tutorial's lines and the room's hints use different pairs
// on the same button.
void PromptPage::set_skip_area(engine::Vec3 size, engine::Vec3 centre) {
    auto* area = m_SkipButton ? m_SkipButton->get_component<engine::UIBoxCollider>() : nullptr;
    if (!area) return;
    area->set_size(size);
    area->set_centre(centre);
}

// --- The learning panel ---

bool PromptPage::learning_may_show() const {
    // An open panel may go on to its next text even while something covers the room.
    if (speakGui && speakGui->active_in_hierarchy()) return true;
    const room_view* room = director_neighbours::room_screen.get();
    return !room || !room->covered();  // nothing covers a room without its screen
}

// Texts used: #1 the text key, #2 the voice, #4 a "1" that opens the panel. Without that "1" the
// panel's text and visibility stay, and just its two start buttons change: the other goes off now,
// the wanted one comes on after the voice.
void PromptPage::learn_text(const s_message& m, bool help) {
    if (m.m_string.size() < 3) {
        engine::log_errorf("PromptPage: \"{}\" needs a text key and a voice at #1 and #2; it has {} texts",
                           m.m_type, m.m_string.size());
        return;
    }
    if (!learning_may_show()) return;
    // Drops a reveal still waiting from an earlier message, which could otherwise bring on the
    // other button later. A Show_MainGUI wait still running on this component is dropped with it.
    stop_all_tasks();
    engine::SceneObject* own = speakGui ? speakGui->find_child(help ? "StartHelp" : "StartGame") : nullptr;
    engine::SceneObject* other = speakGui ? speakGui->find_child(help ? "StartGame" : "StartHelp") : nullptr;
    show(other, false);
    const float voice = heroine_voice(m.m_string[2]);
    // A Ref rather than a pointer, as the button may be destroyed before the voice ends; show()
    // then gets null.
    const engine::Ref<engine::SceneObject> reveal(own);
    (void)start_task(sys::DelayFunc(voice + kRevealAfterVoice, [reveal] { show(reveal.get(), true); }));
    if (m.m_string.size() < 5 || !is_one(m.m_string[4]) || !speakGui) return;
    speakGui->set_active(true);
    // Hidden until the task above brings it on; with a 2 s voice that is 2 s plus
    // kRevealAfterVoice.
    show(own, false);
    const std::string& name = game_player::_instance().role_name;
    set_label(speakGui->find_child("text"), with_her_name(language_text(m.m_string[1])));
    set_label(speakGui->find("name_back/Label"), name);
    if (room_view* room = director_neighbours::room_screen.get()) room->show_main_panel(false);
}

void PromptPage::hide_learning_panel() {
    show(speakGui.get(), false);
}

void PromptPage::show_room_screen() {
    if (room_view* room = director_neighbours::room_screen.get()) room->show_main_panel(true);
}

// --- The new-game stage ---

void PromptPage::guide_over() {
    engine::PrefStore& store = engine::prefs();
    // Without a stored stage the new game's values are set up under the current name. Stage 2
    // becomes 3, the stage start_game() looks for; other stages stay, so a repeat at stage 3 does
    // nothing.
    if (!store.has_key(kStageKey)) {
        game_player& player = game_player::_instance();
        player.NewGameInitValue(player.role_name);
    } else if (store.get_int(kStageKey) == 2) {
        store.set_int(kStageKey, 3);
        store.save();
    }
}

// The first press and later ones differ. The first plays "kaichang2" at stage 3 and brings back
// the room's screen at other stages. Later presses close the panel and then either start the
// room's time or show its screen.
void PromptPage::start_game() {
    engine::PrefStore& store = engine::prefs();
    if (!isStart) {
        isStart = true;
        // No stage stored yet: the press still counts as the first, but the panel stays as it is.
        if (!store.has_key(kStageKey)) return;
        hide_learning_panel();
        if (store.get_int(kStageKey) != 3) {
            show_room_screen();
            return;
        }
        auto play = std::make_shared<s_message>("play_director");
        play->m_string = {"game", "kaichang2"};
        cmessage_center::post(std::move(play));
        // Stage 4 keeps a new PromptPage from playing the opening again at its first press.
        store.set_int(kStageKey, 4);
        store.set_string("world_time", std::to_string(timer::now()));
        store.set_int("game_time", kSecondPartTime);
        // One save after the three values, so the stage and both times are written together.
        store.save();
        return;
    }
    hide_learning_panel();
    if (isUpdateBei) {
        if (story_room* room = director_neighbours::room.get()) room->StartTimeUpdate();
        // Used up: the next press shows the room's screen unless another Update_Upgrade_Prompt
        // comes.
        isUpdateBei = false;
    } else {
        show_room_screen();
    }
}

// Buttons are told apart by object name, so renaming one in the scene cuts it off here without a
// message.
void PromptPage::click(engine::SceneObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == "StartHelp") {
        hide_learning_panel();
        if (prompt_room* room = director_neighbours::prompt.get()) room->PlayerNideDirector();
    } else if (name == "StartGame") {
        start_game();
    } else if (name == "bt_share") {
        show(m_HideBoxButton.get(), false);
        show(m_SpeakBox.get(), false);
        if (prompt_room* room = director_neighbours::prompt.get()) room->OpenShopGUI();
    } else if (name == "skip") {
        cmessage_center::post("learn_next");
    } else if (name == "hide_gui") {
        clicked->set_active(false);
        show(m_SpeakBox.get(), false);
    } else if (name == "jump") {
        cmessage_center::post("Reset_Wait");
    }
}
