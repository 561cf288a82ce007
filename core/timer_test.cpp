/*
 * Drives the clock functions with a fake device clock, so each expected value can be worked out by
 * hand. The fixture installs the clock and starts a fresh run, because server offsets last for a
 * run and would leak into the next test. Tests then set a local time and compare stamps, day
 * numbers, conversions and boundary checks.
 */
#include "core/timer.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/run.h"

using engine::DateTime;

namespace {

// 10'000 ticks make a millisecond, so without a server time this equals what timer::now() returns
// at that local moment.
std::uint64_t stamp_of(const DateTime& local) {
    return static_cast<std::uint64_t>(local.ticks() / 10'000);
}

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::set_log_to_stderr(false);
        engine::set_device_clock(clock);
        engine::reset_run();  // the server time lasts for a run
    }
    void TearDown() override {
        engine::reset_run();
        engine::set_device_clock(nullptr);
    }

    void set_now(const DateTime& local) { clock->set_local(local); }

    // The second argument is the offset from UTC in minutes: 480 is UTC+8.
    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(DateTime::make(2026, 3, 15, 12), 480);
};

TEST_F(TimerTest, NowAndTimeOfDayFollowTheLocalClock) {
    // One second after the origin of the stamps, which shows that they count from year 1 and not
    // from 1970.
    set_now(DateTime::make(1, 1, 1, 0, 0, 1));
    EXPECT_EQ(timer::now(), 1000u);

    set_now(DateTime::make(2026, 3, 5, 7, 8, 9, 250));
    // 7 * 3600 + 8 * 60 + 9 = 25689; the 250 milliseconds are dropped here but count in
    // last_time_today.
    EXPECT_EQ(timer::time_today(), 25689);
    EXPECT_EQ(timer::run_time_today(), 25689);
    EXPECT_EQ(timer::last_time_today(), 86'399'000 - 25'689'250);
    EXPECT_EQ(timer::NowDay(), 20260305);
    EXPECT_EQ(timer::GetOnLineTime(25000), 689);
    EXPECT_EQ(timer::GetOnLineTime(30000), 0);
    EXPECT_EQ(timer::dtnow(), DateTime::make(2026, 3, 5, 7, 8, 9, 250));

    set_now(DateTime::make(2026, 3, 5, 23, 59, 59, 500));
    // The countdown aims at 23:59:59.000, so half a second later it is 500 below zero.
    EXPECT_EQ(timer::last_time_today(), -500);
}

TEST_F(TimerTest, UnixTimeConversions) {
    // The fake clock's local time is UTC+8.
    set_now(DateTime::make(1970, 1, 1, 8, 0, 1, 500));
    // 08:00:01.5 local is 00:00:01.5 UTC.
    EXPECT_DOUBLE_EQ(timer::GetNowTimeSpan(), 1.5);
    EXPECT_EQ(timer::GetTime("0"), DateTime::make(1970, 1, 1, 8));
    EXPECT_EQ(timer::GetTime("1767225600"), DateTime::make(2026, 1, 1, 8));
    EXPECT_EQ(timer::time2dt(0), DateTime::make(1970, 1, 1, 8));
    EXPECT_EQ(timer::time2dt(86'400'000), DateTime::make(1970, 1, 2, 8));

    engine::LogCapture log;
    EXPECT_EQ(timer::GetTime("12x"), std::nullopt);
    EXPECT_EQ(timer::GetTime(""), std::nullopt);
    // Too large for 64 bits, so the parse itself fails; all three rejected texts log one error
    // each.
    EXPECT_EQ(timer::GetTime("99999999999999999999"), std::nullopt);
    EXPECT_EQ(log.count(engine::LogKind::Error), 3u);
}

TEST_F(TimerTest, ServerTimeShiftsNowAndShowsUtcPlus8) {
    const std::uint64_t server = 1'767'225'600'000;  // 2026-01-01 00:00 UTC
    timer::set_server_time(server);
    EXPECT_EQ(timer::now(), server);
    // Midnight UTC plus the fixed 8 hours, although the device itself stands in March.
    EXPECT_EQ(timer::dtnow(), DateTime::make(2026, 1, 1, 8));
    clock->advance_seconds(1.0);
    EXPECT_EQ(timer::now(), server + 1000);

    // Boundary checks still read the device's calendar: an hour before its local 05:00 to just after.
    set_now(DateTime::make(2026, 3, 15, 4, 30));
    // Set again at 04:30 so that the stamp belongs to that local moment. Both stamps then count
    // from the server's time, and only adding the offset back turns them into 04:30 and 05:01,
    // between which 05:00 lies but 06:00 does not.
    timer::set_server_time(server);
    const std::uint64_t old = timer::now();
    set_now(DateTime::make(2026, 3, 15, 5, 1));
    EXPECT_TRUE(timer::trigger_time(old, 5, 0));
    EXPECT_FALSE(timer::trigger_time(old, 6, 0));

    // A new run is back on the device's own clock.
    engine::reset_run();
    EXPECT_EQ(timer::now(), stamp_of(DateTime::make(2026, 3, 15, 5, 1)));
    EXPECT_EQ(timer::dtnow(), DateTime::make(2026, 3, 15, 5, 1));
}

// The cases sit on the edges of the yyyyMMdd subtraction. Born 20080229, the 28th of February 2026
// gives 179999 and so 17 years, while the 1st of March gives 180072 and so 18.
TEST_F(TimerTest, CheckAge) {
    struct Case {
        DateTime today;
        const char* birth;
        bool adult;
    } cases[] = {
        {DateTime::make(2026, 3, 15), "20080315", true},   // the 18th birthday
        {DateTime::make(2026, 3, 15), "20080316", false},  // one day short
        {DateTime::make(2026, 3, 15), "19900101", true},
        {DateTime::make(2026, 2, 28), "20080229", false},  // born on a leap day
        {DateTime::make(2026, 3, 1), "20080229", true},
        {DateTime::make(2026, 3, 15), "", false},
        {DateTime::make(2026, 3, 15), "2008O315", false},
        {DateTime::make(2026, 3, 15), "20260316", false},  // tomorrow
        {DateTime::make(2026, 3, 15), "20270101", false},  // a difference of "-9786": only a minus in front
        {DateTime::make(2026, 3, 15), "20280315", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth);
        set_now(c.today);
        EXPECT_EQ(timer::CheckAge(c.birth), c.adult);
    }
}

TEST_F(TimerTest, IsUpdateDayIsTodayMinusTheStoredDay) {
    set_now(DateTime::make(2026, 2, 1, 10));
    EXPECT_EQ(timer::IsUpdateDay(""), 0);
    EXPECT_EQ(timer::IsUpdateDay("20260201"), 0);
    // 20260201 - 20260131 = 70 although only one day has passed, so the result is not a count of
    // days.
    EXPECT_EQ(timer::IsUpdateDay("20260131"), 70);  // across a month end: only the sign counts
    EXPECT_EQ(timer::IsUpdateDay("20260202"), -1);

    engine::LogCapture log;
    EXPECT_EQ(timer::IsUpdateDay("yesterday"), 0);
    EXPECT_TRUE(log.contains("not a day number"));
}

// One pair of local times with the expected answer of each check: the daily one at 05:00, the
// weekly, the monthly and the number of midnights passed.
struct BoundaryCase {
    DateTime old, now;
    bool daily_5am, week, month;
    int days;
};

// The same pair goes through all four checks, because they disagree on purpose: from 05:01 to
// 04:59 the next day no 05:00 is passed, yet run_day counts 1 for the midnight between. Pairs a
// little under and over a day or a week exercise both the shortcut for long gaps and the calendar
// comparison.
TEST_F(TimerTest, BoundaryChecks) {
    auto at = [](int d, int h, int m) { return DateTime::make(2026, 3, d, h, m); };  // 2026-03-02 is a Monday
    const BoundaryCase cases[] = {
        {at(4, 4, 59), at(4, 5, 1), true, false, false, 0},
        {at(4, 5, 1), at(5, 4, 59), false, false, false, 1},
        {at(4, 4, 0), at(5, 3, 0), true, false, false, 1},
        {at(4, 6, 0), at(5, 5, 30), true, false, false, 1},
        {at(4, 6, 0), at(4, 7, 0), false, false, false, 0},
        {at(4, 6, 0), at(5, 6, 0), true, false, false, 1},
        {at(4, 23, 0), at(7, 22, 0), true, false, false, 3},
        {at(4, 23, 0), at(8, 1, 0), true, false, false, 4},
        {at(8, 23, 0), at(9, 1, 0), false, true, false, 1},  // Sunday to Monday
        {at(2, 10, 0), at(9, 9, 0), true, true, false, 7},   // Monday to the next Monday, earlier hour
        {at(2, 10, 0), at(2, 11, 0), false, false, false, 0},
        {at(3, 1, 0), at(12, 1, 0), true, true, false, 9},
        {DateTime::make(2026, 1, 31, 20), DateTime::make(2026, 2, 1, 1), false, false, true, 1},
        {DateTime::make(2026, 2, 1), DateTime::make(2026, 2, 28), true, true, false, 27},
        {DateTime::make(2026, 1, 15), DateTime::make(2026, 2, 16), true, true, true, 32},
        {at(5, 5, 0), at(5, 5, 0), false, false, false, 0},  // old not before now
        {at(6, 5, 0), at(5, 5, 0), false, false, false, 0},
    };
    for (const BoundaryCase& c : cases) {
        // Names the failing pair, since every case shares the same expectations below.
        SCOPED_TRACE(testing::Message()
                     << c.old.month << "/" << c.old.day << " " << c.old.hour << ":" << c.old.minute << " -> "
                     << c.now.month << "/" << c.now.day << " " << c.now.hour << ":" << c.now.minute);
        set_now(c.now);
        // No server time is set here, so a stamp built straight from the local date is comparable
        // with now().
        const std::uint64_t old = stamp_of(c.old);
        EXPECT_EQ(timer::trigger_time(old, 5, 0), c.daily_5am);
        EXPECT_EQ(timer::trigger_week_time(old), c.week);
        EXPECT_EQ(timer::trigger_month_time(old), c.month);
        EXPECT_EQ(timer::run_day(old), c.days);
    }
}

}  // namespace
