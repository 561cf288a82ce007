#pragma once
// IRewardedVideo: what a caller needs of the rewarded-ad controller to play one ad with callbacks of
// its own (the match-3 continue offer). The controller sits on the room's object "AdsControl";
// find_rewarded_video() finds it there.

#include <functional>
#include <string>

class IRewardedVideo {
  public:
    virtual ~IRewardedVideo() = default;
    // The provider that would play the next ad, or "" when none has one ready.
    [[nodiscard]] virtual std::string isAdvertAvailable() = 0;
    // Plays one ad: AdComplete when it was watched to the end, AdFail when it was skipped or failed.
    // It pays nothing and counts nothing itself; with no ad ready nothing happens.
    virtual void PlayRewardedVideoAd(std::function<void()> AdComplete, std::function<void()> AdFail) = 0;
};

// The controller on the active object "AdsControl", or null.
[[nodiscard]] IRewardedVideo* find_rewarded_video();
