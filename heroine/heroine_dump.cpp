#include "heroine/heroine_dump.h"

#include <fmt/format.h>

#include "engine/anim/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"

std::string describe_heroine() {
    const unit* girl = unit::heroine();
    if (!girl) return "== heroine ==\nno heroine in the scene\n";
    std::string out = fmt::format("== heroine ==\naction {}", girl->m_action_name);
    if (const s_action_set* set = girl->running_set())
        out += fmt::format(" running step {}/{} clock {:.2f}", girl->m_action_pos, set->m_actions.size(),
                           girl->m_action_time);
    else
        out += " done";
    out += fmt::format("\nbase {} speed {:g} idles {} next idle {:.2f}\n",
                       girl->m_play_anim.empty() ? "-" : girl->m_play_anim, girl->m_play_speed,
                       girl->m_random_anims.size(), girl->m_rand_anim_time);
    if (const auto* clips = girl->object().get_component<engine::Animation>()) {
        int waiting = 0;  // queued copies not started yet
        for (const engine::AnimationState* state : clips->states()) {
            if (!state->enabled()) {
                waiting += state->name().ends_with(" - Queued Clone");
                continue;
            }
            out += fmt::format("clip {} weight {:.2f} time {:.2f}\n", state->name(), state->weight(),
                               state->time());
        }
        out += fmt::format("clips waiting {}\n", waiting);
    }
    const engine::Vec3 at = girl->transform().position();
    out += fmt::format("at {:.2f},{:.2f},{:.2f} facing {:.0f}\n", at.x, at.y, at.z,
                       girl->transform().euler_angles().y);
    // Where her pose puts her, which her place alone does not say (lying, seated).
    for (const char* bone : {"Bip01 Head", "Bip01 Pelvis"}) {
        if (const engine::SceneObject* found = girl->object().find_descendant(bone)) {
            const engine::Vec3 p = found->transform().position();
            out += fmt::format("{} at {:.2f},{:.2f},{:.2f}\n", bone, p.x, p.y, p.z);
        }
    }
    return out;
}
