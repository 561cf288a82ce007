#pragma once
// What the day stands at, as text: the clock, the game day, the stage and mood, the virtual clock, the
// slot, the heroine's activity and the "now_" keys. The runner's "dump day" prints it.

#include <string>

[[nodiscard]] std::string describe_day();
