#pragma once
// The 3D scene as a renderer sees it: for every enabled camera (by depth) its viewport, clearing,
// matrices, the meshes it draws (renderers on layers in its culling mask, one draw per sub-mesh with
// what the shader reads of its material) and effects (effect_draw.h), plus the light, ambient and fog
// settings of the frame (the sun and its shadow map, other lights, ambient, fog). Cameras with a
// target texture draw into it instead of the screen, and then their hooks' blits over it. Skinned
// meshes carry their blend-shaped vertices and bone matrices; the shader skins them.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/effect_draw.h"
#include "engine/render/lighting.h"
#include "engine/render/material_draw.h"
#include "engine/render/mesh.h"
#include "engine/render/skinning.h"

namespace engine {

class Renderer;
class RenderTexture;
class Texture;

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    SubMesh submesh;
    // Object to world; for a skinned mesh, where vertices without bones go (the bone matrices carry
    // the others into the world).
    Mat4 model{1.0f};
    MaterialDraw material;
    std::shared_ptr<const BlendedVertices> blended;  // null: the mesh's own vertices
    std::shared_ptr<const std::vector<Mat4>> bones;  // null: not skinned
    int bones_per_vertex = 4;
    bool receive_shadows = true;
    const Renderer* renderer = nullptr;  // valid for the frame
};

// A light besides the sun, as the shader adds it.
struct LightDraw {
    LightType type = LightType::point;
    Vec3 position{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // the way its light travels (directional and spot)
    Color colour;                      // times intensity
    float range = 10.0f;
    float spot_cos = -1.0f;  // cosine of half a spot light's cone
};

// The sun's shadow map: what the light sees of the casters, from far enough to hold them all.
struct ShadowDraw {
    bool on = false;
    bool soft = false;
    Mat4 light_view_projection{1.0f};  // world to the light's clip space
    std::vector<MeshDraw> casters;
};

// A picture copied over the whole of a camera's target texture after the camera's own draws, through
// a material: the picture takes the place of its main texture, its colour tints it, and a see-through
// or additive material lays it over what the camera drew (any other replaces it).
struct TextureBlit {
    std::shared_ptr<const Texture> source;
    MaterialDraw material;
};

struct CameraView {
    ScreenRect viewport;
    CameraClear clear = CameraClear::skybox;
    Color clear_colour;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    std::vector<MeshDraw> meshes;
    std::vector<EffectBatch> effects;       // particles, trails and lines, after the meshes
    std::shared_ptr<RenderTexture> target;  // null: the screen
    // From the camera's after-render hooks, asked for every view; only a target texture takes them.
    std::vector<TextureBlit> blits;
};

struct SceneFrame {
    std::vector<CameraView> views;
    Vec3 light_direction{0.0f, -1.0f, 0.0f};  // the way the sun's light travels
    Color light_colour = Color::black();      // colour times intensity; black without a sun
    ShadowDraw shadow;
    std::vector<LightDraw> lights;  // the other lights, brightest first
    // Ambient light from above, the sides and below, times the ambient intensity.
    Color ambient_sky, ambient_equator, ambient_ground;
    bool fog = false;
    int fog_mode = 0;
    Color fog_colour;
    float fog_density = 0, fog_start = 0, fog_end = 0;
};

// Renderers list themselves here while active and enabled (their on_enable and on_disable), so
// building a frame searches nothing.
void list_renderer(Renderer& renderer, bool listed);

void build_scene_frame(SceneFrame& out);

}  // namespace engine
