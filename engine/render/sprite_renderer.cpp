/*
 * Turns a sprite's fields into what the effect drawing needs: a frame on a texture and a size in
 * scene units. A picture set in code wins over the atlas name, and drawn_size() works from
 * whichever frame() picks. Enabling and disabling only add the sprite to the effects list and take
 * it off.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <utility>

#include "engine/files/texture.h"

#include "engine/render/effect_draw.h"

namespace engine {

void SpriteRenderer::describe(Fields& f) {
    f.add("atlas", &SpriteRenderer::atlas);
    f.add("sprite", &SpriteRenderer::sprite);
    f.add("colour", &SpriteRenderer::colour);
    f.add("pixels_per_unit", &SpriteRenderer::pixels_per_unit);
    f.add("size", &SpriteRenderer::size);
    f.add("billboard", &SpriteRenderer::billboard);
    f.add("flip_x", &SpriteRenderer::flip_x);
    f.add("flip_y", &SpriteRenderer::flip_y);
    f.add("additive", &SpriteRenderer::additive);
}

void SpriteRenderer::set_picture(std::shared_ptr<Texture> picture) {
    m_picture = std::move(picture);
    // Cleared first, so a null picture leaves no frame and frame() falls through to the atlas.
    m_picture_frame.reset();
    if (m_picture) {
        UISpriteFrame whole;
        whole.texture = m_picture;
        whole.size = Vec2(float(m_picture->width()), float(m_picture->height()));
        m_picture_frame = whole;
    }
}

const UISpriteFrame* SpriteRenderer::frame() const {
    if (m_picture_frame) return &*m_picture_frame;
    const std::string key = atlas + "/" + sprite;
    // The key is stored even when the lookup finds nothing, so a missing sprite is not searched
    // for again until a name changes.
    if (key != m_cached_key) {
        m_cached_key = key;
        m_frame = find_sprite_frame(atlas, sprite);
    }
    return m_frame ? &*m_frame : nullptr;
}

Vec2 SpriteRenderer::drawn_size() const {
    // Both sides must be positive: {3, 0} counts as unset and the picture decides.
    if (size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y)) return size;
    const UISpriteFrame* f = frame();
    // Data may say anything; a scale that is not a positive number draws at one pixel a centimetre.
    const float ppu = pixels_per_unit > 0 && std::isfinite(pixels_per_unit) ? pixels_per_unit : 100.0f;
    return f ? f->size / ppu : Vec2(0.0f);
}

void SpriteRenderer::on_enable() {
    list_effect(*this, true);
}

void SpriteRenderer::on_disable() {
    list_effect(*this, false);
}

}  // namespace engine
