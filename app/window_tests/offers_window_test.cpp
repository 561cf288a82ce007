// The offers board in the window: the daily diamond video plays in the stand-in video panel with its
// countdown and pays, and a bag of diamonds is bought from the recharge list at the stand-in cashier,
// with an order the local signing server signs. Each step is compared with its stored picture.

#include <chrono>
#include <thread>

#include "app/window_tests/game_window_test.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "devserver/dev_server.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "services/order_signature.h"
#include "services/standins/HostPaymentPanel.h"
#include "services/standins/host_screen.h"
#include "services/standins/standin_settings.h"

namespace {

class OffersWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        standins::current_settings() = {standins::ad_outcome::completed, 2.0f, standins::payment_outcome::ask,
                                        2.0f};
    }
    static std::string label(engine::SceneObject* object) {
        return object ? object->get_component<engine::UILabel>()->text() : "<none>";
    }
    std::string diamonds() { return label(find("ui_root/board/top/diamonds/value")); }
};

TEST_F(OffersWindowTest, TheDailyVideoPlaysWithItsCountdownAndPaysThenCoolsDown) {
    open_scene("offers");
    play("wait 2\nclick ui_root/board/FacebookAds_card/FacebookAds\nwait 0.6\n", 150);
    ASSERT_TRUE(standins::host_screen_showing());
    EXPECT_EQ(label(find("host_screen/video_panel/countdown/Label")), "2");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/offers_video_reference.png");

    play("wait 3\n", 150);
    EXPECT_FALSE(standins::host_screen_showing());
    EXPECT_EQ(diamonds(), "560");
    EXPECT_EQ(label(find("ui_root/board/FacebookAds_card/what")).rfind("冷却中 ", 0), 0u);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/offers_paid_reference.png");
}

TEST_F(OffersWindowTest, ABagOfDiamondsIsBoughtAtTheCashierAndCreditedOnce) {
    const auto key = order_signer::generate();
    ASSERT_TRUE(key);
    devserver::DevServer server;
    server.set_signing_key(*key);
    ASSERT_TRUE(server.bind(0));
    server.start();
    setenv("no_proxy", "127.0.0.1", 1);
    game_data& data = game_data::_instance();
    data.m_sign_url = "http://127.0.0.1:" + std::to_string(server.port()) + "/sign";
    data.m_pay_url = "http://127.0.0.1:" + std::to_string(server.port()) + "/pay";
    data.m_sign_public_key = key->public_key();

    open_scene("offers");
    play("wait 1\nclick ui_root/board/bt_masonry\nwait 0.5\n", 60);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/offers_recharge_reference.png");

    play("click ui_root/recharge_page/gui/sheet/grid/80003\n", 2);
    // The signing request runs on the server's thread in real time.
    for (int i = 0; i < 500 && !engine::find_object("host_screen/payment_panel"); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(engine::find_object("host_screen/payment_panel"), nullptr);
    frames(20);
    EXPECT_EQ(label(find("host_screen/payment_panel/sheet/amount")), "¥30");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/offers_cashier_reference.png");

    play("click host_screen/payment_panel/sheet/pay\n", 2);
    // The payment service takes the money on the server's thread in real time; then "完成" hands back.
    auto* cashier = engine::find_object("host_screen/payment_panel")->get_component<HostPaymentPanel>();
    for (int i = 0; i < 500 && !cashier->is_paid(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(cashier->is_paid());
    play("click host_screen/payment_panel/sheet/done\nwait 1\n", 60);
    EXPECT_EQ(game_player::_instance().get_dia(), 800);
    EXPECT_EQ(label(find("ui_root/recharge_page/gui/sheet/balance/value")), "800");
}

}  // namespace
