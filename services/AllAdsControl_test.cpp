#include "services/AllAdsControl.h"

#include <map>

#include "engine/prefs/pref_store.h"
#include "services/InitTalkingData.h"
#include "services/ads_test.h"
#include "services/daily_ad_state.h"

namespace {

using ads_test::AdsTest;
using standins::ad_outcome;

TEST(AdsWeights, ADrawPassesTheRunningTotalSoAWeightOfZeroNeverWinsAgainstAPositiveOne) {
    struct Case {
        AllAdsControl::candidates providers;
        std::map<std::string, int> expected;  // wins in 10,000 draws, within 3 %
    };
    const Case cases[] = {
        {{{"Orvix", 3}, {"Support", 1}}, {{"Orvix", 7500}, {"Support", 2500}}},
        {{{"Orvix", 0}, {"Support", 100}}, {{"Support", 10000}}},
        {{{"Orvix", 100}, {"Support", 0}}, {{"Orvix", 10000}}},
        {{{"Orvix", 1}, {"Support", 1}}, {{"Orvix", 5000}, {"Support", 5000}}},
        {{{"Orvix", 0}, {"Support", 0}}, {{"Orvix", 10000}}},  // weights not set: the first
        {{{"Support", 0}}, {{"Support", 10000}}},              // the only one ready, whatever its weight
        {{}, {{"", 10000}}},
    };
    engine::Random random(2024);
    for (const Case& c : cases) {
        std::map<std::string, int> wins;
        for (int i = 0; i < 10000; ++i) ++wins[AllAdsControl::Weights(c.providers, random)];
        SCOPED_TRACE(c.providers.empty() ? "none"
                                         : c.providers[0].first + std::to_string(c.providers[0].second));
        EXPECT_EQ(wins.size(), c.expected.size());
        for (const auto& [name, n] : c.expected) EXPECT_NEAR(wins[name], n, 300) << name;
    }
}

TEST_F(AdsTest, TheDailyAdPaysOnceForAWatchedVideoThenCoolsDownAndBringsTheBubbleBack) {
    make_ads();
    request("InstantiateAds");  // a first start: the bubble comes after a second
    advance_seconds(1.1);
    EXPECT_EQ(bubbles(), 1);

    request("FacebookAds");
    watch();
    EXPECT_EQ(player().get_dia(), 60);
    EXPECT_EQ(daily_ad_state::count(), 1);
    EXPECT_EQ(daily_ad_state::cooldown(), 300);
    EXPECT_EQ(engine::prefs().get_string(daily_ad_state::kDateKey), "20260101");

    // The same answer again pays nothing: the request has had its result.
    OrvixAdsHelper::_instance->HandleShowResult(1, OrvixAdsHelper::ShowResult::Finished);
    EXPECT_EQ(player().get_dia(), 60);

    // Another offer asking during the cool-down (the shop's free clothes) is held off with the time left.
    prompts();
    advance_seconds(100);
    request("FacebookAds");
    EXPECT_FALSE(standins::host_screen_showing());
    watch();
    EXPECT_EQ(player().get_dia(), 60);
    EXPECT_EQ(daily_ad_state::count(), 1);
    const auto held = prompts();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NE(held[0].find("03:20"), std::string::npos) << held[0];

    advance_seconds(203);
    EXPECT_EQ(daily_ad_state::cooldown(), 0);
    EXPECT_EQ(bubbles(), 2);

    request("FacebookAds");
    watch();
    EXPECT_EQ(player().get_dia(), 160);  // 100 from the second on
    EXPECT_EQ(daily_ad_state::cooldown(), 600);
}

TEST_F(AdsTest, SkippedOrFailedVideosPayNothingAndStartNoCoolDown) {
    make_ads();
    request("FacebookAds");
    close_early();
    standins::current_settings().ads = ad_outcome::skipped;
    request("FacebookAds");
    watch();
    standins::current_settings().ads = ad_outcome::failed;
    request("FacebookAds");
    step(3);
    EXPECT_EQ(player().get_dia(), 0);
    EXPECT_EQ(daily_ad_state::count(), 0);
    EXPECT_EQ(daily_ad_state::cooldown(), 0);
    const auto shown = prompts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), text("facebook_06")), 3);
}

TEST_F(AdsTest, TheCountStartsAgainOnAnotherDayAndAnOldUnpaddedDateOfTodayIsMovedOnce) {
    make_ads();
    engine::prefs().set_string(daily_ad_state::kDateKey, "2026101");  // an older build's 2026-10-1
    daily_ad_state::set_count(5);
    request("InstantiateAds");
    EXPECT_EQ(daily_ad_state::count(), 0);  // not today (2026-01-01)
    EXPECT_EQ(engine::prefs().get_string(daily_ad_state::kDateKey), "20260101");

    engine::prefs().set_string(daily_ad_state::kDateKey, "202611");  // today, written unpadded
    daily_ad_state::set_count(2);
    request("InstantiateAds");
    EXPECT_EQ(daily_ad_state::count(), 2);
    EXPECT_EQ(engine::prefs().get_string(daily_ad_state::kDateKey), "20260101");
    request("FacebookAds");
    watch();
    EXPECT_EQ(player().get_dia(), 100);  // a count above 0 for today: 100
    EXPECT_EQ(daily_ad_state::cooldown(), 600);

    clock().set_local(engine::DateTime::make(2026, 1, 2, 9));
    request("FacebookAds");
    watch();
    EXPECT_EQ(daily_ad_state::count(), 1);  // the new day's first
    EXPECT_EQ(engine::prefs().get_string(daily_ad_state::kDateKey), "20260102");
}

TEST_F(AdsTest, ACoolDownGoesOnFromTheStoredStampAtTheNextStart) {
    struct Case {
        int away_seconds;
        int left_after_first_tick;  // 0: ended, bubble back
    };
    for (const Case c : {Case{300, 197}, Case{700, 0}}) {  // 3 s more pass before the first tick
        SCOPED_TRACE(c.away_seconds);
        daily_ad_state::start_today();
        daily_ad_state::set_count(1);
        daily_ad_state::set_cooldown(500);
        daily_ad_state::set_stamp_now();
        clock().advance_seconds(c.away_seconds);
        const int before = bubbles();
        AllAdsControl& ads = make_ads(true, false);
        request("InstantiateAds");
        advance_seconds(2.0);
        EXPECT_EQ(daily_ad_state::cooldown(), c.left_after_first_tick);
        advance_seconds(1.1);
        EXPECT_EQ(bubbles() - before, c.left_after_first_tick == 0 ? 1 : 0);
        engine::destroy(&ads.object());
        step();
    }
}

TEST_F(AdsTest, TheCollectionAdEndsInPlayerCollectAdsEndOnlyWhenWatched) {
    make_ads();
    request("PlayerCollectAds");
    watch();
    EXPECT_EQ(heard("PlayerCollectAdsEnd"), 1);
    standins::current_settings().ads = ad_outcome::skipped;
    request("PlayerCollectAds");
    watch();
    EXPECT_EQ(heard("PlayerCollectAdsEnd"), 1);
    EXPECT_EQ(player().get_dia(), 0);

    game_data::_instance().m_distribution_channel = channel_android_wandoujia;
    standins::current_settings().ads = ad_outcome::completed;
    request("PlayerCollectAds");
    EXPECT_FALSE(standins::host_screen_showing());
}

TEST_F(AdsTest, WithNoVideoReadyARequestWaitsPromptingOnceAndPlaysWhenOneIs) {
    standins::current_settings().ads = ad_outcome::not_ready;
    make_ads(false, true);  // the library loads nothing
    request("PlaySuperReward");
    advance_seconds(130);  // retries at 60 and 120 s find nothing
    standins::current_settings().ads = ad_outcome::completed;
    SupportAds::_instance->LoadAd();
    advance_seconds(50.5);  // the next retry, at 180 s
    ASSERT_TRUE(standins::host_screen_showing());
    watch();
    EXPECT_EQ(player().GetGoodFeelingValue(), 7200);
    const auto shown = prompts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), text("facebook_23")), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), text("facebook_33")), 1);

    // A request still waiting when its five minutes are over ends.
    standins::current_settings().ads = ad_outcome::not_ready;
    SupportAds::_instance->IsCanPlay = false;
    request("PlayPhotoReward");
    advance_seconds(400);
    standins::current_settings().ads = ad_outcome::completed;
    SupportAds::_instance->LoadAd();
    advance_seconds(120);
    EXPECT_FALSE(standins::host_screen_showing());
    EXPECT_TRUE(log().contains("the request ends"));
}

TEST_F(AdsTest, OverlappingRequestsEachGetTheirOwnResult) {
    make_ads(true, false);
    int first_done = 0, first_failed = 0, second_done = 0, second_failed = 0;
    OrvixAdsHelper& orvix = *OrvixAdsHelper::_instance;
    orvix.ShowAd(
        OrvixAdsHelper::kPlacement, [&] { ++first_done; }, [&] { ++first_failed; }, [&] { ++first_failed; });
    step();
    ASSERT_TRUE(standins::host_screen_showing());
    // The second comes while the first plays, when no other video is ready: it shows nothing, and the
    // first one's answer still goes to the first.
    orvix.ShowAd(
        OrvixAdsHelper::kPlacement, [&] { ++second_done; }, [&] { ++second_failed; },
        [&] { ++second_failed; });
    watch();
    EXPECT_EQ(first_done, 1);
    EXPECT_EQ(first_failed, 0);
    EXPECT_EQ(second_done + second_failed, 0);

    // Both providers: the daily ad on one, the super reward on the other, each paid for itself.
    restart_run();
    start_bus();
    standins::current_settings() = {ad_outcome::completed, kVideo};
    player().set_dia(0);
    make_ads(true, true);
    request("FacebookAds");      // Orvix (weights not set)
    request("PlaySuperReward");  // Support: Orvix shows a video
    EXPECT_TRUE(standins::host_screen_showing());
    watch();
    EXPECT_EQ(player().get_dia(), 60);
    EXPECT_EQ(player().GetGoodFeelingValue(), 0);  // the library was refused while a video played
    const auto shown = prompts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), text("facebook_06")), 1);
}

TEST_F(AdsTest, TheMatchThreeContinueHearsItsOwnCallbacksAndTheDailyRewardIsReported) {
    game_data::_instance().m_analytics_key_taptap = "5c0e9a7d41b24f6e8a3d2c1b0f9e8d7c";
    make_object("analytics").add_component<InitTalkingData>();
    AllAdsControl& ads = make_ads(true, false);
    IRewardedVideo& video = ads;
    ASSERT_EQ(video.isAdvertAvailable(), "Orvix");
    int complete = 0, fail = 0;
    video.PlayRewardedVideoAd([&] { ++complete; }, [&] { ++fail; });
    watch();
    EXPECT_EQ(complete, 1);
    standins::current_settings().ads = ad_outcome::failed;
    video.PlayRewardedVideoAd([&] { ++complete; }, [&] { ++fail; });
    step(3);
    EXPECT_EQ(fail, 1);                // a video that could not be shown still answers the caller
    EXPECT_EQ(player().get_dia(), 0);  // neither pays

    standins::current_settings().ads = ad_outcome::completed;
    request("FacebookAds");
    watch();
    const auto events = journal("onEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "RewardedAd_OrvixAds");
    EXPECT_EQ(events[0]["values"]["RewardedAdNum_OrvixAds"], "1");
    EXPECT_EQ(events[0]["key"], "5c0e9a7d41b24f6e8a3d2c1b0f9e8d7c");
    EXPECT_EQ(events[0]["channel"], "Taptap");
}

}  // namespace
