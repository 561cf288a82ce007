/*
 * Checks tick conversion on known dates, the carry of overflowing fields, and a FakeClock read
 * through device_clock().
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTime, TicksRoundTripAcrossCalendarEdges) {
    struct Case {
        int y, mo, d, h, mi, s, ms, dow;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},                                           // the epoch was a Monday
        {1970, 1, 1, 0, 0, 0, 0, 4},                                        // Thursday
        {2000, 2, 29, 23, 59, 59, 999, 2},                                  // leap day of a 400-year
        {2024, 12, 31, 12, 0, 0, 5, 2},    {2026, 12, 26, 9, 43, 4, 0, 6},  // a Saturday
    };
    for (const Case& c : cases) {
        DateTime d = DateTime::make(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(d.day_of_week, c.dow) << c.y << "-" << c.mo << "-" << c.d;
        // Equality covers every field, the day of the week included.
        EXPECT_EQ(DateTime::from_ticks(d.ticks()), d);
    }
    // 719162 days times 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime::make(1970, 1, 1).ticks(), 621355968000000000LL);
}

TEST(DateTime, MakeNormalisesOverflowingFields) {
    DateTime d = DateTime::make(2023, 12, 31, 24, 0, 0);
    EXPECT_EQ(d, DateTime::make(2024, 1, 1));
    EXPECT_FALSE(is_valid_date(2023, 2, 29));
    EXPECT_TRUE(is_valid_date(2024, 2, 29));
    // 1900 divides by 100 but not by 400, so it has no leap day.
    EXPECT_FALSE(is_valid_date(1900, 2, 29));
}

TEST(FakeClock, AdvancesAndKeepsItsUtcOffset) {
    auto clock = std::make_shared<FakeClock>(DateTime::make(2026, 3, 1, 23, 59, 59), 480);
    set_device_clock(clock);
    // 1.5 s after 23:59:59 is 00:00:00.500 the next day; UTC is 480 minutes behind, at
    // 16:00:00.500 on 1 March.
    clock->advance_seconds(1.5);
    EXPECT_EQ(device_clock().local_now(), DateTime::make(2026, 3, 2, 0, 0, 0, 500));
    EXPECT_EQ(device_clock().utc_now(), DateTime::make(2026, 3, 1, 16, 0, 0, 500));
    // The installed clock is global, so the real one is put back for later tests.
    set_device_clock(nullptr);
    EXPECT_GT(device_clock().local_now().year, 2000);
}

}  // namespace
}  // namespace engine
