/*
 * Builds each of the two global objects that is missing from its prefab and leaves an existing one
 * untouched.
 */
#include "director/director_test_component.h"

#include "core/game_data.h"
#include "core/sys.h"
#include "director/director.h"
#include "engine/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"

namespace {

// Returns null after logging when the path gives no prefab, so a caller must check before using
// the result.
engine::SceneObject* make(const std::string& path) {
    const auto prefab = game_data::_instance().get_object_res<engine::Prefab>(path);
    if (!prefab) {
        engine::log_errorf("director_test: no template \"{}\"", path);
        return nullptr;
    }
    return &engine::instantiate(*prefab);
}

}  // namespace

void director_test::start() {
    if (!sys::exists()) make("ui/sys");
    if (!director::_instance) {
        if (engine::SceneObject* made = make("ui/director")) made->set_name("director");
    }
}
