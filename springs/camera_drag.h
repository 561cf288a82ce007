#pragma once
// The demo scenes' two drag controls, both on the camera: RotationTest turns a test object about its
// vertical axis while the pointer is dragged (on at start), CameraOperation pans the camera in its y-z
// plane within limits (off at start). The doll's panel switches between them. A drag's offset is taken
// from where it was pressed, so holding the pointer away keeps turning or panning.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

class RotationTest : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "RotationTest";
    static void describe(engine::Fields& f);

    engine::Ref<engine::Transform> TargetObj;
    engine::Ref<engine::SceneObject> TestObj;
    float RotSpeed = 1;

    [[nodiscard]] bool RotationTestF() const { return RotationTestMode; }
    void RotationTestF(bool on) { RotationTestMode = on; }

    void start() override;
    void update() override;

  private:
    [[nodiscard]] engine::Vec3 pointer_point() const;
    void turn();

    engine::Ref<engine::Camera> cam;
    bool RotationTestMode = true;
    bool mouseF = false;
    engine::Vec3 oldmousePos{0.0f};
    engine::Vec3 mousePos{0.0f};
};

class CameraOperation : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "CameraOperation";
    static void describe(engine::Fields& f);

    engine::Vec3 MaxPosition{0.0f};
    engine::Vec3 MiniPosition{0.0f};
    engine::Vec2 MouseSensibility{1.0f, 1.0f};

    [[nodiscard]] bool CameraModeF() const { return cameraMode; }
    void CameraModeF(bool on) { cameraMode = on; }
    // One pan toward a pointer point (screen pixels x 0.0001).
    void pan(engine::Vec3 point);

    void start() override;
    void update() override;

  private:
    engine::Ref<engine::Camera> cam;
    engine::Vec3 oldMousePos{0.0f};
    bool cameraMode = false;
    bool mouseF = false;
};
