#pragma once
// GlRenderer: draws the engine's frame records with OpenGL 3.3 core. Each frame goes into an
// off-screen frame buffer of the drawable's size (so a capture reads back the last frame whatever
// the window system did since), cameras first, the interface on top; present() copies it to the
// window.
//
// A camera's meshes: opaque ones first, then blended ones far to near without writing depth; each is
// skinned in the vertex shader (bone matrices of the frame in one texture buffer), toon-lit (ambient
// plus the sun through a three-step ramp, a rim light, fog) and, when its material asks, outlined by
// its inverted hull (back faces pushed out along the normals, drawn in the outline colour).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/gl_resource_cache.h"
#include "engine/math/math.h"
#include "engine/render/renderer.h"

namespace engine {

struct CameraView;
struct MeshDraw;

class GlRenderer final : public RenderBackend {
public:
    // Needs a current OpenGL 3.3 core context; null with `error` set when shaders do not build.
    static std::unique_ptr<GlRenderer> create(std::string& error);
    ~GlRenderer() override;

    void draw(const SceneFrame& scene, const UIFrame& ui) override;
    [[nodiscard]] Image read_frame() override;
    // Copies the last frame to the window's frame buffer (of this size in pixels).
    void present(int width, int height);

private:
    GlRenderer() = default;
    bool build(std::string& error);
    void ensure_target(int width, int height);
    void upload_bones(const SceneFrame& scene);
    void set_scene_uniforms(const SceneFrame& scene, const CameraView& view);
    void draw_view(const SceneFrame& scene, const CameraView& view);
    void draw_mesh(const MeshDraw& d, bool outline);
    void draw_ui(const UIFrame& ui);

    // Uniform locations of the mesh program, looked up once.
    struct MeshUniforms {
        int model, normal_matrix, view, projection, bones_per_vertex, bone_offset, bone_count, outline;
        int overlays, colour, tint, back_colour, outline_colour, alpha, skin_tone_power, whiten, back;
        int camera, light_direction, light_colour, ambient, fog_mode, fog_colour, fog;
    };

    std::unique_ptr<gl::ResourceCache> m_cache;
    unsigned m_ui_program = 0, m_mesh_program = 0;
    MeshUniforms m_u{};
    unsigned m_ui_vao = 0, m_ui_vbo = 0, m_ui_ibo = 0;
    unsigned m_bone_buffer = 0, m_bone_texture = 0;
    // Where each draw's bones start in the bone buffer this frame.
    std::unordered_map<const std::vector<Mat4>*, int> m_bone_offsets;
    std::vector<float> m_bone_rows;
    unsigned m_fbo = 0, m_colour = 0, m_depth = 0;
    int m_width = 0, m_height = 0;
};

}  // namespace engine
