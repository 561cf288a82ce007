#pragma once
// Small scene components that move, show or reset the object that carries them:
//   SlotSpeedFlow          scrolls a texture of its renderer's material (never wrapped)
//   ShowGameObjectPlugins  shows and hides another object together with its own
//   Blinking               flips its object on and off every 0.5 s
//   Breathe                rocks its object about its right axis, a 4 s period of game time
//   Y_PosReset             puts its object back home when it falls below a height
// Main thread only.

#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
class Rigidbody;
class SceneObject;
}  // namespace engine

class SlotSpeedFlow : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "SlotSpeedFlow";
    static void describe(engine::Fields& f);

    engine::Vec2 uvAnim{0.0f, 10.0f};  // offset speed a second
    std::string tex = "_MainTex";      // texture property of the material
    engine::Vec2 uvCurrent{0.0f};
    engine::Ref<engine::Renderer> ren;
    engine::Ref<engine::SceneObject> obj;

    void on_enable() override;
    void late_update() override;
};

class ShowGameObjectPlugins : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "ShowGameObjectPlugins";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> obj;

    void on_enable() override;
    void on_disable() override;
};

class Blinking : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Blinking";
    static void describe_methods(engine::Methods& m);

    void start() override;
    void UpdateBlinking();
};

class Breathe : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Breathe";

    void update() override;
};

class Y_PosReset : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Y_PosReset";
    static void describe(engine::Fields& f);

    float ReSetY = 0.1f;  // the height below which it goes home
    engine::Vec3 basePos{0.0f};
    engine::Ref<engine::Rigidbody> rbody;
    engine::Quat baseRot{1.0f, 0.0f, 0.0f, 0.0f};

    void awake() override;
    void fixed_update() override;
    void FallReset();
};
