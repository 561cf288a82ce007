/*
 * Turns the text typed in a frame into edits of the field's value while the field has the focus.
 * Typing and pasting share one path, which ends in the value setter, where the limit is applied,
 * the label refreshed and the change reported. Submitting reports the value but leaves it and the
 * focus as they are.
 */
#include "engine/ui/text_input.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

namespace engine {

namespace {

// The field whose handlers are running now; null outside of them.
Ref<UIInput> g_current;

// The text cut to `limit` code points (0: no limit).
std::string limited(std::string_view text, int limit) {
    if (limit <= 0) return std::string(text);
    std::size_t at = 0;
    // Steps over whole characters, so a cut never splits a UTF-8 sequence: "né中" with limit 2
    // keeps 3 bytes.
    for (int n = 0; n < limit && at < text.size(); ++n) at += decode_utf8(text, at).length;
    return std::string(text.substr(0, at));
}

// UTF-8 can't be cut by one byte, so this scans from the front for where the last character
// starts. Empty text stays empty.
void drop_last_character(std::string& text) {
    std::size_t at = 0, last = 0;
    while (at < text.size()) {
        last = at;
        at += decode_utf8(text, at).length;
    }
    text.erase(last);
}

}  // namespace

void UIInput::describe(Fields& f) {
    f.add("value", &UIInput::m_value);
    f.add("default_text", &UIInput::m_default_text);
    f.add("character_limit", &UIInput::m_character_limit);
    f.add("masked", &UIInput::m_masked);
    f.add("label", &UIInput::m_label);
    f.add("on_submit", &UIInput::m_on_submit);
    f.add("on_change", &UIInput::m_on_change);
}

UIInput* UIInput::current() {
    return g_current.get();
}

void UIInput::awake() {
    if (!m_label) m_label = Ref<UILabel>(object().get_component_in_children<UILabel>(true));
    show();
}

void UIInput::set_value(std::string value) {
    value = limited(value, m_character_limit);
    // Compared after the cut, so typing into a full field fires nothing.
    if (value == m_value) return;
    m_value = std::move(value);
    show();
    fire(m_on_change, change_callbacks);
}

void UIInput::set_default_text(std::string text) {
    m_default_text = std::move(text);
    show();
}

void UIInput::set_label(UILabel* label) {
    m_label = Ref<UILabel>(label);
    show();
}

bool UIInput::is_selected() const {
    const UIEventSystem* events = ui_events_if_started();
    return events && events->selected() == &object();
}

void UIInput::set_selected(bool selected) {
    if (selected)
        ui_events().set_selected(&object());
    else if (is_selected())
        ui_events().set_selected(nullptr);
}

// The label depends on the focus as well as on the value, so it is refreshed on both gains and
// losses.
void UIInput::on_ui_select(bool /*selected*/) {
    show();
}

void UIInput::on_disable() {
    set_selected(false);
}

void UIInput::update() {
    if (!is_selected()) return;
    const InputState& in = input();
    if (in.key_down("v") && (in.key("left ctrl") || in.key("right ctrl"))) paste();
    const std::string& typed = in.typed_text();
    if (!typed.empty()) type(typed);
}

void UIInput::paste() {
    // Pasted text is one value: a line break in it must not submit the field.
    std::string text = device().clipboard();
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    type(text);
}

void UIInput::type(const std::string& typed) {
    // Edits a copy, so a frame's typing makes at most one change call: "ab" with "c\b\bd" typed
    // goes straight to "ad".
    std::string next = m_value;
    bool submitted = false;
    for (std::size_t at = 0; at < typed.size();) {
        const Utf8Char c = decode_utf8(typed, at);
        at += c.length;
        if (c.code_point == U'\b')
            drop_last_character(next);
        else if (c.code_point == U'\n' || c.code_point == U'\r') {
            submitted = true;
            // Whatever follows the line break in the same frame is dropped.
            break;
        } else if (c.code_point >= 0x20 && c.code_point != 0x7f) {
            append_utf8(next, c.code_point);
        }
    }
    // Stored before the submit, so submit handlers get the text typed ahead of the line break.
    set_value(std::move(next));
    if (submitted) submit();
}

void UIInput::submit() {
    fire(m_on_submit, submit_callbacks);
}

void UIInput::fire(const UIBindings& bindings, const UICallbacks<const std::string&>& callbacks) {
    // A handler may set another field's value, which fires in turn; restoring the previous field
    // keeps the outer one current afterwards.
    const Ref<UIInput> previous = g_current;
    g_current = Ref<UIInput>(this);
    // A copy, so callbacks get the same text as the bindings even if a binding changes the field.
    const std::string value = m_value;
    call_bindings(bindings, Value(value));
    callbacks(value);
    g_current = previous;
}

void UIInput::set_masked(bool masked) {
    m_masked = masked;
    show();
}

void UIInput::show() {
    UILabel* l = m_label.get();
    if (!l) return;
    if (m_value.empty() && !is_selected()) {
        l->set_text(m_default_text);
    } else {
        // One star per code point, not per byte: "né中" shows three.
        l->set_text(m_masked ? std::string(count_code_points(m_value), '*') : m_value);
    }
}

}  // namespace engine
