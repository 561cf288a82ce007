#pragma once
// UTF-8 reading and writing, and the character classes that text layout needs. Invalid bytes never
// stop a reader: each one reads as U+FFFD, so counts and walks always move forward.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t replacement_character = U'\uFFFD';

struct Utf8Char {
    char32_t code_point;
    std::size_t length;  // bytes taken, at least 1 when any are left
};

// The code point starting at byte `at`; {0, 0} at the end.
[[nodiscard]] Utf8Char decode_utf8(std::string_view text, std::size_t at) noexcept;
void append_utf8(std::string& out, char32_t code_point);
[[nodiscard]] std::size_t count_code_points(std::string_view text) noexcept;

// Ideographs, kana, hangul, CJK punctuation and full-width forms: set one per cell, and a line may
// break between any two of them.
[[nodiscard]] bool is_cjk(char32_t c) noexcept;
[[nodiscard]] inline bool is_space(char32_t c) noexcept { return c == U' ' || c == U'\t' || c == U'\u3000'; }

}  // namespace engine
