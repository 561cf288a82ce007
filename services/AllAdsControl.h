#pragma once
// AllAdsControl: the one way the game plays rewarded videos, on the room object "AdsControl". For
// every request it chooses a provider by the version manifest's weights among those with a video
// ready ("Orvix", OrvixAdsHelper; "Support", SupportAds), and it pays: the daily diamond ad (60, then
// 100 diamonds) followed by its cool-down, after which the ad bubble comes back to the room; the ad
// that triples the idle collection ("PlayerCollectAdsEnd" for the room screen); the album photo and
// super rewards; and, with the caller's own callbacks, the match-3 continue (IRewardedVideo).
//
// Bus keys: "FacebookAds" (daily ad), "InstantiateAds" (re-arm the bubble), "PlayerCollectAds",
// "PlayPhotoReward", "PlaySuperReward". A result pays only the request it answers, once; a skipped or
// failed video pays nothing. With no provider ready a request waits: one request at a time (a new
// one takes its place), retried after a delay that doubles up to a minute, for five minutes at most,
// with "facebook_23" shown once where the request shows it.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IMessage.h"
#include "core/IRewardedVideo.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

class OrvixAdsHelper;
class SupportAds;

class AllAdsControl : public engine::Behaviour, public IMessage, public IRewardedVideo {
  public:
    static constexpr const char* component_type_name = "AllAdsControl";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Waiting for a provider: the first retry after the request's own delay, each next one after twice
    // the last, at most this long, and no more retries once this many seconds have been waited.
    static constexpr float kLongestRetryDelay = 60.0f;
    static constexpr float kRetryBudget = 300.0f;

    bool Is_Succeed = false;  // the daily ad in progress was watched to the end
    bool Is_DidLoad = false;
    bool Is_DidPlay = false;
    bool Is_WaitTime = false;  // the cool-down runs
    int PlayRewardedNum = 0;   // rewarded daily ads on the stored date
    bool Is_InterstitiaLoaded = false, Is_InterstitiaTime = false;
    engine::Ref<OrvixAdsHelper> m_OrvixAds;
    engine::Ref<SupportAds> m_SupportAds;
    int AddDiaNum = 60;  // diamonds of the next daily ad
    int OfflineRewardDiaNum = 0, OfflineRewardFeelNum = 0;

    // Candidates in order, each a provider and its weight.
    using candidates = std::vector<std::pair<std::string, int>>;
    // The weighted choice: none gives "", one gives that provider; with more, a draw r in [0, total)
    // picks the first whose running total passes r, so a weight of 0 never wins against a positive
    // one. All weights 0 ("not set") give the first.
    [[nodiscard]] static std::string Weights(const candidates& providers, engine::Random& random);

    // IRewardedVideo.
    std::string isAdvertAvailable() override;
    // One ad with the caller's callbacks; it counts and pays nothing. AdFail also answers a video that
    // could not be shown, so the caller always hears back.
    void PlayRewardedVideoAd(std::function<void()> AdComplete, std::function<void()> AdFail) override;

    // The daily diamond ad.
    void PlayRewardedVideoAd();
    void InstantiateAds();
    // Plays an ad whose completion runs handleFinished (photo and super rewards).
    void AdsIsReady(std::function<void()> handleFinished);
    // One more try of the waiting daily or collection ad.
    void ShowRewardedVideo();
    void ShowOfflineReward();
    [[nodiscard]] static std::string GetDataTime();

    // Results.
    void OnRewardedVideoAdComplete();
    void OnRewardedVideoAdDidFail();
    void OnRewardedVideoAdDidFailWithError();
    void OnRewardedVideoAdDidLoad();
    void OnRewardedVideoAdDidSucceed();
    void OnRewardedVideoAdClose();
    void OnOfflineRewardAdComplete();
    void OnPlayPhotoRewardAdComplete();
    void OnPlaySuperRandomAdComplete();

    // The cool-down after a rewarded daily ad.
    void PlayRewardedVideoAdWaitTime();

    void start() override;
    void on_disable() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  protected:
    // Plays on the chosen provider; false when none is ready.
    bool play(std::function<void()> finished, std::function<void()> failure);
    void wait_for_provider(std::function<bool()> attempt, float first_delay);
    // A callback of this component that does nothing once it is gone.
    template <class C>
    std::function<void()> bound(void (C::*fn)()) {
        return [self = engine::Ref<C>(static_cast<C*>(this)), fn] {
            if (C* ads = self.get()) (ads->*fn)();
        };
    }
    // The daily ad's first retry while no provider has a video.
    float m_daily_retry = 5.0f;

  private:
    // A request waiting for a provider.
    struct waiting {
        std::function<bool()> attempt;  // true once a provider took it
        float delay = 0;
    };
    engine::Task retry(waiting w);
    engine::Task WaitTime();
    void add_bubble_later();

    engine::TaskId m_retry = 0;
    engine::TaskId m_wait_time = 0;
};
