/*
 * Stores the settings of a joint and tells the physics world when they change. The setters here
 * write a field and then go through settings_changed(), which decides whether the rest frames must
 * be taken again and whether the world has to hear of it. Nothing in this code talks to Bullet:
 * on_enable() hands the joint to the world, on_disable() takes it back, and in between the world
 * gets changed(). Motions are kept as plain ints because data writes them, so they are checked
 * when read.
 */
#include "engine/physics/configurable_joint.h"

#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Order is the index that motion() and set_motion() take: 0..2 linear x, y, z, then 3..5 angular
// x, y, z. Reordering the entries would make index 4 mean something other than angular y.
int ConfigurableJoint::*const ConfigurableJoint::s_motions[6] = {
    &ConfigurableJoint::m_x_motion,         &ConfigurableJoint::m_y_motion,
    &ConfigurableJoint::m_z_motion,         &ConfigurableJoint::m_angular_x_motion,
    &ConfigurableJoint::m_angular_y_motion, &ConfigurableJoint::m_angular_z_motion};

void ConfigurableJoint::describe(Fields& f) {
    f.add("connected_body", &ConfigurableJoint::m_connected_body);
    f.add("anchor", &ConfigurableJoint::m_anchor);
    f.add("axis", &ConfigurableJoint::m_axis);
    f.add("secondary_axis", &ConfigurableJoint::m_secondary_axis);
    f.add("x_motion", &ConfigurableJoint::m_x_motion);
    f.add("y_motion", &ConfigurableJoint::m_y_motion);
    f.add("z_motion", &ConfigurableJoint::m_z_motion);
    f.add("angular_x_motion", &ConfigurableJoint::m_angular_x_motion);
    f.add("angular_y_motion", &ConfigurableJoint::m_angular_y_motion);
    f.add("angular_z_motion", &ConfigurableJoint::m_angular_z_motion);
    f.add("linear_limit", &ConfigurableJoint::m_linear_limit);
    f.add("low_angular_x_limit", &ConfigurableJoint::m_low_angular_x);
    f.add("high_angular_x_limit", &ConfigurableJoint::m_high_angular_x);
    f.add("angular_y_limit", &ConfigurableJoint::m_angular_y);
    f.add("angular_z_limit", &ConfigurableJoint::m_angular_z);
    f.add("enable_preprocessing", &ConfigurableJoint::m_enable_preprocessing);
}

// Passing true drops the rest frames, which is needed when the anchor, axes or connected body
// change, since the frames were measured from them. Motions and limits pass false and so keep the
// rest pose. A disabled joint only stores its values; the world gets the joint itself in
// on_enable().
void ConfigurableJoint::settings_changed(bool frames_too) {
    if (frames_too) m_frames.set = false;
    if (PhysicsWorld* w = physics_if_started(); w && is_active_and_enabled()) w->changed(*this);
}

void ConfigurableJoint::set_connected_body(Rigidbody* body) {
    m_connected_body = Ref<Rigidbody>(body);
    settings_changed(true);
}

void ConfigurableJoint::set_anchor(Vec3 anchor) {
    m_anchor = anchor;
    settings_changed(true);
}

void ConfigurableJoint::set_axes(Vec3 axis, Vec3 secondary_axis) {
    m_axis = axis;
    m_secondary_axis = secondary_axis;
    settings_changed(true);
}

// Data can hold any int, so only 0 and 1 are taken as locked and limited; 2, and a stray 7 or -1,
// read as free. An index outside 0..5 also gives free, without an error line.
JointMotion ConfigurableJoint::motion(int index) const {
    if (index < 0 || index >= 6) return JointMotion::free;
    const int m = this->*s_motions[index];
    return m == int(JointMotion::locked) || m == int(JointMotion::limited) ? JointMotion(m)
                                                                           : JointMotion::free;
}

// A bad index changes nothing and logs an error, unlike motion(), which answers quietly.
void ConfigurableJoint::set_motion(int index, JointMotion motion) {
    if (index < 0 || index >= 6) {
        log_errorf("ConfigurableJoint of \"{}\": there is no motion {}", object().path(), index);
        return;
    }
    this->*s_motions[index] = int(motion);
    settings_changed(false);
}

void ConfigurableJoint::set_linear_motion(JointMotion x, JointMotion y, JointMotion z) {
    m_x_motion = int(x);
    m_y_motion = int(y);
    m_z_motion = int(z);
    settings_changed(false);
}

void ConfigurableJoint::set_angular_motion(JointMotion x, JointMotion y, JointMotion z) {
    m_angular_x_motion = int(x);
    m_angular_y_motion = int(y);
    m_angular_z_motion = int(z);
    settings_changed(false);
}

void ConfigurableJoint::set_linear_limit(JointLimit limit) {
    m_linear_limit = limit;
    settings_changed(false);
}

// Low and high are stored as given; their order is not checked here.
void ConfigurableJoint::set_angular_x_limits(JointLimit low, JointLimit high) {
    m_low_angular_x = low;
    m_high_angular_x = high;
    settings_changed(false);
}

void ConfigurableJoint::set_angular_y_limit(JointLimit limit) {
    m_angular_y = limit;
    settings_changed(false);
}

void ConfigurableJoint::set_angular_z_limit(JointLimit limit) {
    m_angular_z = limit;
    settings_changed(false);
}

void ConfigurableJoint::awake() {
    // A joint moves a body: give the object one when it has none.
    if (!object().get_component<Rigidbody>()) object().add_component<Rigidbody>();
}

void ConfigurableJoint::on_enable() {
    physics().add(*this);
}

// Asks for the world only if it has been started, where on_enable() uses physics() and needs one.
void ConfigurableJoint::on_disable() {
    if (PhysicsWorld* w = physics_if_started()) w->remove(*this);
}

}  // namespace engine
