/*
 * Builds random strings one character at a time from the system's random source. The public
 * functions choose an alphabet, draw() repeats the choice, uniform_below() turns a raw 32-bit
 * number into an even index, and secure_random_u32() fetches that number.
 */
#include "core/random_strings.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <string_view>

#include <sys/random.h>

#include "engine/log.h"

namespace random_strings {
namespace {

std::uint32_t secure_random_u32() {
    std::uint32_t value = 0;
    auto* out = reinterpret_cast<unsigned char*>(&value);
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop asks
    // for the rest until all four are there.
    while (got < sizeof value) {
        const ssize_t n = getrandom(out + got, sizeof value - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            // Kernels without getrandom: random_device reads the system's source as well.
            engine::log_warning("random strings: getrandom failed, using random_device");
            static std::random_device device;
            return device();
        }
    }
    return value;
}

// A uniform index below n, rejecting the draws that would favour the low letters.
std::uint32_t uniform_below(std::uint32_t n) {
    // For n = 10 the limit is 4294967290, so the six highest draws are repeated and each digit is
    // left with exactly 429496729 values. n must not be zero.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % n;
    std::uint32_t v;
    do v = secure_random_u32();
    while (v >= limit);
    return v % n;
}

std::string draw(int count, std::string_view alphabet) {
    std::string out;
    // Must come before the cast below, which would turn a negative count into a huge size.
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out += alphabet[uniform_below(static_cast<std::uint32_t>(alphabet.size()))];
    return out;
}

}  // namespace

std::string CreateRandomLetter(int letter) {
    return draw(letter, "abcdefghijklmnopqrstuvwxyz");
}

std::string CreateRandomNum(int num) {
    return draw(num, "0123456789");
}

std::string CreateRandom(int Letter, int num) {
    return CreateRandomLetter(Letter) + CreateRandomNum(num);
}

}  // namespace random_strings
