/*
 * Turns head movement or a tap into one of two answers. While it is shown, update swings the two
 * icons, samples the head's change of angle and counts reversals per axis; enough of them end in
 * yes or no, as a tap does through click. Both go through answer, whose hide timer then stops
 * sampling and further taps until the object is hidden. The next on_enable clears the counts and
 * that timer.
 */
#include "director/select_y_n.h"

#include <cmath>

#include "director/director.h"
#include "director/director_ref.h"
#include "engine/anim/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void select_y_n::describe(engine::Fields& f) {
    f.add("m_head", &select_y_n::m_head);
    f.add("m_yes_director", &select_y_n::m_yes_director);
    f.add("m_no_director", &select_y_n::m_no_director);
    f.add("m_yes_face", &select_y_n::m_yes_face);
    f.add("m_no_face", &select_y_n::m_no_face);
}

void select_y_n::describe_methods(engine::Methods& m) {
    m.add("click", &select_y_n::click);
    m.add("yes", &select_y_n::yes);
    m.add("no", &select_y_n::no);
}

engine::Vec3 select_y_n::get_head_agnle() const {
    if (!m_head) return {};
    engine::Vec3 a = m_head->transform().local_euler_angles();
    // Brings 350 to -10, so a head moving from 5 to 350 degrees changes by 15 and not by 345.
    if (a.x > 180) a.x -= 360;
    if (a.y > 180) a.y -= 360;
    return a;
}

void select_y_n::on_enable() {
    // Without a director or its head object, m_head keeps its earlier value. If that is null, the
    // angles read as zero and no swing is counted.
    if (director* d = director::_instance.get(); d && d->get_head_pos()) m_head = d->get_head_pos()->ref();
    m_wait = kSample;
    m_hide_time = 0;
    m_yes = m_no = 0;
    const engine::Vec3 now = get_head_agnle();
    m_angle = m_head_angle - now;
    m_head_angle = now;
}

void select_y_n::update() {
    const float dt = engine::time().delta();
    if (m_hide_time > 0) {
        m_hide_time -= dt;
        if (m_hide_time < 0) object().set_active(false);
        return;
    }
    // At 6 radians a second, a full swing of 30 degrees to each side takes about 1.05 s.
    m_face_angle += 6 * dt;
    const float swing = 30 * std::sin(m_face_angle);
    if (m_no_face) {
        engine::Vec3 a = m_no_face->transform().local_euler_angles();
        a.y = swing;
        m_no_face->transform().set_local_euler_angles(a);
    }
    if (m_yes_face) {
        engine::Vec3 a = m_yes_face->transform().local_euler_angles();
        a.z = swing;
        m_yes_face->transform().set_local_euler_angles(a);
    }
    // Runs on each frame, ahead of the sampling delay, so the window is measured in real time and
    // not in samples.
    if (m_max_wait > 0) {
        m_max_wait -= dt;
        if (m_max_wait < 0) m_yes = m_no = 0;
    }
    if (m_wait > 0) {
        m_wait -= dt;
        return;
    }
    const engine::Vec3 now = get_head_agnle();
    const engine::Vec3 d = m_head_angle - now;
    // A reversal of one axis since the last sample, far enough from the last counted swing.
    const auto reversed = [&](float change, float before, float last_counted) {
        // For example, a change of 8 after one of -6, with -7 last counted, has turned round and
        // differs by 15, so it counts. A change of 2 after -1, with -2 last counted, differs by 4
        // and is taken as jitter.
        return ((change > 0 && before < 0) || (change < 0 && before > 0)) &&
               std::abs(last_counted - change) > kMinChange;
    };
    // The axis that moved more takes the sample. Equal changes, as with a head at rest, count for
    // neither.
    if (std::abs(d.x) > std::abs(d.y)) {
        if (reversed(d.x, m_angle.x, m_start_head_angle.x)) {
            ++m_yes;
            m_start_head_angle = d;
            m_max_wait = kSwingWindow;
        }
    } else if (std::abs(d.x) < std::abs(d.y)) {
        if (reversed(d.y, m_angle.y, m_start_head_angle.y)) {
            ++m_no;
            m_start_head_angle = d;
            m_max_wait = kSwingWindow;
        }
    }
    // Stored whether or not a swing was counted, so a reversal is judged between neighbouring
    // samples.
    m_angle = d;
    m_head_angle = now;
    m_wait = kSample;
    if (m_yes >= 3) {
        yes();
    } else if (m_no >= 3) {
        no();
    }
}

void select_y_n::click(engine::SceneObject* clicked) {
    if (!clicked || m_hide_time > 0) return;
    if (clicked->name() == "no") {
        no();
    } else if (clicked->name() == "yes") {
        yes();
    }
}

void select_y_n::yes() {
    answer(m_yes_director, "yes");
}

void select_y_n::no() {
    answer(m_no_director, "no");
}

void select_y_n::answer(const std::string& reference, const char* state) {
    // An empty reference plays no script, but the animation and the hiding still follow.
    if (!reference.empty()) post_play_director(reference);
    if (auto* animator = object().get_component<engine::Animator>()) animator->play(state);
    m_hide_time = kHideAfter;
}
