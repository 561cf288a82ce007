#pragma once
// What the heroine is doing, as text: the action asked for last and the running set's step and clock,
// her base clip and idle clips, the clips playing with their weights and times, how many queued clips
// wait, where she stands and where her head and hips are; what she wears (pieces by slot, the hair she
// shows with its colour, her role's head) and whether the main camera shows her whole. The runner's
// "dump heroine" prints it.

#include <string>

[[nodiscard]] std::string describe_heroine();
