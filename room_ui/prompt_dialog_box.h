#pragma once
// prompt_dialog_box: the floating notice. "prompt_dialog_box" [text] shows the text for five
// seconds: it stands still for 4 s, then rises 100 units while fading out over 0.6 s, and is hidden
// at 5 s. A new notice restarts the whole sequence; "load_scene" hides it at once.

#include <memory>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class prompt_dialog_box : public engine::Behaviour, public IMessage {
  public:
    engine::Ref<engine::SceneObject> m_speak_text;  // the notice; its child "Label" holds the text
    float m_hide_time = 0;                          // seconds until the notice hides; 0 when idle

    void message(const std::shared_ptr<s_message>& message) override;

    void start() override;
    void update() override;
    void on_destroy() override;

    static void describe(engine::Fields& f);

  private:
    void show(const std::string& text);
};
