// The kit's shops, priced in diamonds: the coin store sells gold coins for diamonds (a pack takes its
// price and credits its coins, or takes nothing), the booster shop adds boosters, the lives shop
// refills the lives; a short balance is said and nothing is taken.

#include "extras/match3/match3_scene_test.h"

#include "extras/match3/AlertPopup.h"
#include "extras/match3/BoosterButton.h"
#include "extras/match3/BuyBoostersPopup.h"
#include "extras/match3/BuyCoinsPopup.h"
#include "extras/match3/BuyLivesPopup.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/GameUi.h"
#include "extras/match3/LivesSystem.h"

namespace match3::testing {
namespace {

using ShopsTest = Match3SceneTest;

TEST_F(ShopsTest, ACoinPackTakesItsDiamondsAndCreditsItsCoinsOrTakesNothing) {
    press(*popup<StartGamePopup>(), "panel/coins/plus");
    auto* store = popup<BuyCoinsPopup>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(label(*store, "panel/packs/pack_0/coins"), format_text(text("match3_coin_pack"), "1,000"));
    EXPECT_EQ(label(*store, "panel/packs/pack_1/cost"), "50");
    int announced = -1;
    manager()->coinsSystem->onCoinsUpdated.add([&](int n) { announced = n; });

    player().set_dia(60);
    const int gold = player().get_gold();
    press(*store, "panel/packs/pack_1/buy_1");
    EXPECT_EQ(player().get_dia(), 10);
    EXPECT_EQ(player().get_gold(), gold + 5500);
    EXPECT_EQ(announced, 10);  // the balance it announces is the one it left
    EXPECT_EQ(engine::prefs().get_int("num_coins"), 10);
    EXPECT_EQ(label(*store, "panel/coins/count"), "10");
    EXPECT_EQ(label(*level_scene(), "coins/count"), "10");

    press(*store, "panel/packs/pack_2/buy_2");  // 100 diamonds with 10
    EXPECT_EQ(player().get_dia(), 10);
    EXPECT_EQ(player().get_gold(), gold + 5500);
    ASSERT_NE(popup<AlertPopup>(), nullptr);
    EXPECT_EQ(label(*popup<AlertPopup>(), "panel/text"), text("block_name33"));
}

TEST_F(ShopsTest, BoostersAreBoughtForDiamondsAndUsedOnATile) {
    play_level();
    GameScene* scene = game_scene();
    BoosterButton& dynamite = *scene->gameUi->boosters[2];
    ASSERT_EQ(dynamite.count(), 0);
    const int price = manager()->gameConfig.ingameBoosterCost[2];
    const int amount = manager()->gameConfig.ingameBoosterAmount[2];

    // With none left the button opens the shop for its booster.
    player().set_dia(price - 1);
    press(dynamite, "");
    auto* shop = popup<BuyBoostersPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(label(*shop, "panel/name"), text("block_name24"));
    EXPECT_EQ(label(*shop, "panel/description"), text("block_name25"));
    EXPECT_EQ(label(*shop, "panel/amount"), "x" + std::to_string(amount));
    press(*shop, "panel/buy");
    EXPECT_EQ(label(*popup<AlertPopup>(), "panel/text"), text("block_name33"));
    EXPECT_EQ(dynamite.count(), 0);
    press(*popup<AlertPopup>(), "panel/ok");

    player().set_dia(price);
    press(dynamite, "");
    press(*popup<BuyBoostersPopup>(), "panel/buy");
    EXPECT_EQ(player().get_dia(), 0);
    EXPECT_EQ(dynamite.count(), amount);
    EXPECT_EQ(engine::prefs().get_int("num_boosters_2"), amount);
    EXPECT_EQ(label(dynamite, "badge/count"), std::to_string(amount));

    // Armed, it goes off where the next tile is pressed, and uses no move.
    press(dynamite, "");
    ASSERT_TRUE(scene->board->armed_booster());
    const int moves = scene->currentLimit(), score = scene->score();
    scene->board->press({3, 3});
    for (int i = 0; i < 300 && !scene->board->idle(); ++i) frames(1);
    EXPECT_EQ(dynamite.count(), amount - 1);
    EXPECT_EQ(scene->currentLimit(), moves);
    EXPECT_GT(scene->score(), score);
    EXPECT_FALSE(scene->board->armed_booster());
}

TEST_F(ShopsTest, LivesAreRefilledForDiamondsAndComeBackWithTime) {
    LivesSystem& lives = *manager()->livesSystem;
    lives.RemoveLife();
    lives.RemoveLife();
    EXPECT_EQ(lives.lives(), 3);
    EXPECT_EQ(lives.seconds_to_next_life(), manager()->gameConfig.timeToNextLife);
    press(*popup<StartGamePopup>(), "panel/lives/plus");
    auto* shop = popup<BuyLivesPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(label(*shop, "panel/heart/count"), "3/5");

    // Too few diamonds: the coin store instead.
    player().set_dia(manager()->gameConfig.livesRefillCost - 1);
    press(*shop, "panel/refill");
    EXPECT_EQ(lives.lives(), 3);
    ASSERT_NE(popup<BuyCoinsPopup>(), nullptr);
    press(*popup<BuyCoinsPopup>(), "panel/close");

    player().set_dia(manager()->gameConfig.livesRefillCost);
    press(*shop, "panel/refill");
    EXPECT_EQ(lives.lives(), 5);
    EXPECT_EQ(player().get_dia(), 0);
    EXPECT_EQ(SoundManager::played().back(), "BuyPopButton");

    // Twenty minutes later a lost life has come back.
    lives.RemoveLife();
    seconds(2);
    clock().advance_seconds(manager()->gameConfig.timeToNextLife);
    frames(2);
    EXPECT_EQ(lives.lives(), 5);
}

}  // namespace
}  // namespace match3::testing
