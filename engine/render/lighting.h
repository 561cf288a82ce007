#pragma once
// Light (a component) and the scene's render settings (ambient light, fog, skybox colour).
//
// The renderer lights every mesh with the ambient light and the sun (the brightest enabled
// directional light; it alone casts shadows, when its `shadows` flag is set), and adds up to
// max_extra_lights other enabled lights (the brightest first): directional ones everywhere, point
// and spot ones out to their range, fading to nothing there; a spot light also only inside its cone
// of `spot_angle` degrees about its forward axis. Colours count times their intensity. Fog blends
// towards its colour by distance from the camera; cameras that clear to the skybox use its colour.
//
// Ambient light comes from the sky colour above, the equator colour to the sides and the ground
// colour below (trilight, the default), or the sky colour alone (flat), times ambient_intensity.

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

enum class LightType : int { spot = 0, directional = 1, point = 2 };
enum class LightShadows : int { none = 0, hard = 1, soft = 2 };

class Light final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "Light";
    static void describe(Fields& f);

    int type = int(LightType::directional);
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spot_angle = 30.0f;  // the full cone, degrees
    int shadows = int(LightShadows::none);

    static constexpr int max_extra_lights = 8;

    [[nodiscard]] LightType light_type() const { return static_cast<LightType>(type); }
    [[nodiscard]] Color light_colour() const {
        return Color{color.r * intensity, color.g * intensity, color.b * intensity, 1.0f};
    }
    // The directional light the renderer uses: the brightest enabled one of the loaded scenes.
    [[nodiscard]] static const Light* sun();
    // Every enabled light of the loaded scenes, brightest first (ties in hierarchy order).
    [[nodiscard]] static std::vector<const Light*> all_lights();

    // The lights list themselves while active and enabled.
    void on_enable() override;
    void on_disable() override;
};

enum class FogMode : int { linear = 1, exponential = 2, exponential_squared = 3 };

enum class AmbientMode : int { trilight = 1, flat = 3 };

struct RenderSettings {
    int ambient_mode = int(AmbientMode::trilight);
    Color ambient_light{0.2f, 0.2f, 0.2f, 1.0f};  // the sky colour (all of it when flat)
    Color ambient_equator_color{0.2f, 0.2f, 0.2f, 1.0f};
    Color ambient_ground_color{0.2f, 0.2f, 0.2f, 1.0f};
    float ambient_intensity = 1.0f;
    bool fog = false;
    int fog_mode = int(FogMode::exponential_squared);
    Color fog_color{0.5f, 0.5f, 0.5f, 1.0f};
    float fog_density = 0.01f;
    float fog_start_distance = 0.0f;
    float fog_end_distance = 300.0f;
    Color skybox_color{0.45f, 0.55f, 0.70f, 1.0f};
};

// This run's settings (a new run starts from the defaults).
[[nodiscard]] RenderSettings& render_settings();

}  // namespace engine
