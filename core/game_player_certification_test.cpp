// The real-name record and the start-up play-time gate: how the number is kept, its birth date read
// back, the time rules, and the gate's answers by time of day, weekday and stored day.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/test_player.h"
#include "core/timer.h"

namespace {

using engine::DateTime;
using test_player::PlayerTest;

// In both numbers characters 6 to 13, counted from 0, are the birth date.
constexpr const char* kAdult = "110101199004051234";  // born 1990-04-05
constexpr const char* kMinor = "110101201501011234";  // born 2015-01-01

// The tests write to store() directly to set up a state, and read it directly to see what a call
// really saved, without the getters, some of which write themselves.
class CertificationRecordTest : public PlayerTest {
  protected:
    // The record is made first: a first launch wipes the store.
    CertificationRecordTest() { (void)player(); }
    void at(const DateTime& local) { clock().set_local(local); }
};

TEST_F(CertificationRecordTest, TheNumberIsKeptWithOnlyItsBirthDate) {
    player().SetCertificationCode(kAdult);
    EXPECT_EQ(store().get_string("CertificationCode"), "******19900405****");
    EXPECT_EQ(player().GetCertificationCode(), "******19900405****");
    EXPECT_EQ(game_player::GetIDCard(player().GetCertificationCode()), "19900405");
    EXPECT_TRUE(player().has_adult_record());

    // The 15-character form keeps six birth digits, and GetIDCard() puts the 19 in front.
    player().SetCertificationCode("110101900405123");
    EXPECT_EQ(store().get_string("CertificationCode"), "******900405***");
    EXPECT_EQ(game_player::GetIDCard(player().GetCertificationCode()), "19900405");
    EXPECT_FALSE(log().contains("1101019004"));
}

TEST_F(CertificationRecordTest, ANumberStoredInTheClearIsMaskedWhenRead) {
    store().set_string("CertificationCode", kAdult);
    EXPECT_EQ(player().GetCertificationCode(), "******19900405****");
    // The read must also have replaced the stored value, not just masked what it returned.
    EXPECT_EQ(store().get_string("CertificationCode"), "******19900405****");
    // GetCertificationCode() logs that it masked the number; that entry must not quote it.
    EXPECT_FALSE(log().contains(kAdult));
}

TEST_F(CertificationRecordTest, RecordKeysAndTheirAbsentValues) {
    EXPECT_FALSE(player().IsCertification());
    EXPECT_EQ(player().GetCertificationCode(), "");
    EXPECT_FALSE(player().has_adult_record());
    player().Certification();
    EXPECT_TRUE(player().IsCertification());
    EXPECT_EQ(store().get_int("isCertification"), 1);

    EXPECT_EQ(player().GetLogineTime(), 0);
    player().SetLogineTime(120);
    player().SetLogineTime(-5);  // ignored
    EXPECT_EQ(player().GetLogineTime(), 120);

    // GetLogineDay() writes today only when the key is absent, so a key already present would make
    // the next two checks prove nothing about that.
    ASSERT_FALSE(store().has_key("GetLogineDay"));
    EXPECT_EQ(player().GetLogineDay(), 20240305);
    EXPECT_EQ(store().get_int("GetLogineDay"), 20240305);
}

// GetIDCard() only cuts the text out and CheckIDCardAge() judges it, so an impossible date such as
// 19900005 has a birth text and is still not plausible. The bad rows each break one thing: the
// year, a month of 0, a day of 32 or the length.
TEST_F(CertificationRecordTest, BirthDatesOfNumbers) {
    struct Case {
        const char* number;
        const char* birth;
        bool plausible;
    };
    const Case cases[] = {
        {kAdult, "19900405", true},
        {"110101900405123", "19900405", true},
        {"110101490405123", "19490405", false},  // two-digit years before 50 are not read
        {"110101500405123", "19500405", true},
        {"110101194912311234", "19491231", false},
        {"110101210101011234", "21010101", false},
        {"110101199000051234", "19900005", false},
        {"110101199004321234", "19900432", false},
        {"******19900405****", "19900405", true},  // the stored form reads the same
        {"12345", " ", false},
        {"", " ", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game_player::GetIDCard(c.number), c.birth) << c.number;
        EXPECT_EQ(game_player::CheckIDCardAge(c.number), c.plausible) << c.number;
    }
}

// The Wednesday rows stand on both sides of the two edges of the night: 08:00:00 is already day,
// 22:00:00 already night. Monday at midnight pairs night with the weekday allowance again.
TEST_F(CertificationRecordTest, NightAndAllowanceByTheClock) {
    struct Case {
        DateTime local;
        bool sleep;
        int allowance;
    };
    const Case cases[] = {
        {DateTime::make(2024, 3, 6, 7, 59, 59), true, 5400},  // Wednesday
        {DateTime::make(2024, 3, 6, 8, 0, 0), false, 5400},
        {DateTime::make(2024, 3, 6, 21, 59, 59), false, 5400},
        {DateTime::make(2024, 3, 6, 22, 0, 0), true, 5400},
        {DateTime::make(2024, 3, 9, 12, 0, 0), false, 10800},   // Saturday
        {DateTime::make(2024, 3, 10, 12, 0, 0), false, 10800},  // Sunday
        {DateTime::make(2024, 3, 11, 0, 0, 0), true, 5400},     // Monday
    };
    for (const Case& c : cases) {
        at(c.local);
        EXPECT_EQ(game_player::IsSleepTime(), c.sleep) << c.local.day << " " << c.local.hour;
        EXPECT_EQ(game_player::TimeLeft(), c.allowance) << c.local.day;
        EXPECT_EQ(game_player::IsHoliday(), c.allowance == 10800) << c.local.day;
    }
}

TEST_F(CertificationRecordTest, ProvidedTime) {
    // 03:00 is night, so the adult's pass below cannot come from the hour.
    at(DateTime::make(2024, 3, 6, 3, 0, 0));
    EXPECT_FALSE(player().IsProvideTime(0));  // no number
    player().SetCertificationCode(kAdult);
    EXPECT_TRUE(player().IsProvideTime(99999));  // an adult at any hour
    player().SetCertificationCode(kMinor);
    EXPECT_FALSE(player().IsProvideTime(0));  // night
    at(DateTime::make(2024, 3, 6, 15, 0, 0));
    EXPECT_TRUE(player().IsProvideTime(5399));
    EXPECT_FALSE(player().IsProvideTime(5400));
}

// Each row checks both the answer and what the gate left in the store. The day change turns 5400
// played seconds into 0, a date set back keeps its 100 seconds but moves the stored day to today,
// and the 5400 seconds refused on Wednesday pass on Saturday, where 10800 are allowed.
TEST_F(CertificationRecordTest, StartUpGate) {
    struct Case {
        const char* what;
        const char* number;
        DateTime local;
        // Empty leaves the key out of the store, so the gate itself has to write the day.
        std::optional<int> stored_day;
        int played;
        std::optional<std::string> refusal;  // a language key, or a fixed text
        int played_after;
        int day_after;
    };
    const Case cases[] = {
        {"adult at 03:00", kAdult, DateTime::make(2024, 3, 6, 3, 0, 0), 20240306, 9999, std::nullopt, 9999,
         20240306},
        {"minor at 23:00", kMinor, DateTime::make(2024, 3, 6, 23, 0, 0), 20240306, 0, "fcm_notice01", 0,
         20240306},
        {"minor on a new day", kMinor, DateTime::make(2024, 3, 6, 10, 0, 0), 20240305, 5400, std::nullopt, 0,
         20240306},
        {"minor with time left", kMinor, DateTime::make(2024, 3, 6, 15, 0, 0), 20240306, 5399, std::nullopt,
         5399, 20240306},
        {"minor out of time on a weekday", kMinor, DateTime::make(2024, 3, 6, 15, 0, 0), 20240306, 5400,
         "fcm_notice05", 5400, 20240306},
        {"the same on Saturday", kMinor, DateTime::make(2024, 3, 9, 15, 0, 0), 20240309, 5400, std::nullopt,
         5400, 20240309},
        {"device date set back", kMinor, DateTime::make(2024, 3, 6, 15, 0, 0), 20240307, 100, "日期有误", 100,
         20240306},
        {"first start of the day record", kMinor, DateTime::make(2024, 3, 6, 15, 0, 0), std::nullopt, 0,
         std::nullopt, 0, 20240306},
    };
    for (const Case& c : cases) {
        // Each row starts a run of its own, and player() has to come before the values are
        // written, or the wipe of a first launch would take them.
        restart_run();
        (void)player();
        store().set_string("CertificationCode", c.number);
        if (c.stored_day) store().set_int("GetLogineDay", *c.stored_day);
        store().set_int("GetLogineTime", c.played);
        at(c.local);

        const std::optional<std::string> refusal = player().play_time_refusal();
        std::optional<std::string> expected = c.refusal;
        // Keys are turned into the text the gate returns; the fixed date text is compared as it
        // stands.
        if (expected && expected->starts_with("fcm_")) expected = text(*expected);
        EXPECT_EQ(refusal, expected) << c.what;
        EXPECT_EQ(store().get_int("GetLogineTime"), c.played_after) << c.what;
        EXPECT_EQ(store().get_int("GetLogineDay"), c.day_after) << c.what;
    }
}

// The first call stores 20240306 in place of 20240307. The second then finds the stored day equal
// to today and 0 seconds played, so neither the day test nor the allowance stops it.
TEST_F(CertificationRecordTest, AfterTheDateWentBackTheNextStartPassesTheDayTest) {
    store().set_string("CertificationCode", kMinor);
    store().set_int("GetLogineDay", 20240307);
    at(DateTime::make(2024, 3, 6, 15, 0, 0));
    EXPECT_EQ(player().play_time_refusal(), "日期有误");
    EXPECT_EQ(player().play_time_refusal(), std::nullopt);
}

}  // namespace
