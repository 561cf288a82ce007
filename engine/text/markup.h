#pragma once
// The UI's colour markup. Inside a text:
//   "[rrggbb]"   pushes a colour (hex digits, either case; alpha stays that of the colour below it)
//   "[rrggbbaa]" pushes a colour with its own alpha
//   "[-]"        pops the last pushed colour
//   "[b]" "[i]" "[u]" "[s]" and "[/b]" "[/i]" "[/u]" "[/s]"  bold, italic, underline, strike-through
// Anything else in brackets, an unclosed "[", bad hex, or a "[-]" or closing tag with nothing open to
// close is ordinary text and shows exactly as written. Visible characters are counted in Unicode
// code points; markup is never counted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// Bit flags of TextRun::styles.
enum TextStyle : std::uint8_t {
    text_bold = 1 << 0,
    text_italic = 1 << 1,
    text_underline = 1 << 2,
    text_strike = 1 << 3,
};

struct TextRun {
    std::string text;  // UTF-8, no markup
    Color colour;
    std::uint8_t styles = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct MarkupText {
    std::vector<TextRun> runs;  // never empty runs; neighbours differ in colour or styles
    std::string plain;          // the visible text: every run's text in order
};

// One step of reading a marked-up text: a visible character or a markup token, with its bytes.
struct MarkupPiece {
    enum class Kind : std::uint8_t { character, push_colour, pop_colour, style_on, style_off };
    Kind kind = Kind::character;
    std::size_t begin = 0, end = 0;  // byte range in the source
    char32_t code_point = 0;         // for a character
};

// Reads a text piece by piece, keeping the colour stack and open styles that decide what a token means.
class MarkupScanner {
  public:
    explicit MarkupScanner(std::string_view text, Color base = Color::white());

    // False at the end of the text.
    bool next(MarkupPiece& piece);

    // The state after the pieces read so far.
    [[nodiscard]] const Color& colour() const noexcept { return m_colours.back(); }
    [[nodiscard]] std::uint8_t styles() const noexcept;
    [[nodiscard]] std::size_t pushed_colours() const noexcept { return m_colours.size() - 1; }
    [[nodiscard]] int open_count(TextStyle style) const noexcept;

  private:
    bool read_token(MarkupPiece& piece);

    std::string_view m_text;
    std::size_t m_at = 0;
    std::vector<Color> m_colours;  // base colour at the bottom, never popped
    int m_open[4] = {};            // nesting depth of each style: "[s][s][/s]" is still struck through
};

[[nodiscard]] MarkupText parse_markup(std::string_view text, Color base = Color::white());
[[nodiscard]] std::string strip_markup(std::string_view text);
[[nodiscard]] std::size_t visible_length(std::string_view text);

// The text up to its first `visible` characters, with every markup token before the next character
// kept whole, and the colours and styles still open there closed again ("[-]", "[/b]"), so the
// prefix is well-formed markup showing exactly those characters.
[[nodiscard]] std::string visible_prefix(std::string_view text, std::size_t visible);

}  // namespace engine
