#pragma once
// GUIPanelResetHelper: remembers where a scrolled panel started (clip offset and local position)
// and puts it back there on request.

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace engine {
class UIPanel;
}

class GUIPanelResetHelper {
  public:
    explicit GUIPanelResetHelper(engine::UIPanel* panel);

    void ResetScroll();

  private:
    engine::Ref<engine::UIPanel> _panel;
    engine::Vec2 _initPanelClipOffset{0.0f};
    engine::Vec3 _initPanelLocalPos{0.0f};
};
