// The unit's clips, action sets and movement: single, queued and random idle clips on its clip
// player, timed steps of the action sets its script names, the glide toward a target, the look-at head
// weight and the ground height.

#include <algorithm>
#include <cstdint>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/look_at_ik.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/terrain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"

namespace {

// Drives one unit's animation, scripted actions and position from values kept on the unit between
// frames. play_anim() sets the base clip, and update_rand_anim() lays idle clips over it when its
// timer has run out and nothing else plays. action() draws a set by name and rewinds its clock;
// action_update() then advances that clock and passes due steps to run_step(), which may call
// action() again. Sets with m_step 1 work through their targets one by one in step_target().
// target() and target_unit() choose the point that move() glides to, and sample_height() puts the
// unit on the ground.
float frame_time() {
    return engine::Engine::current().time().delta();
}

// Seconds until the next idle clip, drawn anew for each wait from 5 to 10.
float random_idle_wait() {
    return engine::random().range_float(5, 10);
}

// The step's text, float or int at `i`; the reader gives every type what it reads, so a missing one
// only comes from a step type that takes nothing there.
const std::string* text_at(const s_action& step, std::size_t i) {
    return i < step.m_string.size() ? &step.m_string[i] : nullptr;
}
std::optional<float> float_at(const s_action& step, std::size_t i) {
    if (i < step.m_floats.size()) return step.m_floats[i];
    return std::nullopt;
}

}  // namespace

// ---- clips ----

void unit::add_anim_clip(const std::string& res) {
    // The name after the last slash is checked first, so a clip already held costs no load.
    // Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole string is the name.
    auto* clips = object().get_component<engine::Animation>();
    if (!clips) return;
    if (clips->has(res.substr(res.rfind('/') + 1))) return;
    const auto prefab = game_data::_instance().get_asset_res<engine::Prefab>(res, "anim", "");
    // The template never runs, so its clip player's default clip is read without a copy of it.
    const auto* source = prefab ? prefab->root().get_component<engine::Animation>() : nullptr;
    if (!source || !source->clip()) {
        engine::log("anim_clip null :" + res);
        return;
    }
    const auto& clip = source->clip();
    // The clip's own name may differ from the file name tested above, so it is checked again
    // before adding.
    if (!clips->has(clip->name())) clips->add_clip(clip);
}

void unit::RemoveAnimlip(const std::string& res) {
    auto* clips = object().get_component<engine::Animation>();
    const std::string name = res.substr(res.rfind('/') + 1);
    if (clips && clips->has(name)) clips->remove_clip(name);
}

void unit::add_default_clips() {
    if (m_default_clips.empty()) return;
    // The member is emptied before the first clip is added, so the list is worked through once; a
    // clip that fails to load is logged and not tried again on the next call.
    for (const std::string& res : std::exchange(m_default_clips, {})) add_anim_clip(res);
}

// Makes `name` the base clip that idle clips return to. Mode 2 starts it at once, and other modes
// let the playing clips finish first. An unknown name is logged and leaves the base clip, its
// speed and the idle list as they were.
void unit::play_anim(const std::string& name, float speed, float fade, int mode) {
    auto* clips = object().get_component<engine::Animation>();
    if (!clips || !clips->has(name)) {
        engine::log("Animation" + name);
        return;
    }
    const auto queue = mode == 2 ? engine::QueueMode::play_now : engine::QueueMode::complete_others;
    if (engine::AnimationState* state = clips->cross_fade_queued(name, std::max(fade, 0.25f), queue))
        state->speed = speed;
    m_play_anim = name;
    m_play_speed = speed;
    // The idle clips belong to the previous base clip, so add_rand_anim() has to be called after
    // play_anim(), not before it.
    m_random_anims.clear();
}

void unit::add_rand_anim(const std::string& anim) {
    m_random_anims.push_back(anim);
    // Each added clip restarts the shared wait, so the first idle comes at least five seconds
    // after the last one was added.
    m_rand_anim_time = random_idle_wait();
}

// True while a clip with some weight is neither the base clip nor one of the idles. A clip that is
// still fading out counts until its weight reaches 0.
bool unit::plays_other_than_idles(const engine::Animation& clips) const {
    constexpr std::string_view queued = " - Queued Clone";
    for (const engine::AnimationState* state : clips.states()) {
        if (!state->enabled() || state->weight() <= 0) continue;
        std::string_view name = state->name();
        // Queued clips play as copies with this suffix in their name. Without removing it, the
        // base clip started by play_anim() would count as a foreign clip and hold the idles back
        // for good.
        if (name.ends_with(queued)) name.remove_suffix(queued.size());
        if (name != m_play_anim &&
            std::find(m_random_anims.begin(), m_random_anims.end(), name) == m_random_anims.end())
            return true;
    }
    return false;
}

void unit::update_rand_anim() {
    if (m_random_anims.empty()) return;
    // The frame that takes the timer to 0 or below still returns here, so a pick comes in the next
    // frame at the earliest. The timer then stays at or below 0 while an action holds the pick
    // back.
    if (m_rand_anim_time > 0) {
        m_rand_anim_time -= frame_time();
        return;
    }
    auto* clips = object().get_component<engine::Animation>();
    // An action's clip (she sits, waves, sleeps) is not cut into: the pick waits till she stands again.
    if (running_set() || (clips && plays_other_than_idles(*clips))) return;
    const int count = static_cast<int>(m_random_anims.size());
    const std::string& picked =
        m_random_anims[static_cast<std::size_t>(engine::random().range_int(0, count))];
    // Returning here leaves the timer run out, so a new pick is tried in the next frame.
    if (!clips || !clips->has(picked) || !clips->has(m_play_anim)) return;
    if (auto* idle = clips->cross_fade_queued(picked, 0.3f, engine::QueueMode::play_now)) idle->speed = 1;
    // The base clip is queued behind the idle at once, so she falls back to it without further
    // calls.
    if (auto* back = clips->cross_fade_queued(m_play_anim, 0.3f, engine::QueueMode::complete_others))
        back->speed = m_play_speed;
    m_rand_anim_time = random_idle_wait();
}

// ---- action sets ----

bool unit::has_atcion(const std::string& name) const {
    return std::any_of(m_actions.begin(), m_actions.end(),
                       [&](const s_action_set& set) { return set.m_name == name; });
}

// The set being played, or null when the index is -1 or outside the list. The pointer leads into
// m_actions and holds only as long as that list is not resized.
const s_action_set* unit::running_set() const {
    if (m_action_set < 0 || m_action_set >= static_cast<int>(m_actions.size())) return nullptr;
    return &m_actions[static_cast<std::size_t>(m_action_set)];
}

void unit::stop_effects() {
    for (const auto& effect : m_effect_objects) {
        if (!effect) continue;
        // A trail only stops emitting and its object stays active; effects without a trail are
        // switched off whole.
        if (auto* trail = effect->get_component<engine::TrailRenderer>())
            trail->emitting = false;
        else
            effect->set_active(false);
    }
}

// Starts one of the sets called `name`, drawn by weight, and returns the time of its last listed
// step. It returns 0 without touching anything when the name is empty or was the last one asked
// for, so replaying a set needs another name in between.
float unit::action(const std::string& name) {
    if (name.empty() || name == m_action_name) return 0;
    // The name is stored before the draw, so a name without a usable set also counts as the last
    // one asked for. The set already running then goes on, though its effects have been stopped.
    m_action_name = name;
    stop_effects();
    // Each set of the name stands in the draw as often as its weight.
    std::int64_t total = 0;
    // Negative weights count as 0. The sum is 64 bits wide so that it can be compared with
    // INT32_MAX before it is narrowed for the draw.
    for (const s_action_set& set : m_actions)
        if (set.m_name == name) total += std::max(set.m_num, 0);
    if (total == 0 || total > INT32_MAX) {
        engine::log("单位行为无效" + name);
        return 0;
    }
    auto draw = static_cast<std::int64_t>(engine::random().range_int(0, static_cast<int>(total)));
    std::size_t picked = 0;
    // Each matching set takes its weight off the draw until it falls below 0. With weights 1 and
    // 3, a draw of 0 picks the first set and draws 1 to 3 pick the second; a set of weight 0
    // cannot bring it below 0 and is never picked.
    for (; picked < m_actions.size(); ++picked) {
        if (m_actions[picked].m_name != name) continue;
        draw -= std::max(m_actions[picked].m_num, 0);
        if (draw < 0) break;
    }
    m_action_set = static_cast<int>(picked);
    m_action_pos = 0;
    m_action_time = 0;
    s_action_set& set = m_actions[picked];
    // The targets move into the set's own queue, and step_target() hands them back through
    // m_target_unit one at a time. This comes after the rewind above, because step_target() may
    // move the position and clock on.
    if (set.m_step == 1) {
        set.m_target_unit.insert(set.m_target_unit.end(), m_target_unit.begin(), m_target_unit.end());
        m_target_unit.clear();
        step_target();
    } else {
        set.m_target_unit.clear();
    }
    // This is the last step in list order, even if an earlier one has a later time, and it is set
    // time: at speed 2 a result of 1 passes in half a second.
    return set.m_actions.empty() ? 0 : set.m_actions.back().m_time;
}

// Turns to the next queued target and returns true. With none left it returns false, after
// skipping past the last "skill_end" if that still lies ahead.
bool unit::step_target() {
    if (!running_set()) return false;
    s_action_set& set = m_actions[static_cast<std::size_t>(m_action_set)];
    if (!set.m_target_unit.empty()) {
        const engine::Ref<engine::Transform> next = set.m_target_unit.front();
        set.m_target_unit.erase(set.m_target_unit.begin());
        m_target_unit = {next};
        // A target that is gone still uses up its turn, only without the look.
        if (next) lookat(next->position());
        return true;
    }
    int end_index = 0;
    float end_time = 0;
    for (std::size_t i = 0; i < set.m_actions.size(); ++i) {
        if (set.m_actions[i].m_type != "skill_end") continue;
        end_index = static_cast<int>(i);
        end_time = set.m_actions[i].m_time;
    }
    // The clock jumps along with the position, so the steps behind keep their distance. With
    // "skill_end" at 1 and a clip at 2, the clip follows one second of set time after the jump.
    // Without a "skill_end", end_index stays 0 and nothing is skipped.
    if (m_action_pos < end_index) {
        m_action_pos = end_index + 1;
        m_action_time = end_time;
    }
    return false;
}

void unit::action_update() {
    if (!running_set()) return;
    m_action_time += frame_time() * running_set()->m_speed;
    // Steps fire strictly in list order, each once the clock has passed its time; a step may start
    // another set, which then goes on from its own start.
    while (const s_action_set* set = running_set()) {
        if (m_action_pos >= static_cast<int>(set->m_actions.size())) {
            // m_action_name stays set, so the finished set does not restart when its name is asked
            // for again.
            m_action_set = -1;
            return;
        }
        const s_action step = set->m_actions[static_cast<std::size_t>(m_action_pos)];
        // The clock must be past the time, not equal to it. In frames of 0.25 s, steps at 0.5 wait
        // through the frame that reaches 0.5 and fire together at 0.75.
        if (m_action_time <= step.m_time) return;
        // Advanced before the step runs: an "action" step sets the position to 0 for the new set,
        // and a later increment would skip that set's first step.
        ++m_action_pos;
        if (step.m_type == "skill_end") {
            // With a new target the frame ends here, and the following steps wait for the next
            // update. Without one, the loop goes on.
            if (set->m_step == 1 && step_target()) return;
            continue;
        }
        run_step(step);
    }
}

// Carries out one step by its type. An unknown type does nothing, and so does a step that lacks
// the text or number its branch needs.
void unit::run_step(const s_action& step) {
    const std::string& type = step.m_type;
    const std::string* text = text_at(step, 0);
    const auto amount = float_at(step, 0);
    if (type == "anim") {
        auto* clips = object().get_component<engine::Animation>();
        if (!text || !clips || !clips->has(*text)) return;
        // m_play_anim is left alone, so this clip counts as foreign in plays_other_than_idles()
        // and holds the idles back while it shows.
        clips->cross_fade(*text);
        if (auto* machine = object().get_component<engine::Animator>(); machine && *text != "ready") {
            machine->stop_playback();
            machine->set_trigger(*text);
        }
    } else if (type == "action") {
        if (text) action(*text);
    } else if (type == "mm_face") {
        if (!text) return;
        auto face = std::make_shared<s_message>("face_ex_name");
        face->m_string.push_back(*text);
        cmessage_center::post(std::move(face));
    } else if (type == "sound") {
        sys* hub = sys::_instance.get();
        if (!hub || !text) return;
        if (amount)
            hub->play_sound_loop(*text, *amount);
        else if (m_config == "mm")
            hub->play_sound_ex(*text);
        else
            hub->play_sound(*text);
    } else if (type == "game_speed") {
        if (sys* hub = sys::_instance.get(); hub && amount) hub->m_game_speed = *amount;
    } else if (type == "show_effect_object" || type == "hide_effect_object") {
        if (text) show_effect_object(*text, type == "show_effect_object");
    } else if (type == "show_effect_object_trail" || type == "hide_effect_object_trail") {
        engine::SceneObject* effect = text ? get_effect_object(*text) : nullptr;
        if (auto* trail = effect ? effect->get_component<engine::TrailRenderer>() : nullptr)
            trail->emitting = type == "show_effect_object_trail";
    } else if (type == "shake_cam") {
        if (amount) sys::shake_cam(*amount);
    } else if (type == "shake_ui") {
        if (!amount) return;
        auto shake = std::make_shared<s_message>("shake_ui");
        shake->m_floats.push_back(*amount);
        cmessage_center::post(std::move(shake));
    } else if (type == "entity" || type == "entity_bone") {
        const auto prefab = text ? game_data::_instance().get_object_res<engine::Prefab>(*text) : nullptr;
        // The number is the lifetime in seconds, so without it nothing is made that would have no
        // end.
        if (!prefab || !amount) return;
        engine::SceneObject& made = engine::instantiate(*prefab);
        if (type == "entity") {
            made.transform().set_position(transform().position());
            made.transform().set_local_euler_angles(transform().local_euler_angles());
        } else if (const std::string* bone_name = text_at(step, 1)) {
            if (engine::SceneObject* bone = get_bone(*bone_name)) {
                // A first int of 1 hangs the object on the bone, so it follows the bone; otherwise
                // it only starts at the bone's present position.
                if (!step.m_ints.empty() && step.m_ints[0] == 1) {
                    made.set_parent(bone, false);
                    made.transform().set_local_position({0, 0, 0});
                } else {
                    made.transform().set_position(bone->transform().position());
                }
                made.transform().set_local_euler_angles({0, 0, 0});
            }
        }
        made.transform().set_local_scale(engine::Vec3(m_scale));
        engine::destroy(&made, *amount);
    }
}

// ---- movement ----

void unit::move() {
    // Covers eight times the frame time of the remaining way: at 0.05 s that is 0.4, so from 0
    // toward 2 it reaches 0.8. The glide slows as it nears the target.
    const float t = frame_time() * 8;
    engine::Transform& placed = transform();
    placed.set_position(engine::lerp(placed.position(), m_target_pos, t));
    // The all-zero quaternion is no rotation and stands for "no turn wanted".
    if (m_target_angle != engine::Quat(0, 0, 0, 0))
        placed.set_rotation(engine::lerp(placed.rotation(), m_target_angle, t));
}

// Sets a point short of the target on the line from m_start_pos, not from where the unit is now.
// Half of both depths is taken off the distance, then 0.8 of the rest is used: 10 away with depths
// 2 and 2 gives (10 - 2) * 0.8 = 6.4.
void unit::target_unit(engine::Vec3 target, float bound) {
    const engine::Vec3 d = target - m_start_pos;
    m_target_pos = m_start_pos + engine::normalize(d) * (glm::length(d) - (get_bound().z + bound) / 2) * 0.8f;
}

void unit::target() {
    if (m_target_unit.empty()) return;
    const engine::Transform* chosen = m_target_unit.size() == 1 ? m_target_unit.front().get() : nullptr;
    if (m_target_unit.size() > 1) {
        // Among several targets the last one with x strictly between -1 and 1 wins: for 0.5, -3,
        // 0.9 and 3 it is the one at 0.9. A single target is taken wherever it stands.
        for (const auto& t : m_target_unit)
            if (t && t->position().x > -1 && t->position().x < 1) chosen = t.get();
        if (!chosen) {
            if (const engine::Transform* first = m_target_unit.front().get()) {
                // With nobody in the middle she heads for x 0 at the first target's height and
                // depth, and m_spell_target keeps its value.
                const engine::Vec3 at = first->position();
                target_unit({0, at.y, at.z}, 2);
            }
            return;
        }
    }
    const unit* other = chosen ? chosen->object().get_component<unit>() : nullptr;
    if (!other) {
        engine::log("unit: the target carries no unit");
        return;
    }
    m_spell_target = &chosen->object();
    target_unit(chosen->position(), other->get_bound().z);
}

bool unit::is_move() const {
    return glm::length(transform().local_position() - m_start_pos) > 1e-5f;
}

float unit::unit_dis(engine::Vec3 pos_0, engine::Vec3 pos_1) {
    return glm::length(pos_1 - pos_0);
}

void unit::lookat(engine::Vec3 pos) {
    // The point is taken at the unit's own height, so she turns without tilting up or down.
    transform().look_at({pos.x, transform().position().y, pos.z});
}

// Size of the renderer on the child named "xuankuang", the last one if there are several, or 2 on
// each axis without one.
engine::Vec3 unit::get_bound() const {
    const engine::Renderer* frame = nullptr;
    for (const auto& child : object().children()) {
        if (child->name() != "xuankuang") continue;
        if (const auto* renderer = child->get_component<engine::Renderer>()) frame = renderer;
    }
    return frame ? frame->bounds().size() : engine::Vec3(2, 2, 2);
}

void unit::ease_lookat_weight() {
    auto* solver = object().get_component<engine::LookAtIK>();
    if (!solver) return;
    // Closes a share of the gap equal to the frame time: from 0 with a wish of 1, a frame of 0.1 s
    // gives 0.09. The weight settles at 0.9 of the wish.
    solver->head_weight += frame_time() * (0.9f * m_lookat_weight - solver->head_weight);
}

// Replaces the unit's y with the ground height and keeps x and z, so it must run after move() to
// override the height glided to. An active terrain takes precedence over the ray, and with no
// ground found the height is 0.
void unit::sample_height() {
    const engine::Vec3 at = transform().position();
    float height = 0;
    if (const engine::Terrain* terrain = engine::Terrain::active()) {
        const engine::Vec3 foot = m_root_bone ? m_root_bone->transform().position() : at;
        height = terrain->transform().position().y + terrain->sample_height(foot);
    } else if (m_terrain_layer >= 0) {
        engine::RaycastHit hit;
        // The ray starts 10 above the unit, so ground that is somewhat higher than she stands is
        // still found.
        const engine::Ray down{{at.x, at.y + 10, at.z}, {0, -1, 0}};
        if (engine::physics().raycast(down, hit, 1000, 1 << m_terrain_layer)) height = hit.point.y;
    }
    transform().set_position({at.x, height, at.z});
}
