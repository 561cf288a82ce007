#pragma once
// LeverUpgradePrompt: the prompt of a new affection level, a scene singleton (_instance). It names the
// level and shows the row's reward items as cards (icon and name); it gives nothing itself. Its "ok"
// closes it and, when the level has a story script, plays it over the hidden room screen.

#include "core/scene_singleton.h"
#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

class LeverUpgradePrompt : public engine::Behaviour,
                           public scene_singleton<LeverUpgradePrompt, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "LeverUpgradePrompt";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    s_t_level m_tmpe_level;                   // the row shown
    engine::Ref<engine::SceneObject> m_gui;   // the prompt
    engine::Ref<engine::SceneObject> m_Grid;  // holds the item cards
    engine::Ref<engine::SceneObject> m_item;  // card template: "icon" (texture), "des" (label)
    engine::Ref<engine::UILabel> m_LevelNum;  // the level line

    void ShowUpgradePrompt(const s_t_level& row);
    void click(engine::SceneObject* button);

    void awake() override;
    void on_destroy() override;
};
