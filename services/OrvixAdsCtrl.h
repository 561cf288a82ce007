#pragma once
// OrvixAdsCtrl: the rewarded-ad controller of a room that plays videos of the engine's ad network
// (OrvixAdsHelper) alone, carried on "AdsControl" instead of AllAdsControl. It is AllAdsControl with
// one provider: the same daily diamond ad (60, then 100 diamonds), the same stored count, cool-down
// and bubble (daily_ad_state.h, one cool-down for both controllers), the same prompts and the same
// bounded waiting for a video. It differs where the single-provider controller does: "FacebookAds"
// plays nothing until "InstantiateAds" has dated the count, "InstantiateAds" re-arms on every channel,
// the daily ad's first retry comes after 3 s, and it answers "PlayOfflineReward" (m_ints diamonds,
// affection) with an ad that pays both once it is watched to its end ("facebook_22"); the idle
// collection, photo and super-reward requests are not its.

#include "services/AllAdsControl.h"

class OrvixAdsCtrl : public AllAdsControl {
  public:
    static constexpr const char* component_type_name = "OrvixAdsCtrl";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    OrvixAdsCtrl() { m_daily_retry = 3.0f; }

    // "Orvix" when its placement has a video ready, else "".
    std::string isAdvertAvailable() override;
    void message(const std::shared_ptr<s_message>& message) override;

    // The offline-reward ad: watched to its end, it pays what the popup offered.
    void PlayOfflineReward(int diamonds, int affection);
    void ShowOfflineReward();
    void OnOfflineRewardAdComplete();
};
