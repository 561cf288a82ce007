#pragma once
// Glyph quads of a laid-out text: the one place text becomes triangles, for labels and the
// immediate-mode GUI alike. Glyphs come from the atlas at `pixel_size`; `units_per_pixel` scales
// their bitmaps into the layout's units, and `place` maps a point of the text box (x right, y up,
// origin at its top-left) to the screen. Underline and strike are bars, italic a slant, bold a
// second copy a pixel over.

#include <cstddef>
#include <functional>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class DrawList;
class GlyphAtlas;
struct TextLayout;

// Glyph quads drawn (spaces and empty bitmaps are not).
std::size_t add_text(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, int pixel_size, float units_per_pixel,
                     float font_size, Color tint, const std::function<Vec2(Vec2)>& place);

}  // namespace engine
