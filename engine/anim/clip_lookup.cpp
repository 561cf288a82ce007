/*
 * Splits the path at its first '#': without one the whole path loads as a clip file, otherwise the
 * front part loads as a prefab and the states of its root's Animation are searched for the rest.
 */
#include "engine/anim/clip_lookup.h"

#include "engine/anim/animation.h"
#include "engine/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/referenced_assets.h"

namespace engine {

std::shared_ptr<AnimationClip> load_clip(const std::filesystem::path* bundle_folder, std::string_view path) {
    const auto hash = path.find('#');
    if (hash == std::string_view::npos) return load_beside<AnimationClip>(bundle_folder, path);
    const auto model = load_beside<Prefab>(bundle_folder, path.substr(0, hash));  // logged when missing
    if (!model) return nullptr;
    const std::string_view name = path.substr(hash + 1);
    if (const auto* player = model->root().get_component<Animation>()) {
        // Only the root's own player is searched, and the first state with that name wins.
        for (const AnimationState* s : player->states()) {
            if (s->name() == name) return s->clip();
        }
    }
    log_errorf("clip {}: the model has no clip named \"{}\"", path, name);
    return nullptr;
}

}  // namespace engine
