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
        // The twiddle turns by one step per k; kept in double so rounding does not build up.
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> turn(std::cos(angle), std::sin(angle));
        std::complex<double> twiddle(1.0, 0.0);
        for (std::size_t k = 0; k < len / 2; ++k, twiddle *= turn) {
            const auto wr = static_cast<float>(twiddle.real());
            const auto wi = static_cast<float>(twiddle.imag());
            for (std::size_t start = 0; start < n; start += len) {
                const std::complex<float> even = data[start + k];
                const std::complex<float> x = data[start + k + len / 2];
                // Written out: std::complex's operator* takes a slow path to handle infinities.
                const std::complex<float> odd(x.real() * wr - x.imag() * wi, x.real() * wi + x.imag() * wr);
                data[start + k] = even + odd;
                data[start + k + len / 2] = even - odd;
            }
        }
    }
    return true;
}

}  // namespace engine
