/*
 * Acts out the tutorial one bus message at a time: message() picks a step by its key, and the step
 * copies a template onto a layer, moves a button between the two layers or arms the event button.
 * Click_UI_Action stores a key and a script in NextFunctionName and NextScriptName, and a later
 * tap uses them up in ClickNewbieGuideButton(). Steps find buttons by name, so a copy has to exist
 * before a step that names it. The bus is joined in start() and left in on_destroy().
 */
#include "director/NewbieGuideManager.h"

#include <cstdlib>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "director/director_args.h"
#include "director/director_neighbours.h"
#include "director/director_ref.h"
#include "engine/anim/animator.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

constexpr float kStepDelay = 0.1f;  // a template's copy gets a frame to wake before the hand reads it
constexpr float kCardDelay = 0.2f;
constexpr float kEntrance = 0.5f;  // slide and fade of a loaded button
constexpr float kCardStagger = 0.1f;
constexpr float kMaskHideSeconds = 1.0f;
constexpr float kMainGuiDelay = 0.8f;
constexpr float kOverlayLinger = 1.0f;
const engine::Vec3 kEntranceOffset(-100, 0, 0);

std::string clone_name(std::string_view name) {
    return std::string(name) + "(Clone)";
}

// A missing argument reads as an empty string, so optional arguments need no size check. The
// result refers into args and must not outlive it.
const std::string& arg(const std::vector<std::string>& args, std::size_t i) {
    static const std::string none;
    return i < args.size() ? args[i] : none;
}

// "x,y,z" with at least three numbers; nothing otherwise.
std::optional<engine::Vec3> three_numbers(const std::string& text) {
    const auto numbers = parse_numbers(text);
    if (!numbers || numbers->size() < 3) return std::nullopt;
    return engine::Vec3((*numbers)[0], (*numbers)[1], (*numbers)[2]);
}

engine::SceneObject* child_of(const engine::Ref<engine::SceneObject>& layer, std::string_view name) {
    return layer ? layer->find_child(name) : nullptr;
}

// The layer's copy of a template, else its object of that name.
engine::SceneObject* clone_or_named(const engine::Ref<engine::SceneObject>& layer, std::string_view name) {
    if (engine::SceneObject* copy = child_of(layer, clone_name(name))) return copy;
    return child_of(layer, name);
}

// Logs the missing template itself, so callers just return on null.
std::shared_ptr<engine::Prefab> guide_template(const std::string& name) {
    auto made =
        game_data::_instance().get_object_res<engine::Prefab>(NewbieGuideManager::kTemplateFolder + name);
    if (!made)
        engine::log_warningf("NewbieGuideManager: no template \"{}{}\"", NewbieGuideManager::kTemplateFolder,
                             name);
    return made;
}

// The object must already stand at its final place, because the slide ends there and starts 100 to
// the left: a button at x 200 moves from 100 to 200. Its alpha goes from 0.1 to 1 over the same
// half second.
void slide_and_fade_in(engine::SceneObject& object, float delay) {
    sys::add_pos_anim(object, kEntrance, kEntranceOffset, delay);
    sys::add_alpha_anim(object, kEntrance, 0.1f, 1.0f, delay);
}

// The object is off while it changes parent and ends up switched on even if it was hidden before.
// With keep_world it stays where it is on screen; without it the local position is kept, and the
// new layer decides where that is.
void reshow(engine::SceneObject& object, engine::SceneObject* layer, bool keep_world) {
    object.set_active(false);
    object.set_parent(layer, keep_world);
    object.set_active(true);
}

void trigger(engine::SceneObject* object, std::string_view name) {
    if (auto* animator = object ? object->get_component<engine::Animator>() : nullptr)
        animator->set_trigger(name);
}

}  // namespace

void NewbieGuideManager::describe(engine::Fields& f) {
    f.add("m_Mask", &NewbieGuideManager::m_Mask);
    f.add("m_Highlight", &NewbieGuideManager::m_Highlight);
    f.add("m_Hide", &NewbieGuideManager::m_Hide);
    f.add("m_SpeakBox", &NewbieGuideManager::m_SpeakBox);
    f.add("m_Speak", &NewbieGuideManager::m_Speak);
    f.add("m_EventButton", &NewbieGuideManager::m_EventButton);
    f.add("NextFunctionName", &NewbieGuideManager::NextFunctionName);
    f.add("NextScriptName", &NewbieGuideManager::NextScriptName);
}

void NewbieGuideManager::describe_methods(engine::Methods& m) {
    m.add("click", &NewbieGuideManager::click);
}

void NewbieGuideManager::start() {
    cmessage_center::join(this);
}

void NewbieGuideManager::on_destroy() {
    cmessage_center::leave(this);
}

engine::TaskId NewbieGuideManager::after(float seconds, std::function<void()> action) {
    return start_task(sys::DelayFunc(seconds, std::move(action)));
}

void NewbieGuideManager::message(const std::shared_ptr<s_message>& message) {
    const std::string& key = message->m_type;
    const std::vector<std::string> args = message->m_string;
    if (key == "Show_NewbieGuide_Mask") {
        show_mask();
    } else if (key == "Hide_NewbieGuide_Mask") {
        HideNewbieGuideMask();
    } else if (key == "Load_UI_button") {
        load_button(args);
    } else if (key == "Load_Highlight_UI_Button") {
        // The arguments are captured by value because the step runs 0.1 s after this call has
        // returned. Until then the copy does not exist, and a Click_UI_Action handled meanwhile
        // does not find it by name.
        after(kStepDelay, [this, args] { load_highlight_button(args); });
    } else if (key == "Load_hend_UI_Button") {
        after(kStepDelay, [this, args] { point_at(args, true); });
    } else if (key == "Load_hend_UI_Button_pos") {
        after(kStepDelay, [this, args] { point_at(args, false); });
    } else if (key == "Remove_All_UI") {
        remove_all();
    } else if (key == "Remove_hend_UI") {
        remove_hand();
    } else if (key == "Highlight_UI_Button") {
        highlight(args);
    } else if (key == "Hide_UI_Button") {
        hide_button(arg(args, 0));
    } else if (key == "Click_UI_Action") {
        click_action(args);
    } else if (key == "Click_NewbieGuide_Button") {
        // "1.5" taps a second and a half later. An empty, unreadable, zero or negative delay, or a
        // list of several numbers, taps at once.
        const auto delay = parse_numbers(arg(args, 0));
        if (delay && delay->size() == 1 && (*delay)[0] > 0)
            after((*delay)[0], [this] { ClickNewbieGuideButton(); });
        else
            ClickNewbieGuideButton();
    } else if (key == "Add_Shop_Item") {
        after(kCardDelay, [this, args] { add_shop_item(args); });
    } else if (key == "Open_Buy_Dialog") {
        open_buy_dialog(args);
    } else if (key == "New_BieGuide_PayItem") {
        pay_item(args);
    } else if (key == "Show_MainGUI") {
        after(kMainGuiDelay, [this] { show_main_gui(); });
    }
}

void NewbieGuideManager::show_mask() {
    if (!m_Mask) return;
    // The next step's mask outlives the last tap's fade.
    stop_task(m_mask_hiding);
    m_Mask->set_active(true);
    trigger(m_Mask.get(), "ShowMask");
}

void NewbieGuideManager::HideNewbieGuideMask() {
    if (!m_Mask) return;
    m_Mask->set_active(true);
    trigger(m_Mask.get(), "HideMask");
    // A second call starts the count again, so the mask goes off one second after the latest call.
    stop_task(m_mask_hiding);
    m_mask_hiding = after(kMaskHideSeconds, [this] {
        if (m_Mask) m_Mask->set_active(false);
    });
}

void NewbieGuideManager::load_button(const std::vector<std::string>& args) {
    const auto made = m_Hide ? guide_template(arg(args, 0)) : nullptr;
    if (!made) return;
    engine::SceneObject& button = engine::instantiate(*made, m_Hide.get());
    // A second argument, whatever its text, suppresses the entrance; its value is not read.
    if (args.size() == 1) slide_and_fade_in(button, 0.0f);
}

void NewbieGuideManager::load_highlight_button(const std::vector<std::string>& args) {
    const auto made = m_Highlight ? guide_template(arg(args, 0)) : nullptr;
    if (!made) return;
    engine::SceneObject& button = engine::instantiate(*made, m_Highlight.get());
    // Unlike in load_button(), the template's position and scale are dropped. This has to come
    // before the entrance, which then slides from (-100, 0, 0) to the layer's origin.
    button.transform().set_local_position(engine::Vec3(0.0f));
    button.transform().set_local_scale(engine::Vec3(1.0f));
    button.set_active(true);
    if (args.size() == 1) slide_and_fade_in(button, 0.0f);
}

// args holds the target's name, an offset and a turn. Without at_target the name is not read and
// the offset counts from the layer's origin.
void NewbieGuideManager::point_at(const std::vector<std::string>& args, bool at_target) {
    if (!m_Highlight) return;
    engine::Vec3 at(0.0f);
    if (at_target) {
        const std::string& name = arg(args, 0);
        engine::SceneObject* target = child_of(m_Highlight, name);
        if (!target) target = child_of(m_Highlight, clone_name(name));
        // A script naming a button that is not lifted goes on without the hand.
        if (!target) {
            engine::log_warningf(
                "NewbieGuideManager: nothing named \"{}\" to point at on the highlight layer", name);
            return;
        }
        at = target->transform().local_position();
    }
    const auto made = guide_template(kHand);
    if (!made) return;
    engine::SceneObject& hand = engine::instantiate(*made, m_Highlight.get());
    // A target at (50, 60, 0) with the offset "10,-20,0" puts the hand at (60, 40, 0). An
    // unreadable offset or turn is left out and the hand still appears.
    if (const auto offset = three_numbers(arg(args, 1))) at += *offset;
    hand.transform().set_local_position(at);
    if (const auto turn = three_numbers(arg(args, 2))) hand.transform().rotate_by(*turn);
}

// Empties both layers but leaves the layers themselves. Buttons that highlight() lifted out of
// other scene objects hang on the highlight layer by then and go too.
void NewbieGuideManager::remove_all() {
    sys::remove_child(m_Highlight.get());
    sys::remove_child(m_Hide.get());
}

void NewbieGuideManager::remove_hand() {
    if (engine::SceneObject* hand = child_of(m_Highlight, clone_name(kHand))) engine::destroy(hand);
}

// args holds where to look and the button's name. "0" or an empty place means the holding layer,
// another text names a scene object; when that gives nothing, the holding layer is tried by plain
// name.
void NewbieGuideManager::highlight(const std::vector<std::string>& args) {
    const std::string& where = arg(args, 0);
    const std::string& name = arg(args, 1);
    engine::SceneObject* button = nullptr;
    if (where.empty() || where == "0") {
        button = clone_or_named(m_Hide, name);
    } else if (engine::SceneObject* holder = engine::find_object(where)) {
        button = holder->find_child(name);
    }
    if (!button) button = child_of(m_Hide, name);
    if (button) {
        reshow(*button, m_Highlight.get(), true);
    } else if (engine::SceneObject* lifted = child_of(m_Highlight, name)) {
        // Already lifted: a button taken from a scene object has left its holder, so a repeated
        // message finds it here and just switches it off and on in place.
        reshow(*lifted, m_Highlight.get(), true);
    }
}

void NewbieGuideManager::hide_button(const std::string& name) {
    if (engine::SceneObject* button = clone_or_named(m_Highlight, name)) reshow(*button, m_Hide.get(), false);
}

void NewbieGuideManager::click_action(const std::vector<std::string>& args) {
    if (!m_EventButton || args.size() < 2) {
        if (args.size() < 2)
            engine::log_warning("NewbieGuideManager: \"Click_UI_Action\" needs a target and a key");
        return;
    }
    engine::Transform& tap = m_EventButton->transform();
    // Scale starts from 1 again, or a step without a scale would inherit the previous step's.
    tap.set_local_scale(engine::Vec3(1.0f));
    if (engine::SceneObject* target = clone_or_named(m_Highlight, args[0])) {
        tap.set_local_position(target->transform().local_position());
    } else if (const auto at = three_numbers(args[0])) {
        tap.set_local_position(*at);
    }
    // If the first argument was neither a known button nor three numbers, the event button has
    // kept its last place; the step is armed all the same.
    NextFunctionName = args[1];
    // When no script is given, one still pending from an earlier step stays and plays with this
    // step's tap.
    if (args.size() >= 3) NextScriptName = args[2];
    if (args.size() >= 4) {
        if (const auto scale = three_numbers(args[3])) tap.set_local_scale(*scale);
    }
    m_EventButton->set_active(true);
}

engine::SceneObject* NewbieGuideManager::FindUIButton(std::string_view name) const {
    if (engine::SceneObject* waiting = clone_or_named(m_Hide, name)) return waiting;
    return clone_or_named(m_Highlight, name);
}

void NewbieGuideManager::click(engine::SceneObject* clicked) {
    if (clicked && clicked->name() == "EventButton") ClickNewbieGuideButton();
}

// The key goes out before the script. A posted key and the script are emptied as they are used, so
// a second tap repeats neither.
void NewbieGuideManager::ClickNewbieGuideButton() {
    if (!NextFunctionName.empty() && NextFunctionName != "0") {
        cmessage_center::post(NextFunctionName);
        NextFunctionName.clear();
    }
    // Without a script the step stays open: event button, mask and speech box remain as they are.
    if (NextScriptName.empty()) return;
    // Text without a comma, such as "guide", is not played but still ends the step below.
    if (NextScriptName.find(',') != std::string::npos) post_play_director(NextScriptName);
    NextScriptName.clear();
    if (m_EventButton) m_EventButton->set_active(false);
    HideNewbieGuideMask();
    if (m_SpeakBox) m_SpeakBox->set_active(false);
}

void NewbieGuideManager::add_shop_item(const std::vector<std::string>& args) {
    const auto made = m_Highlight ? guide_template(arg(args, 0)) : nullptr;
    if (!made) return;
    // atoi gives 0 for text that is no number, so a bad index means the first place and a bad id
    // names the card "0".
    const int index = std::atoi(arg(args, 1).c_str());
    const int id = std::atoi(arg(args, 2).c_str());
    const engine::Vec3 home = made->root().transform().local_position();
    engine::SceneObject& card = engine::instantiate(*made, m_Highlight.get());
    // Named by the id instead of "(Clone)", so later steps find the card by its id.
    card.set_name(std::to_string(id));
    // The template's y serves as both start and row height: with -100, indexes 0, 1 and 2 land at
    // -80, -180 and -280.
    card.transform().set_local_position(engine::Vec3(home.x, home.y * float(index + 1) + 20.0f, home.z));
    if (tutorial_shop* shop = director_neighbours::shop.get()) shop->InitNewbieGuide(card, id);
    slide_and_fade_in(card, float(index) * kCardStagger);
}

void NewbieGuideManager::open_buy_dialog(const std::vector<std::string>& args) {
    const auto made = m_Hide ? guide_template(arg(args, 0)) : nullptr;
    if (!made) return;
    // The row is looked up before the copy is made, so an unknown item leaves no empty dialog
    // behind.
    const auto row = game_data::_instance().get_t_item(std::atoi(arg(args, 1).c_str()));
    if (!row) {
        engine::log_warningf("NewbieGuideManager: no item \"{}\" for the tutorial's purchase dialog",
                             arg(args, 1));
        return;
    }
    engine::SceneObject& dialog = engine::instantiate(*made, m_Hide.get());
    if (tutorial_shop* shop = director_neighbours::shop.get()) shop->openDialog(dialog, row);
}

void NewbieGuideManager::pay_item(const std::vector<std::string>& args) {
    const int id = std::atoi(arg(args, 0).c_str());
    const auto row = game_data::_instance().get_t_item(id);
    if (!row) {
        engine::log_warningf("NewbieGuideManager: no item \"{}\" to give", arg(args, 0));
        return;
    }
    game_player::_instance().add_item(id, 1);
    sys::prompt_dialog_box(row->name + language_text("label_random_tips89"));
}

void NewbieGuideManager::show_main_gui() {
    // The overlay outlives this call by one second, as long as the mask takes to hide. Counted
    // from the message it is gone after about 0.8 + 1 = 1.8 s.
    engine::destroy(&object(), kOverlayLinger);
    HideNewbieGuideMask();
}

// name is taken by value because the coroutine goes on after the caller's string may be gone.
engine::Task NewbieGuideManager::OpenUI(std::string name) {
    const auto request = engine::Resources::load_async<engine::Prefab>(kTemplateFolder + name);
    co_await request;
    // The layer is tested after the wait, since it may have been destroyed while the template
    // loaded.
    if (const auto made = request->asset(); made && m_Highlight)
        engine::instantiate(*made, m_Highlight.get());
}
