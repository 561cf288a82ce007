#pragma once
// WindZone: a source of wind that the game's own bone physics reads (the engine simulates no wind).
// Directional zones blow along their object's forward axis everywhere; spherical ones blow outwards
// from their position and reach `radius`.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

enum class WindMode : int { directional = 0, spherical = 1 };

class WindZone final : public Component {
  public:
    static constexpr const char* component_type_name = "WindZone";
    static void describe(Fields& f);

    [[nodiscard]] WindMode wind_mode() const { return static_cast<WindMode>(mode); }

    int mode = int(WindMode::directional);
    float radius = 20.0f;
    float wind_main = 1.0f;              // overall strength
    float wind_turbulence = 1.0f;        // strength of the changing part
    float wind_pulse_magnitude = 0.5f;   // how much the strength pulses
    float wind_pulse_frequency = 0.01f;  // how often it pulses
};

}  // namespace engine
