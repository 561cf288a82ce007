#pragma once
// The unlock rules of the story chapters (tables "memory" and "memory_append"): which chapter is locked
// for good, open for replay, unlockable now or still out of reach. A chapter's conditions (the affection
// level, items owned, attribute values) are only compared: unlocking takes nothing from the player.
// Main chapters unlock strictly in order, one at a time; extra chapters in any order.
// Main thread only (it reads the player record).

#include "core/table_rows.h"

// The two tabs of the chapter browser, as numbers the scene data uses.
enum class MemoryType : int { Main = 1, Append = 2 };

// Which of a chapter card's four buttons shows.
enum class chapter_state {
    lock,    // locked for good (the row's islock is below 0)
    player,  // unlocked: plays the chapter
    unlock,  // may be unlocked now
    show,    // not unlocked and not unlockable now: shows what it asks for
};

// The affection level reaches the row's, the player owns at least the counts of its items and has at
// least its attribute values. An absent or empty list sets no condition.
[[nodiscard]] bool chapter_conditions_met(const s_t_memory& row, int level);
[[nodiscard]] chapter_state chapter_state_of(const s_t_memory& row, MemoryType tab, int level);
