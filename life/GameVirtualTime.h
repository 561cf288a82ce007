#pragma once
// GameVirtualTime: the heroine's habit clock. It runs three times as fast as the device's clock, so a
// virtual day lasts 8 real hours; its offset from the device's time of day is made once per install and
// kept under "virtualGmaeTime" ("H/M/S", signed). Right after it is made it reads 06:00 (anchor 02:00)
// or 18:00 (anchor 06:00). The habit windows say what she does by herself at a virtual time: meals,
// scrubbing, sleep, fitness, brushing teeth, drying hair and yoga (BehaviorManager acts on them).
//
// Virtual times travel as text, the hour and the minute without leading zeros joined by "/" ("7/30").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameVirtualTime {
  public:
    // Real seconds of one virtual day.
    static constexpr int kVirtualDay = 28800;
    // Habit codes of the windows; 0 is free time.
    enum code : int {
        meal = 2,
        scrub = 4,
        sleeping = 8,
        fitness = 16,
        brush_teeth = 32,
        dry_hair = 64,
        yoga = 128
    };

    // The virtual time now; a missing offset is made with anchor 02:00 (the argument is not used).
    [[nodiscard]] std::string GetVirtuaTime(std::uint64_t calculateTime) const;
    // The same; a missing offset is made with anchor 06:00.
    [[nodiscard]] std::string GetVirtuaTime() const;

    // The code of the first window holding the split time [hour, minute]; 0 for free time or a time
    // that does not read.
    [[nodiscard]] static int FixedTimeBehavior(const std::vector<std::string>& tempTime);
    // Only meal, scrubbing and sleep, for the virtual time now or the given one.
    [[nodiscard]] int FixedTimeBehavior() const;
    [[nodiscard]] static int FixedTimeBehavior(int Hour, int Minute);

    [[nodiscard]] static bool MealTime(const std::vector<std::string>& tempTime);
    [[nodiscard]] static bool ScrubTime(const std::vector<std::string>& tempTime);
    [[nodiscard]] static bool SleepingTime(const std::vector<std::string>& tempTime);
    [[nodiscard]] static bool FitnessTime(const std::vector<std::string>& tempTime);
    [[nodiscard]] static bool BrushTeethTime(const std::vector<std::string>& tempTime);
    [[nodiscard]] static bool DryHairTime(const std::vector<std::string>& tempTime);
    [[nodiscard]] static bool YogaTime(const std::vector<std::string>& tempTime);

    // 2 for virtual hours 6 to 14, 4 for 15 and 16, else 8.
    [[nodiscard]] int GetVirtuaNight() const;
    // 2 for virtual hours 8 to 19, else 4.
    [[nodiscard]] int DaytimeOrNight() const;

    // "7/30" as ["7", "30"].
    [[nodiscard]] static std::vector<std::string> split(const std::string& virtual_time);
    // The offset text for a device time and anchor hour (what is stored when the offset is made).
    [[nodiscard]] static std::string offset_for(int hour, int minute, int second, int millisecond,
                                                int anchor_hour);
    // Seconds of a stored offset text; nothing when it does not read.
    [[nodiscard]] static std::optional<int> read_offset(const std::string& text);
    // The virtual time of a device time of day (whole seconds) under an offset of that many seconds.
    [[nodiscard]] static std::string virtual_time_at(int seconds_of_day, int offset_seconds);

  private:
    [[nodiscard]] std::string now(int anchor_hour) const;
    // The stored offset in seconds, made first when missing or unreadable.
    [[nodiscard]] static int offset_seconds(int anchor_hour);
};
