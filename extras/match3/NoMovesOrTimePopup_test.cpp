// The continue offer when the moves run out: more moves for diamonds (a short balance says so and
// takes nothing), or for one rewarded ad per run (nothing for a skipped ad or when none is ready),
// and giving up.

#include "extras/match3/match3_scene_test.h"

#include "engine/scene/scene_object.h"
#include "extras/match3/AlertPopup.h"
#include "extras/match3/BuyCoinsPopup.h"
#include "extras/match3/LosePopup.h"
#include "extras/match3/NoMovesOrTimePopup.h"
#include "extras/match3/RewardedVideoStandIn.h"

namespace match3::testing {
namespace {

class ContinueOfferTest : public Match3SceneTest {
  protected:
    // Level 6 asks for two colours of gems: a move or two never wins it.
    void before_scene() override {
        engine::prefs().set_int("lastSelectedLevel", 6);
        engine::prefs().set_int("lastSelectedMap", 1);
    }
    NoMovesOrTimePopup* offer() {
        play_level();
        run_out_of_moves();
        auto* p = popup<NoMovesOrTimePopup>();
        EXPECT_NE(p, nullptr);
        return p;
    }
    static RewardedVideoStandIn& ads() {
        return *engine::find_object("AdsControl")->get_component<RewardedVideoStandIn>();
    }
    std::string alert_text() {
        auto* a = popup<AlertPopup>();
        return a ? label(*a, "panel/text") : "<no alert>";
    }
};

TEST_F(ContinueOfferTest, DiamondsBuyTheExtraMovesWhenTheyCoverThePrice) {
    NoMovesOrTimePopup* p = offer();
    ASSERT_NE(p, nullptr);
    const int price = manager()->gameConfig.extraMovesCost;
    EXPECT_EQ(label(*p, "panel/title1"), text("block_name16"));
    EXPECT_EQ(label(*p, "panel/title2"), format_text(text("block_name17"), "5"));
    EXPECT_EQ(label(*p, "panel/moves_group/extra"), "+5");
    EXPECT_EQ(label(*p, "panel/cost/count"), std::to_string(price));
    EXPECT_EQ(label(*p, "panel/coins/count"), format_n0(player().get_dia()));

    // One diamond short: the alert, and nothing taken.
    player().set_dia(price - 1);
    press(*p, "panel/continue");
    EXPECT_EQ(alert_text(), text("block_name33"));
    EXPECT_EQ(label(*popup<AlertPopup>(), "panel/title"), text("button_know04"));
    EXPECT_EQ(player().get_dia(), price - 1);
    press(*popup<AlertPopup>(), "panel/ok");
    ASSERT_EQ(popup<NoMovesOrTimePopup>(), p);

    // Exactly the price: the continue is bought and leaves nothing.
    player().set_dia(price);
    press(*p, "panel/continue");
    EXPECT_EQ(player().get_dia(), 0);
    EXPECT_EQ(popup<NoMovesOrTimePopup>(), nullptr);
    EXPECT_EQ(game_scene()->currentLimit(), 5);
    EXPECT_EQ(game_scene()->game()->status(), GameStatus::playing);
    EXPECT_EQ(SoundManager::played().back(), "CoinsPopButton");
    EXPECT_TRUE(move());  // play goes on
}

TEST_F(ContinueOfferTest, OneAdBuysOneContinuePerRun) {
    NoMovesOrTimePopup* p = offer();
    ASSERT_NE(p, nullptr);
    const int diamonds = player().get_dia();
    EXPECT_TRUE(p->adsButton->active_self());
    EXPECT_FALSE(p->adsButtonClose->active_self());
    press(*p, "panel/ads");
    seconds(1.5);  // the video plays to its end
    EXPECT_EQ(ads().m_played, 1);
    EXPECT_EQ(popup<NoMovesOrTimePopup>(), nullptr);
    EXPECT_EQ(game_scene()->currentLimit(), 5);
    EXPECT_EQ(player().get_dia(), diamonds);  // no diamonds for an ad continue
    EXPECT_FALSE(manager()->unlockedAds);
    EXPECT_EQ(engine::prefs().get_int("unlockedAds", -1), 0);

    // The next offer of the run shows the ad button locked and refuses with its alert.
    run_out_of_moves();
    NoMovesOrTimePopup* again = popup<NoMovesOrTimePopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->adsButton->active_self());
    EXPECT_TRUE(again->adsButtonClose->active_self());
    press(*again, "panel/ads_locked");
    EXPECT_EQ(alert_text(), text("block_name41"));
    EXPECT_EQ(ads().m_played, 1);
}

TEST_F(ContinueOfferTest, ASkippedAdOrNoAdGivesNothingAndTheOfferStays) {
    NoMovesOrTimePopup* p = offer();
    ASSERT_NE(p, nullptr);
    ads().m_watched = false;
    press(*p, "panel/ads");
    seconds(1.5);
    EXPECT_EQ(alert_text(), text("facebook_06"));
    EXPECT_EQ(popup<NoMovesOrTimePopup>(), p);
    EXPECT_EQ(game_scene()->currentLimit(), 0);
    EXPECT_TRUE(manager()->unlockedAds);
    press(*popup<AlertPopup>(), "panel/ok");

    ads().m_ready = false;
    press(*p, "panel/ads");
    EXPECT_EQ(alert_text(), text("block_name39"));
    EXPECT_EQ(ads().m_played, 1);
}

TEST_F(ContinueOfferTest, GivingUpOpensTheLosePopupAndTakesALife) {
    NoMovesOrTimePopup* p = offer();
    ASSERT_NE(p, nullptr);
    const int lives = engine::prefs().get_int("num_lives");
    press(*p, "panel/give_up");
    EXPECT_NE(popup<LosePopup>(), nullptr);
    EXPECT_EQ(engine::prefs().get_int("num_lives"), lives - 1);
}

TEST_F(ContinueOfferTest, TheCoinsButtonGoesToTheStoreAndComesBack) {
    NoMovesOrTimePopup* p = offer();
    ASSERT_NE(p, nullptr);
    press(*p, "panel/coins/plus");
    auto* store = popup<BuyCoinsPopup>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(popup<NoMovesOrTimePopup>(), nullptr);
    press(*store, "panel/close");
    EXPECT_NE(popup<NoMovesOrTimePopup>(), nullptr);
    EXPECT_EQ(label(*popup<NoMovesOrTimePopup>(), "panel/title1"), text("block_name16"));
}

}  // namespace
}  // namespace match3::testing
