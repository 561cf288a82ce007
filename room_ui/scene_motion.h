#pragma once
// Small components that move or hide objects of the room and its screens over time:
//   shake      shakes its object when the heroine's action step posts "shake_ui" [amplitude]
//   hide_time  hides its object once, m_time seconds after it starts counting
//   shadow     keeps its object under m_root on the ground (its own height); with m_unit it follows
//              that character's model, which the story director lists, so nothing searches the scene;
//              its renderer shows only while what it follows is shown
//   Attach     hangs `bear` at `ropeEnd` + offset, after every other frame's work
//   AuraRotate spins its sprite about its backward axis, and steps through six aura pictures
// Main thread only.

#include <string>
#include <vector>

#include "core/IMessage.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class shake : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "shake";
    static void describe(engine::Fields& f);

    float m_shake = 0;  // the amplitude now; it falls by 3 a second

    void start() override;
    void on_destroy() override;
    void update() override;
    void message(const std::shared_ptr<s_message>& message) override;
};

class hide_time : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "hide_time";
    static void describe(engine::Fields& f);

    float m_time = 0;  // seconds left; counted down once, not again when shown again

    void update() override;
};

class shadow : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "shadow";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_root;
    // A character's name ("girl01"): her model becomes m_root, and her next one when that is gone.
    std::string m_unit;

    void update() override;
};

class Attach : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Attach";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> ropeEnd;
    engine::Ref<engine::SceneObject> bear;
    engine::Vec3 offset{0, 0, 0};

    void late_update() override;
};

class AuraRotate : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "AuraRotate";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    float speed = 60;  // degrees a second
    std::vector<std::string> SpList;
    bool isUpdateSprite = false;
    int index = 0;

    void start() override;
    void on_enable() override;
    void update() override;
    void UpdateAnimation();
};
