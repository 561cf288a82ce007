#pragma once
// select_y_n: the yes/no chooser of the head-mounted view. The director's "select_text_y_n" sets the
// two answers' script references and shows it; the player answers by nodding (yes) or shaking the head
// (no), watched on the director's head object, or by tapping "yes" or "no". The head is sampled every
// 0.1 s: a swing is a reversal of the pitch (nod) or of the yaw (shake) whose change differs from the
// last counted swing's by more than 5 degrees; three swings, each within 0.5 s of the last, answer.
// An answer plays its script and its animation state ("yes" or "no"), and the chooser hides 2 s
// later, counting nothing meanwhile. Showing it again starts the counting again.

#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class select_y_n : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "select_y_n";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr float kSample = 0.1f;       // seconds between samples of the head
    static constexpr float kSwingWindow = 0.5f;  // seconds for the next swing before the counts clear
    static constexpr float kMinChange = 5.0f;    // degrees a swing's change must differ from the last
    static constexpr float kHideAfter = 2.0f;    // seconds from an answer to hiding

    engine::Ref<engine::SceneObject> m_head;
    engine::Vec3 m_head_angle{};
    engine::Vec3 m_start_head_angle{};
    engine::Vec3 m_angle{};
    float m_wait = 0;
    float m_max_wait = 0;
    int m_yes = 0;
    int m_no = 0;
    std::string m_yes_director;
    std::string m_no_director;
    float m_hide_time = 0;
    float m_face_angle = 0;
    engine::Ref<engine::SceneObject> m_yes_face;  // the nod icon
    engine::Ref<engine::SceneObject> m_no_face;   // the shake icon

    // The head's local angles, pitch and yaw within -180 to 180.
    [[nodiscard]] engine::Vec3 get_head_agnle() const;
    void yes();
    void no();
    // The "yes" and "no" buttons.
    void click(engine::SceneObject* clicked);

    void on_enable() override;
    void update() override;

  private:
    void answer(const std::string& reference, const char* state);
};
