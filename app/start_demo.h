#pragma once
// The headless run a newcomer gets from `./play` without a display: the shipped start-up demo script,
// in a writable folder of its own (made fresh each time), so the real-name form shows and a player's
// own save is never touched.

#include "engine/runner/runner.h"

namespace app {

// When the options ask for nothing (no script, scene, frame or time budget), turns them into the
// start-up demo and says so on standard error; otherwise leaves them alone.
void use_start_demo_if_idle(engine::RunnerOptions& options);

}  // namespace app
