#pragma once
// speak_show_gui: a column of speech bubbles, the newest on top. "show_speak_text" [type, name, text]
// adds a bubble from the template "ui/speak_text_<type>" (labels "name" and "text", sprite "back"),
// on the right for type "1", else on the left; every older bubble moves down by the new one's text
// height plus 75 and fades by a quarter. At most seven stand at once. Texts are shown as given.
// Hides itself when it starts, shows itself when a bubble arrives and hides again kShownSeconds after
// the last one; "load_scene" clears it.

#include <memory>
#include <string>
#include <vector>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class speak_show_gui : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "speak_show_gui";
    static constexpr std::size_t kMaxBubbles = 7;
    // Game seconds the panel stays up after its newest bubble, long enough to read two lines.
    static constexpr float kShownSeconds = 8;
    static void describe(engine::Fields& f);

    std::vector<engine::Ref<engine::SceneObject>> m_lists;  // oldest first
    float m_add_height = 0;                                 // a scene setting the panel does not read

    void add_speak_text(const std::string& type, const std::string& name, const std::string& text);

    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    int m_shown_for = 0;  // the bubble whose timer may hide the panel; a newer one takes it over
};
