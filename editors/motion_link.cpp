#include "editors/motion_link.h"

#include <algorithm>
#include <string_view>

#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {

// Her own skeleton's bones; the spring chains, colliders and effect objects hung on them are not.
bool skeleton_bone(const engine::SceneObject& object) {
    return std::string_view(object.name()).starts_with(GirlAnchor::kSkeletonRoot);
}

// A rig bone for `bone` under `parent`, at its place with no turn (her bones carry none at rest),
// linked to it; then the same for its skeleton children.
engine::SceneObject& copy_bone(engine::SceneObject& bone, engine::SceneObject& parent, bool root) {
    engine::SceneObject& copy = parent.create_child(bone.name());
    copy.transform().set_local_position(bone.transform().local_position());
    Neuron_link& link = copy.add_component<Neuron_link>();
    link.m_object = bone.ref();
    link.m_is_pos = root;
    for (const auto& child : bone.children())
        if (skeleton_bone(*child)) (void)copy_bone(*child, copy, false);
    return copy;
}

}  // namespace

void Neuron_link::describe(engine::Fields& f) {
    f.add("m_type", &Neuron_link::m_type);
    f.add("m_object", &Neuron_link::m_object);
    f.add("m_add", &Neuron_link::m_add);
    f.add("m_is_pos", &Neuron_link::m_is_pos);
}

void Neuron_link::update() {
    engine::SceneObject* follower = m_object.get();
    if (!follower) return;
    const float dt = engine::time().delta();
    m_q = engine::quat_from_euler(m_add);
    engine::Transform& carrier = transform();
    engine::Transform& moved = follower->transform();
    const engine::Quat target = carrier.rotation() * m_q;
    moved.set_rotation(engine::normalize(engine::lerp(moved.rotation(), target, std::min(dt * 20, 1.0f))));
    if (m_is_pos)
        moved.set_local_position(
            engine::lerp(moved.local_position(), carrier.local_position(), std::min(dt * 5, 1.0f)));
}

void GirlAnchor::describe(engine::Fields& f) {
    f.add("m_NeuronRobot", &GirlAnchor::m_NeuronRobot);
}

void GirlAnchor::awake() {
    (void)claim_instance();
}

void GirlAnchor::on_destroy() {
    (void)release_instance();
}

engine::SceneObject* GirlAnchor::rig_for(engine::SceneObject& girl) {
    engine::SceneObject* robot = m_NeuronRobot.get();
    if (!robot) return nullptr;
    if (m_girl.get() != &girl || !m_rig) {
        engine::SceneObject* skeleton = girl.find_descendant(kSkeletonRoot);
        if (!skeleton) {
            engine::log_warningf("motion link: \"{}\" has no skeleton {}", girl.name(), kSkeletonRoot);
            return nullptr;
        }
        engine::destroy(m_rig.get());
        m_rig = copy_bone(*skeleton, *robot, true).ref();
        m_girl = girl.ref();
    }
    return m_rig.get();
}

void GirlAnchor::show_rig(bool shown) {
    GirlAnchor* anchor = _instance.get();
    engine::SceneObject* robot = anchor ? anchor->m_NeuronRobot.get() : nullptr;
    if (!robot) return;
    if (engine::SceneObject* girl = anchor->m_girl.get()) {
        // Her skeleton's parent, so the rig's bones and hers share their axes.
        engine::SceneObject* skeleton = girl->find_descendant(kSkeletonRoot);
        const engine::Transform& frame =
            skeleton && skeleton->parent() ? skeleton->parent()->transform() : girl->transform();
        robot->transform().set_position(frame.position());
        robot->transform().set_rotation(frame.rotation());
        robot->transform().set_local_scale(frame.lossy_scale());
    }
    robot->set_active(shown);
}
