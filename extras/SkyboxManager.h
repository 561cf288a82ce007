#pragma once
// SkyboxManager: swaps the room's backdrop. changeBox puts a copy of the built-in template
// "app/skybox/<name>" under the root in place of whatever the root held; an unknown name leaves the
// backdrop as it is. A scene singleton; backdrop items reach it through _instance.

#include <string>

#include "core/core_neighbours.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class SkyboxManager : public engine::Behaviour,
                      public core_backdrops,
                      public scene_singleton<SkyboxManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "SkyboxManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_root;  // parent of the current backdrop

    void changeBox(const std::string& name) override;

    void awake() override;
    void on_destroy() override;
};
