#pragma once
// SchedulePrompt: what a locked free activity of the itinerary still needs, one entry (name and
// icon) per item she does not own or owns too few of. Main thread only.

#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class SchedulePrompt : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "SchedulePrompt";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_gui;  // the prompt's panel
    engine::Ref<engine::UILabel> m_prompt;
    engine::Ref<engine::SceneObject> m_item;       // template of an entry, with "name" and "icon"
    engine::Ref<engine::SceneObject> m_item_Root;  // the entries' grid

    // Lists what the activity still needs and shows the prompt.
    void UpdatePage(const s_t_schedule& row);
    // "close" clears and hides it.
    void click(engine::SceneObject* pressed);

  private:
    void clear();
};
