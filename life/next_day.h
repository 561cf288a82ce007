#pragma once
// next_day: the banner that greets a new game day. The day manager posts "show_nextDay_gui" at every
// new game day; the banner shows 0.5 s later, fading in, and goes 2.5 s after the message. It joins
// the bus and hides its own object when it starts, so its object starts active in the scene. Its label
// (m_text) takes the language text "next_day_banner".

#include <memory>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class next_day : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "next_day";
    static constexpr const char* kBannerText = "next_day_banner";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_common_root;
    engine::Ref<engine::UILabel> m_text;

    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

    void show_common_root();
    void show_gui();
    void hide_gui();
};
