/*
 * Puts a bridge on a "ChannelSDK" object, starts a payment or a login on it, and then feeds it
 * further answers by calling its result methods directly. The tests read the diamond balance, the
 * prompt counts and the count of pending orders. The balance is expected at 100 without a credit
 * and at 160 with one, so pack 80001 is worth 60.
 */
#include "services/ChannelSDKBase.h"

#include "services/DangLeSDKCenter.h"
#include "services/InitTalkingData.h"
#include "services/WuKongSDKCenter.h"
#include "services/YijieAPaymentHelper.h"
#include "services/payment_test.h"
#include "shop/recharge_orders.h"

namespace {

using payment_test::PaymentTest;

class ChannelPaymentTest : public PaymentTest {
  protected:
    template <class Bridge>
    Bridge& make_bridge() {
        // The component's start runs in the step that follows, so a test gets a bridge that is
        // ready.
        Bridge& b = make_object("ChannelSDK").add_component<Bridge>();
        step();
        return b;
    }
};

TEST_F(ChannelPaymentTest, OneSuccessForOnePayCreditsOnceAndTheChargeIsReported) {
    game_data::_instance().m_analytics_key = "a17f3e6b92c84d05be1f7a6c3d2e9b40";
    game_data::_instance().m_distribution_channel = channel_android_wuKong;
    make_object("analytics").add_component<InitTalkingData>();
    auto& wukong = make_bridge<WuKongSDKCenter>();
    wukong.Pay("caller's number", "80001", "一小袋钻石", "6");
    // The answer arrives over later frames, so the balance is polled until 100 + 60 = 160.
    ASSERT_TRUE(run_until([&] { return player().get_dia() == 160; }));
    EXPECT_EQ(wukong.APP_USER_ID, InitTalkingData::run_ids().DeviceId);
    EXPECT_EQ(wukong.APP_USER_NAME, wukong.APP_USER_ID.substr(0, 8));
    ASSERT_EQ(journal("onChargeSuccess").size(), 1u);
    // The charge report clears the order id, so an empty one shows that the report went through.
    EXPECT_TRUE(InitTalkingData::run_ids().orderId.empty());

    // The channel says "SUCCESS" twice for one Pay, and once more with no Pay.
    wukong.PayResult("SUCCESS");
    wukong.PayResult("SUCCESS");
    step(3);
    EXPECT_EQ(player().get_dia(), 160);
    EXPECT_EQ(count_prompts("remind_10"), 1);
}

TEST_F(ChannelPaymentTest, AnyOtherAnswerFailsAndGivesTheOrderUp) {
    auto& yijie = make_bridge<YijieAPaymentHelper>();
    for (const char* answer : {"FAILURE", "CANCEL", "WAIT", "whatever"}) {
        SCOPED_TRACE(answer);
        // The ask setting leaves the payment panel open, so the order is still pending when the
        // test gives its own answer.
        standins::current_settings().payment = standins::payment_outcome::ask;
        yijie.Pay("", "80001", "一小袋钻石", "6");
        ASSERT_EQ(recharge_orders::_instance().pending(), 1u);
        yijie.PayResult(answer);
        EXPECT_EQ(recharge_orders::_instance().pending(), 0u);
        yijie.PayResult("SUCCESS");  // late, for the purchase given up
        step(3);
        EXPECT_EQ(player().get_dia(), 100);
        EXPECT_EQ(count_prompts("remind_11"), 1);
        // The panel outlives the order given up, so it is closed before the next answer opens
        // another.
        engine::find_object("host_screen/payment_panel")->get_component<HostPaymentPanel>()->cancel();
        step(3);
        (void)prompts();
    }
    yijie.Pay("", "1000009", "日常连衣裙", "6");  // not a pack: no order, no payment
    step(2);
    EXPECT_FALSE(standins::host_screen_showing());
}

TEST_F(ChannelPaymentTest, ALoginLetsTheStartUpGoOnAndAFailedOneIsToldByTheBridgesThatTellIt) {
    auto& wukong = make_bridge<WuKongSDKCenter>();
    wukong.PlatformLoginGame();
    step(3);
    EXPECT_TRUE(wukong.isLogin);
    wukong.PlatformLoginGameSuccess("CANCEL");
    EXPECT_FALSE(wukong.isLogin);
    EXPECT_EQ(count_prompts("label_random_tips57"), 0);
    // The second bridge uses the same object name, so the first has to be gone before it is made.
    engine::destroy(&wukong.object());
    step();

    auto& dangle = make_bridge<DangLeSDKCenter>();
    dangle.PlatformLoginGameSuccess("NOTFOUND");
    EXPECT_EQ(count_prompts("label_random_tips57"), 1);
}

}  // namespace
