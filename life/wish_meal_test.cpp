// A wished meal on the repository's tables pays its reward once for the one food it uses: at the
// meal's tick, not again on later ticks or after a restart in the same meal, once when the meal was
// lived through while the game was closed, and never for a food she does not have.

#include <gtest/gtest.h>

#include "life/test_day.h"

namespace {

constexpr int kSandwich = 200001;
constexpr int kDinnerSlot = 10;  // 18:00 to 19:30

class WishMealTest : public test_day::DayTest {
  protected:
    // A returning player at 17:59 who wishes for a sandwich and owns `sandwiches`.
    void before_dinner(int sandwiches) {
        clock().set_local(engine::DateTime::make(2026, 3, 14, 17, 59, 0));
        returning_player(4);
        player().set_item_num(kSandwich, sandwiches);
        store().set_string(day_keys::wish_food, std::to_string(kSandwich));
        store().set_int(day_keys::mood, 5);
    }
    [[nodiscard]] int sandwiches() const {
        return std::max(0, player().get_item_num_json(std::to_string(kSandwich)));
    }
    [[nodiscard]] int rewards() const { return store().get_int(day_keys::super_rewards, 0); }
};

TEST_F(WishMealTest, TheWishedMealPaysOnceForOneFoodAlsoAfterARestart) {
    before_dinner(2);
    make_day(false);
    run_for(120, 20);  // dinner begins at 18:00
    EXPECT_EQ(store().get_int(day_keys::now_task_id), kDinnerSlot);
    EXPECT_EQ(sandwiches(), 1) << "one sandwich eaten";
    EXPECT_EQ(rewards(), 1);
    EXPECT_EQ(store().get_string(day_keys::wish_food), "") << "the wish came true";
    EXPECT_EQ(ManagerCtrl::_instance->mood_num, 8);

    run_for(600, 20);
    quit_and_come_back(600);
    run_for(60, 20);
    EXPECT_EQ(sandwiches(), 1);
    EXPECT_EQ(rewards(), 1) << "nothing paid again for the same meal";
}

TEST_F(WishMealTest, ADinnerLivedThroughWhileAwayPaysOnce) {
    before_dinner(2);
    make_day(false);
    quit_and_come_back(3 * 3600);  // back at 21:00, the dinner walked through
    EXPECT_EQ(sandwiches(), 1);
    EXPECT_EQ(rewards(), 1);
    EXPECT_EQ(store().get_string(day_keys::wish_food), "");
}

TEST_F(WishMealTest, AWishedFoodSheDoesNotHavePaysNothing) {
    before_dinner(0);
    make_day(false);
    run_for(120, 20);
    EXPECT_EQ(store().get_int(day_keys::now_task_id), kDinnerSlot);
    EXPECT_EQ(rewards(), 0);
    EXPECT_EQ(store().get_string(day_keys::wish_food), std::to_string(kSandwich)) << "still wished for";
}

}  // namespace
