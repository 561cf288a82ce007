// Design file lists are files in the player's writable folder, which anything may have damaged.
// Whatever the bytes, reading must not crash, must keep each name once, and the list written back
// must read to the same names.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>

#include "editors/length_prefixed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto names = length_prefixed::read_names(std::span(data, size));
    if (std::set(names.begin(), names.end()).size() != names.size()) std::abort();
    const auto written = length_prefixed::write_names(names);
    if (written.size() > size) std::abort();
    if (length_prefixed::read_names(written) != names) std::abort();
    return 0;
}
