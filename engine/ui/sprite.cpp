#include "engine/ui/sprite.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/files/folders.h"
#include "engine/files/resources.h"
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
    const auto it = m_material_floats.find(name);
    return it == m_material_floats.end() ? 0.0f : it->second;
}

void UISprite::set_fill_amount(float amount) {
    m_fill_amount = std::clamp(amount, 0.0f, 1.0f);
}

std::shared_ptr<Texture> UISprite::load_sprite(const std::string& atlas, const std::string& sprite) {
    if (atlas.empty() || sprite.empty()) return nullptr;
    const std::string path = std::string(atlas_folder) + "/" + atlas + "/" + sprite;
    // Atlases drawn by the content tool live in the build's content root, behind the game's data.
    for (const auto& root : resource_folders()) {
        auto file = resolve_inside(root, path + ".png");
        std::error_code ec;
        if (file && std::filesystem::is_regular_file(*file, ec)) return Resources::load<Texture>(path);
    }
    return nullptr;
}

std::shared_ptr<Texture> UISprite::picture() const {
    const std::string key = m_atlas + "/" + m_sprite_name;
    if (key != m_cached_key) {
        m_cached_key = key;
        m_picture = load_sprite(m_atlas, m_sprite_name);
    }
    return m_picture;
}

void UISprite::make_pixel_perfect() {
    if (auto p = picture()) set_size(p->width(), p->height());
}

}  // namespace engine
