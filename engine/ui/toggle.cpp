/*
 * Keeps a toggle's value, the alpha of its active widget and the other members of its group in
 * step. Enabled toggles enter a shared list, which set_value walks to turn the rest of a group off
 * before it reports its own change.
 */
#include "engine/ui/toggle.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {
// Set only while a toggle's change is being reported.
Ref<UIToggle> g_current;
// Enabled toggles, for groups.
std::vector<Ref<UIToggle>>& live_toggles() {
    static std::vector<Ref<UIToggle>> toggles;
    return toggles;
}
}  // namespace

void UIToggle::describe(Fields& f) {
    f.add("value", &UIToggle::m_value);
    f.add("group", &UIToggle::m_group);
    f.add("option_can_be_none", &UIToggle::m_option_can_be_none);
    f.add("active_widget", &UIToggle::m_active_widget);
    f.add("on_change", &UIToggle::m_on_change);
}

UIToggle* UIToggle::current() {
    return g_current.get();
}

UIToggle* UIToggle::active_in_group(int group) {
    for (const Ref<UIToggle>& t : live_toggles()) {
        if (t && t->m_group == group && t->m_value) return t.get();
    }
    return nullptr;
}

void UIToggle::set_active_widget(UIWidget* widget) {
    m_active_widget = Ref<UIWidget>(widget);
    show();
}

void UIToggle::awake() {
    show();
}

void UIToggle::on_enable() {
    std::erase_if(live_toggles(), [](const Ref<UIToggle>& t) { return !t; });
    live_toggles().push_back(Ref<UIToggle>(this));
}

void UIToggle::on_disable() {
    std::erase(live_toggles(), Ref<UIToggle>(this));
}

void UIToggle::show() {
    if (UIWidget* w = m_active_widget.get()) w->set_alpha(m_value ? 1.0f : 0.0f);
}

void UIToggle::set_value(bool value) {
    if (value == m_value) return;
    m_value = value;
    if (value && m_group != 0) {
        // A copy, because the callbacks of the others may enable or disable toggles and so change
        // the live list during the loop.
        const std::vector<Ref<UIToggle>> others = live_toggles();
        for (const Ref<UIToggle>& t : others) {
            // Each one reports its own change before this toggle does. Passing false skips the
            // group step, so this goes no deeper.
            if (t && t.get() != this && t->m_group == m_group) t->set_value(false);
        }
    }
    show();
    // Restored afterwards, so that a callback which changes another toggle leaves current() right
    // for the callbacks still to run.
    const Ref<UIToggle> previous = g_current;
    g_current = Ref<UIToggle>(this);
    call_bindings(m_on_change, Value(value));
    change_callbacks(value);
    g_current = previous;
}

void UIToggle::on_ui_click() {
    if (m_value && m_group != 0 && !m_option_can_be_none) return;
    set_value(!m_value);
}

}  // namespace engine
