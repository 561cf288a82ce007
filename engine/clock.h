#pragma once
// The device clock: local wall-clock date and time, UTC now and the day of the week. Game code reads it
// through device_clock(); tests and the headless runner install a FakeClock that they set and advance.
// Ticks are 100 ns units since 0001-01-01 00:00 (proleptic Gregorian calendar).

#include <cstdint>
#include <memory>

namespace engine {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int day_of_week = 1;  // 0 = Sunday .. 6 = Saturday

    [[nodiscard]] std::int64_t ticks() const;
    [[nodiscard]] static DateTime from_ticks(std::int64_t ticks);
    [[nodiscard]] static DateTime make(int year, int month, int day, int hour = 0, int minute = 0,
                                       int second = 0, int millisecond = 0);
    bool operator==(const DateTime&) const = default;
};

// Days since 0001-01-01 for a civil date, and back.
[[nodiscard]] std::int64_t days_from_civil(int year, int month, int day) noexcept;
[[nodiscard]] bool is_valid_date(int year, int month, int day) noexcept;

class DeviceClock {
  public:
    virtual ~DeviceClock() = default;
    // 100 ns ticks of the local wall clock.
    [[nodiscard]] virtual std::int64_t local_ticks() const = 0;
    [[nodiscard]] virtual std::int64_t utc_ticks() const = 0;

    [[nodiscard]] DateTime local_now() const { return DateTime::from_ticks(local_ticks()); }
    [[nodiscard]] DateTime utc_now() const { return DateTime::from_ticks(utc_ticks()); }
    [[nodiscard]] int day_of_week() const { return local_now().day_of_week; }
};

class RealClock final : public DeviceClock {
  public:
    [[nodiscard]] std::int64_t local_ticks() const override;
    [[nodiscard]] std::int64_t utc_ticks() const override;
};

// A clock that only moves when told to. The local time is the UTC time plus a fixed offset.
class FakeClock final : public DeviceClock {
  public:
    explicit FakeClock(DateTime local = DateTime::make(2026, 1, 1, 12), int utc_offset_minutes = 0);

    [[nodiscard]] std::int64_t local_ticks() const override { return m_local_ticks; }
    [[nodiscard]] std::int64_t utc_ticks() const override;

    void set_local(const DateTime& local) { m_local_ticks = local.ticks(); }
    void set_local_ticks(std::int64_t ticks) { m_local_ticks = ticks; }
    void set_utc_offset_minutes(int minutes) { m_utc_offset_minutes = minutes; }
    void advance_seconds(double seconds);

  private:
    std::int64_t m_local_ticks;
    int m_utc_offset_minutes;
};

// The clock the game reads; a RealClock until one is installed. Installing null restores the real clock.
[[nodiscard]] DeviceClock& device_clock();
void set_device_clock(std::shared_ptr<DeviceClock> clock);

}  // namespace engine
