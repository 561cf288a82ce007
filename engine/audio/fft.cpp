#include "engine/audio/fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

bool fft_in_place(std::span<std::complex<float>> data) noexcept {
    const std::size_t n = data.size();
    if (n == 0 || (n & (n - 1)) != 0) return false;

    // Bit-reversal permutation, so the butterflies can work on neighbours.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        // Twiddles are computed in double per stage so rounding does not build up over the stages.
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        for (std::size_t k = 0; k < len / 2; ++k) {
            const std::complex<float> w(static_cast<float>(std::cos(angle * static_cast<double>(k))),
                                        static_cast<float>(std::sin(angle * static_cast<double>(k))));
            for (std::size_t start = 0; start < n; start += len) {
                const std::complex<float> even = data[start + k];
                const std::complex<float> odd = data[start + k + len / 2] * w;
                data[start + k] = even + odd;
                data[start + k + len / 2] = even - odd;
            }
        }
    }
    return true;
}

}  // namespace engine
