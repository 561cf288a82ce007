/*
 * Checks which key and channel name each distribution channel starts tracking with, and what a
 * pause, a reward and the end of the component report. The results are read from the analytics
 * journal and from the run-wide ids. Two distinct keys are set up front, so a mix-up between them
 * shows as a wrong value.
 */
#include "services/InitTalkingData.h"

#include "core/game_data.h"
#include "room_ui/TrainMainPage.h"
#include "services/services_test.h"

namespace {

class InitTalkingDataTest : public services_test::ServicesTest {
  protected:
    InitTalkingDataTest() {
        game_data& data = game_data::_instance();
        data.m_analytics_key_taptap = "5c0e9a7d41b24f6e8a3d2c1b0f9e8d7c";
        data.m_analytics_key = "a17f3e6b92c84d05be1f7a6c3d2e9b40";
    }
    InitTalkingData& start_analytics(e_distribution_channel channel) {
        game_data::_instance().m_distribution_channel = channel;
        auto& c = make_object("analytics").add_component<InitTalkingData>();
        // The step runs start, which fills the channel name and the ids the tests read.
        step();
        return c;
    }
};

TEST_F(InitTalkingDataTest, TrackingStartsWithTheChannelsKeyAndNameAndTheDeviceBecomesTheAccount) {
    struct Case {
        e_distribution_channel channel;
        const char* name;
        const char* key;  // null: tracking is not started
    };
    // Two channels share "GooglePlay" because they fall to the default case, and the null key
    // marks the one channel that skips tracking.
    const Case cases[] = {
        {channel_android_universal, "Taptap", "5c0e9a7d41b24f6e8a3d2c1b0f9e8d7c"},
        {channel_ios_chinese, "IOSChinese", nullptr},
        {channel_ios_international, "GooglePlay", "a17f3e6b92c84d05be1f7a6c3d2e9b40"},
        {channel_android_google, "GooglePlay", "a17f3e6b92c84d05be1f7a6c3d2e9b40"},
        {channel_android_wuKong, "WuKong", "a17f3e6b92c84d05be1f7a6c3d2e9b40"},
        {channel_android_dangle, "DangLe", "a17f3e6b92c84d05be1f7a6c3d2e9b40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is a file and outlasts a run, so entries of the previous case would spoil
        // the counts below.
        std::filesystem::remove(writable() / standins::kAnalyticsJournal);
        InitTalkingData& analytics = start_analytics(c.channel);
        EXPECT_EQ(analytics.chnnel, c.name);
        const auto starts = journal("onStart");
        if (c.key) {
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_EQ(starts[0]["key"], c.key);
            EXPECT_EQ(starts[0]["channel"], c.name);
            ASSERT_EQ(journal("setAccount").size(), 1u);
            EXPECT_EQ(journal("setAccount")[0]["account"], InitTalkingData::run_ids().DeviceId);
        } else {
            EXPECT_TRUE(journal().empty());
        }
        // The device id is asked for on every channel, and stays the device's.
        EXPECT_EQ(InitTalkingData::run_ids().DeviceId.size(), 32u);
        EXPECT_EQ(InitTalkingData::run_ids().orderId, InitTalkingData::run_ids().DeviceId);
        EXPECT_TRUE(InitTalkingData::run_ids().account);
        // Taken as a copy, because the run-wide values are filled anew after the restart.
        const std::string id = InitTalkingData::run_ids().DeviceId;
        restart_run();
        start_bus();
        EXPECT_EQ(start_analytics(c.channel).chnnel, c.name);
        EXPECT_EQ(InitTalkingData::run_ids().DeviceId, id);
        // The next case needs a run without an analytics instance; otherwise its component would
        // be a second copy and start nothing.
        restart_run();
        start_bus();
    }
}

TEST_F(InitTalkingDataTest, APauseReportsTheAffectionLevelAndTheEndStopsTracking) {
    start_analytics(channel_android_universal);
    engine().application_pause(true);  // no room screen: level 0
    // The room screen holds the level as text, so "4" is expected as the number 4 in the second
    // report.
    make_object("TrainMainPage").add_component<TrainMainPage>().lever = "4";
    engine().application_pause(false);  // a resume reports nothing
    engine().application_pause(true);
    const auto levels = journal("setLevel");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]["level"], 0);
    EXPECT_EQ(levels[1]["level"], 4);
    EXPECT_EQ(journal("setGameServer").at(1)["server"], "Google");

    InitTalkingData::AddDie(60);
    ASSERT_EQ(journal("onReward").size(), 1u);
    EXPECT_EQ(journal("onReward")[0]["amount"], 60.0);

    // A second copy is not the analytics' and ends nothing.
    auto& second = make_object("analytics2").add_component<InitTalkingData>();
    step();
    engine::destroy(&second.object());
    step();
    // The second copy never became the instance and never started tracking, so its destruction
    // writes no "onEnd".
    EXPECT_TRUE(journal("onEnd").empty());
    ASSERT_TRUE(InitTalkingData::_instance);
    engine::destroy(&InitTalkingData::_instance->object());
    step();
    EXPECT_EQ(journal("onEnd").size(), 1u);
}

}  // namespace
