#pragma once
// Material: how a renderer draws a mesh: a shader name, a main texture, and colour and float
// properties by name ("_Color" is the main colour). An asset (".mat.json"), or made in code:
//
//   {"shader": "Standard", "color": [r, g, b, a], "main_texture": "textures/wood",
//    "colors": {"_EmissionColor": [r, g, b, a]}, "floats": {"_Glossiness": 0.5}}

#include <map>
#include <memory>
#include <string>

#include "engine/files/asset_loader.h"
#include "engine/math/color.h"

namespace engine {

class Texture;

class Material {
public:
    static constexpr const char* main_colour_name = "_Color";

    explicit Material(std::string name = {}, std::string shader = "Standard")
        : m_name(std::move(name)), m_shader(std::move(shader)) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::string& shader() const { return m_shader; }
    void set_shader(std::string shader) { m_shader = std::move(shader); }

    [[nodiscard]] Color color() const { return get_color(main_colour_name); }
    void set_color(Color c) { set_color(main_colour_name, c); }
    [[nodiscard]] const std::shared_ptr<Texture>& main_texture() const { return m_main_texture; }
    void set_main_texture(std::shared_ptr<Texture> texture) { m_main_texture = std::move(texture); }

    [[nodiscard]] bool has_property(const std::string& name) const;
    // Unset colours read white, unset floats 0.
    [[nodiscard]] Color get_color(const std::string& name) const;
    void set_color(const std::string& name, Color c) { m_colours[name] = c; }
    [[nodiscard]] float get_float(const std::string& name) const;
    void set_float(const std::string& name, float v) { m_floats[name] = v; }

    static const AssetLoader<Material>& asset_loader();

private:
    std::string m_name;
    std::string m_shader;
    std::shared_ptr<Texture> m_main_texture;
    std::map<std::string, Color> m_colours;
    std::map<std::string, float> m_floats;
};

}  // namespace engine
