/*
 * Finds the controller by object name, then by interface: the first component that casts to
 * IRewardedVideo is returned.
 */
#include "core/IRewardedVideo.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

IRewardedVideo* find_rewarded_video() {
    engine::SceneObject* o = engine::find_object("AdsControl");
    if (!o) return nullptr;
    for (const auto& c : o->components()) {
        if (auto* ads = dynamic_cast<IRewardedVideo*>(c.get())) return ads;
    }
    return nullptr;
}
