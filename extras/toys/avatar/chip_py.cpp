/*
 * Turns bus messages into thrown chips. Both components join the message centre in start() and
 * leave it in on_destroy(), so it holds no listener that is gone. A throw passes from message() to
 * throw_chip(), which checks the value, loads the template and pushes a copy. Each chip hears the
 * removal message itself, so the thrower keeps no list.
 */
#include "extras/toys/avatar/chip_py.h"

#include <algorithm>
#include <cctype>

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

// A chip's value names a template: letters and digits only, so a script cannot walk the path
// elsewhere.
bool plain_value(const std::string& value) {
    return !value.empty() && value.size() <= 16 &&
           std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

void chip_py::describe(engine::Fields& f) {
    f.add("m_target", &chip_py::m_target);
}

void chip_py::start() {
    cmessage_center::join(this);
}

void chip_py::on_destroy() {
    cmessage_center::leave(this);
}

void chip_py::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type != "chip_py") return;
    (void)throw_chip(message->m_string.empty() ? k_default_value : message->m_string.front());
}

// A refused value or a missing template returns before anything is created or the thrower turns.
engine::SceneObject* chip_py::throw_chip(const std::string& value) {
    if (!plain_value(value)) {
        engine::log_errorf("chip_py: no chip is worth \"{}\"", value);
        return nullptr;
    }
    const std::string path = k_chip_folder + value;
    const auto chip = engine::Resources::load<engine::Prefab>(path);
    if (!chip) {
        engine::log_errorf("chip_py: no chip {}", path);
        return nullptr;
    }
    engine::Transform& t = transform();
    engine::SceneObject& copy = engine::instantiate(*chip);
    copy.transform().set_position(t.position());
    // The yaw is set afresh, not added, so it cannot drift out of range. The push uses positions
    // only and is unaffected.
    t.set_local_euler_angles(
        engine::Vec3(0.0f, engine::random().range_float(-k_yaw_range, k_yaw_range), 0.0f));
    const engine::SceneObject* target = m_target.get();
    if (auto* body = copy.get_component<engine::Rigidbody>(); body && target) {
        // One factor scales the whole vector, so the strength varies but the direction does not:
        // distance 2 with 1.1 gives 1100.
        const float r = engine::random().range_float(0.9f, 1.1f);
        body->add_force((target->transform().position() - t.position()) * r * k_force_per_unit);
    }
    return &copy;
}

void chip_py_item::describe_methods(engine::Methods& m) {
    m.add("OnCollisionEnter", &chip_py_item::touched);
}

void chip_py_item::start() {
    cmessage_center::join(this);
}

void chip_py_item::on_destroy() {
    cmessage_center::leave(this);
}

void chip_py_item::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type == "remove_chip_py") engine::Engine::current().destroy(object());
}

void chip_py_item::touched(engine::SceneObject* other) {
    engine::logf("chip: clink on {}", other ? other->name() : "something");
    if (sys* hub = sys::_instance.get()) hub->play_sound(k_clink);
}
