#include "services/recharge_ios.h"

#include "services/payment_test.h"
#include "shop/recharge_orders.h"

namespace {

using payment_test::PaymentTest;

TEST_F(PaymentTest, TheStoresDoneCreditsItsOrderOnceAndACancelCreditsNothing) {
    auto& ios = make_object("RechargeIOS").add_component<recharge_ios>();
    step();
    ios.StartPay(*game_data::_instance().get_t_item(80001));
    // The fixture starts the player at 100, so 160 means the pack's 60 diamonds arrived.
    ASSERT_TRUE(run_until([&] { return player().get_dia() == 160; }));
    // Rebuilds the paid answer from the order id, the second argument of the recorded purchase
    // call.
    const std::string done = [] {
        for (const auto& c : engine::host().calls()) {
            if (c.method == "purchase")
                return order_text::make_payer_answer(
                    {order_text::payer_result::paid, c.args.at(1).as_string()});
        }
        return std::string();
    }();
    ios.recharge_iphone_done(done);  // repeated
    step(3);
    EXPECT_EQ(player().get_dia(), 160);

    standins::current_settings().payment = standins::payment_outcome::cancel;
    ios.StartPay(*game_data::_instance().get_t_item(80001));
    ASSERT_TRUE(run_until([] { return recharge_orders::_instance().pending() == 0; }));
    step(3);
    EXPECT_EQ(player().get_dia(), 160);
    EXPECT_EQ(count_prompts("remind_11"), 1);
}

}  // namespace
