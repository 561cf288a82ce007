#pragma once
// waitting_gui: a spinner; m_show turns clockwise at 60 degrees a second.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class waitting_gui : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> m_show;

    void update() override;

    static void describe(engine::Fields& f);
};
