#pragma once
// RewardedVideoStandIn: plays the part of the rewarded-ad controller on "AdsControl" where the game's
// ads are not in the scene: an ad is ready or not, and after a video's length it counts as watched to
// the end or skipped, as its fields say (a scene or a test sets them).

#include "core/IRewardedVideo.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class RewardedVideoStandIn : public engine::Behaviour, public IRewardedVideo {
  public:
    static constexpr const char* component_type_name = "RewardedVideoStandIn";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    bool m_ready = true;     // a video is there to play
    bool m_watched = true;   // the player watches it to the end
    float m_seconds = 1.0f;  // how long the video lasts
    int m_played = 0;        // videos started

    std::string isAdvertAvailable() override;
    void PlayRewardedVideoAd(std::function<void()> AdComplete, std::function<void()> AdFail) override;
    void VideoEnded();

  private:
    std::function<void()> m_complete, m_fail;
};
