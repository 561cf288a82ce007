#include "engine/math/random.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::uint64_t pcg_multiplier = 6364136223846793005ULL;
// One fixed stream: the reference generator's sequence 54, so its published outputs check ours.
constexpr std::uint64_t pcg_increment = (54u << 1u) | 1u;
}  // namespace

void Random::set_seed(std::uint64_t seed) {
    m_seed = seed;
    m_state = 0;
    next_u32();
    m_state += seed;
    next_u32();
}

std::uint32_t Random::next_u32() {
    const std::uint64_t old = m_state;
    m_state = old * pcg_multiplier + pcg_increment;
    const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = std::uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range_int(int a, int b) {
    if (b <= a) return a;
    // Lemire's multiply-and-reject: unbiased for any span up to 2^32 - 1.
    const auto span = std::uint32_t(std::int64_t(b) - std::int64_t(a));
    std::uint64_t m = std::uint64_t(next_u32()) * span;
    auto low = std::uint32_t(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = std::uint64_t(next_u32()) * span;
            low = std::uint32_t(m);
        }
    }
    return int(std::int64_t(a) + std::int64_t(m >> 32));
}

float Random::value() {
    // 24 bits fit a float exactly; dividing by the largest gives both 0 and 1 exactly.
    return float(next_u32() >> 8) / float((1u << 24) - 1u);
}

float Random::range_float(float a, float b) {
    const float r = a + (b - a) * value();
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

Random& random() {
    static Random generator;
    return generator;
}

void set_random_seed(std::uint64_t seed) {
    random().set_seed(seed);
}

}  // namespace engine
