// The real-name record and the play-time limit of players without an adult record: no play between
// 22:00 and 08:00, and a daily allowance counted under the day it belongs to.

#include <algorithm>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace {

constexpr const char* kCertifiedKey = "isCertification";
constexpr const char* kCodeKey = "CertificationCode";
constexpr const char* kDayKey = "GetLogineDay";
constexpr const char* kPlayedKey = "GetLogineTime";

// Where the birth date sits in a number of each length: first position and count.
struct BirthDigits {
    std::size_t at = 0;
    std::size_t count = 0;
};

// A length other than 15 or 18 gives count 0, so masked() keeps no character of such a number.
BirthDigits birth_digits(std::size_t length) {
    if (length == 15) return {6, 6};
    if (length == 18) return {6, 8};
    return {};
}

// Masking a masked number changes nothing, since the birth digits stay and the rest are already
// stars; GetCertificationCode() relies on this. The length is kept too, so the two forms can still
// be told apart, and an empty number stays empty.
std::string masked(const std::string& number) {
    const BirthDigits birth = birth_digits(number.size());
    std::string out(number.size(), '*');
    for (std::size_t i = birth.at; i < birth.at + birth.count; ++i) out[i] = number[i];
    return out;
}

// The whole text as a number, -1 when it is none (so a check on it fails).
int number_at(const std::string& number, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = number[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

void store_int(const char* key, int value) {
    engine::prefs().set_int(key, value);
    engine::prefs().save();
}

}  // namespace

bool game_player::IsCertification() const {
    return engine::prefs().get_int(kCertifiedKey, 0) == 1;
}

void game_player::Certification() {
    store_int(kCertifiedKey, 1);
}

void game_player::SetCertificationCode(const std::string& number) {
    engine::prefs().set_string(kCodeKey, masked(number));
    engine::prefs().save();
}

// Reading can write: a stored number that masked() would change is replaced by its masked form,
// and only that form is returned. Later reads find both equal and skip the save.
std::string game_player::GetCertificationCode() {
    const std::string stored = engine::prefs().get_string(kCodeKey);
    std::string code = masked(stored);
    if (code != stored) {
        engine::log("real-name record: the stored number is now kept masked");
        engine::prefs().set_string(kCodeKey, code);
        engine::prefs().save();
    }
    return code;
}

// Works on the masked form as well, because masked() keeps just the positions cut out here. A
// 15-character number holds a two-digit year, so 900405 becomes 19900405; any other length gives a
// single space.
std::string game_player::GetIDCard(const std::string& number) {
    if (number.size() == 15) return "19" + number.substr(6, 6);
    if (number.size() == 18) return number.substr(6, 8);
    return " ";
}

bool game_player::CheckIDCardAge(const std::string& number) {
    int year = 0, month = 0, day = 0;
    if (number.size() == 15) {
        year = number_at(number, 6, 2);
        month = number_at(number, 8, 2);
        day = number_at(number, 10, 2);
        // Also catches the -1 of an unreadable year; an unreadable month or day fails the ranges
        // below.
        if (year < 50) return false;
    } else if (number.size() == 18) {
        year = number_at(number, 6, 4);
        month = number_at(number, 10, 2);
        day = number_at(number, 12, 2);
        if (year < 1950 || year > 2100) return false;
    }
    // For any other length month and day are still 0, so the result is false.
    return month >= 1 && month <= 31 && day >= 1 && day <= 31;
}

bool game_player::has_adult_record() {
    const std::string code = GetCertificationCode();
    return !code.empty() && timer::CheckAge(GetIDCard(code));
}

// The first read stores today, so a player with no stored day starts counting from the current
// date.
int game_player::GetLogineDay() {
    if (!engine::prefs().has_key(kDayKey)) SetLogineDay();
    return engine::prefs().get_int(kDayKey, timer::NowDay());
}

void game_player::SetLogineDay() {
    store_int(kDayKey, timer::NowDay());
}

int game_player::GetLogineTime() const {
    return engine::prefs().get_int(kPlayedKey, 0);
}

void game_player::SetLogineTime(int seconds) {
    if (seconds < 0) return;
    store_int(kPlayedKey, seconds);
}

bool game_player::IsHoliday() {
    const int weekday = engine::device_clock().day_of_week();
    return weekday == 0 || weekday == 6;
}

// The whole allowance of the day, not the remainder; callers compare the played time with it.
int game_player::TimeLeft() {
    return IsHoliday() ? kHolidayAllowance : kWeekdayAllowance;
}

bool game_player::IsSleepTime() {
    const int now = timer::time_today();
    return now < kNightEnd || now > kNightStart;
}

bool game_player::IsProvideTime(int played) {
    if (GetCertificationCode().empty()) return false;
    if (has_adult_record()) return true;
    return !IsSleepTime() && played < TimeLeft();
}

// An empty result lets the player in. The adult test comes before all limits, and the night test
// before the day change, so a refusal at night leaves the stored day and time untouched.
std::optional<std::string> game_player::play_time_refusal() {
    if (has_adult_record()) return std::nullopt;
    if (IsSleepTime()) return language_text("fcm_notice01");
    const int played = GetLogineTime();
    const int days = timer::IsUpdateDay(std::to_string(GetLogineDay()));
    if (days > 0) {
        // Today's time starts at 0 and belongs to today, so the room's first check counts on from here.
        SetLogineTime(0);
        SetLogineDay();
        return std::nullopt;
    }
    // The stored day lies after today, such as 20240307 on 6 March. Today replaces it while the
    // played time stays.
    if (days < 0) {
        SetLogineDay();
        return "日期有误";
    }
    // Reaching the allowance is already too much: on a weekday 5399 seconds pass and 5400 do not.
    if (IsProvideTime(played) || played < TimeLeft()) return std::nullopt;
    return language_text(IsSleepTime() ? "fcm_notice01" : "fcm_notice05");
}
