#include "services/standins/host_screen.h"

#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_root.h"

namespace standins {

namespace {

struct showing {
    engine::Ref<engine::SceneObject> root;
};

engine::Ref<engine::SceneObject>& current_root() {
    static engine::RunLocal<showing> s;
    return s.get().root;
}

}  // namespace

engine::SceneObject* open_host_screen(const std::string& template_name) {
    if (host_screen_showing()) {
        engine::log_warningf("host: {} cannot show while another host screen shows", template_name);
        return nullptr;
    }
    const auto prefab = engine::Resources::load<engine::Prefab>("ui/host/" + template_name);
    if (!prefab) return nullptr;
    engine::SceneObject& root = engine::create_object("host_screen");
    root.add_component<engine::UIRoot>();
    engine::SceneObject* screen = &engine::instantiate(*prefab, &root);
    screen->set_name(template_name);
    current_root() = engine::Ref<engine::SceneObject>(&root);
    return screen;
}

void close_host_screen(engine::SceneObject& object) {
    engine::SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    if (current_root().get() == root) current_root().reset();
    engine::destroy(root);
}

bool host_screen_showing() {
    return static_cast<bool>(current_root());
}

}  // namespace standins
