#pragma once
// A small in-place radix-2 FFT (decimation in time), enough for the audio spectrum.

#include <complex>
#include <span>

namespace engine {

// Forward transform without scaling: X[k] = sum x[n] e^(-2 pi i k n / N). The size must be a power
// of two; any other size leaves the data untouched and returns false.
bool fft_in_place(std::span<std::complex<float>> data) noexcept;

}  // namespace engine
