#pragma once
// The room's benchmarks start as a returning adult player at 09:30 on a fake clock, with a writable
// folder and preference file of their own, so the room opens on its screen with her in it. Make one
// after the game is registered; it takes the store and the clock away again when it goes.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/clock.h"
#include "engine/files/temp_folder.h"

namespace bench {

class ReturningPlayer {
  public:
    ReturningPlayer();
    ~ReturningPlayer();
    ReturningPlayer(const ReturningPlayer&) = delete;
    ReturningPlayer& operator=(const ReturningPlayer&) = delete;

    // Loads the room scene; false (the benchmark skipped) when it cannot.
    [[nodiscard]] static bool load_room(benchmark::State& state);
    // False (the benchmark skipped) when she is not in the loaded room.
    [[nodiscard]] static bool heroine_in_room(benchmark::State& state);

  private:
    engine::TempFolder m_writable;
    std::shared_ptr<engine::FakeClock> m_clock;
};

}  // namespace bench
