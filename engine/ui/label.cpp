/*
 * Turns a label's settings into a cached TextLayout. Setters that move glyphs call changed(),
 * which marks the cache stale, and layout() rebuilds it on the next read. In the two resizing
 * modes changed() reads the layout at once, because the box has to take its size from the text.
 * The gradient and effect setters only store values for drawing and leave the cache alone.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

void UILabel::describe(Fields& f) {
    UIWidget::describe(f);
    f.add("text", &UILabel::m_text);
    f.add("font_size", &UILabel::m_font_size);
    f.add("overflow", &UILabel::m_overflow);
    f.add("alignment", &UILabel::m_alignment);
    f.add("spacing_x", &UILabel::m_spacing_x);
    f.add("spacing_y", &UILabel::m_spacing_y);
    f.add("gradient", &UILabel::m_gradient);
    f.add("gradient_top", &UILabel::m_gradient_top);
    f.add("gradient_bottom", &UILabel::m_gradient_bottom);
    f.add("effect", &UILabel::m_effect);
    f.add("effect_colour", &UILabel::m_effect_colour);
    f.add("effect_distance", &UILabel::m_effect_distance);
}

void UILabel::awake() {
    UIWidget::awake();
    changed();  // fields came from data
}

void UILabel::set_text(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    changed();
}

void UILabel::set_font_size(int size) {
    m_font_size = clamp_font_size(size);
    changed();
}

void UILabel::set_overflow(Overflow overflow) {
    m_overflow = static_cast<int>(overflow);
    changed();
}

void UILabel::set_alignment(TextAlignment alignment) {
    m_alignment = static_cast<int>(alignment);
    changed();
}

void UILabel::set_spacing(float x, float y) {
    m_spacing_x = x;
    m_spacing_y = y;
    changed();
}

void UILabel::set_gradient(Color top, Color bottom) {
    m_gradient = true;
    m_gradient_top = top;
    m_gradient_bottom = bottom;
}

void UILabel::set_effect(LabelEffect effect, Color colour, Vec2 distance) {
    m_effect = static_cast<int>(effect);
    m_effect_colour = colour;
    m_effect_distance = distance;
}

void UILabel::on_resized() {
    changed();
}

void UILabel::changed() {
    // Has to come before the layout() call below, which would otherwise return the old text's
    // size.
    m_dirty = true;
    const Overflow mode = overflow();
    if (mode != Overflow::resize_freely && mode != Overflow::resize_height) return;
    const TextLayout& l = layout();
    // The box follows the text; set directly so the new size does not lay the text out again.
    if (mode == Overflow::resize_freely) m_width = std::max(2, int(std::ceil(l.width)));
    // Rounding up keeps the box from being smaller than the text: 23.2 gives 24, and a height of 0
    // still gives 2.
    m_height = std::max(2, int(std::ceil(l.height)));
}

const TextLayout& UILabel::layout() const {
    if (m_dirty) {
        LayoutSettings s;
        // Clamped here as well because a size loaded from data never went through set_font_size.
        s.font_size = clamp_font_size(m_font_size);
        s.width = float(m_width);
        s.height = float(m_height);
        s.overflow = overflow();
        s.alignment = alignment();
        s.spacing_x = m_spacing_x;
        s.spacing_y = m_spacing_y;
        // The finished layout stays in a mutable member, so const readers such as printed_size
        // share one result until the next change.
        m_layout = layout_text(*default_font(), m_text, s);
        m_dirty = false;
    }
    return m_layout;
}

Vec2 UILabel::printed_size() const {
    const TextLayout& l = layout();
    return Vec2(l.printed_width, l.printed_height);
}

std::string UILabel::plain_text() const {
    return strip_markup(m_text);
}

}  // namespace engine
