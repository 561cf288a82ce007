#pragma once
// What the day stands at, as text: the clock, the game day, the stage and mood, the virtual clock, the
// slot, the heroine's activity and the "now_" keys. The runner's "dump day" prints it.

#include <string>

[[nodiscard]] std::string describe_day();

// What the player holds, on one line for a test that lives through many starts to read: the clock,
// the game day and mood, diamonds, coins and affection, the idle pile (diamonds, affection, seconds),
// her activity, whether something she made waits to be handed over, and every item owned ("id:count").
// The runner's "dump balances" prints it.
[[nodiscard]] std::string describe_balances();

// A newcomer's few lines: where she is and what she is doing, and the player's diamonds, coins and
// affection. The runner's "dump summary" prints it (the shipped start-up demo ends with it).
[[nodiscard]] std::string describe_summary();
