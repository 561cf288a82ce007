#pragma once
// When a slot of the day or an activity is on, by the schedule clock (seconds since midnight). The
// schedule engine, the itinerary page and the food wishes share these two rules.

#include <vector>

#include "core/table_rows.h"

// Free time: the type a player may choose for in a slot, and the last resort of every slot.
inline constexpr int kFreeType = 11;
inline constexpr int kSecondsPerDay = 86400;

// A slot holds t from its start up to, not including, its end. A slot whose start lies after its end
// holds only the part before midnight (t at or after the start).
[[nodiscard]] bool task_holds(const s_t_task& task, int t);

// An activity whose start and end hours are equal is on all day. Otherwise both ends count: start <= t
// <= end; an activity whose start lies after its end is on from its start to midnight only. The hours
// become seconds in single precision, as the tables were made for.
[[nodiscard]] bool activity_window_holds(const s_t_schedule& row, int t);

// The slot's main type (its first), 0 for a slot without types.
[[nodiscard]] int first_type(const s_t_task& task);
