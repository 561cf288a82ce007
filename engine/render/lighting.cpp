#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"

namespace engine {

void Light::describe(Fields& f) {
    f.add("light_type", &Light::type);  // "type" in data names the component
    f.add("color", &Light::color);
    f.add("intensity", &Light::intensity);
    f.add("range", &Light::range);
    f.add("spot_angle", &Light::spot_angle);
    f.add("shadows", &Light::shadows);
}

std::vector<const Light*> Light::all_lights() {
    std::vector<const Light*> out;
    for (const Light* l : find_components<Light>()) {
        if (l->is_active_and_enabled() && l->intensity > 0.0f) out.push_back(l);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Light* a, const Light* b) { return a->intensity > b->intensity; });
    return out;
}

const Light* Light::sun() {
    for (const Light* l : all_lights()) {
        if (l->light_type() == LightType::directional) return l;
    }
    return nullptr;
}

RenderSettings& render_settings() {
    static RunLocal<RenderSettings> settings(RunOrder::render_settings);
    return settings.get();
}

}  // namespace engine
