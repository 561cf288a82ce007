/*
 * Edits a copy of a label's text and writes it back only on "ok". A message picks the label, open
 * copies its text into m_show_text and swaps the common screen for the keyboard, and each key
 * changes that shown text. The text typed so far is held nowhere else.
 */
#include "room_ui/keyboard.h"

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

void keyboard::describe(engine::Fields& f) {
    f.add("m_input", &keyboard::m_input);
    f.add("m_show_text", &keyboard::m_show_text);
    f.add("m_common", &keyboard::m_common);
}

void keyboard::describe_methods(engine::Methods& m) {
    m.add("key", &keyboard::key);
}

void keyboard::start() {
    cmessage_center::join(this);
    object().set_active(false);  // hidden, still listening, until "show_keyboard"
}

// Ends the listening begun in start, so the message center does not keep a destroyed keyboard.
void keyboard::on_destroy() {
    cmessage_center::leave(this);
}

void keyboard::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type != sys::kKeyboardKey) return;
    // The label itself, or an object that carries one.
    engine::UILabel* label = nullptr;
    if (!message->m_object.empty()) {
        const message_object& entry = message->m_object[0];
        label = entry.component<engine::UILabel>();
        // Only an entry that is a plain object is searched for a label; one that names some other
        // component is refused, even if its object has a label.
        if (!label && entry.object() && !entry.component<engine::Component>()) {
            label = entry.object()->get_component<engine::UILabel>();
        }
    }
    if (!label) {
        engine::log_warning("keyboard: \"show_keyboard\" without a label to edit");
        return;
    }
    open(*label);
}

void keyboard::open(engine::UILabel& label) {
    m_input = engine::Ref<engine::UILabel>(&label);
    set_typed(label.text());
    object().set_active(true);
    if (m_common) m_common->set_active(false);
}

void keyboard::key(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    // Copied before any branch runs, since "ok" needs it after the keyboard is hidden.
    const std::string typed = m_show_text ? m_show_text->text() : std::string();
    if (name == "clear") {
        set_typed({});
    } else if (name == "ok") {
        if (m_common) m_common->set_active(true);
        object().set_active(false);
        if (m_input) m_input->set_text(typed);
    } else {
        // Any other name is appended whole, so a button named "ab" would type both characters.
        set_typed(typed + name);
    }
}

void keyboard::set_typed(std::string text) {
    if (m_show_text) m_show_text->set_text(std::move(text));
}
