#pragma once
// Material: how a renderer draws a mesh: a shader name and properties by name: textures ("_MainTex"
// is the main texture), colours ("_Color" is the main colour) and floats. Every property is kept and
// readable whatever the shader makes of it. An asset (".mat.json"), imported with a model, or made in
// code:
//
//   {"shader": "Standard", "color": [r, g, b, a], "main_texture": "textures/wood",
//    "textures": {"_lips": "textures/lips01"}, "colors": {"_EmissionColor": [r, g, b, a]},
//    "floats": {"_Glossiness": 0.5}}
// Texture paths are built-in resources.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/asset_loader.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Texture;

class Material {
  public:
    static constexpr const char* main_colour_name = "_Color";
    static constexpr const char* main_texture_name = "_MainTex";

    explicit Material(std::string name = {}, std::string shader = "Standard")
        : m_name(std::move(name)), m_shader(std::move(shader)) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& shader() const { return m_shader; }
    void set_shader(std::string shader) { m_shader = std::move(shader); }

    [[nodiscard]] Color color() const { return get_color(main_colour_name); }
    void set_color(Color c) { set_color(main_colour_name, c); }
    [[nodiscard]] std::shared_ptr<Texture> main_texture() const { return get_texture(main_texture_name); }
    void set_main_texture(std::shared_ptr<Texture> texture) {
        set_texture(main_texture_name, std::move(texture));
    }

    // Whether a texture, colour or float of that name was ever set.
    [[nodiscard]] bool has_property(const std::string& name) const;
    // Unset colours read white, unset floats 0, unset textures null.
    [[nodiscard]] Color get_color(const std::string& name) const;
    void set_color(const std::string& name, Color c) { m_colours[name] = c; }
    [[nodiscard]] float get_float(const std::string& name) const;
    // The float, or `fallback` when it was never set (for properties whose neutral value is not 0).
    [[nodiscard]] float get_float_or(const std::string& name, float fallback) const;
    void set_float(const std::string& name, float v) { m_floats[name] = v; }
    [[nodiscard]] std::shared_ptr<Texture> get_texture(const std::string& name) const;
    // A null texture keeps the property (set, and empty).
    void set_texture(const std::string& name, std::shared_ptr<Texture> texture) {
        m_textures[name] = std::move(texture);
    }
    // How a texture property's picture lies on the mesh's uv: uv x scale + offset (scale 1 and offset
    // 0 unless set). Moved off those, the picture repeats (a scrolling texture never runs out).
    [[nodiscard]] Vec2 texture_offset(const std::string& name) const;
    void set_texture_offset(const std::string& name, Vec2 offset) { m_placements[name].offset = offset; }
    [[nodiscard]] Vec2 texture_scale(const std::string& name) const;
    void set_texture_scale(const std::string& name, Vec2 scale) { m_placements[name].scale = scale; }
    // Every property name, sorted.
    [[nodiscard]] std::vector<std::string> property_names() const;

    static const AssetLoader<Material>& asset_loader();

  private:
    std::string m_name;
    std::string m_shader;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::map<std::string, Color> m_colours;
    std::map<std::string, float> m_floats;
    struct Placement {
        Vec2 scale{1.0f};
        Vec2 offset{0.0f};
    };
    std::map<std::string, Placement> m_placements;
};

}  // namespace engine
