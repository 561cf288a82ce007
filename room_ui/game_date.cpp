/*
 * Reads the stored day count, and dates a day through the live day manager or, without one,
 * through its static calendar.
 */
#include "room_ui/game_date.h"

#include "engine/prefs/pref_store.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"

int game_days_played() {
    const engine::PrefStore& store = engine::prefs();
    return store.has_key(day_keys::days) ? store.get_int(day_keys::days) : 0;
}

engine::DateTime game_date(int day) {
    if (ManagerCtrl* day_manager = ManagerCtrl::_instance.get()) return day_manager->GetGameDate(day);
    return ManagerCtrl::calendar_date(day);
}
