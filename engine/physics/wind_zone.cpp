/*
 * Registers the zone's six public values as named fields; the mode is registered as a plain int,
 * which wind_mode() casts to the enum.
 */
#include "engine/physics/wind_zone.h"

namespace engine {

void WindZone::describe(Fields& f) {
    f.add("mode", &WindZone::mode);
    f.add("radius", &WindZone::radius);
    f.add("wind_main", &WindZone::wind_main);
    f.add("wind_turbulence", &WindZone::wind_turbulence);
    f.add("wind_pulse_magnitude", &WindZone::wind_pulse_magnitude);
    f.add("wind_pulse_frequency", &WindZone::wind_pulse_frequency);
}

}  // namespace engine
