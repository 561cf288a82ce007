/*
 * Shows a dialog with one or two buttons and passes the player's choice on. Requests from the bus
 * enter through message() and leave their answers as stored messages, which click() posts;
 * openSelectDialogBox() hangs callbacks on the buttons instead. While a dialog must be answered,
 * may_replace() turns other requests away. click() ends the dialog by hiding it, lifting that
 * demand and dropping the stored answers.
 */
#include "room_ui/select_dialog_box.h"

#include <string_view>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace {

// An empty reference is skipped, so a scene may leave any of the linked parts out.
void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

// Looks the label up by its path below the object at each call; if the object, the path or the
// label is missing, the text is dropped silently.
void set_label(engine::SceneObject* object, std::string_view path, const std::string& text) {
    engine::SceneObject* at = object ? object->find(path) : nullptr;
    if (auto* label = at ? at->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

void clear_callbacks(const engine::Ref<engine::SceneObject>& button) {
    if (auto* b = button ? button->get_component<engine::UIButton>() : nullptr) b->click_callbacks.clear();
}

void add_callback(const engine::Ref<engine::SceneObject>& button, select_dialog_box::callback fn) {
    // An empty callback adds no listener, so there is nothing empty to call when the button is
    // clicked.
    if (!fn) return;
    if (auto* b = button ? button->get_component<engine::UIButton>() : nullptr) {
        b->click_callbacks.add([fn = std::move(fn)](engine::SceneObject&) { fn(); });
    }
}

}  // namespace

void select_dialog_box::describe(engine::Fields& f) {
    f.add("m_gui", &select_dialog_box::m_gui);
    f.add("m_title", &select_dialog_box::m_title);
    f.add("m_des", &select_dialog_box::m_des);
    f.add("m_common_root", &select_dialog_box::m_common_root);
    f.add("m_single", &select_dialog_box::m_single);
    f.add("m_sinBtYes", &select_dialog_box::m_sinBtYes);
    f.add("m_double", &select_dialog_box::m_double);
    f.add("m_douBtYes", &select_dialog_box::m_douBtYes);
    f.add("m_douBtNo", &select_dialog_box::m_douBtNo);
    f.add("m_callTarget", &select_dialog_box::m_callTarget);
    f.add("m_close", &select_dialog_box::m_close);
    f.add("m_blocker", &select_dialog_box::m_blocker);
}

void select_dialog_box::describe_methods(engine::Methods& m) {
    m.add("click", &select_dialog_box::click);
}

void select_dialog_box::awake() {
    (void)claim_instance();
}

void select_dialog_box::on_destroy() {
    (void)release_instance();
    cmessage_center::leave(this);
}

// The hide request's key is compared before may_replace() is called, so its warning is logged for
// a refused hide and not for every unrelated message.
void select_dialog_box::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type == sys::kSelectDialogKey)
        show_select_dialog(*message);
    else if (message->m_type == "noviceTutorial_dialog")
        noviceTutorial_dialog(*message);
    else if (message->m_type == "hide_select_dialog" && may_replace("\"hide_select_dialog\""))
        set_active(m_gui, false);
}

bool select_dialog_box::may_replace(std::string_view what) const {
    if (!m_answer_required) return true;
    engine::log_warningf("select_dialog_box: {} is ignored: the dialog showing must be answered", what);
    return false;
}

// Keeps three things in step: the flag that click() and may_replace() read, the close button, and
// the blocker. The blocker shows exactly when the close button does not.
void select_dialog_box::require_answer(bool required) {
    m_answer_required = required;
    set_active(m_close, !required);
    set_active(m_blocker, required);
}

// The number of objects picks the layout. Two or three mean two buttons and need four texts:
// title, body, ok and no. Any other number except zero means one button and needs three. The first
// object carries the ok message, the second the no message, and a third is the object to show on
// "no".
void select_dialog_box::show_select_dialog(const s_message& request) {
    const std::size_t objects = request.m_object.size();
    const bool two_buttons = objects == 2 || objects == 3;
    const std::size_t strings_needed = two_buttons ? 4 : 3;
    if (objects == 0 || request.m_string.size() < strings_needed) {
        engine::log_warningf(
            "select_dialog_box: \"show_select_dialog\" with {} texts and {} objects shows nothing",
            request.m_string.size(), objects);
        return;
    }
    // Only a one-button dialog can demand an answer; the flag is ignored with two buttons.
    const bool answer_required = !two_buttons && !request.m_bools.empty() && request.m_bools[0];
    // A request that itself demands an answer skips this check, so it replaces even a dialog still
    // waiting for one.
    if (!answer_required && !may_replace("a new dialog")) return;
    require_answer(answer_required);
    show(request.m_string[0], request.m_string[1]);
    show_panel(two_buttons);
    if (two_buttons) {
        set_label(m_double.get(), "ok/Label", request.m_string[2]);
        set_label(m_double.get(), "no/Label", request.m_string[3]);
    } else {
        set_label(m_single.get(), "ok/Label", request.m_string[2]);
    }
    m_ok_message = request.m_object[0].message();
    if (two_buttons) m_no_message = request.m_object[1].message();
    if (objects == 3) m_callTarget = engine::Ref<engine::SceneObject>(request.m_object[2].object());
}

// Builds a one-button dialog whose ok posts "play_director" with the first two parts of the
// script. The texts arrive as language keys and are looked up here, while show_select_dialog()
// shows its texts as given.
void select_dialog_box::noviceTutorial_dialog(const s_message& request) {
    if (request.m_string.size() < 3) {
        engine::log_warning(
            "select_dialog_box: \"noviceTutorial_dialog\" needs a title, a body and a script");
        return;
    }
    const std::string& script = request.m_string[2];
    const std::size_t comma = script.find(',');
    if (comma == std::string::npos) {
        engine::log_warningf("select_dialog_box: tutorial dialog script \"{}\" has no comma", script);
        return;
    }
    // Asked only once the request has proved usable, so a malformed one gets its own warning and
    // not the refusal.
    if (!may_replace("a tutorial dialog")) return;
    const std::size_t second_comma = script.find(',', comma + 1);
    auto play = std::make_shared<s_message>("play_director");
    // For "a,b,c" the parts are "a" and "b", and the rest is ignored. For "a,b" there is no second
    // comma: npos makes the length huge, and substr() cuts it at the end of the string.
    play->m_string = {script.substr(0, comma), script.substr(comma + 1, second_comma - comma - 1)};

    show(language_text(request.m_string[0]), language_text(request.m_string[1]));
    show_panel(false);
    set_label(m_single.get(), "ok/Label", language_text("label_oil"));
    m_ok_message = std::move(play);
}

void select_dialog_box::show(const std::string& title, const std::string& content) {
    if (m_title) m_title->set_text(title);
    if (m_des) {
        m_des->set_text(content);
        // The text's own object is switched on as well, as showing m_gui would not reveal a child
        // that is itself inactive.
        m_des->object().set_active(true);
    }
    set_active(m_gui, true);
}

void select_dialog_box::show_panel(bool two_buttons) {
    set_active(m_single, !two_buttons);
    set_active(m_double, two_buttons);
}

// Goes by the button object's name: "ok", "no" or "close". Any other name, or no button at all,
// just closes the dialog, unless an answer is demanded, in which case everything but "ok" is
// ignored and the dialog stays.
void select_dialog_box::click(engine::SceneObject* button) {
    const std::string name = button ? button->name() : std::string();
    if (m_answer_required && name != "ok") return;
    if (name == "ok") {
        if (m_ok_message) {
            cmessage_center::post(m_ok_message);
            clear_callbacks(m_douBtYes);
            clear_callbacks(m_douBtNo);
        }
    } else if (name == "no") {
        if (m_no_message) {
            cmessage_center::post(m_no_message);
            clear_callbacks(m_douBtYes);
            clear_callbacks(m_douBtNo);
        }
        // Set only by a request with three objects; otherwise the reference is empty and nothing
        // happens.
        set_active(m_callTarget, true);
    } else if (name == "close") {
        // Brings back the root that openSelectDialogBox() hides when it opens the dialog.
        set_active(m_common_root, true);
    }
    set_active(m_gui, false);
    // Lifts the demand so that the next request passes may_replace(), and puts the close button
    // back.
    require_answer(false);
    m_ok_message.reset();
    m_no_message.reset();
    m_callTarget.reset();
}

// Opens the two-button layout by direct call, with callbacks in place of messages. The buttons are
// reused between openings and add_callback() appends, so both lists are emptied before the new
// callbacks go in.
void select_dialog_box::openSelectDialogBox(const std::string& title, const std::string& content,
                                            const std::string& yesLabel, const std::string& noLabel,
                                            callback yesCallback, callback noCallback) {
    if (!may_replace("a directly opened dialog")) return;
    clear_callbacks(m_douBtYes);
    clear_callbacks(m_douBtNo);
    if (m_title) m_title->set_text(title);
    if (m_des) m_des->set_text(content);
    set_label(m_douBtYes.get(), "Label", yesLabel);
    set_label(m_douBtNo.get(), "Label", noLabel);
    add_callback(m_douBtYes, std::move(yesCallback));
    add_callback(m_douBtNo, std::move(noCallback));
    set_active(m_single, false);
    set_active(m_double, true);
    set_active(m_gui, true);
    // Hidden while this dialog is up; the dialogs requested over the bus leave it as it is.
    set_active(m_common_root, false);
}

// The one-button form of the same opening. It empties the two-button lists as well, so no callback
// from an earlier opening stays behind on the hidden panel.
void select_dialog_box::openSelectDialogBox(const std::string& title, const std::string& content,
                                            const std::string& yesLabel, callback yesCallback) {
    if (!may_replace("a directly opened dialog")) return;
    clear_callbacks(m_douBtYes);
    clear_callbacks(m_douBtNo);
    clear_callbacks(m_sinBtYes);  // else an earlier opening's callback would run again
    if (m_title) m_title->set_text(title);
    if (m_des) m_des->set_text(content);
    set_label(m_sinBtYes.get(), "Label", yesLabel);
    add_callback(m_sinBtYes, std::move(yesCallback));
    set_active(m_single, true);
    set_active(m_double, false);
    set_active(m_gui, true);
    set_active(m_common_root, false);
}
