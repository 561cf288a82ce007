/*
 * Turns a list of GUI commands into quads and text appended to the frame's draw list. add_gui
 * makes one painter per call and feeds it the commands in order, so later controls land after
 * earlier ones in the list. The painter breaks each command down into flat panels, pictures and
 * text, and each of these sets the list's texture and clip state before adding its own geometry.
 * Rectangles keep their top-left origin until the last step, where y is flipped for the draw list.
 */
#include "engine/render/gui_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/device/device.h"
#include "engine/imgui/gui.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_draw.h"
#include "engine/render/ui_draw.h"
#include "engine/text/font.h"
#include "engine/text/layout.h"

namespace engine {

namespace {

// Holds references to the draw list and the atlas, so it must not outlive either; add_gui keeps it
// on the stack for one call.
class GuiPainter {
  public:
    GuiPainter(UIFrame& out, GlyphAtlas& atlas)
        : m_list(out.list),
          m_atlas(atlas),
          m_height(float(device().screen_height())),
          m_drawn_scale(device().drawn_scale_y()) {}

    void paint(const GuiDrawCommand& c) {
        const GuiRect& r = c.rect;
        using Kind = GuiDrawCommand::Kind;
        switch (c.kind) {
            case Kind::box:
                fill(r, {0.08f, 0.08f, 0.10f, 0.80f});
                text(r, c.text, TextAlignment::center, false);
                break;
            case Kind::label:
                text(r, c.text, TextAlignment::left, true, c.skin.text);
                break;
            case Kind::button: {
                fill(r, c.active ? c.skin.button_active : c.skin.button);
                // Padding stops at half the shorter side, so the picture's rectangle cannot turn
                // inside out: a 100 by 20 button with padding 15 gets 10, which leaves 80 by 0.
                const float pad = std::clamp(c.skin.padding, 0.0f, std::min(r.width, r.height) * 0.5f);
                if (c.picture)
                    picture({r.x + pad, r.y + pad, r.width - 2 * pad, r.height - 2 * pad}, c.picture);
                text(r, c.text, TextAlignment::center, true, c.skin.text);
                break;
            }
            case Kind::picture:
                if (c.picture) picture(r, c.picture);
                break;
            case Kind::toggle: {
                // The check box is 6 pixels shorter than the row and centred in it: a row 20 high
                // gives a side of 14 with 3 pixels above and below.
                const float side = std::max(4.0f, r.height - 6.0f);
                const GuiRect check{r.x + 2, r.y + (r.height - side) * 0.5f, side, side};
                fill(check, {0.05f, 0.05f, 0.06f, 0.90f});
                if (c.value >= 0.5f)
                    fill({check.x + 3, check.y + 3, side - 6, side - 6}, {0.55f, 0.80f, 0.55f, 1.0f});
                // In a toggle too narrow for a label the width becomes 0, and text() then draws
                // nothing.
                text({r.x + side + 8, r.y, std::max(0.0f, r.width - side - 8), r.height}, c.text,
                     TextAlignment::left, true);
                break;
            }
            case Kind::slider: {
                fill({r.x, r.y + r.height * 0.5f - 2, r.width, 4}, {0.05f, 0.05f, 0.06f, 0.90f});
                const float thumb = std::min(12.0f, r.width);
                // The thumb travels over the width less its own, so it stays on the track at both
                // ends: with width 112 and value 0.5 it starts 50 pixels in.
                const float x = r.x + std::clamp(c.value, 0.0f, 1.0f) * (r.width - thumb);
                fill({x, r.y, thumb, r.height},
                     c.active ? Color{0.85f, 0.85f, 0.90f, 1} : Color{0.65f, 0.68f, 0.75f, 1});
                break;
            }
            case Kind::text_field:
                fill(r, c.active ? Color{0.25f, 0.35f, 0.55f, 0.95f} : Color{0.30f, 0.30f, 0.33f, 0.95f});
                // The smaller panel laid over the first leaves a one pixel border, which is where
                // the active colour shows.
                fill({r.x + 1, r.y + 1, std::max(0.0f, r.width - 2), std::max(0.0f, r.height - 2)},
                     {0.04f, 0.04f, 0.05f, 0.95f});
                text({r.x + 4, r.y, std::max(0.0f, r.width - 8), r.height}, c.text, TextAlignment::left,
                     true);
                break;
        }
    }

  private:
    Vec2 screen(float x, float y) const { return Vec2(x, m_height - y); }

    void fill(const GuiRect& r, Color colour) {
        // Panels use the same texture as the text: all four corners sample one solid spot of the
        // atlas, so the quad comes out in the plain colour.
        m_list.set_state(m_atlas.texture(), std::nullopt);
        // Corners run bottom left, bottom right, top right, top left. The lower edge is r.y +
        // r.height because y grows downwards in GUI rectangles.
        const Vec2 corners[4] = {screen(r.x, r.y + r.height), screen(r.x + r.width, r.y + r.height),
                                 screen(r.x + r.width, r.y), screen(r.x, r.y)};
        const Vec2 uv = m_atlas.solid_uv();
        const Vec2 uvs[4] = {uv, uv, uv, uv};
        m_list.add_quad(corners, uvs, to_rgba8(colour));
    }

    // The interface's textures are sampled with v 0 at the picture's first (top) row.
    void picture(const GuiRect& r, const std::shared_ptr<const Texture>& picture) {
        m_list.set_state(picture, std::nullopt);
        const Vec2 corners[4] = {screen(r.x, r.y + r.height), screen(r.x + r.width, r.y + r.height),
                                 screen(r.x + r.width, r.y), screen(r.x, r.y)};
        // Must follow the order of the corners above: the two bottom corners come first and take v
        // 1.
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        m_list.add_quad(corners, uvs, to_rgba8(Color::white()));
    }

    void text(const GuiRect& r, const std::string& text, TextAlignment alignment, bool centre_vertically,
              Color colour = Color::white()) {
        if (text.empty() || r.width <= 0 || r.height <= 0) return;
        LayoutSettings s;
        s.font_size = gui_font_size;
        s.width = r.width;
        s.height = r.height;
        s.overflow = Overflow::clamp_content;
        s.alignment = alignment;
        const TextLayout layout = layout_text(*default_font(), text, s);
        // Text taller than its rectangle starts at the top edge instead of above it. Centred text
        // 16 high in a rectangle of 30 starts 7 pixels down.
        const float top =
            r.y + (centre_vertically ? std::max(0.0f, (r.height - layout.printed_height) * 0.5f) : 2.0f);
        // The clip's origin is its bottom-left corner: on a screen 600 high, a rectangle at y 10
        // with height 20 gives 570. Sizes are rounded, positions cut to whole pixels.
        const ScreenRect clip{int(r.x), int(m_height - r.y - r.height), int(r.width + 0.5f),
                              int(r.height + 0.5f)};
        m_list.set_state(m_atlas.texture(), clip);
        // Rasterised at the drawn size, laid out in screen pixels.
        const int pixel_size = clamp_font_size(int(std::lround(float(gui_font_size) * m_drawn_scale)));
        // The factor brings glyphs from their rasterised size back to the layout's: at a drawn
        // scale of 1.5 they are made at 24, unless clamped, and shrunk by 16/24. Layout y grows
        // upwards, hence the subtraction from top.
        add_text(m_list, m_atlas, layout, pixel_size, float(gui_font_size) / float(pixel_size),
                 float(gui_font_size), TextPaint{colour},
                 [&](Vec2 p) { return screen(r.x + p.x, top - p.y); });
    }

    DrawList& m_list;
    GlyphAtlas& m_atlas;
    float m_height;
    float m_drawn_scale;
};

}  // namespace

void add_gui(UIFrame& out, GlyphAtlas& atlas, const std::vector<GuiDrawCommand>& commands) {
    GuiPainter painter(out, atlas);
    for (const GuiDrawCommand& c : commands) painter.paint(c);
}

}  // namespace engine
