#include "heroine/heroine_dump.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/expression.h"
#include "heroine/unit.h"

namespace {

std::string hex(engine::Color c) {
    const engine::Rgba8 b = engine::to_rgba8(c);
    return fmt::format("{:02x}{:02x}{:02x}", b.r, b.g, b.b);
}

// What she wears and how she looks: her worn pieces by slot, the hair shown with its colour and the
// head her role shows.
std::string describe_look(const unit& girl) {
    std::string out = "worn";
    for (const s_part& part : girl.m_parts) {
        // A worn piece's object is named for its slot; its mesh says which piece it is.
        std::string piece = part.obj ? part.obj->name() : std::string("-");
        if (const auto* skin = part.obj ? part.obj->get_component<engine::SkinnedMeshRenderer>() : nullptr)
            if (skin->shared_mesh() && !skin->shared_mesh()->name().empty())
                piece = skin->shared_mesh()->name();
        out += fmt::format(" {}:{}", part.type, piece);
    }
    out += "\nhair";
    for (const auto& hair : girl.m_hairs) {
        const engine::SceneObject* h = hair.get();
        if (!h || !h->active_in_hierarchy()) continue;
        out += " " + h->name();
        for (const auto* r : h->get_components_in_children<engine::Renderer>(false))
            for (const auto& m : r->shared_materials())
                if (m) out += " colour " + hex(m->color());
    }
    const engine::SceneObject* head = girl.m_girl01head.get();
    out += fmt::format("\nhead {}\n", head && head->active_in_hierarchy() ? head->name() : std::string("-"));
    return out;
}

// Each mesh-morph face under her: its Animator's state, the morph it applies, and the farthest any vertex
// of the shown mesh stands from the rest shape (mesh 0), which is 0 until a morph was written.
std::string describe_morphs(const unit& girl) {
    std::string out;
    for (const expression* face : girl.object().get_components_in_children<expression>()) {
        const engine::Animator* animator = face->object().get_component<engine::Animator>();
        const engine::Mesh* shown = face->working_mesh();
        float moved = 0;
        if (shown && !face->m_Meshes.empty()) {
            const auto& rest = face->m_Meshes[0]->vertices();
            const auto& now = shown->vertices();
            for (std::size_t i = 0; i < now.size() && i < rest.size(); ++i)
                moved = std::max(moved, engine::distance(rest[i], now[i]));
        }
        out += fmt::format("morph {} state {} mesh {}>{} at {:.2f} moved {:.4f}\n", face->object().name(),
                           animator ? animator->current_state().name : std::string("-"), face->m_src_id,
                           face->m_dst_id, face->m_lerp, moved);
    }
    return out;
}

// Whether the main camera shows her: her crown and her feet inside its picture ("whole"), one of them
// ("cut off") or neither ("out of view").
std::string describe_view(const unit& girl) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::SceneObject* crown = girl.get_bone("Bip01 HeadNub");
    if (!camera || !crown) return "in view: no camera\n";
    const auto seen = [&](engine::Vec3 world) {
        const engine::Vec3 v = camera->world_to_viewport_point(world);
        return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
    };
    const int shown = int(seen(crown->transform().position())) + int(seen(girl.transform().position()));
    return fmt::format("in view: {}\n", shown == 2 ? "whole" : shown == 1 ? "cut off" : "out of view");
}

}  // namespace

std::string describe_heroine(const std::string& name) {
    const std::string title = name == "girl01" ? "== heroine ==\n" : "== heroine " + name + " ==\n";
    const unit* girl = unit::named(name);
    if (!girl) return title + "no heroine in the scene\n";
    std::string out = fmt::format("{}action {}", title, girl->m_action_name);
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
    out += describe_look(*girl);
    out += describe_morphs(*girl);
    out += describe_view(*girl);
    return out;
}
