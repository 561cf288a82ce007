#pragma once
// Physical hair and part meshes:
//   hair     turns the hierarchy under it into a chain of physics joints: every link becomes a rigid
//            body hinged to its parent within tight angle limits, deeper links get box colliders, the
//            links' own geometry is hidden and the whole chain moves under one new root object, so
//            that the physics engine alone moves it (a skinned mesh bound to the links shows it).
//   hair_ex  switches the cloth simulation of its object on and off with itself.
//   part     builds a skinned mesh from the part template "Pal_m_050a04" onto a target skeleton by
//            matching bone names: a test of the rebinding the character model does for worn parts.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class hair : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "hair";
    static void describe(engine::Fields& f);

    float m_depth = 2.5f;  // links at this joint depth or deeper get colliders
    engine::Ref<engine::SceneObject> m_hair_root;

    [[nodiscard]] const std::vector<engine::Ref<engine::SceneObject>>& links() const { return m_joint; }

    void start() override;
    void on_destroy() override;

  private:
    void set_up_joint(engine::SceneObject& link, engine::SceneObject* anchor);

    std::vector<engine::Ref<engine::SceneObject>> m_joint;  // each link after all of its descendants
};

class hair_ex : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "hair_ex";

    void on_enable() override;
    void on_disable() override;
};

class part : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "part";
    static void describe(engine::Fields& f);

    engine::Ref<engine::Transform> m_target;  // the target skeleton's root

    void start() override;
};
