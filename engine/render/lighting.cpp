#include "engine/render/lighting.h"

#include "engine/scene/run_local.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Light::describe(Fields& f) {
    f.add("type", &Light::type);
    f.add("color", &Light::color);
    f.add("intensity", &Light::intensity);
    f.add("range", &Light::range);
}

const Light* Light::sun() {
    const Light* best = nullptr;
    for (Scene* scene : Engine::current().scenes().loaded_scenes()) {
        for (const auto& root : scene->roots()) {
            for (const Light* l : root->get_components_in_children<Light>()) {
                if (l->enabled() && l->light_type() == LightType::directional && (!best || l->intensity > best->intensity)) best = l;
            }
        }
    }
    return best;
}

RenderSettings& render_settings() {
    static RunLocal<RenderSettings> settings(RunOrder::render_settings);
    return settings.get();
}

}  // namespace engine
