#pragma once
// ConfigurableJoint: ties its object's body to another body (or to the world) with each of the six
// motions (three linear, three angular, in the joint's own axes) locked, limited or free. The
// joint's axes are `axis` (its x) and `secondary_axis` (its y) in the object's local space, about
// the anchor point; the pose the two bodies have when the joint is first made is its rest pose.
// On Bullet's six-degree-of-freedom constraint. Adding one also adds a Rigidbody when its object
// has none. The two bodies it joins do not collide with each other.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {

class Rigidbody;

enum class JointMotion : int { locked = 0, limited = 1, free = 2 };

// A limit: how far the motion may go (world units, or degrees for angles) and how much of the speed
// comes back when it hits the limit (0..1).
struct JointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    static void describe(Fields& f) {
        f.add("limit", &JointLimit::limit);
        f.add("bounciness", &JointLimit::bounciness);
    }
};

class ConfigurableJoint final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "ConfigurableJoint";
    static void describe(Fields& f);

    // The body joined to; none: the world.
    [[nodiscard]] Rigidbody* connected_body() const { return m_connected_body.get(); }
    void set_connected_body(Rigidbody* body);
    [[nodiscard]] Vec3 anchor() const { return m_anchor; }
    void set_anchor(Vec3 anchor);
    [[nodiscard]] Vec3 axis() const { return m_axis; }
    [[nodiscard]] Vec3 secondary_axis() const { return m_secondary_axis; }
    void set_axes(Vec3 axis, Vec3 secondary_axis);

    // Motions 0..2 are linear x, y, z; 3..5 angular x, y, z.
    [[nodiscard]] JointMotion motion(int index) const;
    void set_motion(int index, JointMotion motion);
    void set_linear_motion(JointMotion x, JointMotion y, JointMotion z);
    void set_angular_motion(JointMotion x, JointMotion y, JointMotion z);

    // Linear limits are symmetric (-limit..limit on every limited axis); the angular x limit has a
    // low and a high end, y and z are symmetric.
    [[nodiscard]] const JointLimit& linear_limit() const { return m_linear_limit; }
    void set_linear_limit(JointLimit limit);
    [[nodiscard]] const JointLimit& low_angular_x_limit() const { return m_low_angular_x; }
    [[nodiscard]] const JointLimit& high_angular_x_limit() const { return m_high_angular_x; }
    [[nodiscard]] const JointLimit& angular_y_limit() const { return m_angular_y; }
    [[nodiscard]] const JointLimit& angular_z_limit() const { return m_angular_z; }
    void set_angular_x_limits(JointLimit low, JointLimit high);
    void set_angular_y_limit(JointLimit limit);
    void set_angular_z_limit(JointLimit limit);

    // Kept for data that sets it; Bullet's solver has no such pass.
    [[nodiscard]] bool enable_preprocessing() const { return m_enable_preprocessing; }
    void set_enable_preprocessing(bool on) { m_enable_preprocessing = on; }

    void awake() override;
    void on_enable() override;
    void on_disable() override;

    // The rest frames in each body's space, fixed the first time the joint is made (and again when
    // its anchor, axes or connected body change).
    struct Frames {
        Mat4 in_body{1.0f};
        Mat4 in_connected{1.0f};
        bool set = false;
    };
    [[nodiscard]] Frames& frames() { return m_frames; }

  private:
    void settings_changed(bool frames_too);

    Ref<Rigidbody> m_connected_body;
    Vec3 m_anchor{0.0f};
    Vec3 m_axis{1.0f, 0.0f, 0.0f};
    Vec3 m_secondary_axis{0.0f, 1.0f, 0.0f};
    // JointMotion values, as data writes them.
    int m_x_motion = 2, m_y_motion = 2, m_z_motion = 2;
    int m_angular_x_motion = 2, m_angular_y_motion = 2, m_angular_z_motion = 2;
    static int ConfigurableJoint::*const s_motions[6];
    JointLimit m_linear_limit;
    JointLimit m_low_angular_x;
    JointLimit m_high_angular_x;
    JointLimit m_angular_y;
    JointLimit m_angular_z;
    bool m_enable_preprocessing = true;
    Frames m_frames;
};

}  // namespace engine
