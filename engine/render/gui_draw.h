#pragma once
// The immediate-mode GUI's draw list (engine/imgui/gui.h) as triangles on top of the interface:
// plain panels for boxes, buttons, toggles, sliders and text fields, with their texts in the game's
// font. Its rectangles are pixels from the top-left; the draw list's are from the bottom-left.

#include <vector>

namespace engine {

class GlyphAtlas;
struct GuiDrawCommand;
struct UIFrame;

inline constexpr int gui_font_size = 16;  // pixels

void add_gui(UIFrame& out, GlyphAtlas& atlas, const std::vector<GuiDrawCommand>& commands);

}  // namespace engine
