#pragma once
// UIInput: a text field. A press on its object focuses it (it becomes the selected object); while
// focused it takes the text typed each frame from the input state: "\b" removes the last
// character, "\n" or "\r" submits, other control characters are dropped. Its label shows the value,
// or the default text while the value is empty and the field has no focus. Control and V pastes the
// clipboard's text (its line breaks and other control characters left out). Changes call on_change,
// a submit calls on_submit (bindings get the value as text); current() is the field that fired. A
// masked field (passwords) shows one "*" per character and never its value.

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"

namespace engine {

class UILabel;

class UIInput final : public Behaviour, public UIEventReceiver {
  public:
    static constexpr const char* component_type_name = "UIInput";
    static void describe(Fields& f);

    [[nodiscard]] const std::string& value() const { return m_value; }
    // Cut to the character limit; calls on_change when the value differs.
    void set_value(std::string value);
    void clear() { set_value({}); }
    [[nodiscard]] const std::string& default_text() const { return m_default_text; }
    void set_default_text(std::string text);
    // Characters (code points) the value may hold; 0 for no limit.
    void set_character_limit(int limit) { m_character_limit = limit; }
    void set_label(UILabel* label);
    void set_masked(bool masked);
    [[nodiscard]] bool masked() const { return m_masked; }
    [[nodiscard]] UILabel* label() const { return m_label.get(); }

    [[nodiscard]] bool is_selected() const;
    void set_selected(bool selected);
    void submit();

    [[nodiscard]] UIBindings& on_submit() { return m_on_submit; }
    [[nodiscard]] UIBindings& on_change() { return m_on_change; }
    UICallbacks<const std::string&> submit_callbacks;
    UICallbacks<const std::string&> change_callbacks;

    [[nodiscard]] static UIInput* current();

    void awake() override;
    void update() override;
    void on_disable() override;
    void on_ui_select(bool selected) override;

  private:
    void type(const std::string& typed);
    void paste();
    void show();
    void fire(const UIBindings& bindings, const UICallbacks<const std::string&>& callbacks);

    std::string m_value;
    std::string m_default_text;
    int m_character_limit = 0;
    bool m_masked = false;
    Ref<UILabel> m_label;
    UIBindings m_on_submit;
    UIBindings m_on_change;
};

}  // namespace engine
