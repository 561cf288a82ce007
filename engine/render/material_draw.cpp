/*
 * Flattens a material's named properties into the fixed record the mesh shader draws from. Values
 * are clamped to the ranges the shader expects, and the blended flag is worked out last because it
 * depends on fields filled in before it.
 */
#include "engine/render/material_draw.h"

#include <algorithm>

#include "engine/files/texture.h"
#include "engine/render/material.h"

namespace engine {

MaterialDraw material_draw(const Material* material, float default_rim) {
    MaterialDraw d;
    d.rim = default_rim;
    if (!material) return d;
    const Material& m = *material;
    d.colour = m.color();
    d.texture = m.main_texture();
    d.lips = m.get_texture("_lips");
    d.brows = m.get_texture("_eyeBrow");
    d.eye_shadow = m.get_texture("_eyeShadow");
    d.body_map = m.get_texture("_BoobMap");
    d.alpha = std::clamp(m.get_float_or("_alpha", 1.0f), 0.0f, 1.0f);
    const float power = m.get_float_or("_Tex_Power", 1.0f);
    d.skin_tone_power = power > 0.0f ? power : 1.0f;  // 0 or less would blacken or invert the skin
    d.whiten = std::clamp(m.get_float("_while"), 0.0f, 1.0f);
    d.back = std::clamp(m.get_float("_back"), 0.0f, 1.0f);
    d.rim = std::max(0.0f, m.get_float_or("_Rim", default_rim));
    // An unset colour would read as white, but the record's neutral back colour is black, so it is
    // replaced only when the property exists. The outline colour works the same way.
    if (m.has_property("_BackColor")) d.back_colour = m.get_color("_BackColor");
    d.tint = m.get_color("_TintColor");
    d.outline_width = std::max(0.0f, m.get_float("_OutlineWidth"));
    if (m.has_property("_OutlineColor")) d.outline_colour = m.get_color("_OutlineColor");
    if (m.shader() == atlas_rect_shader) {
        const float height = m.get_float_or("_HeightRate", 1.0f);
        // "_YOffset" is the sprite's top edge while the record wants its bottom: top 1 and height
        // 0.5 give 0.5. With nothing set this comes to 1 - 1 = 0.
        d.main_uv = Vec4{m.get_float_or("_WidthRate", 1.0f), height, m.get_float("_XOffset"),
                         m.get_float_or("_YOffset", 1.0f) - height};
    } else {
        const Vec2 scale = m.texture_scale(Material::main_texture_name);
        const Vec2 offset = m.texture_offset(Material::main_texture_name);
        d.main_uv = Vec4{scale.x, scale.y, offset.x, offset.y};
    }
    d.additive = m.shader() == "Particles/Additive";
    // Any one cause is enough: a colour alpha of 0.8 with a white tint gives 0.8 and blends, even
    // in an otherwise opaque material.
    d.blended = d.additive || m.get_float("_Mode") == 3.0f || d.alpha < 1.0f || d.colour.a * d.tint.a < 1.0f;
    return d;
}

}  // namespace engine
