#pragma once
// UIRoot: the top of a 2D interface. Its children are laid out in UI units: the screen is always
// 960 units high and as wide as its aspect asks (1280 x 720 pixels give 1706.7 x 960 units). The
// root sits at the screen's centre with y up, so UI point (0, 0) is the middle of the screen.

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class UIRoot final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "UIRoot";
    static constexpr float height_units = 960.0f;

    // UI units per screen pixel.
    [[nodiscard]] static float scale();
    [[nodiscard]] static float screen_width_units();
    [[nodiscard]] static float screen_height_units() { return height_units; }
    // Screen pixels (from the bottom-left corner) to UI units (from the centre), and back.
    [[nodiscard]] static Vec2 screen_to_ui(Vec2 pixels);
    [[nodiscard]] static Vec2 ui_to_screen(Vec2 units);

    // Counts roots made and gone, for caches of which root an object is drawn under.
    [[nodiscard]] static std::uint64_t roots_revision();
    // Every root woken and not yet destroyed, enabled or not, in hierarchy order (readers ask whether
    // its object is active).
    [[nodiscard]] static const std::vector<UIRoot*>& roots();

    void awake() override;
    void on_destroy() override;
};

}  // namespace engine
