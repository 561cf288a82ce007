// The single-provider controller over this machine's ad stand-ins: its own requests, what it shares
// with AllAdsControl (the daily ad's pay and cool-down), and the offline-reward ad's pay.

#include "services/OrvixAdsCtrl.h"

#include <algorithm>

#include "services/ads_test.h"
#include "services/daily_ad_state.h"

namespace {

using standins::ad_outcome;

class OrvixAdsTest : public ads_test::AdsTest {
  protected:
    OrvixAdsCtrl& make_orvix_ads() {
        make_object("OrvixAds").add_component<OrvixAdsHelper>().androidGameID = "1234567";
        OrvixAdsCtrl& ads = make_object("AdsControl").add_component<OrvixAdsCtrl>();
        advance_seconds(1.2);
        return ads;
    }
    void offline_reward(int diamonds, int affection) {
        auto m = std::make_shared<s_message>("PlayOfflineReward");
        m->m_ints = {diamonds, affection};
        cmessage_center::post(m);
        step(2);
    }
};

TEST_F(OrvixAdsTest, TheDailyAdWaitsForItsDateThenPaysAndCoolsDownAsTheOtherControllerDoes) {
    make_orvix_ads();
    request("FacebookAds");  // never dated: nothing plays
    EXPECT_FALSE(standins::host_screen_showing());
    request("InstantiateAds");
    advance_seconds(1.1);
    EXPECT_EQ(bubbles(), 1);

    request("FacebookAds");
    watch();
    EXPECT_EQ(player().get_dia(), 60);
    EXPECT_EQ(daily_ad_state::count(), 1);
    EXPECT_EQ(daily_ad_state::cooldown(), 300);
    OrvixAdsHelper::_instance->HandleShowResult(1, OrvixAdsHelper::ShowResult::Finished);
    EXPECT_EQ(player().get_dia(), 60) << "one result, one pay";
    advance_seconds(303);
    EXPECT_EQ(bubbles(), 2);
}

TEST_F(OrvixAdsTest, TheOfflineRewardAdPaysWhatWasOfferedOnlyWhenWatched) {
    make_orvix_ads();
    offline_reward(40, 300);
    watch();
    EXPECT_EQ(player().get_dia(), 40);
    EXPECT_EQ(player().GetGoodFeelingValue(), 300);
    OrvixAdsHelper::_instance->HandleShowResult(1, OrvixAdsHelper::ShowResult::Finished);
    EXPECT_EQ(player().get_dia(), 40) << "one result, one pay";

    standins::current_settings().ads = ad_outcome::skipped;
    offline_reward(40, 300);
    watch();
    EXPECT_EQ(player().get_dia(), 40);
    EXPECT_EQ(player().GetGoodFeelingValue(), 300);

    standins::current_settings().ads = ad_outcome::completed;
    offline_reward(0, 0);  // nothing offered still plays, and says so
    watch();
    const auto shown = prompts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), text("facebook_22")), 2);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), text("facebook_06")), 1);
}

TEST_F(OrvixAdsTest, OnlyItsOwnRequestsAreAnsweredAndAWaitingOfflineRewardPlaysOnceAVideoIsReady) {
    standins::current_settings().ads = ad_outcome::not_ready;
    make_orvix_ads();
    request("PlayerCollectAds");
    request("PlaySuperReward");
    offline_reward(25, 0);
    advance_seconds(10);
    EXPECT_FALSE(standins::host_screen_showing());
    standins::current_settings().ads = ad_outcome::completed;
    EXPECT_EQ(player().get_dia(), 0);
    advance_seconds(13);  // the retries come after 3, 9 and 21 s; the third finds a video
    watch();
    EXPECT_EQ(player().get_dia(), 25);
    EXPECT_EQ(player().GetGoodFeelingValue(), 0) << "the super reward was not its request";
    EXPECT_EQ(heard("PlayerCollectAdsEnd"), 0);
    const auto shown = prompts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), text("facebook_23")), 1);
}

}  // namespace
