/*
 * Keeps the sprite's settings and looks its frame up on demand. The setters only store the names;
 * the next call that needs the frame notices the change, and both the picture and the
 * pixel-perfect size come from that cached frame.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

#include "engine/files/texture.h"

namespace engine {

void UISprite::describe(Fields& f) {
    UIWidget::describe(f);
    f.add("atlas", &UISprite::m_atlas);
    f.add("sprite", &UISprite::m_sprite_name);
    f.add("sprite_type", &UISprite::m_type);
    f.add("fill_amount", &UISprite::m_fill_amount);
    f.add("fill_direction", &UISprite::m_fill_direction);
    f.add("invert_fill", &UISprite::m_invert_fill);
}

void UISprite::set_atlas(std::string atlas) {
    m_atlas = std::move(atlas);
}

void UISprite::set_sprite_name(std::string name) {
    m_sprite_name = std::move(name);
}

float UISprite::material_float(const std::string& name) const {
    // A find instead of operator[], which would insert an entry and could not run in a const
    // method.
    const auto it = m_material_floats.find(name);
    return it == m_material_floats.end() ? 0.0f : it->second;
}

void UISprite::set_fill_amount(float amount) {
    m_fill_amount = std::clamp(amount, 0.0f, 1.0f);
}

std::shared_ptr<Texture> UISprite::load_sprite(const std::string& atlas, const std::string& sprite) {
    auto frame = find_sprite_frame(atlas, sprite);
    return frame ? frame->texture : nullptr;
}

const UISpriteFrame* UISprite::frame() const {
    const std::string key = m_atlas + "/" + m_sprite_name;
    // The joined key has at least the slash, so it differs from the initial empty key and the
    // first call does look up. A failed lookup is cached as well.
    if (key != m_cached_key) {
        m_cached_key = key;
        m_frame = find_sprite_frame(m_atlas, m_sprite_name);
    }
    // Points into the cache: a later call after a name change overwrites what it refers to.
    return m_frame ? &*m_frame : nullptr;
}

std::shared_ptr<Texture> UISprite::picture() const {
    const UISpriteFrame* f = frame();
    return f ? f->texture : nullptr;
}

void UISprite::make_pixel_perfect() {
    // The casts drop fractions: 31.5 becomes 31.
    if (const UISpriteFrame* f = frame()) set_size(int(f->size.x), int(f->size.y));
}

}  // namespace engine
