#include "services/recharge_velkor.h"

#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "services/payment_test.h"
#include "shop/recharge_orders.h"

namespace {

using payment_test::PaymentTest;

class RechargeVelkorTest : public PaymentTest {
  protected:
    RechargeVelkorTest() {
        recharge = &make_object("Recharge").add_component<recharge_velkor>();
        step();
    }
    void buy(int item = 80001) {
        auto m = std::make_shared<s_message>("recharge_androidZhifu");
        m->m_ints = {item};
        cmessage_center::post(m);
        step(2);
    }
    // The answer the bridge gave last, as it sent it.
    static std::string last_answer_of(const std::string& method) {
        std::string found;
        for (const auto& c : engine::host().calls()) {
            if (c.method == method && !c.args.empty()) found = c.args[0].as_string();
        }
        return found;
    }

    recharge_velkor* recharge = nullptr;
};

TEST_F(RechargeVelkorTest, APackIsBoughtWithASignedOrderAndCreditedOnceAndSaved) {
    buy();
    ASSERT_TRUE(run_until([&] { return player().get_dia() == 160; }));
    step(3);
    EXPECT_EQ(recharge->m_recharge_id, 0);
    EXPECT_EQ(recharge_orders::_instance().pending(), 0u);
    EXPECT_EQ(host_calls("do_aliinfo"), 1);
    EXPECT_EQ(host_calls("do_alipay"), 1);
    EXPECT_EQ(count_prompts("remind_10"), 1);  // once, from the credit
    EXPECT_EQ(nlohmann::json::parse(engine::prefs().get_string(game_player::kSaveKey))["m_dia"], 160);
    EXPECT_FALSE(log().contains("&sign="));  // the signed order is never written out

    // The bridge's "done" again, as a replay would bring it: nothing more.
    const auto order =
        order_text::read_order_info(order_text::split_signed_order(last_answer_of("do_alipay"))->info);
    ASSERT_TRUE(order);
    recharge->recharge_alipay_done(
        order_text::make_payer_answer({order_text::payer_result::paid, order->out_trade_no}));
    step(3);
    EXPECT_EQ(player().get_dia(), 160);
}

TEST_F(RechargeVelkorTest, ASignatureTheSettingsDoNotTrustOrAnOrderNotSentCreditsNothing) {
    struct Case {
        const char* what;
        std::function<void()> set_up;
    };
    const Case cases[] = {
        {"a key the settings do not trust",
         [] { game_data::_instance().m_sign_public_key = order_signer::generate()->public_key(); }},
        {"no key in the settings", [] { game_data::_instance().m_sign_public_key.clear(); }},
        {"a signer on another machine over plain http",
         [this] { recharge->m_url = "http://signer.example.test/sign"; }},
        {"a signer that is not there", [this] { recharge->m_url = "http://127.0.0.1:1/sign"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = recharge->m_url;
        const std::string key = game_data::_instance().m_sign_public_key;
        engine::host().clear_calls();
        c.set_up();
        (void)prompts();
        buy();
        ASSERT_TRUE(run_until([&] { return recharge->m_recharge_id == 0; }));
        step(3);
        EXPECT_EQ(player().get_dia(), 100);
        EXPECT_EQ(host_calls("do_alipay"), 0);  // nothing reaches the bridge's payment
        EXPECT_EQ(count_prompts("remind_11"), 1);
        EXPECT_EQ(recharge_orders::_instance().pending(), 0u);
        recharge->m_url = url;
        game_data::_instance().m_sign_public_key = key;
    }
}

TEST_F(RechargeVelkorTest, ACancelGivesTheOrderUpSoALateDoneCreditsNothing) {
    standins::current_settings().payment = standins::payment_outcome::cancel;
    buy();
    ASSERT_TRUE(run_until([&] { return recharge->m_recharge_id == 0; }));
    step(3);
    EXPECT_EQ(count_prompts("remind_11"), 1);
    EXPECT_EQ(recharge_orders::_instance().pending(), 0u);

    // The payer's late "done" for that order, and one naming no order: nothing either way.
    const auto info =
        order_text::read_order_info(order_text::split_signed_order(last_answer_of("do_alipay"))->info);
    ASSERT_TRUE(info);
    recharge->recharge_alipay_done(
        order_text::make_payer_answer({order_text::payer_result::paid, info->out_trade_no}));
    recharge->recharge_alipay_done("resultStatus=9000");
    step(3);
    EXPECT_EQ(player().get_dia(), 100);

    // While a new purchase waits for its payer, a "done" for another order leaves it waiting.
    standins::current_settings().payment = standins::payment_outcome::ask;
    buy();
    ASSERT_TRUE(run_until([] { return standins::host_screen_showing(); }));
    recharge->recharge_alipay_done(
        order_text::make_payer_answer({order_text::payer_result::paid, info->out_trade_no}));
    step(3);
    EXPECT_EQ(player().get_dia(), 100);
    EXPECT_EQ(recharge->m_recharge_id, 80001);
    ASSERT_TRUE(pay_at_cashier());
    ASSERT_TRUE(run_until([&] { return player().get_dia() == 160; }));
}

// The game ends on the cashier's "paid" page, before the credit: the next start asks the signing
// server, which says paid, and credits it once, also when the host sends the result again.
TEST_F(RechargeVelkorTest, AnOrderPaidBeforeTheGameEndedIsCreditedOnceAtTheNextStart) {
    standins::current_settings().payment = standins::payment_outcome::ask;
    buy();
    ASSERT_TRUE(run_until([] { return standins::host_screen_showing(); }));
    HostPaymentPanel* cashier =
        engine::find_object("host_screen/payment_panel")->get_component<HostPaymentPanel>();
    cashier->pay();
    ASSERT_TRUE(run_until([&] { return cashier->is_paid(); }));
    const auto order =
        order_text::read_order_info(order_text::split_signed_order(last_answer_of("do_alipay"))->info);
    ASSERT_TRUE(order);
    // The game goes: the cashier's answer never reaches it.
    engine::destroy(&recharge->object());
    engine::destroy(&cashier->object());
    step(3);
    EXPECT_EQ(player().get_dia(), 100);
    ASSERT_NE(recharge_orders::_instance().find(order->out_trade_no), nullptr);

    // The next start: the room's purchase component asks after it.
    recharge = &make_object("Recharge").add_component<recharge_velkor>();
    ASSERT_TRUE(run_until([&] { return player().get_dia() == 160; }));
    // The host sends the result again: settled already, nothing more.
    recharge->recharge_alipay_done(
        order_text::make_payer_answer({order_text::payer_result::paid, order->out_trade_no}));
    step(5);
    EXPECT_EQ(player().get_dia(), 160);
    EXPECT_EQ(recharge_orders::_instance().pending(), 0u);
    EXPECT_EQ(log().count(engine::LogKind::Warning), 0u);
}

TEST_F(RechargeVelkorTest, ASecondPackLeavesTheFirstPendingAndEachResultSettlesItsOwnOrder) {
    standins::current_settings().payment = standins::payment_outcome::ask;
    buy(80001);
    ASSERT_TRUE(run_until([] { return standins::host_screen_showing(); }));
    // Tapping another pack while the cashier shows: that one cannot be paid now, the first still can.
    buy(80003);
    ASSERT_TRUE(run_until([&] { return count_prompts("remind_11") == 1; }));
    EXPECT_EQ(recharge_orders::_instance().pending(), 1u);
    ASSERT_TRUE(pay_at_cashier());
    ASSERT_TRUE(run_until([&] { return player().get_dia() == 160; }));
    step(5);
    EXPECT_EQ(player().get_dia(), 160);
    EXPECT_EQ(recharge_orders::_instance().pending(), 0u);
}

// What the signing server says of an order an earlier start left pending settles it.
TEST_F(RechargeVelkorTest, AtTheStartAnOrderNeverSignedIsGivenUpAndOneNotPaidYetWaits) {
    engine::destroy(&recharge->object());
    step();
    const std::string never_signed = recharge_orders::_instance().open(80001, "alipay");
    standins::current_settings().payment = standins::payment_outcome::ask;
    recharge = &make_object("Recharge").add_component<recharge_velkor>();
    ASSERT_TRUE(run_until([&] { return recharge_orders::_instance().find(never_signed) == nullptr; }));
    buy(80003);  // signed, then left at the cashier
    ASSERT_TRUE(run_until([] { return standins::host_screen_showing(); }));
    const std::string waiting = recharge_orders::_instance().pending_of("alipay").at(0).id;
    engine::destroy(&recharge->object());
    engine::destroy(engine::find_object("host_screen/payment_panel"));
    step(3);
    recharge = &make_object("Recharge").add_component<recharge_velkor>();
    ASSERT_TRUE(run_until([&] { return log().contains("is not paid yet; it stays pending"); }));
    EXPECT_NE(recharge_orders::_instance().find(waiting), nullptr);
    EXPECT_EQ(player().get_dia(), 100);
}

TEST_F(RechargeVelkorTest, WhatIsNoPackOrNoPurchaseStartsNothing) {
    buy(80002);   // the coin exchange
    buy(424242);  // no such item
    step(5);
    EXPECT_EQ(host_calls("do_aliinfo"), 0);
    EXPECT_EQ(recharge_orders::_instance().pending(), 0u);
    recharge->recharge_alipay_info("app_id=roomlife");  // information with no purchase under way
    step(3);
    EXPECT_EQ(host_calls("do_alipay"), 0);
}

}  // namespace
