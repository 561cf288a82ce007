#pragma once
// Run reset: game singletons that are made on first use and live for the run register how to forget
// themselves. reset_run() tears the engine down (every scene destroyed with its hooks, every task
// stopped), then calls the registered resets, newest first, and forgets them: a singleton registers
// again when it is next made. Tests start each case with reset_run(), so every case is a fresh run.

#include <functional>

namespace engine {

void on_run_reset(std::function<void()> reset);
void reset_run();

}  // namespace engine
