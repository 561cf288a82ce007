#pragma once
// What the heroine is doing, as text: the action asked for last and the running set's step and clock,
// her base clip and idle clips, the clips playing with their weights and times, how many queued clips
// wait, where she stands and where her head and hips are; what she wears (pieces by slot, the hair she
// shows with its colour, her role's head), each mesh-morph face she carries (the state its Animator
// plays, the morph, how far the mesh has moved from its rest shape) and whether the main camera shows
// her whole. The runner's "dump heroine [name]" prints it for "girl01" or the model of that name.

#include <string>

[[nodiscard]] std::string describe_heroine(const std::string& name = "girl01");
