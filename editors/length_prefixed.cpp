/*
 * Encodes strings behind a variable-length byte count and decodes them again, singly or as a list.
 * The list functions simply repeat append and read, so a list has no count or end mark of its own.
 */
#include "editors/length_prefixed.h"

#include <unordered_set>

namespace length_prefixed {

namespace {
// Five groups of 7 bits hold a 32-bit count; a longer prefix is damage.
constexpr int kMaxPrefixBytes = 5;
}  // namespace

void append(std::vector<std::uint8_t>& out, std::string_view text) {
    std::uint32_t n = static_cast<std::uint32_t>(text.size());
    // For 300, the low seven bits 0x2c go out as 0xac with the high bit set, then 300 >> 7 leaves
    // 0x02 as the last byte.
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), text.begin(), text.end());
}

std::optional<std::string> read(std::span<const std::uint8_t> bytes, std::size_t& pos) {
    std::size_t at = pos;
    // Five groups can carry 35 bits, so a 64-bit count keeps the excess visible to the limit check
    // below.
    std::uint64_t count = 0;
    for (int group = 0;; ++group) {
        if (group == kMaxPrefixBytes || at >= bytes.size()) return std::nullopt;
        const std::uint8_t b = bytes[at++];
        count |= static_cast<std::uint64_t>(b & 0x7f) << (7 * group);
        if ((b & 0x80) == 0) break;
    }
    // Comparing with the bytes left avoids adding the count to `at`, which could wrap where
    // std::size_t is 32 bits.
    if (count > 0x7fffffff || count > bytes.size() - at) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::size_t>(count));
    pos = at + static_cast<std::size_t>(count);
    return text;
}

std::vector<std::string> read_names(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        auto name = read(bytes, pos);
        if (!name || !seen.insert(*name).second) break;
        names.push_back(std::move(*name));
    }
    return names;
}

std::vector<std::uint8_t> write_names(const std::vector<std::string>& names) {
    std::vector<std::uint8_t> out;
    for (const std::string& name : names) append(out, name);
    return out;
}

}  // namespace length_prefixed
