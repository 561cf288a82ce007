#pragma once
// The runner's own script commands: "dump prefs", "dump log", "dump scene", "dump camera" (the main
// camera and what it hangs from), "set pref <key> i:<int> | f:<number> | s:<text>" (a preference
// written and saved, so a scripted run can start from a player's state), "quit", and a "post" that says
// no message bus is there until the bus registers the real one. Dumps print to standard output.

namespace engine {

// Adds the commands and starts keeping the latest log lines for "dump log" (once per process).
void register_runner_commands();

}  // namespace engine
