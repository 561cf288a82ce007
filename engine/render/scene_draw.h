#pragma once
// The 3D scene as a renderer sees it: for every enabled camera (by depth) its viewport, clearing,
// matrices and the meshes it draws (renderers on layers in its culling mask, with their material's
// colour and main texture) and effects (effect_draw.h), plus the light, ambient and fog settings of the
// frame.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/effect_draw.h"

namespace engine {

class Mesh;
class Renderer;
class Texture;

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Mat4 model{1.0f};
    Color colour;
    std::shared_ptr<const Texture> texture;  // null: untextured
    const Renderer* renderer = nullptr;      // valid for the frame
};

struct CameraView {
    ScreenRect viewport;
    CameraClear clear = CameraClear::skybox;
    Color clear_colour;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    std::vector<MeshDraw> meshes;
    std::vector<EffectBatch> effects;  // particles, trails and lines, after the meshes
};

struct SceneFrame {
    std::vector<CameraView> views;
    Vec3 light_direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color light_colour = Color::black();      // colour times intensity; black without a light
    Color ambient;
    bool fog = false;
    int fog_mode = 0;
    Color fog_colour;
    float fog_density = 0, fog_start = 0, fog_end = 0;
};

void build_scene_frame(SceneFrame& out);

}  // namespace engine
