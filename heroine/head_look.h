#pragma once
// head_look: keeps a character's eyes in step with its head. Type 1 counter-rotates the leading eye a
// little against the head's turn (the others copy it); types 2 and 3 let the eyes take the orientation
// of `m_eye_look` while it stays within 18 degrees of straight ahead; any other type leaves the eyes
// alone. Story scripts switch the type through the bus ("head_look" for this character's object), and a
// scene change puts every one back to type 1.
//
// It works after all updates, on the pose the clips and the look-at solver left.

#include <memory>
#include <vector>

#include "core/IMessage.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class head_look : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "head_look";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_head_root;
    engine::Ref<engine::SceneObject> m_head_bone;
    std::vector<engine::Ref<engine::SceneObject>> m_eyes;  // the first leads
    engine::Ref<engine::SceneObject> m_eye_look;           // the eyes' orientation in types 2 and 3
    // The head-turn settings: the limits of the target direction and how the head-turn weight grows.
    engine::Ref<engine::SceneObject> m_head_look;
    float m_max_head_x = 30;
    float m_max_head_y = 50;
    float m_add_head_x = 5;
    float m_head_angle_spead = 5;
    int m_type = 1;

    void set_lock(bool lock_eye) { m_lock = lock_eye; }
    [[nodiscard]] bool locked() const { return m_lock; }
    // The head-turn values: whether the target lies beyond the limits, the weight and the rotation a
    // head turn would blend to. Nothing turns the head by them yet.
    [[nodiscard]] bool head_out_of_range() const { return m_max; }
    [[nodiscard]] float head_angle_weight() const { return m_head_angle_t; }
    [[nodiscard]] float head_angle_max() const { return m_head_angle_max; }
    [[nodiscard]] engine::Quat head_target_rotation() const { return m_out_q; }

    void start() override;
    void late_update() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& m) override;

  private:
    void eye_1();
    void eye_2();
    void head_angles();

    bool m_lock = false;
    float m_head_angle_max = 0.6f;
    float m_head_angle_t = 0;
    bool m_max = false;
    engine::Quat m_out_q{1, 0, 0, 0};
};
