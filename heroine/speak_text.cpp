/*
 * Cuts a speak text into timed syllables and expressions in one pass from left to right. Setting
 * tokens change running values, and each later syllable or expression copies the values in force
 * when it is reached. The fixed tail is appended before parsing, so it goes through the same rules
 * as the story's text.
 */
#include "heroine/speak_text.h"

#include <algorithm>

#include "core/table_cells.h"

namespace {

// Leaves `out` as it was when the text does not parse.
bool read_number(std::string_view text, float& out) {
    const auto value = parse_table_float(text);
    if (value) out = *value;
    return value.has_value();
}

// Byte offsets of the text's UTF-8 characters, and its end: a syllable may be a Chinese character.
// A stray continuation byte counts as a character of its own.
std::vector<std::size_t> character_starts(std::string_view text) {
    std::vector<std::size_t> starts;
    // A byte starts a character unless it is a continuation byte (10xxxxxx) within four bytes of
    // the last start. "a你" is 1 + 3 bytes and gives 0, 1 and the end, 4.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 || starts.empty() || i - starts.back() >= 4)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

}  // namespace

speak_text parse_speak_text(std::string_view text, const std::vector<std::string>& syllables) {
    speak_text out;
    // The tail's leading space keeps it apart from the last word. `whole` has to outlive the loop,
    // since `rest` and the tokens are views into it.
    const std::string whole = std::string(text) + std::string(speak_text_tail);
    float wait = 0, first_speed = 10, next_speed = 5, length = 0.1f;
    const auto is_syllable = [&](std::string_view piece) {
        return std::find(syllables.begin(), syllables.end(), piece) != syllables.end();
    };

    std::string_view rest = whole;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view token = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        if (token.empty()) continue;

        const char kind = token.front();
        const std::string_view argument = token.substr(1);
        float* setting = kind == '~'   ? &length
                         : kind == '!' ? &first_speed
                         : kind == '@' ? &next_speed
                         : kind == '#' ? &wait
                                       : nullptr;
        if (setting) {
            if (!read_number(argument, *setting)) {
                // What was queued before the bad token is kept, but the tail is not reached: "ni
                // ~x a" returns just "ni".
                out.refused_at = std::string(token);
                return out;
            }
        } else if (kind == '$') {
            // The wait is copied but not cleared, so in "#2 $smile ni" both the expression and
            // "ni" wait 2 s.
            out.expressions.push_back({std::string(argument), wait, first_speed, length});
            out.last_expression = out.expressions.size() - 1;
        } else if (kind == '%') {
            ++out.sounds;
        } else {
            // One pass: three characters, then two, then one; a character that starts no syllable
            // drops what is left of the word, even where a longer piece would have matched.
            const std::vector<std::size_t> starts = character_starts(token);
            const std::size_t count = starts.size() - 1;
            float speed = first_speed;
            const auto queue = [&](std::size_t from, std::size_t n) {
                out.syllables.push_back(
                    {std::string(token.substr(starts[from], starts[from + n] - starts[from])), wait, speed,
                     length, out.last_expression});
                // A wait is spent by the first syllable after it, while the speed change lasts for
                // the rest of the word: "!8 @3 anwan" queues "a" at 8, then "n" and "wan" at 3.
                wait = 0;
                speed = next_speed;
            };
            const auto matches = [&](std::size_t from, std::size_t n) {
                // The subtraction is unsigned and cannot wrap, because `at` advances only over
                // characters that matched and so never passes `count`.
                return count - from >= n &&
                       is_syllable(token.substr(starts[from], starts[from + n] - starts[from]));
            };
            std::size_t at = 0;
            while (at < count) {
                if (matches(at, 3)) {
                    queue(at, 3);
                    at += 3;
                }
                if (matches(at, 2)) {
                    queue(at, 2);
                    at += 2;
                }
                // A longer match may just have used up the word. In "anwan", "a" and "n" match
                // singly, then "wan" takes `at` from 2 to 5, the end, and breaking off here would
                // be for nothing.
                if (at < count) {
                    if (!matches(at, 1)) break;
                    queue(at, 1);
                    at += 1;
                }
            }
        }
    }
    return out;
}
