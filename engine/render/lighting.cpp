/*
 * Keeps a registry of the enabled lights and answers queries about it. Lights join in on_enable
 * and leave in on_disable; all_lights() and sun() read the registry afresh on each call and both
 * pass over lights whose intensity is 0 or less. The render settings are a separate record held
 * per run.
 */
#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Light::describe(Fields& f) {
    f.add("light_type", &Light::type);  // "type" in data names the component
    f.add("color", &Light::color);
    f.add("intensity", &Light::intensity);
    f.add("range", &Light::range);
    f.add("spot_angle", &Light::spot_angle);
    f.add("shadows", &Light::shadows);
}

namespace {
RunRegistry<Light> g_lights;
}  // namespace

void Light::on_enable() {
    g_lights.join(*this);
}

void Light::on_disable() {
    g_lights.leave(*this);
}

std::vector<const Light*> Light::all_lights() {
    std::vector<const Light*> out;
    for (const Light* l : g_lights.members()) {
        if (l->intensity > 0.0f) out.push_back(l);
    }
    // The sort has to be stable, since lights of equal intensity must keep the registry's order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Light* a, const Light* b) { return a->intensity > b->intensity; });
    return out;
}

const Light* Light::sun() {
    // The first directional light of all_lights(): the brightest, the first in hierarchy order among
    // equals.
    const Light* best = nullptr;
    for (const Light* l : g_lights.members()) {
        // The strict comparison keeps the earliest among equals: of directional lights with
        // intensities 1, 2 and 2, the second wins.
        if (l->intensity > 0.0f && l->light_type() == LightType::directional &&
            (!best || l->intensity > best->intensity))
            best = l;
    }
    return best;
}

RenderSettings& render_settings() {
    static RunLocal<RenderSettings> settings(RunOrder::render_settings);
    return settings.get();
}

}  // namespace engine
