/*
 * Drives the range from keys, pointer and registered methods. Each frame update() reads the keys,
 * completes a pending weapon change and then writes the avatar's aim into m_lookat, which is zero
 * when there is none. Weapon changes go through choose_weapon(), which only records the wish, and
 * apply_weapon(), which carries it out once a running burst has had time to end. Chips are
 * requested over the message bus, and describe_state() gives the whole scene as one line for the
 * script command.
 */
#include "extras/toys/avatar/shooting_range.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "core/cmessage_center.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"
#include "extras/toys/avatar/chip_py.h"
#include "extras/toys/avatar/knockdown.h"
#include "extras/toys/avatar/unit_ex.h"

namespace {

// The avatar fires while its aim has an x or a y; a straight-ahead aim keeps a sliver of x.
engine::Vec3 level_aim(engine::Vec3 d) {
    d.y = 0;
    // An x of 0 becomes 0.001 and an x of -0.0005 becomes -0.001, so the side is kept. With y
    // flattened, x is the only part left that can mark the aim as one.
    if (std::abs(d.x) < 1e-3f) d.x = d.x < 0 ? -1e-3f : 1e-3f;
    return d;
}

const engine::Color k_dimmed{0.6f, 0.64f, 0.72f, 1.0f};

}  // namespace

void shooting_range::describe(engine::Fields& f) {
    f.add("m_avatar", &shooting_range::m_avatar);
    f.add("m_weapons", &shooting_range::m_weapons);
    f.add("m_targets", &shooting_range::m_targets);
    f.add("m_weapon_buttons", &shooting_range::m_weapon_buttons);
    f.add("m_chip_values", &shooting_range::m_chip_values);
    f.add("m_weapon", &shooting_range::m_weapon);
}

void shooting_range::describe_methods(engine::Methods& m) {
    m.add("ChooseWeapon", &shooting_range::choose_weapon);
    m.add("ThrowChip", &shooting_range::throw_chip);
    m.add("ClearChips", &shooting_range::clear_chips);
}

unit_ex* shooting_range::avatar() const {
    return m_avatar ? m_avatar->get_component<unit_ex>() : nullptr;
}

void shooting_range::start() {
    apply_weapon();
}

// Weapon numbers start at 1, and 0 stands for all of them at once, so three weapons allow 0 to 3.
void shooting_range::choose_weapon(int which) {
    if (which < 0 || which > int(m_weapons.size()) || which == m_weapon) return;
    m_pending_weapon = which;
    // A weapon hears "end_fire" only while it is on: stop the burst before the hands change.
    unit_ex* a = avatar();
    // Two frames of delay let the "end_fire" message arrive while the old weapon is still active.
    // Without a burst there is nothing to wait for, and the next check in update() applies the
    // change.
    m_settle_frames = a && a->m_fire ? 2 : 0;
    if (m_settle_frames > 0) {
        a->end_fire_msg();
        a->m_fire = false;
    }
}

void shooting_range::apply_weapon() {
    for (std::size_t i = 0; i < m_weapons.size(); ++i) {
        if (m_weapons[i]) m_weapons[i]->set_active(m_weapon == 0 || m_weapon == int(i) + 1);
    }
    for (std::size_t i = 0; i < m_weapon_buttons.size(); ++i) {
        auto* pill = m_weapon_buttons[i] ? m_weapon_buttons[i]->get_component<engine::UIWidget>() : nullptr;
        // Buttons are matched without the offset of one used for weapons, because button 0 is the
        // one for all weapons.
        if (pill) pill->set_colour(int(i) == m_weapon ? engine::Color::white() : k_dimmed);
    }
    engine::logf("shooting_range: weapon {}", m_weapon);
}

void shooting_range::throw_chip() {
    if (m_chip_values.empty()) return;
    auto m = std::make_shared<s_message>("chip_py");
    // Successive throws cycle through the list: with two values, counts 0, 1 and 2 pick entries 0,
    // 1 and 0.
    m->m_string.push_back(m_chip_values[m_next_chip++ % m_chip_values.size()]);
    cmessage_center::post(std::move(m));
}

void shooting_range::clear_chips() {
    cmessage_center::post("remove_chip_py");
}

// Finds where the pointer's ray meets the plane at the avatar's height. Every false return leaves
// aim untouched, so the caller can go on to aim_at_nearest() with the same variable.
bool shooting_range::aim_at_pointer(engine::Vec3& aim) const {
    const engine::InputState& in = engine::input();
    if (!in.mouse_button(0)) return false;
    // A press on a button is no aim; the ground's own collider does not count.
    const engine::SceneObject* under = engine::ui_events().hit_test_screen(in.mouse_position());
    if (under && under->get_component<engine::UIBoxCollider>()) return false;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !m_avatar) return false;
    const engine::Ray ray = camera->screen_point_to_ray(in.mouse_position());
    // This also keeps the division below away from a zero or tiny divisor.
    if (ray.direction.y > -1e-4f) return false;  // the pointer is above the horizon
    const engine::Vec3 from = m_avatar->transform().position();
    // With the camera at height 10, the avatar at 0 and a direction y of -0.5, the ground lies 20
    // along the ray.
    const engine::Vec3 ground = ray.point((from.y - ray.origin.y) / ray.direction.y);
    aim = level_aim(ground - from);
    return true;
}

bool shooting_range::aim_at_nearest(engine::Vec3& aim) const {
    if (!engine::input().key("space") || !m_avatar) return false;
    const engine::Vec3 from = m_avatar->transform().position();
    float best = std::numeric_limits<float>::infinity();
    for (const auto& t : m_targets) {
        if (!t || !t->active_in_hierarchy()) continue;
        // Targets that are falling, lying or getting up are passed over; one without a knockdown
        // always counts.
        if (const auto* k = t->get_component<knockdown>(); k && !k->standing()) continue;
        const float d = engine::distance(t->transform().position(), from);
        if (d < best) {
            best = d;
            aim = level_aim(t->transform().position() - from);
        }
    }
    // Still infinite when no target qualified, in which case aim was never written.
    return best < std::numeric_limits<float>::infinity();
}

void shooting_range::update() {
    const engine::InputState& in = engine::input();
    for (int k = 0; k <= int(m_weapons.size()) && k <= 9; ++k) {
        if (in.key_down(std::to_string(k))) choose_weapon(k);
    }
    if (in.key_down("c")) throw_chip();
    if (in.key_down("x")) clear_chips();

    // The counter drops only while a change is pending. From 2, two checks pass and the third
    // applies the weapon.
    if (m_pending_weapon >= 0 && m_settle_frames-- <= 0) {
        m_weapon = m_pending_weapon;
        m_pending_weapon = -1;
        apply_weapon();
    }
    unit_ex* a = avatar();
    if (!a) return;
    engine::Vec3 aim{0.0f};
    // No aim is taken while a change is pending, so no new burst starts on the outgoing weapon.
    // The pointer takes precedence over the space key.
    const bool aiming = m_pending_weapon < 0 && (aim_at_pointer(aim) || aim_at_nearest(aim));
    a->m_lookat = aiming ? aim : engine::Vec3(0.0f);
}

// Gives, for example, "avatar 0.00,1.50 firing=0 weapon 1 targets zombie:2:down chips 3". Empty
// target slots are skipped, and a target without a knockdown reads as 0 falls and up.
std::string shooting_range::describe_state() const {
    std::string out;
    if (const engine::SceneObject* a = m_avatar.get()) {
        const engine::Vec3 p = a->transform().position();
        const unit_ex* u = avatar();
        out += fmt::format("avatar {:.2f},{:.2f} firing={} ", p.x, p.z, u && u->m_fire ? 1 : 0);
    }
    out += fmt::format("weapon {} targets", m_weapon);
    for (const auto& t : m_targets) {
        if (!t) continue;
        const auto* k = t->get_component<knockdown>();
        out += fmt::format(" {}:{}:{}", t->name(), k ? k->m_falls : 0, k && !k->standing() ? "down" : "up");
    }
    out += fmt::format(" chips {}", engine::find_components<chip_py_item>().size());
    return out;
}

void register_range_script_commands() {
    engine::ScriptCommands::add("dump range", [](const engine::ScriptCall&) {
        const std::vector<shooting_range*> ranges = engine::find_components<shooting_range>();
        if (ranges.empty()) {
            engine::log_error("dump range: no shooting range in the scene");
            return false;
        }
        // Only the first range found is reported.
        const std::string line = "== range: " + ranges.front()->describe_state() + " ==\n";
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
        return true;
    });
}
