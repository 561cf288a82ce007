/*
 * Bytes are turned into code points and back, and decode_utf8 is the one place that judges whether
 * a sequence is well-formed. Counting, validating and repairing all walk the text by the length it
 * returns, so they agree on where each character or ill-formed subpart ends. That length is at
 * least 1 before the end of the text, which is what makes these loops finish.
 */
#include "engine/text/utf8.h"

namespace engine {

Utf8Char decode_utf8(std::string_view text, std::size_t at) noexcept {
    if (at >= text.size()) return {0, 0};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    // The lead byte fixes the length and the range of the second byte, which rules out overlong
    // forms, surrogates and values past U+10FFFF (Unicode's table of well-formed sequences).
    std::size_t length;
    char32_t cp;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
        // E0 followed by less than A0 would encode a value below U+0800, which fits in two bytes.
        // ED followed by more than 9F would be a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
        // F0 needs at least 90 to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {replacement_character, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return {replacement_character, i, false};
        const unsigned char b = byte(i);
        // The length returned is i, which leaves out the offending byte, so the next decode starts
        // on it. It may itself begin a good character: in F0 9F 8E 'x' three bytes are dropped and
        // 'x' is read normally.
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return {replacement_character, i, false};
        // Each continuation byte adds six bits. For E4 BD A0 cp goes 0x4, 0x13D, 0x4F60.
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, length};
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacement_character;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example U+00E9 gives C3 A9: the top bits are 3 and the low six are 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t count_code_points(std::string_view text) noexcept {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at += decode_utf8(text, at).length;
    return count;
}

bool is_valid_utf8(std::string_view text) noexcept {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decode_utf8(text, at);
        // The flag is tested, not the code point, because a properly encoded U+FFFD is valid text.
        if (!c.valid) return false;
        at += c.length;
    }
    return true;
}

std::string repair_utf8(std::string_view text) {
    std::string out;
    // Only a first guess at the size: a single bad byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decode_utf8(text, at);
        if (c.valid)
            out.append(text.substr(at, c.length));
        else
            append_utf8(out, replacement_character);
        at += c.length;
    }
    return out;
}

// U+3000, the full-width space, falls in the second range, so it is both CJK here and a space for
// is_space. The half-width forms from U+FF61 on are not included.
bool is_cjk(char32_t c) noexcept {
    return (c >= 0x1100 && c <= 0x11FF)        // hangul jamo
           || (c >= 0x2E80 && c <= 0x9FFF)     // radicals, CJK punctuation, kana, bopomofo, ideographs
           || (c >= 0xA960 && c <= 0xA97F)     // hangul jamo extended
           || (c >= 0xAC00 && c <= 0xD7AF)     // hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)     // compatibility forms
           || (c >= 0xFF00 && c <= 0xFF60)     // full-width forms
           || (c >= 0xFFE0 && c <= 0xFFE6)     // full-width signs
           || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

}  // namespace engine
