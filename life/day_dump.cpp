/*
 * Turns the live state of the day into text for the runner's dumps. The clock comes from the
 * timer, mood, slot and activity from the manager singletons, and the rest from the preference
 * store and the player record. The managers can be absent before the room exists, so each pointer
 * is tested and a "-" or a plain sentence takes its place. The balances line and the summary both
 * start from one standing_now() reading, while the day dump gathers its own.
 */
#include "life/day_dump.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "life/GameTimeManager.h"
#include "life/ManagerCtrl.h"
#include "life/collect_keys.h"
#include "life/day_keys.h"

namespace {

// Whole seconds of the day, cut into parts by integer division: 65100 gives 65100 / 3600 = 18,
// 1085 % 60 = 5 and 0, so "18:05:00". Hours don't wrap, so 86400 reads "24:00:00".
std::string clock_text(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// An absent key gives "-", which keeps it apart from a stored 0. A value that is neither an
// integer nor a float must be a string, as std::get throws on any other alternative.
std::string key_text(const char* key) {
    const engine::PrefValue* value = engine::prefs().find(key);
    if (!value) return "-";
    if (const auto* i = std::get_if<std::int32_t>(value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(value)) return fmt::format("{}", *f);
    return std::get<std::string>(*value);
}

}  // namespace

std::string describe_day() {
    const ManagerCtrl* manager = ManagerCtrl::_instance.get();
    const GameTimeManager* habits = GameTimeManager::_instance.get();
    std::string out = fmt::format("== day ==\nclock {} game_time {} day {} stage {} mood {} virtual {}\n",
                                  clock_text(timer::run_time_today()), key_text(day_keys::game_time),
                                  key_text(day_keys::days), key_text(day_keys::stage),
                                  manager ? std::to_string(manager->mood_num) : std::string("-"),
                                  habits ? habits->virtuaTime : std::string("-"));
    // The manager can exist without its schedule. Both cases end here with the header already
    // printed, so everything below may use day freely.
    const schedule* day = manager ? manager->m_schedule.get() : nullptr;
    if (!day) return out + "no day manager with a schedule in the room\n";
    const s_t_task& slot = day->m_now_task;
    out +=
        fmt::format("slot {} {} {}-{} types {}\n", slot.m_id, language_text(slot.m_action),
                    clock_text(slot.m_start_time), clock_text(slot.m_end_time), fmt::join(slot.m_type, ","));
    const s_t_schedule& activity = day->m_now_schedule;
    // Id 0 marks a slot with no activity; the other activity fields are then left out instead of
    // printed as blanks.
    if (activity.m_id == 0) {
        out += "activity none\n";
    } else {
        out += fmt::format("activity {} {} type {} script {} dress {}\n", activity.m_id,
                           language_text(activity.m_showname), activity.m_type, activity.m_action,
                           activity.m_dress_type);
    }
    // These are printed straight from the store beside the slot and activity held in memory, so a
    // difference between the two shows up in the dump.
    for (const char* key : {day_keys::now_task_id, day_keys::now_action_name, day_keys::now_schedule_type,
                            day_keys::now_dress_type}) {
        out += fmt::format("{} = {}\n", key, key_text(key));
    }
    return out;
}

namespace {

// What the player holds and where her day stands: the one reading both the balances line and the
// summary print from.
struct standing {
    std::string clock;
    int diamonds = 0;
    int coins = 0;
    int affection = 0;
    std::string days;
    std::string mood;
    std::vector<std::string> items;  // "id:count"
};

standing standing_now() {
    const game_player& player = game_player::_instance();
    standing now;
    now.clock = clock_text(timer::run_time_today());
    now.diamonds = player.get_dia();
    now.coins = player.get_gold();
    now.affection = player.GetGoodFeelingValue();
    now.days = key_text(day_keys::days);
    const ManagerCtrl* manager = ManagerCtrl::_instance.get();
    now.mood = manager ? std::to_string(manager->mood_num) : std::string("-");
    // With exceptions switched off, a broken record parses to a discarded value. That is not an
    // object, so the item list stays empty and the dump still prints.
    const nlohmann::json document = nlohmann::json::parse(player.Collecting_Data(), nullptr, false);
    // The contains() test has to come first: on a const json, operator[] with a missing key is
    // undefined behaviour.
    if (document.is_object() && document.contains("ItemData") && document["ItemData"].is_object()) {
        // A count that is not a number is listed as 0, so a damaged entry still shows its id.
        for (const auto& [id, count] : document["ItemData"].items())
            now.items.push_back(fmt::format("{}:{}", id, count.is_number() ? count.get<int>() : 0));
    }
    return now;
}

}  // namespace

std::string describe_balances() {
    const standing now = standing_now();
    // The album's unlocked pictures with what each paid, so a run can tell an unlock's diamonds.
    const game_player& player = game_player::_instance();
    // Any collection value but -1 counts as unlocked, 0 included.
    std::vector<std::string> album;
    for (const s_t_value& picture : game_data::_instance().get_t_Album())
        if (player.get_collection_int(picture.key) != -1)
            album.push_back(fmt::format("{}:{}", picture.key, picture.value_3));
    // Empty lists print "-" so that every label keeps a value after it. The produce field only
    // tells whether the key exists, whatever it holds.
    return fmt::format(
        "balances: clock {} game_time {} days {} mood {} diamonds {} coins {} affection {} pile {} {} {} "
        "activity {} produce {} items {} album {}\n",
        now.clock, key_text(day_keys::game_time), now.days, now.mood, now.diamonds, now.coins, now.affection,
        key_text(collect_keys::dia), key_text(collect_keys::good), key_text(collect_keys::time),
        key_text(day_keys::now_action_name), engine::prefs().has_key(day_keys::produce) ? 1 : 0,
        now.items.empty() ? "-" : fmt::to_string(fmt::join(now.items, ",")),
        album.empty() ? "-" : fmt::to_string(fmt::join(album, ",")));
}

std::string describe_summary() {
    const standing now = standing_now();
    const std::string& name = game_player::_instance().role_name;
    // Cuts the seconds off without rounding: "18:05:59" becomes "18:05". It relies on clock_text()
    // padding hours to two digits.
    const std::string hour = now.clock.substr(0, 5);
    std::string out = "== summary ==\n";
    const ManagerCtrl* manager = ManagerCtrl::_instance.get();
    const schedule* day = manager ? manager->m_schedule.get() : nullptr;
    // Without a schedule the scene's name tells where the game stands instead. The balances line
    // below is added in both cases.
    if (!day) {
        out += fmt::format("{} is not in her room yet (scene \"{}\", {})\n", name,
                           engine::active_scene().name(), hour);
    } else {
        const s_t_task& slot = day->m_now_task;
        const s_t_schedule& activity = day->m_now_schedule;
        out +=
            fmt::format("{} is in her room, {} on day {}: {} ({}-{}), {}\n", name, hour, now.days,
                        language_text(slot.m_action), clock_text(slot.m_start_time).substr(0, 5),
                        clock_text(slot.m_end_time).substr(0, 5),
                        activity.m_id == 0 ? std::string("resting")
                                           : fmt::format("doing \"{}\"", language_text(activity.m_showname)));
    }
    out += fmt::format("{} diamonds, {} coins, affection {}\n", now.diamonds, now.coins, now.affection);
    return out;
}
