#pragma once
// Reading a speak text: the space-separated line a story hands the face when the heroine talks.
//
//   "#0.5 !8 ni hao"     wait 0.5 s, first syllable of each word at speed 8, then the words
//
// Tokens by their first character: "~" syllable length (s), "!" speed of a word's first syllable,
// "@" speed of the syllables after it, "#" wait before the next syllable (s), "$" an expression that
// the syllables after it carry, "%" the face's sound once (the rest is ignored); anything else is a
// word. A word is cut into syllables of the face script's list in passes of three characters, then
// two, then one (UTF-8 characters); a single character that is no syllable drops the rest of the word,
// so with "ni" and "hao" in the list "nihao" gives only "ni". Every text gets
// the tail " #0.15 ~0.04 !10 @10 src src src src #3 $girl01_smile", which closes the mouth and leaves a
// smile to follow. A number that does not parse refuses the text from that token on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view speak_text_tail = " #0.15 ~0.04 !10 @10 src src src src #3 $girl01_smile";

struct speak_expression {
    std::string name;
    float wait = 0, speed = 0, length = 0;
};

struct speak_syllable {
    std::string syllable;
    float wait = 0, speed = 0, length = 0;
    std::optional<std::size_t> expression;  // into speak_text::expressions
};

struct speak_text {
    std::vector<speak_syllable> syllables;
    std::vector<speak_expression> expressions;   // in the order their tokens came
    std::optional<std::size_t> last_expression;  // attached when the text ended
    int sounds = 0;                              // "%" tokens read
    std::string refused_at;  // the token whose number did not parse; empty when read whole
};

// Reads `text` with the tail added; `syllables` is the face script's list.
[[nodiscard]] speak_text parse_speak_text(std::string_view text, const std::vector<std::string>& syllables);
