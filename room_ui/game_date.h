#pragma once
// The game's calendar: its first day plus the game days played (the preference "DaysOfGameOperation",
// 0 when absent), as the room screen's calendar tile and the calendar page show it.

#include "engine/clock.h"

// Game days played so far.
[[nodiscard]] int game_days_played();
// The date `day` game days after the game's first; the day manager's calendar when it is there.
[[nodiscard]] engine::DateTime game_date(int day);
[[nodiscard]] inline engine::DateTime game_date_today() {
    return game_date(game_days_played());
}
