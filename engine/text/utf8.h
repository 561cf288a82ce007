#pragma once
// UTF-8 reading and writing, and the character classes that text layout needs: the one home of the
// game's UTF-8 handling. Ill-formed bytes never stop a reader: each maximal ill-formed subpart (the
// longest start of a well-formed sequence, or one byte) reads as one U+FFFD, as Unicode recommends, so
// counts and walks always move forward and a cut-off character is one replacement, not several.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t replacement_character = U'\uFFFD';

struct Utf8Char {
    char32_t code_point;
    std::size_t length;  // bytes taken, at least 1 when any are left
    bool valid = true;   // false for an ill-formed subpart (read as U+FFFD)
};

// The code point starting at byte `at`; {0, 0} at the end.
[[nodiscard]] Utf8Char decode_utf8(std::string_view text, std::size_t at) noexcept;
// Surrogates and values past Unicode are written as U+FFFD.
void append_utf8(std::string& out, char32_t code_point);
[[nodiscard]] std::size_t count_code_points(std::string_view text) noexcept;
[[nodiscard]] bool is_valid_utf8(std::string_view text) noexcept;
// The text with every ill-formed subpart replaced by U+FFFD; well-formed text comes back as it is.
[[nodiscard]] std::string repair_utf8(std::string_view text);

// Ideographs, kana, hangul, CJK punctuation and full-width forms: set one per cell, and a line may
// break between any two of them.
[[nodiscard]] bool is_cjk(char32_t c) noexcept;
[[nodiscard]] inline bool is_space(char32_t c) noexcept {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

}  // namespace engine
