#pragma once
// strokeItem: one card of the itinerary's choice list, a free activity with its name and what it
// changes in her attributes. It has three faces: available ("Optional", clicked to pick it), picked
// ("static") and locked (with "random", clicked to see what it still needs). The card's object is
// named by the activity's id. Main thread only.

#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class strokeItem : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "strokeItem";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_optional;  // the available face, "Optional"
    engine::Ref<engine::SceneObject> m_select;    // the picked face, "static"
    engine::Ref<engine::SceneObject> m_locking;   // the locked face, with its "random"
    engine::Ref<engine::UILabel> m_showname;
    engine::Ref<engine::UILabel> m_value1, m_value2, m_value3;
    s_t_schedule m_schedule;

    void InitOptional(const s_t_schedule& row);
    void Initlocking(const s_t_schedule& row);
    // "Optional" picks the card; "random" tells what a locked one needs.
    void select(engine::SceneObject* pressed);
    // The picked face, or back to the available one.
    void show_picked(bool picked);

  private:
    void init(const s_t_schedule& row, bool available);
};
