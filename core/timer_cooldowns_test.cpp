/*
 * Runs the cool-downs against the fixture's clock and player record. Each test starts them through
 * timer, moves the clock, and checks both the answer and the stored text, since CheckTimer also
 * erases a deadline that has ended.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/test_player.h"
#include "core/timer.h"

namespace {

using engine::DateTime;

// Cool-downs are player values of the record.
class CoolDownTest : public test_player::PlayerTest {
  protected:
    static std::string value(const std::string& key) { return player().get_value_string(key); }
};

TEST_F(CoolDownTest, GiftCoolDownLastsEightHours) {
    clock().set_local(DateTime::make(2026, 3, 15, 12));
    timer::AddGameCoolDown("Gift_CoolDown", 480);
    EXPECT_EQ(value("Gift_CoolDown"), std::to_string(timer::now() + 480 * 60'000));

    // One millisecond before the deadline it still runs; at exactly 20:00 now() is no longer below
    // the deadline, so it ends.
    clock().set_local(DateTime::make(2026, 3, 15, 19, 59, 59, 999));
    EXPECT_FALSE(timer::CheckTimer("Gift_CoolDown"));
    clock().set_local(DateTime::make(2026, 3, 15, 20));
    EXPECT_TRUE(timer::CheckTimer("Gift_CoolDown"));
    EXPECT_EQ(value("Gift_CoolDown"), "");
    // The value is empty by now, and empty counts as ended, just like a key that was never set.
    EXPECT_TRUE(timer::CheckTimer("Gift_CoolDown"));
    EXPECT_TRUE(timer::CheckTimer("never_set"));
}

TEST_F(CoolDownTest, LongCoolDownDoesNotWrap) {
    const std::uint64_t start = timer::now();
    timer::AddGameCoolDown("Ball_CoolDown", 40'000);  // past 35791 minutes a 32-bit product wraps
    EXPECT_EQ(value("Ball_CoolDown"), std::to_string(start + 2'400'000'000ull));
    clock().advance_seconds(35'792 * 60.0);
    EXPECT_FALSE(timer::CheckTimer("Ball_CoolDown"));
    // 35'792 + 4'208 minutes is exactly the 40'000 of the cool-down.
    clock().advance_seconds(4'208 * 60.0);
    EXPECT_TRUE(timer::CheckTimer("Ball_CoolDown"));
}

TEST_F(CoolDownTest, ClearCoolDownEndsTheFiveCoolDowns) {
    for (const char* key : {"Dinner_CoolDown", "GC_CoolDown", "UUS_CoolDown", "Gift_CoolDown",
                            "Ball_CoolDown", "Other_CoolDown"})
        timer::AddGameCoolDown(key, 60);
    timer::ClearCoolDown();
    for (const char* key :
         {"Dinner_CoolDown", "GC_CoolDown", "UUS_CoolDown", "Gift_CoolDown", "Ball_CoolDown"}) {
        EXPECT_EQ(value(key), "") << key;
        EXPECT_TRUE(timer::CheckTimer(key)) << key;
    }
    // This key is not in ClearCoolDown's fixed list, so its hour is still running.
    EXPECT_FALSE(timer::CheckTimer("Other_CoolDown"));
}

TEST_F(CoolDownTest, BrokenCoolDownValueEndsTheCoolDown) {
    // Without the fallback, a text that holds no stamp could block the key for good.
    player().set_value_string("GC_CoolDown", "soon", true);
    EXPECT_TRUE(timer::CheckTimer("GC_CoolDown"));
    EXPECT_EQ(value("GC_CoolDown"), "");
    EXPECT_TRUE(log().contains("cool-down GC_CoolDown holds no stamp"));
}

}  // namespace
