#pragma once
// The interface as a renderer sees it: every visible widget under the UIRoots of the loaded scenes,
// in the order the event system hits them (panel depth, then widget depth, then hierarchy order;
// later is drawn on top), turned into a DrawList in screen pixels.
//
// Sprites and textures are textured quads (filled sprites show their fill amount, sliced ones keep
// their atlas border unstretched, packed sprites show their rectangle of the sheet); a sprite whose
// atlas has no picture for its name, or a texture widget without a picture, is a rounded rectangle
// in placeholder_colour(name), so every page is legible without art. Labels are glyph quads from
// the glyph atlas, rasterised at the size they take in the drawn picture (the device's drawn
// pixels, which may be more than the screen's), coloured by their markup times the widget's
// colour. Clipping panels become scissor rectangles; alphas multiply down the hierarchy.

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

class GlyphAtlas;
class UIWidget;

enum class UIDrawKind { picture, placeholder, text };

// One widget drawn this frame, for tests and the debug overlay; the pointer is valid for the frame.
struct UIDrawItem {
    const UIWidget* widget = nullptr;
    UIDrawKind kind = UIDrawKind::picture;
    UIBounds screen;                 // the widget's rectangle in pixels, from the bottom-left
    std::optional<ScreenRect> clip;  // the scissor of its clipping panels
    Color colour;                    // what its picture, placeholder or text is multiplied by
    std::size_t glyphs = 0;          // text: glyph quads drawn
};

struct UIFrame {
    DrawList list;
    std::vector<UIDrawItem> items;  // in drawing order
};

// Fills `out` (cleared first) with this frame's interface at the device's screen size.
void build_ui_frame(UIFrame& out, GlyphAtlas& atlas);

}  // namespace engine
