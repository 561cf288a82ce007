#pragma once
// Text layout with a font's real metrics: markup is read (colours and styles reach the glyphs but
// never change a width), lines break at spaces, between CJK characters and at "\n", and the printed
// size says how much room the text takes. Text starts at the top of its box, but a single line in a
// box less than two lines high (a caption) is centred in it.
//
// Coordinates are in pixels from the top-left corner of the text box, x to the right, y downwards.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"  // TextStyle bits of the glyphs

namespace engine {

enum class Overflow : std::uint8_t {
    overflow,       // the box stays; lines break only at "\n" and may run past it
    clamp_content,  // the box stays; lines wrap at its width, lines below its height are dropped
    resize_freely,  // lines break only at "\n"; the box becomes the printed size
    resize_height,  // lines wrap at the box width; the box height becomes the printed height
};

enum class TextAlignment : std::uint8_t { left, center, right };

struct LayoutSettings {
    int font_size = 20;
    float width = 200;  // the box
    float height = 20;
    Overflow overflow = Overflow::overflow;
    TextAlignment alignment = TextAlignment::left;
    float spacing_x = 0;            // added to every character's advance
    float spacing_y = 0;            // added between lines
    Color colour = Color::white();  // of text outside any colour markup
};

struct PlacedGlyph {
    char32_t code_point = 0;
    float x = 0;  // pen position on the baseline
    float baseline = 0;
    float advance = 0;
    Color colour;
    std::uint8_t styles = 0;  // TextStyle bits
    std::size_t index = 0;    // visible character index in the whole text (what a typewriter counts)
};

struct LayoutLine {
    float top = 0;
    float baseline = 0;
    float width = 0;        // without trailing spaces
    std::size_t first = 0;  // into TextLayout::glyphs
    std::size_t count = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces included, line feeds not
    std::vector<LayoutLine> lines;
    float printed_width = 0;
    float printed_height = 0;
    float width = 0;  // the box after the overflow mode had its say
    float height = 0;
    bool clamped = false;  // clamp_content dropped lines
};

[[nodiscard]] TextLayout layout_text(const Font& font, std::string_view text, const LayoutSettings& settings);

}  // namespace engine
