// The habit clock: its offset, its reading, its windows, and the time since the last pause.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/engine_test.h"
#include "life/GameVirtualTime.h"
#include "life/TimeCalculate.h"
#include "life/day_keys.h"

namespace {

using VirtualClockTest = engine::testing::EngineTest;

// The offset is the way from the device time to the anchor hour at the same second, truncated
// toward zero. At 01:10:15.400 the way to 02:00:15 is 49 min 59.6 s, stored as "0/49/59"; at
// 14:30:15.400 it is -12:30:00.4, stored as "-12/-30/0", each part with its own sign.
TEST(GameVirtualTime, OffsetRunsFromTheMomentToTheAnchorHourAtTheSameSecond) {
    EXPECT_EQ(GameVirtualTime::offset_for(14, 30, 15, 400, 2), "-12/-30/0");
    EXPECT_EQ(GameVirtualTime::offset_for(1, 10, 15, 400, 2), "0/49/59");
    EXPECT_EQ(GameVirtualTime::offset_for(6, 0, 0, 0, 6), "0/0/0");
}

// A reading is (device time + offset) wrapped into 8 hours, then tripled. 15:00 - 12:30 = 2:30
// gives 7:30; 22:29:59 gives 9:59:59, wrapped to 1:59:59, which reads 5:59. The last case is
// negative, 6:30 - 12:30 = -6:00, and has to wrap up to 2:00, not stay below zero.
TEST(GameVirtualTime, ReadsThreeTimesFasterAndStartsOverEveryEightHours) {
    const int offset = -(12 * 3600 + 30 * 60);
    struct reading {
        int h, m, s;
        const char* shows;
    };
    for (const reading r :
         {reading{14, 30, 15, "6/0"}, reading{15, 0, 0, "7/30"}, reading{22, 29, 59, "5/59"},
          reading{22, 30, 0, "6/0"}, reading{6, 30, 0, "6/0"}}) {
        EXPECT_EQ(GameVirtualTime::virtual_time_at(r.h * 3600 + r.m * 60 + r.s, offset), r.shows)
            << r.h << ":" << r.m;
    }
}

// The minute cases sit on window edges: 9/30 is still drying hair and 9/31 already a meal, so a
// changed bound shows here. The last five times do not read or are out of range and must give free
// time; an hour of 77777770 would overflow a 32-bit int if turned into minutes.
TEST(GameVirtualTime, HabitWindows) {
    struct window_case {
        const char* at;
        int code;
    };
    const window_case cases[] = {
        {"9/30", 64},  {"9/31", 2},  {"9/14", 4},    {"8/30", 16}, {"8/31", 4},       {"7/29", 32},
        {"6/59", 8},   {"20/29", 0}, {"21/30", 128}, {"23/0", 8},  {"0/0", 8},        {"18/0", 2},
        {"22/15", 64}, {"x/y", 0},   {"12", 0},      {"25/0", 0},  {"77777770/5", 0}, {"9/-1", 0},
    };
    for (const window_case& c : cases) {
        EXPECT_EQ(GameVirtualTime::FixedTimeBehavior(GameVirtualTime::split(c.at)), c.code) << c.at;
    }
    EXPECT_EQ(GameVirtualTime::FixedTimeBehavior(8, 0), 0)
        << "the two-number form knows meals, scrubbing and sleep only";
    // The split form above finds yoga at 21/30, but this form answers scrubbing for 21:40, so the
    // two are not interchangeable.
    EXPECT_EQ(GameVirtualTime::FixedTimeBehavior(21, 40), 4);
}

// At 23:59:59.900 the offset becomes -21/-59/0, which puts the clock at 2:00:59; tripled that is
// 6:02:57, hence "6/2" rather than "6/0".
TEST_F(VirtualClockTest, AFreshClockReadsSixOrEighteenWhateverTheTime) {
    struct fresh_case {
        int h, m, s, ms;
        bool with_argument;
        const char* shows;
    };
    for (const fresh_case c :
         {fresh_case{14, 30, 15, 400, true, "6/0"}, fresh_case{1, 10, 15, 400, true, "6/0"},
          fresh_case{23, 59, 59, 900, true, "6/2"}, fresh_case{14, 30, 15, 400, false, "18/0"}}) {
        // A stored offset is kept, so without this delete every later case would read the first
        // one's offset.
        engine::prefs().delete_key(day_keys::virtual_offset);
        clock().set_local(engine::DateTime::make(2026, 3, 14, c.h, c.m, c.s, c.ms));
        const GameVirtualTime clock_of_habits;
        // The 0 only picks the overload with anchor 02:00; the other overload uses 06:00 and so
        // reads 18:00.
        EXPECT_EQ(c.with_argument ? clock_of_habits.GetVirtuaTime(0) : clock_of_habits.GetVirtuaTime(),
                  c.shows)
            << c.h << ":" << c.m;
    }
    // Made once, then only the device's time of day moves it.
    clock().set_local(engine::DateTime::make(2026, 3, 20, 15, 0, 0));
    engine::prefs().set_string(day_keys::virtual_offset, "-12/-30/0");
    const GameVirtualTime clock_of_habits;
    EXPECT_EQ(clock_of_habits.GetVirtuaTime(), "7/30");
    // Virtual hour 7 is where the two answers part: it lies inside 6 to 14 here, but before the 8
    // at which DaytimeOrNight turns to day.
    EXPECT_EQ(clock_of_habits.GetVirtuaNight(), 2);
    EXPECT_EQ(clock_of_habits.DaytimeOrNight(), 4);
}

TEST_F(VirtualClockTest, ADamagedOffsetIsMadeAgain) {
    engine::LogCapture log;
    engine::prefs().set_string(day_keys::virtual_offset, "12/oops");
    clock().set_local(engine::DateTime::make(2026, 3, 14, 14, 30, 15));
    EXPECT_EQ(GameVirtualTime().GetVirtuaTime(0), "6/0");
    EXPECT_EQ(engine::prefs().get_string(day_keys::virtual_offset), "-12/-30/0");
    EXPECT_TRUE(log.contains("does not read"));
}

TEST_F(VirtualClockTest, NightAndDayByTheVirtualHour) {
    struct hour_case {
        int hour, night, day;
    };
    // The hours stand on both sides of the changes at 15 and 17 for the first answer, and at 8 and
    // 20 for the second.
    for (const hour_case c :
         {hour_case{14, 2, 2}, hour_case{15, 4, 2}, hour_case{16, 4, 2}, hour_case{17, 8, 2},
          hour_case{5, 8, 4}, hour_case{8, 2, 2}, hour_case{20, 8, 4}}) {
        // At device 00:00:00 an offset of a third of the virtual time reads c.hour:00.
        const int seconds = c.hour * 1200;  // a virtual hour is 20 real minutes
        // For hour 14, 14 * 1200 = 16800 s is stored as "4/40/0". The seconds part can stay 0
        // because 20 minutes is a whole number of minutes.
        engine::prefs().set_string(day_keys::virtual_offset,
                                   fmt::format("{}/{}/0", seconds / 3600, seconds % 3600 / 60));
        clock().set_local(engine::DateTime::make(2026, 3, 14, 0, 0, 0));
        const GameVirtualTime clock_of_habits;
        EXPECT_EQ(clock_of_habits.GetVirtuaNight(), c.night) << c.hour;
        EXPECT_EQ(clock_of_habits.DaytimeOrNight(), c.day) << c.hour;
    }
}

// The difference is counted in seconds: 10:00:00 to 10:02:03 is 123, and a full day 86400. A later
// time gives 0 instead of wrapping round in the unsigned result.
TEST_F(VirtualClockTest, TimeSinceTheLastPause) {
    clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 2, 3));
    EXPECT_EQ(TimeCalculate::ReturnTimeDifferenceMinuteValue("2026/3/14/10/0/0"), 123u);
    EXPECT_EQ(TimeCalculate("2026/3/13/10/2/3").differenceMinutes, 86400u);
    EXPECT_EQ(TimeCalculate::ReturnTimeDifferenceMinuteValue("2026/3/14/11/0/0"), 0u) << "a time to come";
    engine::LogCapture log;
    for (const char* bad :
         {"", "2026/3/14", "2026/2/30/1/1/1", "2026/3/14/10/0/0/0", "a/b/c/d/e/f", "2026/3/14/25/0/0"}) {
        EXPECT_EQ(TimeCalculate::ReturnTimeDifferenceMinuteValue(bad), 0u) << bad;
    }
    // One log line for each of the six texts that do not parse; the wrong date and the wrong hour
    // count the same as missing or extra parts.
    EXPECT_EQ(log.count("is not a stored time"), 6u);
}

}  // namespace
