#pragma once
// What the window's mesh shader reads of a material: a fixed set of properties by name, with the
// neutral value of each filled in when the material never set it. Every other property stays on the
// material for the game to read.
//
//   "_MainTex", "_Color"          main texture and colour
//   "_alpha"                      fade (1 opaque); below 1 the mesh is drawn blended, after opaque ones
//   "_lips", "_eyeBrow", "_eyeShadow"  makeup overlays laid over the main texture by their alpha
//   "_BoobMap"                    the body's pattern map, laid over them the same way
//   "_Tex_Power"                  skin tone: the lit base colour is raised to this power (1 unchanged)
//   "_while"                      whiten: 0 unchanged, 1 white (a flash)
//   "_back", "_BackColor"         share of the back colour mixed into the result
//   "_TintColor"                  multiplies the result, alpha too (white unchanged)
//   "_Rim"                        strength of the rim light (skinned figures 0.35 when unset, other
//                                 meshes 0: on a floor seen at a slant a rim lights the far part)
//   "_OutlineWidth", "_OutlineColor"  the toon outline: width in units of the distance to the camera
//                                 (0 none), its colour
//   "_Mode"                       3 draws blended whatever the alpha (see-through materials)
// The shader "Particles/Additive" adds the result to what lies behind (flashes, glows), after the
// opaque meshes like blended ones.
// and the main texture's scale and offset (Material::texture_scale, texture_offset).
// The shader "Sprites/AtlasRect" shows one sprite of a packed atlas on the whole mesh instead: the main
// texture's placement comes from the shares "_WidthRate" and "_HeightRate" of the sheet and the
// sprite's left edge "_XOffset" and top edge "_YOffset" (from the bottom), so one material serves any
// sprite of its sheet (unset: the whole sheet).

#include <memory>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Material;
class Texture;

inline constexpr const char* atlas_rect_shader = "Sprites/AtlasRect";

struct MaterialDraw {
    Color colour;
    std::shared_ptr<const Texture> texture;  // null: untextured
    std::shared_ptr<const Texture> lips, brows, eye_shadow, body_map;
    float alpha = 1.0f;
    float skin_tone_power = 1.0f;
    float whiten = 0.0f;
    float back = 0.0f;
    float rim = 0.0f;
    Color back_colour = Color::black();
    Color tint;
    float outline_width = 0.0f;
    Color outline_colour = Color::black();
    bool blended = false;   // drawn after opaque meshes, far to near, without writing depth
    bool additive = false;  // its colour times its alpha is added to what lies behind
    // The main texture's placement: uv x (x, y) + (z, w); anything but (1, 1, 0, 0) repeats it.
    Vec4 main_uv{1.0f, 1.0f, 0.0f, 0.0f};
    [[nodiscard]] bool main_uv_moved() const { return main_uv != Vec4{1.0f, 1.0f, 0.0f, 0.0f}; }
};

// The neutral record for a renderer without a material; `default_rim` is the rim light of a material
// that sets none.
[[nodiscard]] MaterialDraw material_draw(const Material* material, float default_rim = 0.0f);

}  // namespace engine
