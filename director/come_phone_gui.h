#pragma once
// come_phone_gui: the story's incoming-call popup. "come_phone" [caller's name, -, script reference]
// shows it fading and sliding in with the caller's name; answering plays the call's script. The popup
// starts shown, joins the bus and hides itself as soon as it is loaded, so the director's "come_phone" always
// finds it.

#include <memory>
#include <string>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

class come_phone_gui : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "come_phone_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string m_director;  // the call's script reference
    engine::Ref<engine::UILabel> m_name;
    engine::Ref<engine::SceneObject> m_image;

    // The answer button: plays the call's script, if it has one, and hides the popup.
    void click();

    void awake() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;
};
