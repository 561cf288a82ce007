#pragma once
// The motion-capture link. GirlAnchor holds the robot rig a motion-capture device drives: a copy of the
// heroine's skeleton, made the first time the pose editor needs it, shown only while the editor is in
// edit mode. Every rig bone carries a Neuron_link that makes her own bone follow its rotation (the
// rig's root also its position), so a device, a recording or the pose editor turning the rig's bones
// bends her. On a machine without a device a recorded stream (motion_recording.h) stands in for it:
// played, it turns the rig's bones frame by frame while the rig is shown.

#include <optional>
#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "editors/motion_recording.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class Neuron_link : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Neuron_link";
    static void describe(engine::Fields& f);

    int m_type = 1;
    engine::Ref<engine::SceneObject> m_object;  // what follows; none leaves the link idle
    engine::Vec3 m_add{0.0f};                   // a further turn after the carrier's, Euler degrees
    engine::Quat m_q{1, 0, 0, 0};
    bool m_is_pos = false;  // also follow the carrier's local position

    // Each frame the follower closes most of the gap: a rotation snaps for frames of 0.05 s and more,
    // a position for 0.2 s and more.
    void update() override;
};

class GirlAnchor : public engine::Behaviour, public scene_singleton<GirlAnchor, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "GirlAnchor";
    static void describe(engine::Fields& f);

    // The name of her skeleton's root, and so of the rig's.
    static constexpr const char* kSkeletonRoot = "Bip01";

    engine::Ref<engine::SceneObject> m_NeuronRobot;  // the rig's root; hidden until edit mode
    std::string m_recording = "config/neuron_wave";  // the stream that stands in for the device

    // The rig for the heroine object `girl`, made from her skeleton the first time (a bone of the rig
    // for each of hers, at her bones' rest places, each linked to hers); null without a skeleton.
    engine::SceneObject* rig_for(engine::SceneObject& girl);
    // Shows or hides the rig of the scene's anchor; the rig stands where she stands.
    static void show_rig(bool shown);
    // Starts the recorded stream on the rig, or stops it; false when it cannot play (no rig shown, or
    // no readable recording).
    bool toggle_recording();
    [[nodiscard]] bool playing() const { return m_playing; }

    void awake() override;
    void update() override;
    void on_destroy() override;

  private:
    engine::Ref<engine::SceneObject> m_girl;
    engine::Ref<engine::SceneObject> m_rig;  // the copy of her skeleton's root
    std::optional<motion_recording> m_stream;
    std::vector<engine::Ref<engine::SceneObject>> m_stream_bones;  // the rig's bone for each of the stream's
    float m_stream_time = 0;
    bool m_playing = false;
};
