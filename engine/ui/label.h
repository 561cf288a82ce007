#pragma once
// UILabel: text with colour markup ("[ff0000]red[-]", see engine/text/markup.h) laid out with the
// game's font at a size in UI units. The overflow mode decides what the box does: keep its size
// (overflow, clamp_content), become the printed size (resize_freely) or keep its width and grow
// in height (resize_height). Markup that does not parse shows as plain text. Glyph colours come
// from the markup over white; the renderer multiplies them by the widget's colour, so colour and
// alpha changes never lay the text out again.
//
// Paint that never changes the layout: a vertical gradient over every line (top colour at the top of
// the line, bottom colour at its foot, multiplied into the glyph colours, as phone games draw titles
// and counters), and a shadow or an outline in an effect colour behind the glyphs, which keeps text
// readable over a busy 3D scene.

#include <string>

#include "engine/text/layout.h"
#include "engine/ui/widget.h"

namespace engine {

enum class LabelEffect : int { none = 0, shadow = 1, outline = 2 };

class UILabel final : public UIWidget {
  public:
    static constexpr const char* component_type_name = "UILabel";
    static void describe(Fields& f);

    [[nodiscard]] const std::string& text() const { return m_text; }
    void set_text(std::string text);
    [[nodiscard]] int font_size() const { return m_font_size; }
    void set_font_size(int size);
    // Written in data as numbers (engine/text/layout.h order).
    [[nodiscard]] Overflow overflow() const { return static_cast<Overflow>(m_overflow); }
    void set_overflow(Overflow overflow);
    [[nodiscard]] TextAlignment alignment() const { return static_cast<TextAlignment>(m_alignment); }
    void set_alignment(TextAlignment alignment);
    void set_spacing(float x, float y);

    [[nodiscard]] bool gradient() const { return m_gradient; }
    [[nodiscard]] Color gradient_top() const { return m_gradient_top; }
    [[nodiscard]] Color gradient_bottom() const { return m_gradient_bottom; }
    void set_gradient(Color top, Color bottom);
    void clear_gradient() { m_gradient = false; }
    // Written in data as its number.
    [[nodiscard]] LabelEffect effect() const { return static_cast<LabelEffect>(m_effect); }
    [[nodiscard]] Color effect_colour() const { return m_effect_colour; }
    // How far the shadow falls (right and down), or how wide the outline is, in UI units.
    [[nodiscard]] Vec2 effect_distance() const { return m_effect_distance; }
    void set_effect(LabelEffect effect, Color colour, Vec2 distance = Vec2(1.0f));

    // The size the text takes, after layout.
    [[nodiscard]] Vec2 printed_size() const;
    [[nodiscard]] const TextLayout& layout() const;
    // The text without markup.
    [[nodiscard]] std::string plain_text() const;

    void awake() override;

  private:
    void on_resized() override;
    // Layout is stale; sizes that follow the text are brought up to date at once.
    void changed();

    std::string m_text;
    int m_font_size = 20;
    int m_overflow = 0;
    int m_alignment = 0;
    float m_spacing_x = 0;
    float m_spacing_y = 0;
    bool m_gradient = false;
    Color m_gradient_top = Color::white();
    Color m_gradient_bottom{0.7f, 0.7f, 0.7f, 1.0f};
    int m_effect = 0;
    Color m_effect_colour = Color::black();
    Vec2 m_effect_distance{1.0f};
    mutable TextLayout m_layout;
    mutable bool m_dirty = true;
};

}  // namespace engine
