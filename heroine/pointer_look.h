#pragma once
// Two small followers of the pointer:
// - LookAt turns its object, each frame, toward a point taken from the mouse: the mouse at depth 10 in
//   front of the main camera, offset by (30, -10) and put at z 60.
// - eye_mode moves a marker to where the pointer's ray meets the scene while the pointer is held,
//   in the local space of `m_root` (a look target placed this way makes her look where the player
//   touches).

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class LookAt : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "LookAt";
    static void describe(engine::Fields&) {}

    engine::Ref<engine::Camera> maincam;

    void start() override;
    void update() override;
};

class eye_mode : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "eye_mode";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_root;
    engine::Ref<engine::SceneObject> m_point;

    void update() override;
};
