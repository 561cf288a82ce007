#pragma once
// Transition: a scene loaded behind a full-screen colour fade. The screen fades to the colour over half
// the duration, the scene loads (at once, or in the background with its activation held until it is
// built, then a wait of the whole duration), the screen fades back over the other half, and the music
// "Music/<scene>" starts, looping, on an object that stays across loads. The fade's canvas
// "TransitionCanvas" stays across the load too and goes when the fade ends, with the overlay and the
// "Transition" object under it. Fades step once per frame after the frame is drawn.

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class SceneObject;
}

class Transition : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Transition";
    static constexpr const char* canvas_name = "TransitionCanvas";
    static constexpr const char* music_object_name = "TransitionMusic";
    static void describe(engine::Fields& f);

    // A new "Transition" under a new canvas, running the immediate or the background fade.
    static void LoadLevel(const std::string& level, float duration, float r, float g, float b, float a);
    static void AsyncLoadLevel(const std::string& level, float duration, float r, float g, float b, float a);
    // The same fades on this Transition.
    void StartFade(const std::string& level, float duration, float r, float g, float b, float a);
    void StartAsyncFade(const std::string& level, float duration, float r, float g, float b, float a);

    // The canvas of the fade under way; null when none is.
    [[nodiscard]] static engine::SceneObject* canvas();
    // How much the overlay covers the screen: 0 clear, 1 covered.
    [[nodiscard]] float coverage() const;

  private:
    static Transition& create();
    void make_overlay(engine::Color colour, float duration);
    engine::Task fade(bool in);
    engine::Task immediate(std::string level);
    engine::Task background(std::string level, float duration, engine::Color colour);
    void finish(const std::string& level);

    engine::Ref<engine::SceneObject> m_overlay;
    float m_half = 0;
};
