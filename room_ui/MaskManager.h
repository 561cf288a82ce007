#pragma once
// MaskManager: the full-screen black fade of the room scene. maskIn darkens the screen over
// m_speed seconds and then runs the one callback handed over (the change to hide happens there);
// maskOut clears it again. Either may start from any alpha, so a fade can turn round half-way.
//
// States: clear (alpha 0, mask hidden), fading in, covered (alpha 1), fading out. A maskIn while
// covered runs its callback in the next frame; a maskOut while clear hides the mask in the next
// frame. The fade does not join the bus; "cam_mask" reaches `message` only by a direct call.

#include <functional>
#include <memory>
#include <vector>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class MaskManager : public engine::Behaviour,
                    public IMessage,
                    public scene_singleton<MaskManager, singleton_rule::first_stays> {
  public:
    using callback = std::function<void()>;

    engine::Ref<engine::SceneObject> m_gui;  // the black sprite; inactive while the screen is clear
    float m_speed = 1;                       // seconds of a whole fade
    engine::Vec2 m_alpha{0.0f, -1.0f};       // x: alpha now; y: target (1 in, 0 out, -1 idle)
    std::vector<callback> m_eventList;       // runs once the screen is covered; at most one queued
    bool m_update = false;                   // a fade is running

    void maskIn(callback done = {});
    void maskOut();
    // Runs the queued callbacks in order and empties the list.
    void eventCut();

    // "cam_mask" [mode, seconds]: the speed becomes the seconds; "black_in" fades in, "black_out" out.
    void message(const std::shared_ptr<s_message>& message) override;

    void awake() override;
    void update() override;
    void on_destroy() override;

    static void describe(engine::Fields& f);

  private:
    void start_fade(float target);
};
