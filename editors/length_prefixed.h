#pragma once
// The record format of design files and design file lists: a string as its UTF-8 byte count in
// groups of 7 bits, lowest group first, each byte's high bit set when another byte follows, then the
// bytes themselves, with no terminator. A file list is such records one after another.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace length_prefixed {

void append(std::vector<std::uint8_t>& out, std::string_view text);
// The record at `pos`, moving `pos` past it; nothing (and `pos` unchanged) when the bytes there do
// not hold a whole record: a count running past the end or wider than 32 bits, or too few bytes.
[[nodiscard]] std::optional<std::string> read(std::span<const std::uint8_t> bytes, std::size_t& pos);

// The names of a file list, in order, up to the end, the first record that cannot be read or the
// first name read twice; what came before stays.
[[nodiscard]] std::vector<std::string> read_names(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::vector<std::uint8_t> write_names(const std::vector<std::string>& names);

}  // namespace length_prefixed
