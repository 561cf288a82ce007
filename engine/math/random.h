#pragma once
// The engine's random generator: PCG32 with our own mappings to ranges, so one seed gives the same
// sequence on every machine and library version. Main thread only, like the game code that draws.

#include <cstdint>

namespace engine {

class Random {
  public:
    static constexpr std::uint64_t default_seed = 0x853c49e6748fea9bULL;

    explicit Random(std::uint64_t seed = default_seed) { set_seed(seed); }

    // Restarts the sequence.
    void set_seed(std::uint64_t seed);
    [[nodiscard]] std::uint64_t seed() const { return m_seed; }

    // Uniform over all 32-bit values.
    std::uint32_t next_u32();
    // Uniform in [a, b); a when b <= a.
    int range_int(int a, int b);
    // Uniform in [a, b] (either order).
    float range_float(float a, float b);
    // Uniform in [0, 1], both ends included.
    float value();

  private:
    std::uint64_t m_seed = default_seed;
    std::uint64_t m_state = 0;
};

// The generator game code draws from.
Random& random();
void set_random_seed(std::uint64_t seed);

}  // namespace engine
