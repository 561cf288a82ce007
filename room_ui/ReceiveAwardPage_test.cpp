// The reward receipt: grants in the order given with one cell each, and entries it cannot grant
// skipped with the rest still granted.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "life/day_neighbours.h"
#include "room_ui/ReceiveAwardPage.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

class Receipt : public RoomSceneTest {
  protected:
    // The amount of every cell on the receipt, in order.
    static std::vector<std::string> cells() {
        std::vector<std::string> out;
        for (const auto& cell : find_any("ui_root/receive_award/page/grid")->children()) {
            out.push_back(cell->find("item/num")->get_component<engine::UILabel>()->text());
        }
        return out;
    }
};

TEST_F(Receipt, GrantsEachRewardInOrderAndSkipsWhatItCannotGrant) {
    game_player& player = game_player::_instance();
    ReceiveAwardPage* page = ReceiveAwardPage::_instance.get();
    ASSERT_NE(page, nullptr);
    const int diamonds = player.get_dia(), affection = player.GetGoodFeelingValue();
    const int shoes = std::max(player.get_item_num_json("30013"), 0);

    page->ReceiveAward(
        {{ReceiveAwardPage::kDiamonds, 50}, {ReceiveAwardPage::kAffection, 20}, {30013, 1}, {987654, 3}});
    step();
    EXPECT_TRUE(shown("ui_root/receive_award/page"));
    EXPECT_EQ(cells(), (std::vector<std::string>{"x50", "x20", "x1"})) << "no row for 987654: skipped";
    EXPECT_EQ(player.get_dia(), diamonds + 50);
    EXPECT_EQ(player.GetGoodFeelingValue(), affection + 20);
    EXPECT_EQ(player.get_item_num_json("30013"), shoes + 1);

    press("ui_root/receive_award/page/hide_give");
    step();
    EXPECT_FALSE(shown("ui_root/receive_award/page"));
    EXPECT_TRUE(cells().empty());

    // Three ids with two counts: the third has nothing to grant.
    page->ReceiveAward(std::vector<int>{ReceiveAwardPage::kDiamonds, 30013, ReceiveAwardPage::kAffection},
                       std::vector<int>{5, 2});
    step();
    EXPECT_EQ(cells(), (std::vector<std::string>{"x5", "x2"}));
    EXPECT_EQ(player.get_dia(), diamonds + 55);
    EXPECT_EQ(player.GetGoodFeelingValue(), affection + 20);
}

TEST_F(Receipt, AClaimsReceiptListsDiamondsThenAffectionWithoutPayingThemAgain) {
    game_player& player = game_player::_instance();
    const int diamonds = player.get_dia(), affection = player.GetGoodFeelingValue();
    day_room_screen* room = TrainMainPage::_instance.get();  // as the day reaches it
    ASSERT_NE(room, nullptr);
    room->ShowReceipt(60, 10);
    step();
    EXPECT_TRUE(shown("ui_root/receive_award/page"));
    EXPECT_EQ(cells(), (std::vector<std::string>{"x60", "x10"}));
    EXPECT_EQ(player.get_dia(), diamonds);
    EXPECT_EQ(player.GetGoodFeelingValue(), affection);

    press("ui_root/receive_award/page/hide_give");
    room->ShowReceipt(0, 7);  // only what was paid
    step();
    EXPECT_EQ(cells(), (std::vector<std::string>{"x7"}));
}

}  // namespace
}  // namespace room_ui::testing
