#pragma once
// GameQuit: a quit button kept 80 px from the left edge and 12 px above the bottom of the screen,
// whatever its size; holding "escape" quits as well. The button's pivot should be its bottom-left
// corner, so the offsets are those of its corner.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class GameQuit : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "GameQuit";
    // The button's place in screen pixels from the bottom-left corner.
    static constexpr float kLeftPixels = 80.0f;
    static constexpr float kBottomPixels = 12.0f;

    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> btnObj;
    engine::Ref<engine::Transform> rectT;

    void awake() override;
    void update() override;
    // The button's handler.
    void GameQuitSet();
};
