// The offers board in the window: the daily diamond video plays in the stand-in video panel with its
// countdown and pays, and a bag of diamonds is bought from the recharge list at the stand-in cashier,
// with an order the local signing server signs. Each step is compared with its stored picture.

#include "app/window_tests/cashier_window_test.h"
#include "core/game_player.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "services/standins/host_screen.h"
#include "services/standins/standin_settings.h"

namespace {

class OffersWindowTest : public CashierWindowTest {
  protected:
    void SetUp() override {
        CashierWindowTest::SetUp();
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
    ASSERT_TRUE(serve_payments());
    open_scene("offers");
    play("wait 1\nclick ui_root/board/bt_masonry\nwait 0.5\n", 60);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/offers_recharge_reference.png");

    ASSERT_TRUE(reach_cashier("ui_root/recharge_page/gui/sheet/grid/80003"));
    frames(20);
    EXPECT_EQ(label(find("host_screen/payment_panel/sheet/amount")), "¥30");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/offers_cashier_reference.png");

    ASSERT_TRUE(pay_at_cashier());
    EXPECT_EQ(game_player::_instance().get_dia(), 800);
    EXPECT_EQ(label(find("ui_root/recharge_page/gui/sheet/balance/value")), "800");
}

}  // namespace
