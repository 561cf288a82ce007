#pragma once
// Light (a component) and the scene's render settings (ambient light, fog, skybox colour). The
// renderer lights with the brightest enabled directional light and the ambient colour; fog blends
// towards its colour by distance from the camera; cameras that clear to the skybox use its colour.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

enum class LightType : int { spot = 0, directional = 1, point = 2 };

class Light final : public Behaviour {
public:
    static constexpr const char* component_type_name = "Light";
    static void describe(Fields& f);

    int type = int(LightType::directional);
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;

    [[nodiscard]] LightType light_type() const { return static_cast<LightType>(type); }
    // The directional light the renderer uses: the brightest enabled one of the loaded scenes.
    [[nodiscard]] static const Light* sun();
};

enum class FogMode : int { linear = 1, exponential = 2, exponential_squared = 3 };

struct RenderSettings {
    Color ambient_light{0.2f, 0.2f, 0.2f, 1.0f};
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
