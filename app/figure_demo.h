#pragma once
// The mannequin scene's stage hand. Its buttons play the figure's clips: "idle" and "walk" cross-fade
// to that clip, "wave" plays the wave at once and queues a return to whatever went before, "blink"
// closes the eyes for a moment through the body's blend shape. The look target drifts on a slow figure
// of eight that the figure's look-at solver follows. It logs each clip that takes over the figure,
// which is what a headless run can tell.

#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

namespace engine {
class Animation;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace demo {

class FigureDemo : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoFigure";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::Animation> m_figure;
    engine::Ref<engine::SkinnedMeshRenderer> m_body;
    engine::Ref<engine::Transform> m_look_target;
    engine::Vec3 m_look_centre{0.0f};
    engine::Vec2 m_look_size{0.7f, 0.25f};  // half width and half height of the figure of eight
    float m_look_period = 9;                // seconds for one figure of eight
    float m_blink_seconds = 0.25f;

    void update() override;
    // A button of the scene, by its object's name.
    void click(engine::SceneObject* button);

  private:
    std::string leading_clip() const;

    std::string m_base = "idle";  // what a wave returns to
    std::string m_shown;          // the clip last logged
    float m_time = 0;
    float m_blink_left = 0;
};

void register_figure_components();

}  // namespace demo
