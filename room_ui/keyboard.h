#pragma once
// keyboard: the on-screen keyboard. "show_keyboard" [objects: the label to edit] opens it with the
// label's text; each key button is named by the characters it types, "clear" empties the text and
// "ok" writes it into the edited label and closes the keyboard.

#include <memory>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

class keyboard : public engine::Behaviour, public IMessage {
  public:
    engine::Ref<engine::UILabel> m_input;       // the label being edited
    engine::Ref<engine::UILabel> m_show_text;   // the text typed so far
    engine::Ref<engine::SceneObject> m_common;  // hidden while the keyboard is open

    // Every key button reports here with itself.
    void key(engine::SceneObject* button);

    void message(const std::shared_ptr<s_message>& message) override;

    void start() override;
    void on_destroy() override;

    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

  private:
    void open(engine::UILabel& label);
    void set_typed(std::string text);
};
