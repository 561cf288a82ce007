#pragma once
// MoodPage: the heroine's mood (1 to 10, kept by the day manager), opened from the room screen's mood
// button: her face for the mood, its value, what it does to what she earns, and what moves it. The
// page opens over its caller and closes back to it. A scene singleton (the first stays). Main thread
// only.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace engine

class MoodPage : public engine::Behaviour, public scene_singleton<MoodPage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "MoodPage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_calendarPage;  // the mood panel
    engine::Ref<engine::SceneObject> m_callTarget;
    engine::Ref<engine::UISprite> m_face;    // "xqzs_ic00" and the mood, as the room screen's icon
    engine::Ref<engine::UILabel> m_value;    // "mood_value": the mood out of 10
    engine::Ref<engine::UILabel> m_state;    // "mood_state_1" (low) to "mood_state_5" (radiant)
    engine::Ref<engine::UILabel> m_earning;  // "mood_earning": her earnings' factor at this mood

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }

    // Shows the panel with the mood of now over the caller (hidden and remembered, when given).
    engine::SceneObject* OpenCalendarPage(engine::SceneObject* caller);
    // "close" shows the caller again, else the room screen's main panel.
    void OnClick(engine::SceneObject* button);

  private:
    void show_mood();
};
