#pragma once
// HostVideoPanel: the rewarded video the stand-in ad SDKs play (template "ui/host/video_panel"): an
// advert of the game's own mini-game that runs for its seconds in real time with a countdown, a
// progress bar and a close button. Closed before the end, the video counts as skipped; at the end the
// reward is announced and the panel closes by itself a moment later (or at once on the close button)
// as finished. A viewer who skips closes it halfway by themselves.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace engine

class HostVideoPanel : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "HostVideoPanel";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The reward is announced this long before the panel closes by itself.
    static constexpr float kLinger = 1.5f;

    enum class ending { finished, skipped };
    // Opens the panel; null when it cannot show (another host screen is up). `done` runs once.
    static HostVideoPanel* play(float seconds, bool viewer_skips, std::function<void(ending)> done);

    engine::Ref<engine::UILabel> m_countdown;
    engine::Ref<engine::UISprite> m_progress;  // a filled sprite
    engine::Ref<engine::UILabel> m_notice;
    engine::Ref<engine::SceneObject> m_art;  // bobs while the video plays

    // The close button.
    void close();
    void update() override;

  private:
    void end(ending how);

    float m_seconds = 5.0f;
    float m_elapsed = 0.0f;
    bool m_viewer_skips = false;
    bool m_ended = false;
    std::function<void(ending)> m_done;
};
