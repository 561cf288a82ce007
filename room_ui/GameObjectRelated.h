#pragma once
// GameObjectRelated: m_hideButton is shown and hidden together with this object.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class GameObjectRelated : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> m_hideButton;

    void on_enable() override;
    void on_disable() override;

    static void describe(engine::Fields& f);
};
