#pragma once
// tes: draws a line with the pointer. A press starts a stroke where the pointer is (one unit in front
// of the camera); while the button is held a point is added every 0.2 s; the release adds the end
// point. Each stroke replaces the one before.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

class tes : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "tes";
    static constexpr float point_interval = 0.2f;
    static void describe(engine::Fields& f);

    engine::Vec3 pos1{0.0f};
    engine::Vec3 pos2{0.0f};
    engine::LineRenderer* myLinRenderer = nullptr;
    int count = 5;
    float time = point_interval;
    engine::Ref<engine::Camera> myCamera;

    void start() override;
    void update() override;
};
