/*
 * Finds the picture on first request and keeps it, with the path and a picture set in code sharing
 * one cached pointer.
 */
#include "engine/ui/texture.h"

#include "engine/files/texture.h"
#include "engine/scene/referenced_assets.h"

namespace engine {

void UITexture::describe(Fields& f) {
    UIWidget::describe(f);
    f.add("texture", &UITexture::m_texture_path);
    f.add("uv_rect", &UITexture::m_uv_rect);
}

std::shared_ptr<Texture> UITexture::main_texture() const {
    if (!m_texture && !m_loaded_path && !m_texture_path.empty()) {
        // Marked before the load, so a path that fails is tried once and not on every call.
        m_loaded_path = true;
        m_texture = load_referenced<Texture>(object(), m_texture_path);
    }
    return m_texture;
}

void UITexture::set_main_texture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    // Keeps a null picture null; otherwise main_texture would load the path instead.
    m_loaded_path = true;
}

void UITexture::set_texture_path(std::string path) {
    m_texture_path = std::move(path);
    m_texture.reset();
    m_loaded_path = false;
}

void UITexture::make_pixel_perfect() {
    if (auto t = main_texture()) set_size(t->width(), t->height());
}

}  // namespace engine
