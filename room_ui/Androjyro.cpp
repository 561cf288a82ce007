/*
 * While running, each update converts the gyroscope attitude into the view's axes and turns it by
 * a heading correction that OnClick renews.
 */
#include "room_ui/Androjyro.h"

#include "engine/device/device.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

void Androjyro::describe(engine::Fields& f) {
    f.add("m_time", &Androjyro::m_time);
}

void Androjyro::describe_methods(engine::Methods& m) {
    m.add("OnClick", &Androjyro::OnClick);
}

void Androjyro::start() {
    engine::device().motion().gyro_enabled = true;
    gyroDefault = gyroInverse = engine::Quat(1, 0, 0, 0);
}

void Androjyro::update() {
    if (m_time > 0) {
        m_time -= engine::time().delta();
        // This precedes the conversion below, so the automatic recentre works from the attitude of
        // the previous update.
        if (m_time <= 0) OnClick();
    }
    const engine::Quat attitude = engine::device().motion().gyro_attitude;
    gyroDefault = engine::quat_from_euler({90, 0, 0}) * attitude * engine::quat_from_euler({0, 0, 180});
    transform().set_local_rotation(gyroInverse * gyroDefault);
}

void Androjyro::OnClick() {
    const engine::Quat inverse = glm::inverse(gyroDefault);
    // Only the y angle is kept, which leaves tilt uncorrected.
    gyroInverse = engine::quat_from_euler({0, engine::euler_from_quat(inverse).y, 0});
}
