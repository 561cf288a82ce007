/*
 * Looks up a material's properties by name and builds materials from JSON. Textures, colours,
 * floats and texture placements live in separate maps, so one name can be present in several of
 * them, and a lookup that finds nothing returns a neutral value. The asset loader hands the file's
 * bytes to read_material, which fills a new material through the public setters and returns null
 * when the main parts are malformed.
 */
#include "engine/render/material.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/files/texture.h"
#include "engine/scene/referenced_assets.h"

namespace engine {

bool Material::has_property(const std::string& name) const {
    // Placements are not looked at: setting only a texture's scale or offset does not make it a
    // property.
    return m_textures.contains(name) || m_colours.contains(name) || m_floats.contains(name);
}

Color Material::get_color(const std::string& name) const {
    const auto it = m_colours.find(name);
    return it == m_colours.end() ? Color::white() : it->second;
}

float Material::get_float(const std::string& name) const {
    return get_float_or(name, 0.0f);
}

float Material::get_float_or(const std::string& name, float fallback) const {
    const auto it = m_floats.find(name);
    return it == m_floats.end() ? fallback : it->second;
}

Vec2 Material::texture_offset(const std::string& name) const {
    const auto it = m_placements.find(name);
    return it == m_placements.end() ? Vec2(0.0f) : it->second.offset;
}

Vec2 Material::texture_scale(const std::string& name) const {
    const auto it = m_placements.find(name);
    return it == m_placements.end() ? Vec2(1.0f) : it->second.scale;
}

std::shared_ptr<Texture> Material::get_texture(const std::string& name) const {
    const auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second;
}

std::vector<std::string> Material::property_names() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : m_textures) names.push_back(name);
    for (const auto& [name, _] : m_colours) names.push_back(name);
    for (const auto& [name, _] : m_floats) names.push_back(name);
    // A name may come from more than one map. Sorting puts the duplicates side by side, which
    // std::unique needs in order to drop them.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

namespace {

std::optional<Color> read_colour(const nlohmann::json& v) {
    // Takes three or four numbers. With three, alpha stays 1: [0.2, 0.4, 0.6] reads as opaque.
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return std::nullopt;
        c[i] = v[i].get<float>();
    }
    return Color{c[0], c[1], c[2], c[3]};
}

std::shared_ptr<Material> read_material(const std::vector<std::uint8_t>& bytes, std::string name,
                                        const std::filesystem::path* bundle) {
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // next line turns it into null.
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!doc.is_object()) return nullptr;
    auto m = std::make_shared<Material>(std::move(name));
    if (auto s = doc.find("shader"); s != doc.end()) {
        if (!s->is_string()) return nullptr;
        m->set_shader(s->get<std::string>());
    }
    if (auto c = doc.find("color"); c != doc.end()) {
        auto colour = read_colour(*c);
        if (!colour) return nullptr;
        m->set_color(*colour);
    }
    if (auto t = doc.find("main_texture"); t != doc.end()) {
        if (!t->is_string()) return nullptr;
        m->set_main_texture(load_beside<Texture>(bundle, t->get<std::string>()));  // logs when missing
    }
    // Read after "main_texture", so a "_MainTex" entry here replaces that one. In the same way
    // "_Color" in "colors" replaces "color".
    const nlohmann::json textures = doc.value("textures", nlohmann::json::object());
    if (!textures.is_object()) return nullptr;
    for (const auto& [key, value] : textures.items()) {
        if (!value.is_string()) return nullptr;
        m->set_texture(key, load_beside<Texture>(bundle, value.get<std::string>()));  // logs when missing
    }
    const nlohmann::json colours = doc.value("colors", nlohmann::json::object());
    // Unlike the top-level "color", a malformed entry here is skipped and the rest of the material
    // still loads; the floats below do the same.
    for (const auto& [key, value] : colours.items()) {
        if (auto colour = read_colour(value)) m->set_color(key, *colour);
    }
    const nlohmann::json floats = doc.value("floats", nlohmann::json::object());
    for (const auto& [key, value] : floats.items()) {
        if (value.is_number()) m->set_float(key, value.get<float>());
    }
    return m;
}

}  // namespace

const AssetLoader<Material>& Material::asset_loader() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const AssetLoader<Material> loader{
        "material", {".mat.json"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return read_material(bytes, std::string(source.name), source.bundle_folder);
        }};
    return loader;
}

}  // namespace engine
