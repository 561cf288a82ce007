/*
 * Plays rewarded videos from two providers and hands out what they earn. Requests arrive as bus
 * messages or as direct calls; play picks a ready provider by weight and passes it the callbacks,
 * and a request that finds none may wait in a retry task. For the daily video, the callbacks set
 * Is_Succeed and meet in OnRewardedVideoAdClose, which pays, counts and starts the cool-down. The
 * day's count and cool-down live in daily_ad_state, while the members here mirror them.
 */
#include "services/AllAdsControl.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/Loading.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/text_format.h"
#include "engine/log.h"
#include "life/RandomReward_gui.h"
#include "services/OrvixAdsHelper.h"
#include "services/SupportAds.h"
#include "services/daily_ad_state.h"
#include "services/game_analytics.h"
#include "shop/ShopManager.h"

namespace {

void prompt(const std::string& key) {
    sys::prompt_dialog_box(language_text(key));
}

void hide_busy_overlay() {
    if (Loading::_instance) Loading::_instance->hideGui();
}

}  // namespace

void AllAdsControl::describe(engine::Fields& f) {
    f.add("AddDiaNum", &AllAdsControl::AddDiaNum);
    f.add("m_OrvixAds", &AllAdsControl::m_OrvixAds);
    f.add("m_SupportAds", &AllAdsControl::m_SupportAds);
}

void AllAdsControl::describe_methods(engine::Methods& m) {
    m.add("ShowRewardedVideo", &AllAdsControl::ShowRewardedVideo);
    m.add("ShowOfflineReward", &AllAdsControl::ShowOfflineReward);
}

void AllAdsControl::start() {
    Is_Succeed = Is_DidLoad = Is_DidPlay = Is_WaitTime = false;
    cmessage_center::join(this);
    // A provider set in the scene wins; the shared instance only fills a gap.
    if (!m_OrvixAds) m_OrvixAds = OrvixAdsHelper::_instance;
    if (m_OrvixAds) m_OrvixAds->Init();
    if (!m_SupportAds) m_SupportAds = SupportAds::_instance;
}

// The tasks stop with the component; InstantiateAds starts the cool-down again.
void AllAdsControl::on_disable() {
    // The handles must be zeroed as well: a stale m_wait_time would look like a running cool-down,
    // and no new one would be started.
    m_retry = m_wait_time = 0;
}

void AllAdsControl::on_destroy() {
    // The bus was given this pointer in start, so it has to come off before the object goes.
    cmessage_center::leave(this);
}

void AllAdsControl::message(const std::shared_ptr<s_message>& message) {
    const e_distribution_channel channel = game_data::_instance().m_distribution_channel;
    const std::string& key = message->m_type;
    if (key == "FacebookAds") {
        PlayRewardedVideoAd();
        engine::log("-------ORVIXADS_PLAY-----------");
    } else if (key == "InstantiateAds") {
        if (channel != channel_android_wandoujia && channel != channel_android_dangle) InstantiateAds();
        engine::log("-------InstantiateAds-----------");
    } else if (key == "PlayerCollectAds") {
        if (channel == channel_android_wandoujia) return;
        // Tries at once; only when no provider is ready does the player get the notice, and the
        // request then waits with a first retry after 3 s.
        if (play(bound(&AllAdsControl::OnOfflineRewardAdComplete),
                 bound(&AllAdsControl::OnRewardedVideoAdDidFail))) {
            return;
        }
        prompt("facebook_23");
        engine::log("加载中");
        wait_for_provider(
            [this] {
                return play(bound(&AllAdsControl::OnOfflineRewardAdComplete),
                            bound(&AllAdsControl::OnRewardedVideoAdDidFail));
            },
            3.0f);
    } else if (key == "PlayPhotoReward") {
        AdsIsReady(bound(&AllAdsControl::OnPlayPhotoRewardAdComplete));
    } else if (key == "PlaySuperReward") {
        AdsIsReady(bound(&AllAdsControl::OnPlaySuperRandomAdComplete));
    }
}

// --- Choosing and playing ---

std::string AllAdsControl::Weights(const candidates& providers, engine::Random& random) {
    if (providers.empty()) return "";
    // A lone provider is taken whatever its weight, even 0.
    if (providers.size() == 1) return providers[0].first;
    std::int64_t total = 0;
    for (const auto& [name, weight] : providers) total += std::max(weight, 0);
    // With no positive weight there is nothing to draw from, so the first listed is taken.
    if (total <= 0) return providers[0].first;
    // Uniform in [0, total): the sum of two ints stays below 2^32.
    const std::int64_t r =
        static_cast<std::int64_t>((std::uint64_t(random.next_u32()) * std::uint64_t(total)) >> 32);
    // With weights 30 and 70, r runs from 0 to 99: 29 picks the first, as 30 > 29, and 30 passes
    // on to the second. A weight of 0 or less adds nothing and is not picked.
    std::int64_t running = 0;
    for (const auto& [name, weight] : providers) {
        running += std::max(weight, 0);
        if (running > r) return name;
    }
    return "";
}

std::string AllAdsControl::isAdvertAvailable() {
    const game_data& data = game_data::_instance();
    // Only providers with a video ready now enter the draw, so a weight shares out the choice but
    // cannot select one that has nothing to show.
    candidates ready;
    if (m_OrvixAds && m_OrvixAds->isVideoReady(OrvixAdsHelper::kPlacement))
        ready.emplace_back("Orvix", data.m_ads_orvix);
    if (m_SupportAds && m_SupportAds->isAdvertAvailable()) ready.emplace_back("Support", data.m_ads_toutiao);
    return Weights(ready, engine::random());
}

// True means a provider was asked to show a video, not that it was watched; the outcome comes
// later through the callbacks. False means that neither callback was handed on.
bool AllAdsControl::play(std::function<void()> finished, std::function<void()> failure) {
    const std::string provider = isAdvertAvailable();
    if (provider == "Orvix") {
        m_OrvixAds->ShowAd(OrvixAdsHelper::kPlacement, std::move(finished), std::move(failure),
                           bound(&AllAdsControl::OnRewardedVideoAdDidFailWithError),
                           bound(&AllAdsControl::OnRewardedVideoAdDidLoad));
        return true;
    }
    if (provider == "Support") {
        m_SupportAds->PlayAds(std::move(finished), std::move(failure));
        return true;
    }
    return false;
}

void AllAdsControl::PlayRewardedVideoAd(std::function<void()> AdComplete, std::function<void()> AdFail) {
    const std::string provider = isAdvertAvailable();
    if (provider == "Orvix") {
        // For this provider an error first goes through the shared error handling, which notifies
        // the player and hides the overlay, and then to the caller's AdFail. The Ref is tested
        // because the answer may come after this component is gone.
        std::function<void()> failed = [self = engine::Ref<AllAdsControl>(this), AdFail] {
            if (self) self->OnRewardedVideoAdDidFailWithError();
            if (AdFail) AdFail();
        };
        m_OrvixAds->ShowAd(OrvixAdsHelper::kPlacement, std::move(AdComplete), AdFail, std::move(failed),
                           bound(&AllAdsControl::OnRewardedVideoAdDidLoad));
    } else if (provider == "Support") {
        m_SupportAds->PlayAds(std::move(AdComplete), std::move(AdFail));
    }
}

void AllAdsControl::wait_for_provider(std::function<bool()> attempt, float first_delay) {
    // A new request of any kind replaces the one waiting, so a photo reward asked for now drops a
    // daily video still in the queue.
    stop_task(m_retry);  // one waiting request at a time: the newest
    m_retry = start_task(retry({std::move(attempt), first_delay}));
}

// Takes its argument by value, so the attempt lives in the coroutine for as long as it waits.
engine::Task AllAdsControl::retry(waiting w) {
    float waited = 0;
    // Waits double up to the limit: from 3 s they go 3, 6, 12, as far as the limit allows.
    for (float delay = w.delay;; delay = std::min(delay * 2, kLongestRetryDelay)) {
        co_await engine::wait_seconds(delay);
        waited += delay;
        if (w.attempt()) co_return;
        // Tested after the attempt, so the wait that uses up the budget still gets its try.
        if (waited >= kRetryBudget) {
            engine::log_warningf("AllAdsControl: no rewarded video became ready in {} s; the request ends",
                                 waited);
            co_return;
        }
    }
}

// --- The daily ad ---

std::string AllAdsControl::GetDataTime() {
    return daily_ad_state::GetDataTime();
}

void AllAdsControl::PlayRewardedVideoAd() {
    // The bubble is gone while the cool-down runs, but other offers ask too: the cool-down holds them.
    if (const int left = daily_ad_state::cooldown_left(); left > 0) {
        engine::logf("AllAdsControl: the daily video cools down for {} s more; not played", left);
        // Shown as minutes and seconds: 125 s left reads "02:05".
        sys::prompt_dialog_box(
            fill_places(language_text("ads_cooldown01"), {fmt::format("{:02}:{:02}", left / 60, left % 60)}));
        return;
    }
    // The running number continues from the stored count on the same day and restarts at 0 on
    // another, because the close handler stores it back plus one.
    if (daily_ad_state::is_today()) {
        PlayRewardedNum = daily_ad_state::count();
    } else {
        PlayRewardedNum = 0;
        daily_ad_state::start_today();
    }
    Is_DidPlay = true;
    if (play(bound(&AllAdsControl::OnRewardedVideoAdComplete),
             bound(&AllAdsControl::OnRewardedVideoAdDidFail))) {
        return;
    }
    engine::log("-------ORVIXADS_Loading-----------");
    wait_for_provider(
        [this] {
            const bool playing = play(bound(&AllAdsControl::OnRewardedVideoAdComplete),
                                      bound(&AllAdsControl::OnRewardedVideoAdDidFail));
            if (!playing) engine::log("-------ORVIXADS_Loading-----------");
            return playing;
        },
        m_daily_retry);
}

void AllAdsControl::ShowRewardedVideo() {
    // One attempt only: with no provider ready it logs and queues no retry.
    if (!play(bound(&AllAdsControl::OnRewardedVideoAdComplete),
              bound(&AllAdsControl::OnRewardedVideoAdDidFail))) {
        engine::log("-------ORVIXADS_Loading-----------");
    }
}

void AllAdsControl::ShowOfflineReward() {
    (void)play(bound(&AllAdsControl::OnOfflineRewardAdComplete),
               bound(&AllAdsControl::OnRewardedVideoAdDidFail));
}

void AllAdsControl::OnRewardedVideoAdComplete() {
    engine::log("奖励广告完整播放");
    // Has to be set before the close handler, which decides by it whether to pay.
    Is_Succeed = true;
    OnRewardedVideoAdClose();
}

void AllAdsControl::OnRewardedVideoAdDidFail() {
    engine::log("奖励广告播放失败 : 跳过了奖励广告");
    Is_Succeed = false;
    hide_busy_overlay();
    OnRewardedVideoAdClose();
}

void AllAdsControl::OnRewardedVideoAdDidFailWithError() {
    engine::log("失败 错误码 ");
    Is_Succeed = false;
    OnRewardedVideoAdClose();
}

void AllAdsControl::OnRewardedVideoAdDidLoad() {
    Is_DidLoad = true;
}

void AllAdsControl::OnRewardedVideoAdDidSucceed() {
    Is_Succeed = true;
}

// The common end of a finished, skipped or failed daily video: it pays when Is_Succeed is set,
// otherwise tells the player, and takes the busy overlay away in both cases.
void AllAdsControl::OnRewardedVideoAdClose() {
    engine::log("用户关闭了奖励广告");
    if (Is_Succeed) {
        // Stored before the cool-down starts, since its length is chosen from this count.
        daily_ad_state::set_count(++PlayRewardedNum);
        // Cleared at once, so another close without a new success pays nothing.
        Is_Succeed = false;
        // Paid and announced before PlayRewardedVideoAdWaitTime changes AddDiaNum to 100, so this
        // video still earns the amount that was on offer.
        game_player::_instance().add_dia(AddDiaNum);
        sys::prompt_dialog_box(fill_places(language_text("ads_notices01"), {std::to_string(AddDiaNum)}));
        PlayRewardedVideoAdWaitTime();
        ShopManager::refresh_balances();
        game_analytics::custom_event("RewardedAd_OrvixAds",
                                     {{"RewardedAdNum_OrvixAds", std::to_string(PlayRewardedNum)}});
    } else {
        prompt("facebook_06");
    }
    hide_busy_overlay();
}

// --- Cool-down and the bubble ---

void AllAdsControl::PlayRewardedVideoAdWaitTime() {
    Is_WaitTime = true;
    AddDiaNum = 100;
    // 300 s after the first video of the day, 600 s after each later one.
    daily_ad_state::set_cooldown(daily_ad_state::count() == 1 ? 300 : 600);
    // A cool-down task already running is kept and goes on with the new value; a second one would
    // tick the same store twice as often.
    if (!m_wait_time) m_wait_time = start_task(WaitTime());
    daily_ad_state::set_stamp_now();
}

engine::Task AllAdsControl::WaitTime() {
    // Waits before the first tick, then every 2 s until tick_cooldown reports that nothing is
    // left.
    do co_await engine::wait_seconds(2.0f);
    while (daily_ad_state::tick_cooldown());
    Is_WaitTime = false;
    // Cleared so that the next cool-down can start a task again.
    m_wait_time = 0;
    add_bubble_later();
}

void AllAdsControl::add_bubble_later() {
    start_task(sys::DelayFunc(1.0f, [] {
        // The layer is looked up when the second is over, not when the task starts, so one closed
        // meanwhile is simply passed over.
        if (RandomReward_gui* layer = RandomReward_gui::_instance.get()) layer->AddAdsReward();
    }));
}

void AllAdsControl::InstantiateAds() {
    // The stored day is compared only when there is one; no date at all counts as another day.
    const bool dated = daily_ad_state::has_date();
    const bool today = dated && daily_ad_state::is_today();
    if (!today) {  // another day, or never: the count starts again
        PlayRewardedNum = 0;
        daily_ad_state::start_today();
        daily_ad_state::set_stamp_now();
        add_bubble_later();
    } else if (daily_ad_state::cooldown() < 1) {
        add_bubble_later();
        daily_ad_state::set_stamp_now();
    } else if (!m_wait_time) {
        // Same day with time left: the countdown goes on from the stored value, and the bubble
        // follows when WaitTime ends.
        Is_WaitTime = true;
        m_wait_time = start_task(WaitTime());
    }
    // After the first counted video the offer is 100, as PlayRewardedVideoAdWaitTime sets it; this
    // brings it back when the component starts with a count already stored.
    if (daily_ad_state::count() > 0) AddDiaNum = 100;
}

// --- The other rewards ---

void AllAdsControl::AdsIsReady(std::function<void()> handleFinished) {
    // The callback is copied, not moved, because the retries below may need it again.
    if (play(handleFinished, bound(&AllAdsControl::OnRewardedVideoAdDidFail))) return;
    prompt("facebook_23");  // once: the retries below are silent
    wait_for_provider(
        [this, handleFinished] {
            return play(handleFinished, bound(&AllAdsControl::OnRewardedVideoAdDidFail));
        },
        60.0f);
}

void AllAdsControl::OnOfflineRewardAdComplete() {
    engine::log("广告完整播放");
    prompt("facebook_30");
    // Nothing is granted here; the message tells the listeners that the offline reward may be
    // given.
    cmessage_center::post("PlayerCollectAdsEnd");
}

void AllAdsControl::OnPlayPhotoRewardAdComplete() {
    engine::log("广告完整播放");
    prompt("facebook_30");
}

void AllAdsControl::OnPlaySuperRandomAdComplete() {
    engine::log("广告完整播放");
    prompt("facebook_33");
    // This reward is added directly, and the shown balances are refreshed after it. It neither
    // counts as a daily video nor starts the cool-down.
    game_player::_instance().AddGoodFeelingValue(7200);
    ShopManager::refresh_balances();
}
