/*
 * Builds a copy of the heroine's skeleton under the robot object and carries the copy's turns over
 * to her own bones. rig_for comes first: it makes the rig and remembers the girl, whom show_rig
 * needs to place the robot, and toggle_recording refuses to start until that rig is active. During
 * playback GirlAnchor::update sets local angles on the rig's bones, and the Neuron_link components
 * on them ease her bones toward the result.
 */
#include "editors/motion_link.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "core/game_data.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {

// Her own skeleton's bones; the spring chains, colliders and effect objects hung on them are not.
bool skeleton_bone(const engine::SceneObject& object) {
    // A prefix test: "Bip01 L Forearm" passes as well as "Bip01" itself.
    return std::string_view(object.name()).starts_with(GirlAnchor::kSkeletonRoot);
}

// Her bones by name: her own and the copies a worn part's skin is bound to, which must follow too.
using bones_by_name = std::map<std::string, std::vector<engine::SceneObject*>, std::less<>>;

// A rig bone for `bone` under `parent`, at its place with no turn (her bones carry none at rest),
// linked to every bone of hers of that name; then the same for its skeleton children.
engine::SceneObject& copy_bone(engine::SceneObject& bone, engine::SceneObject& parent,
                               const bones_by_name& hers, bool root) {
    engine::SceneObject& copy = parent.create_child(bone.name());
    copy.transform().set_local_position(bone.transform().local_position());
    if (const auto same = hers.find(bone.name()); same != hers.end()) {
        // One link per follower: a name found three times under her puts three Neuron_link
        // components on the same copy.
        for (engine::SceneObject* follower : same->second) {
            Neuron_link& link = copy.add_component<Neuron_link>();
            link.m_object = follower->ref();
            // Only the root passes on its position; the other bones keep their own offsets from
            // their parents and just turn.
            link.m_is_pos = root;
        }
    }
    // A child outside the skeleton is skipped together with everything below it.
    for (const auto& child : bone.children())
        if (skeleton_bone(*child)) (void)copy_bone(*child, copy, hers, false);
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
    // World rotations are compared, so the follower reaches the carrier's orientation even if its
    // parent is turned differently. Multiplying on the right applies m_add in the carrier's own
    // axes.
    const engine::Quat target = carrier.rotation() * m_q;
    // At 60 frames a second, dt * 20 closes a third of the remaining gap. The cap at 1 stops a
    // long frame from overshooting, and normalizing restores the unit length that blending can
    // lose.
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
    // The rig is rebuilt for a different girl or when the old copy is gone; otherwise the existing
    // one is returned.
    if (m_girl.get() != &girl || !m_rig) {
        engine::SceneObject* skeleton = girl.find_descendant(kSkeletonRoot);
        if (!skeleton) {
            engine::log_warningf("motion link: \"{}\" has no skeleton {}", girl.name(), kSkeletonRoot);
            return nullptr;
        }
        bones_by_name hers;
        for (engine::SceneObject* object : girl.descendants())
            if (skeleton_bone(*object)) hers[object->name()].push_back(object);
        // Reached only after a skeleton was found, so a girl without one leaves the previous rig
        // and m_girl untouched.
        engine::destroy(m_rig.get());
        m_rig = copy_bone(*skeleton, *robot, hers, true).ref();
        m_girl = girl.ref();
    }
    return m_rig.get();
}

bool GirlAnchor::toggle_recording() {
    // Stopping is handled before the rig is checked, so it works even when the rig is already
    // hidden.
    if (m_playing) {
        m_playing = false;
        return true;
    }
    engine::SceneObject* rig = m_rig.get();
    if (!rig || !rig->active_in_hierarchy()) return false;
    // The parsed stream is kept, so later starts skip loading and only look up the bones again.
    if (!m_stream) {
        const auto asset = game_data::_instance().GetConfigTextAsset(m_recording);
        if (!asset) {
            engine::log_errorf("motion link: no recording \"{}\"", m_recording);
            return false;
        }
        m_stream = read_motion_recording(asset->text(), m_recording);
        if (!m_stream) return false;
    }
    m_stream_bones.clear();
    // Bones are looked up on each start because the rig may have been rebuilt since. The root is
    // compared separately from its descendants, and a missing bone still gets an empty reference
    // so that indexes keep matching the stream's angles.
    for (const std::string& bone : m_stream->bones) {
        engine::SceneObject* found = rig->name() == bone ? rig : rig->find_descendant(bone);
        m_stream_bones.push_back(found ? found->ref() : engine::Ref<engine::SceneObject>());
    }
    m_stream_time = 0;
    m_playing = true;
    return true;
}

void GirlAnchor::update() {
    if (!m_playing || !m_stream) return;
    if (!m_rig || !m_rig->active_in_hierarchy()) {
        m_playing = false;  // edit mode ended
        return;
    }
    m_stream_time += engine::time().delta();
    const auto angles = m_stream->at(m_stream_time);
    for (std::size_t i = 0; i < angles.size() && i < m_stream_bones.size(); ++i)
        if (engine::SceneObject* bone = m_stream_bones[i].get())
            bone->transform().set_local_euler_angles(angles[i]);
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
    // Also reached when no girl is known yet; only the placing is skipped then.
    robot->set_active(shown);
}
