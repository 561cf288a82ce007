/*
 * Blends clips onto Transforms and component properties through slots, one per target, that sum
 * weighted samples. Building a ClipBinding resolves paths once into slot indices, which mean
 * something only to the blender that gave them out. A frame is then begin, add_clip for each
 * playing clip, and apply, which does all the writing to targets. The slots sampled since begin
 * are listed, so apply visits just those. collect_events uses no slots: it gathers the events that
 * a stretch of play time passes.
 */
#include "engine/anim/pose_blender.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// A curve for "blend_shape.smile" on a SkinnedMeshRenderer drives the mesh's shape "smile".
constexpr std::string_view kBlendShapePrefix = "blend_shape.";

bool is_number(FieldKind kind) {
    return kind == FieldKind::Float || kind == FieldKind::Double || kind == FieldKind::Int ||
           kind == FieldKind::Bool;
}

Vec4 components(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

// ---- slots ----

int PoseBlender::transform_slot(Transform& t) {
    // Clips that animate the same Transform must share a slot, or their samples would not be
    // summed. Slots are not removed when a target dies, since that would shift the indices held by
    // bindings.
    for (std::size_t i = 0; i < m_transforms.size(); ++i) {
        if (m_transforms[i].target.get() == &t) return int(i);
    }
    m_transforms.push_back({Ref<Transform>(&t)});
    return int(m_transforms.size() - 1);
}

int PoseBlender::blend_shape_slot(SkinnedMeshRenderer& r, int index) {
    for (std::size_t i = 0; i < m_properties.size(); ++i) {
        // A field slot has blend_shape -1, so a shape index of 0 or more cannot match one on the
        // same renderer.
        if (m_properties[i].target.get() == &r && m_properties[i].blend_shape == index) return int(i);
    }
    m_properties.push_back({Ref<Component>(&r), index});
    return int(m_properties.size() - 1);
}

int PoseBlender::field_slot(Component& c, const Field& f) {
    for (std::size_t i = 0; i < m_properties.size(); ++i) {
        // Fields are told apart by address, and the slot keeps that pointer, so the Field has to
        // outlive the blender's use of it.
        if (m_properties[i].target.get() == &c && m_properties[i].field == &f) return int(i);
    }
    m_properties.push_back({Ref<Component>(&c), -1, &f});
    return int(m_properties.size() - 1);
}

// Cursors and slots follow this clip's own curve and track order, so add_clip must be given the
// same clip with this binding. An object not found now stays unbound for as long as the binding is
// used.
ClipBinding::ClipBinding(const AnimationClip& clip, SceneObject& root, PoseBlender& blender)
    : m_curve_cursors(clip.curves().size()), m_rotation_cursors(clip.rotations().size()) {
    for (const TransformTrack& track : clip.transform_tracks()) {
        SceneObject* o = root.find(track.path);
        // The -1 keeps this list parallel to the clip's tracks, while m_bound_tracks lists the
        // tracks worth sampling: with the second of three missing, it holds 0 and 2.
        m_transform_slots.push_back(o ? blender.transform_slot(o->transform()) : -1);
        if (o) m_bound_tracks.push_back(int(m_transform_slots.size() - 1));
    }
    for (int index : clip.property_curves()) {
        const CurveBinding& c = clip.curves()[std::size_t(index)];
        int slot = -1;
        SceneObject* o = root.find(c.path);
        Component* target = o ? o->get_component(c.component) : nullptr;
        // A renderer property without the prefix falls through to the number fields below. An
        // unknown shape leaves the slot at -1 without a log line.
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(target);
            skinned && c.property.starts_with(kBlendShapePrefix)) {
            const auto& mesh = skinned->shared_mesh();
            const int shape =
                mesh ? mesh->blend_shape_index(std::string_view(c.property).substr(kBlendShapePrefix.size()))
                     : -1;
            if (shape >= 0) slot = blender.blend_shape_slot(*skinned, shape);
        } else if (target) {
            const Field* f = target->type().fields.find(c.property);
            if (f && !f->is_list && is_number(f->element.kind)) {
                slot = blender.field_slot(*target, *f);
            } else {
                log_errorf("animation clip {}: {}.{} on {} is not a number field; the curve is left out",
                           clip.name(), c.component, c.property, o->path());
            }
        }
        // Pushed even when it is -1, because add_clip finds the slot by the curve's position in
        // property_curves.
        m_property_slots.push_back(slot);
    }
}

// ---- sampling ----

void PoseBlender::begin() {
    ++m_blends;  // every Transform slot is left to its first sample to start afresh
    // Properties carry no blend count. Their zero weight is what tells add_clip that a slot is not
    // yet listed, so it must be reset before the list is cleared.
    for (int i : m_touched_properties) {
        PropertySlot& p = m_properties[std::size_t(i)];
        p.value = p.weight = 0;
    }
    m_touched_transforms.clear();
    m_touched_properties.clear();
}

void PoseBlender::start_slot(int slot, Transform& t) {
    TransformSlot& s = m_transforms[std::size_t(slot)];
    // New slots hold 0 here and the count starts at 1, so a slot never sampled cannot pass for one
    // already started.
    s.started_in = m_blends;
    s.sampled = &t;
    m_touched_transforms.push_back(slot);
    s.position = s.scale = Vec3(0.0f);
    s.rotation = Vec4(0.0f);
    s.position_weight = s.rotation_weight = s.scale_weight = 0;
    s.base_euler_read = false;
    // Read before apply writes anything, so every clip of the blend is mixed against the same
    // starting pose.
    s.base_position = t.local_position();
    s.base_rotation = t.local_rotation();
    s.base_scale = t.local_scale();
}

void PoseBlender::add_clip(ClipBinding& binding, const AnimationClip& clip, float time, float weight) {
    // Written as a negation so that a NaN weight is turned away along with zero and negative ones.
    if (!(weight > 0.0f)) return;
    const auto& tracks = clip.transform_tracks();
    const auto& curves = clip.curves();
    const auto& rotations = clip.rotations();
    // An axis without a curve takes the fallback, so a track that moves just x still adds a whole
    // vector, with y and z at the target's starting values.
    const auto sample = [&](int curve, float fallback) {
        return curve < 0 ? fallback
                         : curves[std::size_t(curve)].curve.evaluate(
                               time, binding.m_curve_cursors[std::size_t(curve)]);
    };
    // The quaternion rotations first, so that the slerps' sines are taken four at a time.
    const std::vector<int>& bound = binding.m_bound_tracks;
    // Sampled in place: a slerp copied out of a fresh one would wait for its parts' stores.
    m_rotations.resize(bound.size());
    // Room for the worst case, a pending slerp per bound track. Pending slerps are finished into
    // m_rotations, which therefore must not be resized between sampling and finish_slerps.
    m_slerps.resize(bound.size());
    std::size_t slerps = 0;
    for (std::size_t k = 0; k < bound.size(); ++k) {
        const int r = tracks[std::size_t(bound[k])].rotation;
        // sample returns true when it has written the value itself. On false the slerp entry is in
        // use, so only then does the count move on.
        if (r >= 0 && !rotations[std::size_t(r)].curve.sample(
                          time, binding.m_rotation_cursors[std::size_t(r)], m_rotations[k], m_slerps[slerps]))
            ++slerps;
    }
    finish_slerps({m_slerps.data(), slerps});

    for (std::size_t k = 0; k < bound.size(); ++k) {
        const TransformTrack& track = tracks[std::size_t(bound[k])];
        const int slot = binding.m_transform_slots[std::size_t(bound[k])];
        TransformSlot& s = m_transforms[std::size_t(slot)];
        // The first clip to reach a slot in this blend starts it; later ones add to its sums
        // without looking the target up again.
        if (s.started_in != m_blends) {
            Transform* t = s.target.get();
            if (!t) continue;
            start_slot(slot, *t);
        }
        // Curve indices, negative where there is none: 0 to 2 position, 3 to 5 Euler angles, 6 to
        // 8 scale. Rotation comes last because a track without one leaves this pass of the loop
        // there.
        const std::array<int, 9>& a = track.axes;
        if (a[0] >= 0 || a[1] >= 0 || a[2] >= 0) {
            s.position += weight * Vec3(sample(a[0], s.base_position.x), sample(a[1], s.base_position.y),
                                        sample(a[2], s.base_position.z));
            s.position_weight += weight;
        }
        if (a[6] >= 0 || a[7] >= 0 || a[8] >= 0) {
            s.scale += weight * Vec3(sample(a[6], s.base_scale.x), sample(a[7], s.base_scale.y),
                                     sample(a[8], s.base_scale.z));
            s.scale_weight += weight;
        }
        Vec4 v;
        // A quaternion curve takes precedence over Euler axes on the same track.
        if (track.rotation >= 0) {
            v = components(m_rotations[k]);
        } else if (a[3] >= 0 || a[4] >= 0 || a[5] >= 0) {
            // Converted at most once per blend, and only for a slot that some Euler track samples.
            if (!s.base_euler_read) {
                s.base_euler = euler_from_quat(s.base_rotation);
                s.base_euler_read = true;
            }
            v = components(quat_from_euler(
                {sample(a[3], s.base_euler.x), sample(a[4], s.base_euler.y), sample(a[5], s.base_euler.z)}));
        } else {
            continue;
        }
        // All samples on the first one's hemisphere, so the sum does not cancel out.
        if (s.rotation_weight > 0.0f && glm::dot(v, s.rotation) < 0.0f) v = -v;
        s.rotation += weight * v;
        s.rotation_weight += weight;
    }
    const auto& property_curves = clip.property_curves();
    for (std::size_t i = 0; i < property_curves.size() && i < binding.m_property_slots.size(); ++i) {
        const int slot = binding.m_property_slots[i];
        if (slot < 0) continue;
        PropertySlot& p = m_properties[std::size_t(slot)];
        if (!p.target) continue;
        // Added weights are above zero, so this holds for the first sample alone and the slot is
        // listed once.
        if (p.weight == 0.0f) m_touched_properties.push_back(slot);
        p.value += weight * sample(property_curves[i], 0.0f);
        p.weight += weight;
    }
}

// ---- events ----

void collect_events(const AnimationClip& clip, WrapMode mode, float from, float to, SceneObject& target,
                    std::vector<FiredEvent>& out) {
    // A frame that spans more loops than this fires the events of these only (a tiny clip, a stall).
    constexpr float kMaxEventLoops = 16;
    const auto& events = clip.events();
    const float length = clip.length();
    if (events.empty() || !(to > from) || length <= 0.0f) return;
    const auto fire_between = [&](float a, float b, bool include_end) {
        for (const AnimationEvent& e : events) {
            if (e.time >= a && (e.time < b || (include_end && e.time <= b)))
                out.push_back({target.ref(), e.function, e.value});
        }
    };
    // Each cycle is cut to the clip's own time. With a length of 1, play from 0.9 to 2.1 covers
    // [0.9, 1), [0, 1) and [0, 0.1), so an event at 0 fires twice.
    if (mode == WrapMode::Loop) {
        const float first = std::floor(from / length);
        const float last = std::min(std::floor(to / length), first + kMaxEventLoops);
        for (float cycle = first; cycle <= last; cycle += 1.0f) {
            const float start = cycle * length;
            fire_between(std::max(from, start) - start, std::min(to, start + length) - start, false);
        }
    } else if (mode != WrapMode::PingPong) {
        // With a length of 2, play from 1.9 to 2.3 is clamped to 1.9 to 2, and reaching the end
        // lets an event at exactly 2 fire.
        fire_between(std::clamp(from, 0.0f, length), std::clamp(to, 0.0f, length), to >= length);
    }
}

// ---- writing ----

float PoseBlender::read(const PropertySlot& p) {
    // The caller checks that the target is alive. The cast below holds because blend_shape_slot is
    // what sets a shape index, and it takes a SkinnedMeshRenderer.
    Component* c = p.target.get();
    if (p.blend_shape >= 0)
        return static_cast<SkinnedMeshRenderer*>(c)->get_blend_shape_weight(p.blend_shape);
    const void* v = p.field->value_in(*c);
    switch (p.field->element.kind) {
        case FieldKind::Float:
            return *static_cast<const float*>(v);
        case FieldKind::Double:
            return float(*static_cast<const double*>(v));
        case FieldKind::Int:
            return float(*static_cast<const int*>(v));
        case FieldKind::Bool:
            return *static_cast<const bool*>(v) ? 1.0f : 0.0f;
        default:
            return 0.0f;
    }
}

void PoseBlender::write(const PropertySlot& p, float value) {
    Component* c = p.target.get();
    if (p.blend_shape >= 0) {
        static_cast<SkinnedMeshRenderer*>(c)->set_blend_shape_weight(p.blend_shape, value);
        return;
    }
    void* v = p.field->value_in(*c);
    switch (p.field->element.kind) {
        case FieldKind::Float:
            *static_cast<float*>(v) = value;
            break;
        case FieldKind::Double:
            *static_cast<double*>(v) = value;
            break;
        case FieldKind::Int:
            *static_cast<int*>(v) = int(std::lround(value));
            break;
        // Bools blend as 0 and 1: a true target under a curve at 0 with weight 0.6 comes to 0.4
        // and is written as false.
        case FieldKind::Bool:
            *static_cast<bool*>(v) = value > 0.5f;
            break;
        default:
            break;
    }
}

void PoseBlender::apply() {
    // Up to a whole weight the target's own value fills in; past it the samples are averaged.
    const auto mix = [](auto sum, float weight, auto base) {
        // A sample of 20 at weight 0.25 over a base of 10 gives 5 + 7.5 = 12.5; samples of 20 and
        // 40 at weight 1 each give 60 / 2 = 30.
        return weight >= 1.0f ? sum / weight : sum + base * (1.0f - weight);
    };
    // The rotations first, normalised four at a time; then each Transform is written once.
    m_blended.clear();
    for (int i : m_touched_transforms) {
        TransformSlot& s = m_transforms[std::size_t(i)];
        // Reset each time, as the index from an earlier apply would point into a list that has
        // since been rebuilt.
        s.blended = -1;
        if (!(s.rotation_weight > 0.0f)) continue;
        Vec4 base = components(s.base_rotation);
        // q and -q are the same rotation, so the base is flipped to the sum's side before mixing;
        // otherwise the two could cancel.
        if (glm::dot(base, s.rotation) < 0.0f) base = -base;
        const Vec4 v = mix(s.rotation, s.rotation_weight, base);
        if (!(glm::dot(v, v) > 1e-12f)) continue;  // nothing to point at: the rotation stays
        s.blended = int(m_blended.size());
        // The four at once (as a Quat holds them, x y z w): normalize_each reads them so.
        std::memcpy(&m_blended.emplace_back(), &v, sizeof v);
    }
    normalize_each(m_blended);
    for (int i : m_touched_transforms) {
        const TransformSlot& s = m_transforms[std::size_t(i)];
        if (s.position_weight <= 0.0f && s.scale_weight <= 0.0f && s.blended < 0) continue;
        // The pose is written whole, so a part that no clip sampled gets back the value read when
        // the slot started.
        s.sampled->set_local_pose(
            s.position_weight > 0.0f ? mix(s.position, s.position_weight, s.base_position) : s.base_position,
            s.blended >= 0 ? m_blended[std::size_t(s.blended)] : s.base_rotation,
            s.scale_weight > 0.0f ? mix(s.scale, s.scale_weight, s.base_scale) : s.base_scale);
    }
    for (int i : m_touched_properties) {
        const PropertySlot& p = m_properties[std::size_t(i)];
        if (!p.target || p.weight <= 0.0f) continue;
        // The property's own value is read here, just before the write, and only when the weights
        // leave part of it to fill.
        write(p, p.weight >= 1.0f ? p.value / p.weight : p.value + read(p) * (1.0f - p.weight));
    }
}

}  // namespace engine
