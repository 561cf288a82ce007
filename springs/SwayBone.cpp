/*
 * Simulates a tree of nodes as particles and writes the result back as node positions and
 * rotations. Set-up walks the tree depth first, so a parent's particle comes before its
 * children's, and the later passes count on that order. In a frame the nodes are first put back to
 * rest, then animation poses them, then the particles step from that pose: motion first, then the
 * constraints, then the transforms. The root's added angle and scale come last, since the swing
 * also turns the root. Whenever the simulation resumes after a pause, the particles are placed on
 * their nodes again so that no old speed or distance is let loose.
 */
#include "springs/SwayBone.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SwayBoneCollider.h"

using engine::Vec3;

namespace {
// Bounds both the step loop and the array of step times in UpdateSwayBones. At 60 steps a second a
// frame of 0.1 s would ask for six steps and gets three.
constexpr int kMaxStepsPerFrame = 3;
}  // namespace

void SwayBone::describe(engine::Fields& f) {
    f.add("m_Root", &SwayBone::m_Root);
    f.add("m_UpdateRate", &SwayBone::m_UpdateRate);
    f.add("m_Damping", &SwayBone::m_Damping);
    f.add("m_DampingDistrib", &SwayBone::m_DampingDistrib);
    f.add("m_Elasticity", &SwayBone::m_Elasticity);
    f.add("m_ElasticityDistrib", &SwayBone::m_ElasticityDistrib);
    f.add("m_Stiffness", &SwayBone::m_Stiffness);
    f.add("m_StiffnessDistrib", &SwayBone::m_StiffnessDistrib);
    f.add("m_Inert", &SwayBone::m_Inert);
    f.add("m_InertDistrib", &SwayBone::m_InertDistrib);
    f.add("m_Radius", &SwayBone::m_Radius);
    f.add("m_RadiusDistrib", &SwayBone::m_RadiusDistrib);
    f.add("m_EndLength", &SwayBone::m_EndLength);
    f.add("m_EndOffset", &SwayBone::m_EndOffset);
    f.add("m_Gravity", &SwayBone::m_Gravity);
    f.add("m_Force", &SwayBone::m_Force);
    f.add("m_Colliders", &SwayBone::m_Colliders);
    f.add("m_Exclusions", &SwayBone::m_Exclusions);
    f.add("m_FreezeAxis", &SwayBone::m_FreezeAxis);
    f.add("m_DistantDisable", &SwayBone::m_DistantDisable);
    f.add("m_ReferenceObject", &SwayBone::m_ReferenceObject);
    f.add("m_DistanceToObject", &SwayBone::m_DistanceToObject);
    f.add("m_Weight", &SwayBone::m_Weight);
    f.add("m_add_angle", &SwayBone::m_add_angle);
    f.add("m_add_sacle", &SwayBone::m_add_sacle);
}

void SwayBone::describe_methods(engine::Methods& m) {
    m.add("SetWeight", &SwayBone::SetWeight);
}

// ---- Life cycle ----

void SwayBone::start() {
    if (!m_Root) m_Root = &transform();
    // From here on m_add_sacle is the root's whole local scale and no longer a factor: a factor of
    // 1.2 on a root scaled 2 becomes 2.4, which apply_root_offset writes as it stands.
    m_add_sacle *= m_Root->local_scale();
    SetupParticles();
    m_started = true;
    rig_join(swing);
}

void SwayBone::on_enable() {
    // The nodes may have moved while the component was off, so the particles restart on them at
    // rest. Before start there are no particles yet, and joining the rig is left to start.
    ResetParticlesPosition();
    if (m_started) rig_join(swing);
}

void SwayBone::on_disable() {
    rig_leave();
    InitTransforms();
}

void SwayBone::before_animation() {
    // Nodes that no clip drives would otherwise keep last frame's swing as their pose.
    if (m_Weight > 0 && !(m_DistantDisable && m_DistantDisabled)) InitTransforms();
}

void SwayBone::after_animation() {
    // The distance comes first, because it decides the flag that the swing below is tested
    // against.
    if (m_DistantDisable) CheckDistance();
    // The character model changes damping and elasticity with the breast level: pass them on.
    if (settings() != m_applied) apply_settings();
    if (m_Weight > 0 && !(m_DistantDisable && m_DistantDisabled)) UpdateSwayBones(engine::time().delta());
    // The offset runs even when the swing is off, and after it, because posing the particles sets
    // the root's rotation and would wipe out the angle.
    apply_root_offset();
}

void SwayBone::SetWeight(float w) {
    // Going to 0 puts the nodes at rest once, since before_animation then leaves them alone.
    // Coming up from 0 restarts the particles on their nodes, as they have stood still meanwhile.
    // Writing m_Weight directly skips both.
    if (w == m_Weight) return;
    if (w == 0)
        InitTransforms();
    else if (m_Weight == 0)
        ResetParticlesPosition();
    m_Weight = w;
}

// ---- Set-up ----

void SwayBone::SetupParticles() {
    m_Particles.clear();
    if (!m_Root) return;
    // Gravity is kept in the root's own space, so that UpdateParticles1 can tell how far the root
    // has turned since set-up.
    m_LocalGravity = m_Root->inverse_transform_direction(m_Gravity);
    m_ObjectScale = transform().lossy_scale().x;
    m_ObjectPrevPosition = transform().position();
    m_RootPrevPosition = m_Root->position();
    m_ObjectMove = Vec3(0.0f);
    // The total must be zero before the walk, which raises it to the longest branch, and
    // apply_settings must follow the walk because it divides by that total.
    m_BoneTotalLength = 0;
    AppendParticles(m_Root.get(), -1, 0);
    apply_settings();
}

// Adds one particle and then, through recursion, those below it. A null node means an end
// particle: an extra point past a leaf that gives the leaf something to aim at.
void SwayBone::AppendParticles(engine::Transform* b, int parent_index, float length) {
    Particle p;
    p.m_Transform = b;
    p.m_ParentIndex = parent_index;
    if (b) {
        p.m_Position = p.m_PrevPosition = b->position();
        p.m_InitLocalPosition = b->local_position();
        p.m_InitLocalRotation = b->local_rotation();
    } else {
        const engine::Transform& pb = *m_Particles[std::size_t(parent_index)].m_Transform;
        if (m_EndLength > 0) {
            const engine::Transform* ppb = pb.parent();
            // The point mirrors the parent across the leaf, so it continues the last bone. With
            // the parent at y = 0 and the leaf at y = -0.1 it lies at -0.2, and an m_EndLength of
            // 0.5 halves the offset to 0.05 when nothing is scaled. A leaf without a parent has no
            // direction to continue and gets its local x axis.
            p.m_EndOffset =
                ppb ? pb.inverse_transform_point(pb.position() * 2.0f - ppb->position()) * m_EndLength
                    : Vec3(m_EndLength, 0, 0);
        } else {
            p.m_EndOffset =
                pb.inverse_transform_point(transform().transform_direction(m_EndOffset) + pb.position());
        }
        p.m_Position = p.m_PrevPosition = pb.transform_point(p.m_EndOffset);
    }
    // Length adds up along the branch, so three bones of 0.1 give 0.1, 0.2 and 0.3. The root keeps
    // 0.
    if (parent_index >= 0) {
        length +=
            engine::distance(m_Particles[std::size_t(parent_index)].m_Transform->position(), p.m_Position);
        p.m_BoneLength = length;
        m_BoneTotalLength = std::max(m_BoneTotalLength, length);
    }
    const int index = int(m_Particles.size());
    m_Particles.push_back(p);
    if (!b) return;
    const auto& children = b->object().children();
    for (const auto& child : children) {
        engine::Transform* c = &child->transform();
        // Leaving out a node leaves out everything below it too, since the recursion does not go
        // on from there.
        const bool excluded =
            std::any_of(m_Exclusions.begin(), m_Exclusions.end(),
                        [c](const engine::Ref<engine::Transform>& e) { return e.get() == c; });
        if (!excluded) AppendParticles(c, index, length);
    }
    // This asks for a node with no children at all: one whose children are all excluded gets no
    // end particle.
    if (children.empty() && (m_EndLength > 0 || !bones::is_zero(m_EndOffset)))
        AppendParticles(nullptr, index, length);
}

SwayBone::Settings SwayBone::settings() const {
    return {m_Damping, m_Elasticity, m_Stiffness, m_Inert, m_Radius};
}

// Hands the settings to the particles, scaled by the curves. The comparison that triggers it
// covers the five plain values, so an edited curve takes effect the next time one of those changes
// or the particles are set up.
void SwayBone::apply_settings() {
    m_applied = settings();
    const engine::AnimationCurve damping(m_DampingDistrib), elasticity(m_ElasticityDistrib),
        stiffness(m_StiffnessDistrib), inert(m_InertDistrib), radius(m_RadiusDistrib);
    for (Particle& p : m_Particles) {
        // Each particle starts again from the plain value, so repeated calls do not multiply the
        // curves in twice.
        p.m_Damping = m_Damping;
        p.m_Elasticity = m_Elasticity;
        p.m_Stiffness = m_Stiffness;
        p.m_Inert = m_Inert;
        p.m_Radius = m_Radius;
        // A chain with no length has no place along it to read a curve at, and the division would
        // fail. Otherwise a particle 0.2 along a chain of 0.4 reads at 0.5; a curve value of 0.5
        // there turns a damping of 0.1 into 0.05.
        if (m_BoneTotalLength > 0) {
            const float a = p.m_BoneLength / m_BoneTotalLength;
            if (!damping.empty()) p.m_Damping *= damping.evaluate(a);
            if (!elasticity.empty()) p.m_Elasticity *= elasticity.evaluate(a);
            if (!stiffness.empty()) p.m_Stiffness *= stiffness.evaluate(a);
            if (!inert.empty()) p.m_Inert *= inert.evaluate(a);
            if (!radius.empty()) p.m_Radius *= radius.evaluate(a);
        }
        // A curve can push a value out of range. These four act as shares of a motion or distance
        // and must stay within 0 to 1; the radius just must not be negative.
        p.m_Damping = engine::clamp01(p.m_Damping);
        p.m_Elasticity = engine::clamp01(p.m_Elasticity);
        p.m_Stiffness = engine::clamp01(p.m_Stiffness);
        p.m_Inert = engine::clamp01(p.m_Inert);
        p.m_Radius = std::max(p.m_Radius, 0.0f);
    }
}

// ---- Frame ----

void SwayBone::UpdateSwayBones(float t) {
    if (!m_Root) return;
    // Has to run before the passes below, which all reach the nodes through node().
    resolve_nodes();
    m_ObjectScale = std::fabs(transform().lossy_scale().x);
    m_ObjectMove = transform().position() - m_ObjectPrevPosition;
    m_ObjectPrevPosition = transform().position();
    int steps = 0;
    // Where in the frame each step falls (0..1), so the root moves through the frame in even shares.
    float at[kMaxStepsPerFrame] = {1, 1, 1};
    if (m_UpdateRate <= 0) {
        steps = 1;
    } else {
        const float dt = 1.0f / m_UpdateRate;
        const float before = m_Time;
        m_Time += t;
        while (m_Time >= dt) {
            m_Time -= dt;
            // The step's share of the frame, counting time left over from before. With dt =
            // 0.0167, 0.01 left over and a frame of 0.02, the first step falls at (0.0167 - 0.01)
            // / 0.02, about 0.33. The write comes before the count goes up, so the index stays
            // within 0 to 2.
            at[steps] = t > 0 ? std::min(1.0f, (float(steps + 1) * dt - before) / t) : 1.0f;
            if (++steps >= kMaxStepsPerFrame) {
                // Time that could not be caught up is dropped; kept, it would force extra steps on
                // the frames after a slow one.
                m_Time = 0;
                break;
            }
        }
    }
    if (steps > 0) {
        // The colliders are placed once and shared by this frame's steps. Missing and disabled
        // ones are left out here, so the inner loop need not test for them.
        m_placed.clear();
        for (const auto& c : m_Colliders) {
            if (c && c->enabled()) m_placed.push_back(c->placed());
        }
        const Vec3 move = m_ObjectMove / float(steps);  // the character's move, shared by the steps
        for (int s = 0; s < steps; ++s) {
            m_ObjectMove = move;
            UpdateParticles1(at[s]);
            UpdateParticles2();
        }
        m_ObjectMove = Vec3(0.0f);
    } else {
        // With no step due the particles must still follow the character, or they would stutter at
        // frame rates above m_UpdateRate.
        SkipUpdateParticles();
    }
    // Tested before anything is written to the nodes, so a bad position does not reach the scene.
    const bool finite = std::all_of(m_Particles.begin(), m_Particles.end(),
                                    [](const Particle& p) { return bones::is_finite(p.m_Position); });
    if (!finite) {
        engine::log_warning("SwayBone on \"" + name() + "\": the particles went out of range, back to rest");
        // The nodes go to rest first, because the particles then take their positions from them.
        InitTransforms();
        ResetParticlesPosition();
        return;
    }
    ApplyParticlesToTransforms();
    m_RootPrevPosition = m_Root->position();
}

void SwayBone::UpdateParticles1(float at) {
    const Vec3 g = m_Gravity;
    // Example with gravity 0.01 downward: in the set-up orientation rf equals g, the dot product
    // is 0.01 and nothing is left to pull. With the root on its side the dot product is 0 and the
    // full 0.01 acts; upside down it is negative, and the clamp keeps it from adding more.
    const Vec3 fdir = engine::normalize(g);
    const Vec3 rf = m_Root->transform_direction(m_LocalGravity);
    // In the set-up orientation the rest pose already holds the gravity.
    const Vec3 pf = fdir * std::max(engine::dot(rf, fdir), 0.0f);
    const Vec3 force = (g - pf + m_Force) * m_ObjectScale;
    for (Particle& p : m_Particles) {
        if (p.m_ParentIndex >= 0) {
            // Speed is not stored; it is the difference between the two positions. The force is
            // added as a distance per step with no time factor, so a higher m_UpdateRate also
            // makes it pull harder.
            const Vec3 v = p.m_Position - p.m_PrevPosition;
            // The inert share of the character's move goes into both positions, so it carries the
            // particle without giving it speed. With m_Inert 0.25 and a move of 0.04 the particle
            // is carried 0.01 and has to catch up the rest.
            const Vec3 rmove = m_ObjectMove * p.m_Inert;
            p.m_PrevPosition = p.m_Position + rmove;
            p.m_Position += v * (1 - p.m_Damping) + force + rmove;
        } else {
            // The root as it stood at this step, on its way from where the last frame left it.
            p.m_PrevPosition = p.m_Position;
            const Vec3 now = node(0)->position();
            p.m_Position = at < 1 ? engine::lerp(m_RootPrevPosition, now, at) : now;
        }
    }
}

// Plain pointers, good for one frame's passes: the list must be made again after the particles
// change or a node goes away.
void SwayBone::resolve_nodes() {
    m_nodes.resize(m_Particles.size());
    for (std::size_t i = 0; i < m_Particles.size(); ++i) m_nodes[i] = m_Particles[i].m_Transform.get();
}

// Measured from the nodes as animation left them, so the length follows animated positions and
// scale. It must be read before ApplyParticlesToTransforms moves the nodes.
float SwayBone::rest_length(std::size_t i) const {
    const engine::Transform& t0 = *node(std::size_t(m_Particles[i].m_ParentIndex));
    if (const engine::Transform* t = node(i)) return engine::distance(t0.position(), t->position());
    return engine::magnitude(t0.transform_vector(m_Particles[i].m_EndOffset));
}

Vec3 SwayBone::rest_place(std::size_t i, const Particle& p0) const {
    // Its local place under the parent node, moved to the parent particle.
    engine::Mat4 m0 = node(std::size_t(m_Particles[i].m_ParentIndex))->local_to_world();
    // Only the origin is replaced; the parent node's rotation and scale still act on the local
    // place.
    m0[3] = engine::Vec4(p0.m_Position, 1.0f);
    const engine::Transform* t = node(i);
    return engine::transform_point(m0, t ? t->local_position() : m_Particles[i].m_EndOffset);
}

namespace {

void keep_within(SwayBone::Particle& p, Vec3 rest, float rest_len, float stiffness) {
    const Vec3 d = rest - p.m_Position;
    const float len = engine::magnitude(d);
    // Stiffness 0 allows two bone lengths, the farthest apart two points can be at one length from
    // the same parent, so it limits nothing; 1 allows none. For a bone of 0.1 and stiffness 0.9
    // the limit is 0.02, and a particle 0.05 away is moved 0.03 back.
    const float max_len = rest_len * (1 - stiffness) * 2;
    if (len > max_len) p.m_Position += d * ((len - max_len) / len);
}

void keep_length(SwayBone::Particle& p, const SwayBone::Particle& p0, float rest_len) {
    const Vec3 dd = p0.m_Position - p.m_Position;
    const float leng = engine::magnitude(dd);
    // Works both ways: at 0.12 on a bone of 0.1 the particle moves 0.02 toward its parent, and at
    // 0.08 the negative factor moves it 0.02 away. A particle exactly on its parent has no
    // direction and stays.
    if (leng > 0) p.m_Position += dd * ((leng - rest_len) / leng);
}
}  // namespace

// Parents come first, so p0 is already settled for this step. The length is restored last and wins
// over the other constraints, even where that moves the particle slightly against a collider.
void SwayBone::UpdateParticles2() {
    for (std::size_t i = 1; i < m_Particles.size(); ++i) {
        Particle& p = m_Particles[i];
        const Particle& p0 = m_Particles[std::size_t(p.m_ParentIndex)];
        const float rest_len = rest_length(i);
        // A weight below 1 stiffens the chain toward its animated pose.
        const float stiffness = engine::lerp(1.0f, p.m_Stiffness, m_Weight);
        // With weight 0.5 and a particle stiffness of 0.2 the stiffness used is 0.6; at full
        // weight it is the particle's own 0.2.
        if (stiffness > 0 || p.m_Elasticity > 0) {
            const Vec3 rest = rest_place(i, p0);
            p.m_Position += (rest - p.m_Position) * p.m_Elasticity;
            if (stiffness > 0) keep_within(p, rest, rest_len, stiffness);
        }
        const float r = p.m_Radius * m_ObjectScale;
        for (const SwayBoneCollider::Placed& c : m_placed) SwayBoneCollider::collide(c, p.m_Position, r);
        if (m_FreezeAxis != None) {
            const engine::Transform& t0 = *node(std::size_t(p.m_ParentIndex));
            const Vec3 normal = m_FreezeAxis == X ? t0.right() : m_FreezeAxis == Y ? t0.up() : t0.forward();
            // Takes out the part of the offset that lies along the chosen axis, leaving the
            // particle in the plane through its parent particle.
            p.m_Position -= normal * engine::dot(normal, p.m_Position - p0.m_Position);
        }
        keep_length(p, p0, rest_len);
    }
}

// Shifts both positions alike, which keeps the speed for the next real step. Gravity, elasticity
// and colliders wait for that step, while stiffness and bone length are held here too, as the
// nodes are posed from these positions every frame.
void SwayBone::SkipUpdateParticles() {
    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        Particle& p = m_Particles[i];
        if (p.m_ParentIndex < 0) {
            p.m_PrevPosition = p.m_Position;
            p.m_Position = node(i)->position();
            continue;
        }
        const Vec3 rmove = m_ObjectMove * p.m_Inert;
        p.m_PrevPosition += rmove;
        p.m_Position += rmove;
        const Particle& p0 = m_Particles[std::size_t(p.m_ParentIndex)];
        const float rest_len = rest_length(i);
        const float stiffness = engine::lerp(1.0f, p.m_Stiffness, m_Weight);
        if (stiffness > 0) keep_within(p, rest_place(i, p0), rest_len, stiffness);
        keep_length(p, p0, rest_len);
    }
}

void SwayBone::ApplyParticlesToTransforms() {
    for (std::size_t i = 1; i < m_Particles.size(); ++i) {
        const Particle& p = m_Particles[i];
        const Particle& p0 = m_Particles[std::size_t(p.m_ParentIndex)];
        engine::Transform& t0 = *node(std::size_t(p.m_ParentIndex));
        engine::Transform* t = node(i);
        // A node with two or more children keeps its rotation; only the children follow.
        if (t0.object().child_count() <= 1) {
            const Vec3 local = t ? t->local_position() : p.m_EndOffset;
            const engine::Quat world = t0.rotation_alone();
            // v0 is where the child would point in the animated pose and v1 where its particle is.
            // The turn between them is applied in world space on top of the node's rotation, so
            // twist from the animation is kept.
            const Vec3 v0 = engine::rotate(world, local);
            const Vec3 v1 = p.m_Position - p0.m_Position;
            t0.set_rotation(engine::from_to_rotation(v0, v1) * world);
        }
        // Written after the parent has turned, since that turn carries the child along. An end
        // particle has no node to place and has done its work by turning its parent.
        if (t) t->set_position(p.m_Position);
    }
}

// Puts back the local position and rotation taken at set-up; scale is left alone. End particles
// and nodes that no longer exist are passed over.
void SwayBone::InitTransforms() {
    for (const Particle& p : m_Particles) {
        if (engine::Transform* t = p.m_Transform.get()) {
            t->set_local_position(p.m_InitLocalPosition);
            t->set_local_rotation(p.m_InitLocalRotation);
        }
    }
}

void SwayBone::ResetParticlesPosition() {
    // Making both positions equal takes away all speed. The character's and root's last places are
    // renewed below for the same reason: the next frame must not see the time in between as one
    // big move.
    for (Particle& p : m_Particles) {
        if (const engine::Transform* t = p.m_Transform.get()) {
            p.m_Position = p.m_PrevPosition = t->position();
        } else if (p.m_ParentIndex >= 0) {
            const engine::Transform& pb = *m_Particles[std::size_t(p.m_ParentIndex)].m_Transform;
            p.m_Position = p.m_PrevPosition = pb.transform_point(p.m_EndOffset);
        }
    }
    m_ObjectPrevPosition = transform().position();
    if (m_Root) m_RootPrevPosition = m_Root->position();
}

void SwayBone::CheckDistance() {
    const engine::Transform* reference = m_ReferenceObject.get();
    if (!reference) {
        if (const engine::Camera* cam = engine::Camera::main()) reference = &cam->transform();
    }
    // With neither a reference nor a main camera the last decision stands.
    if (!reference) return;
    // Squares are compared to save a root: 21 away against a limit of 20 is 441 against 400, so it
    // counts as far.
    const bool far = engine::sqr_magnitude(reference->position() - transform().position()) >
                     m_DistanceToObject * m_DistanceToObject;
    if (far == m_DistantDisabled) return;
    // Coming back into range the particles still hold old positions and would snap across. Going
    // out needs no such step, as before_animation put the nodes at rest earlier in the frame.
    if (!far) ResetParticlesPosition();
    m_DistantDisabled = far;
}

void SwayBone::apply_root_offset() {
    engine::Transform* root = m_Root.get();
    if (!root) return;
    // On this frame's pose: a root nothing reposed since last frame must not take the angle again.
    const engine::Quat base = m_root_pose.frame_pose(root->local_rotation());
    RootOffset& offset = m_root_offset;
    // Compared bit for bit, so the slightest change works the angle out anew. The angle is added
    // to the pose's Euler angles axis by axis, so 10 degrees about z plus 5 gives 15.
    if (!offset.known || std::memcmp(&offset.base, &base, sizeof base) != 0 ||
        std::memcmp(&offset.angle, &m_add_angle, sizeof m_add_angle) != 0)
        offset = {base, m_add_angle, engine::quat_from_euler(engine::euler_from_quat(base) + m_add_angle),
                  true};
    root->set_local_rotation(offset.turned);
    // The rotation is read back from the node, not taken from offset.turned, so the record matches
    // what the node will report next frame if nothing has reposed it.
    m_root_pose.wrote(base, root->local_rotation());
    // Written again only when it changed: writing the same scale would mark the whole chain stale.
    const Vec3 scale = root->local_scale();
    if (std::memcmp(&scale, &m_add_sacle, sizeof scale) != 0) root->set_local_scale(m_add_sacle);
}
