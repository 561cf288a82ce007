#pragma once
// Glyph quads of a laid-out text: the one place text becomes triangles, for labels and the
// immediate-mode GUI alike. Glyphs come from the atlas at `pixel_size`; `units_per_pixel` scales
// their bitmaps into the layout's units, and `place` maps a point of the text box (x right, y up,
// origin at its top-left) to the screen. Underline and strike are bars, italic a slant, bold a
// second copy a pixel over.
//
// TextPaint says how the glyphs are coloured: a tint over their markup colours, optionally a
// vertical gradient over each line (its top colour at the top of the line, its bottom colour at
// the foot), and optionally a shadow or an outline drawn first in its own colour.

#include <cstddef>
#include <functional>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class DrawList;
class GlyphAtlas;
struct TextLayout;

struct TextGradient {
    Color top = Color::white();
    Color bottom = Color::white();
};

enum class TextEffect { none, shadow, outline };

struct TextPaint {
    Color tint = Color::white();
    std::optional<TextGradient> gradient;
    TextEffect effect = TextEffect::none;
    Color effect_colour = Color::black();
    Vec2 effect_offset{1.0f,
                       1.0f};  // in the layout's units: right and down for a shadow, the width of an outline
};

// Glyph quads drawn (spaces, empty bitmaps and the effect's copies are not counted).
std::size_t add_text(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, int pixel_size,
                     float units_per_pixel, float font_size, const TextPaint& paint,
                     const std::function<Vec2(Vec2)>& place);

}  // namespace engine
