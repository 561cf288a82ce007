#pragma once
// Recorded motion: a marker follows a finger on a flat touch pad (a box collider) while recording and
// plays the recorded positions back step by step otherwise; every frame the marker drives something.
// One family, differing in the pointers it listens to and what the marker drives:
//   body_mode_x   turns a body bone about its local x axis,
//   body_mode_yz  turns it about its local y and z axes,
//   head_mode     moves a head look-at object,
//   face_mode     picks the nearest of several expression icons on the face.
// Recording and replay advance once per physics step, so a replay runs at the step rate whatever the
// frame rate. A replay that reaches the end of the track holds the last place (the track never grows
// by being read). Track files live in the writable folder, under the relative names the scene's controls
// give.

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "heroine/control_data.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine
class face;

class motion_mode : public engine::Behaviour {
  public:
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_root;
    engine::Ref<engine::SceneObject> m_point;
    engine::Ref<engine::BoxCollider> m_box_collider;

    void actReset(bool isPlay);
    void actStop();
    void actPause();
    void actContinue();
    void initActData();
    void writeData(const std::string& path);
    void loadData(const std::string& path);

    [[nodiscard]] const control_data& track() const { return m_control_data; }
    [[nodiscard]] bool running() const { return m_start; }
    [[nodiscard]] int step_number() const { return m_index; }

    void fixed_update() override;
    void late_update() override;

  protected:
    motion_mode() = default;
    // How many touches the mode listens to (touch 0, then touch 1, ...).
    [[nodiscard]] virtual int pointers() const { return 2; }
    virtual void reset_target() {}
    virtual void drive(float frame_time) = 0;
    // The smoothed marker, toward the marker's local position by k per second.
    void smooth(float frame_time, float k);

    engine::Vec3 m_pos{0.0f};

  private:
    bool record();
    [[nodiscard]] bool track_path(const std::string& name, std::filesystem::path& path) const;

    control_data m_control_data;
    int m_index = 0;
    bool m_start = false;
};

class body_mode_x final : public motion_mode {
  public:
    static constexpr const char* component_type_name = "body_mode_x";
    static void describe(engine::Fields& f);
    engine::Ref<engine::SceneObject> m_body;

  private:
    void drive(float frame_time) override;
};

class body_mode_yz final : public motion_mode {
  public:
    static constexpr const char* component_type_name = "body_mode_yz";
    static void describe(engine::Fields& f);
    engine::Ref<engine::SceneObject> m_body;

  private:
    void drive(float frame_time) override;
};

class head_mode final : public motion_mode {
  public:
    static constexpr const char* component_type_name = "head_mode";
    static void describe(engine::Fields& f);
    engine::Ref<engine::SceneObject> m_head_lookat;

  private:
    void reset_target() override;
    void drive(float frame_time) override;
};

class face_mode final : public motion_mode {
  public:
    static constexpr const char* component_type_name = "face_mode";
    static void describe(engine::Fields& f);
    engine::Ref<face> m_face;
    std::vector<engine::Ref<engine::SceneObject>> m_faces;
    float m_max = 220;

    void start() override;
    // The icon the marker is nearest, last chosen (-1 before the first frame).
    [[nodiscard]] int chosen() const { return m_chosen; }

  private:
    [[nodiscard]] int pointers() const override { return 1; }
    void reset_target() override;
    void drive(float frame_time) override;
    int m_chosen = -1;
};
