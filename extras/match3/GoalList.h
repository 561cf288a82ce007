#pragma once
// GoalList: a row of a level's goals, each an icon (a star for points, the gem to collect, ice or
// stone) and a count; a met goal shows a tick instead. The row's template child "item" (holding
// "icon", "count" and "done") is copied once per goal.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "extras/match3/board/goals.h"

class GoalList : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "GoalList";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> item;
    float spacing = 120;

    // With `left`, the counts are what is still to do; without, the goals' amounts.
    void show(const std::vector<match3::GoalProgress>& goals, bool left);
    void show(const std::vector<match3::Goal>& goals);

    void awake() override;

  private:
    std::vector<engine::Ref<engine::SceneObject>> m_items;
};
