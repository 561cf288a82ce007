/*
 * Maps a Colour to its letter or name by indexing a table with the enum value, and maps back by
 * scanning the same table, giving nullopt for no match.
 */
#include "extras/match3/board/tile.h"

#include <array>

namespace match3 {

namespace {
// Both tables must follow the enum's order: Colour::green is 3, and index 3 holds 'g' and "green".
constexpr std::array<char, kMaxColours> kLetters{'r', 'o', 'y', 'g', 'b', 'p'};
constexpr std::array<std::string_view, kMaxColours> kNames{"red",   "orange", "yellow",
                                                           "green", "blue",   "purple"};
}  // namespace

char colour_letter(Colour c) {
    return kLetters[std::size_t(c)];
}

std::optional<Colour> colour_from_letter(char letter) {
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        if (kLetters[i] == letter) return Colour(i);
    }
    return std::nullopt;
}

std::string_view colour_name(Colour c) {
    return kNames[std::size_t(c)];
}

std::optional<Colour> colour_from_name(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return Colour(i);
    }
    return std::nullopt;
}

}  // namespace match3
