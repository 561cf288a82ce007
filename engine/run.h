#pragma once
// A run: one play of the game from its first frame to the last (each test case is one, and so is each
// runner start). reset_run() ends the current run: its scenes are destroyed with their hooks while the
// engine still works, its tasks stopped, then everything the run owned (engine services, the game's
// run-wide stores) goes, in the reverse of RunOrder. Then it begins the next run by making the engine
// services in RunOrder, each adding its frame hooks as it is made. Nothing carries over but process
// settings (folders, preferences, the clock, the log) and what stays for the process by design (the
// host's classes, the resource cache, the audio mixer).

namespace engine {

void reset_run();

}  // namespace engine
