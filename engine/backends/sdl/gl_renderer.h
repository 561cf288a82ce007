#pragma once
// GlRenderer: draws the engine's frame records with OpenGL 3.3 core. Each frame goes into an
// off-screen frame buffer of the device's drawn size, the window's pixels (so a capture reads back
// the last frame whatever the window system did since), cameras first, the interface on top;
// present() copies it to the window. The records are laid out in screen pixels, which may be fewer
// (a phone's 640 across): viewports, scissors and the interface are stretched over the drawn ones.
//
// A camera's meshes: opaque ones first, then blended ones far to near without writing depth; each is
// skinned in the vertex shader (bone matrices of the frame in one texture buffer), toon-lit (ambient
// by the normal's tilt, the sun through a three-step ramp, its shadow map, up to eight further
// lights, a rim light, fog) and, when its material asks, outlined by its inverted hull (back faces
// pushed out along the normals, drawn in the outline colour). Then its effects (particles, trails,
// lines), far to near, blended or added, without writing depth.
//
// The sun's shadow map (1024 square, depth only) is drawn once a frame before the cameras when the
// sun has shadows on. Cameras with a target texture draw into a frame buffer of its size and read
// the picture back into it, after the blits of their hooks (a full-screen textured quad each, through
// the effect program); the others draw into the screen's.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/gl_mesh_programs.h"
#include "engine/backends/sdl/gl_pass_clock.h"
#include "engine/backends/sdl/gl_resource_cache.h"
#include "engine/math/math.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

struct CameraView;
struct MeshDraw;
struct ShadowDraw;
class Renderer;

class GlRenderer final : public RenderBackend {
  public:
    // Needs a current OpenGL 3.3 core context; null with `error` set when shaders do not build.
    static std::unique_ptr<GlRenderer> create(std::string& error);
    ~GlRenderer() override;

    void draw(const SceneFrame& scene, const UIFrame& ui) override;
    void draw_targets(const SceneFrame& scene) override;
    [[nodiscard]] Image read_frame() override;
    // Copies the last frame to the window's frame buffer (of this size in pixels).
    void present(int width, int height);
    // Off, frames draw only the pictures cameras render into; the screen keeps its last frame (a
    // minimised window, a test passing time between the frames it looks at).
    void set_screen_drawing(bool on) { m_draw_screen = on; }
    // Each pass's own cost (benchmarks): see gl_pass_clock.h.
    [[nodiscard]] PassClock& pass_clock() { return m_passes; }

  private:
    GlRenderer();
    bool build(std::string& error);
    void ensure_shadow_map(int size);
    void upload_bones(const SceneFrame& scene);
    // Starts a pass of mesh draws that share a view and a projection (and, for the colour pass, the
    // scene's lights and fog): each program gets them once, when first used in the pass.
    void begin_pass(const Mat4& view, const Mat4& projection, const SceneFrame* scene,
                    const CameraView* camera);
    // Makes the program current with the pass's shared uniforms in it; null passes through.
    const gl::MeshProgram* use(gl::MeshProgram* p);
    static int light_count(const SceneFrame& scene);
    static void set_scene_uniforms(const SceneFrame& scene, const CameraView& view,
                                   const gl::MeshUniforms& u);
    // Where a draw's bones lie in this frame's bone buffer; per_vertex 0 when it is drawn unskinned
    // (no bones, or none uploaded).
    struct Skin {
        int per_vertex = 0, offset = 0, count = 0;
    };
    [[nodiscard]] Skin skin_of(const MeshDraw& d) const;
    static void set_skin(const gl::MeshUniforms& u, const Skin& skin);
    static gl::MeshFeatures features(const SceneFrame& scene, const MeshDraw& d, const Skin& skin,
                                     bool outline);
    void draw_shadow_map(const SceneFrame& scene);
    void make_depth_target(unsigned texture, unsigned fbo, int size, bool compared);
    // Marks the casters that stand still this frame (m_caster_still).
    void sort_casters(const ShadowDraw& shadow);
    // True when the still casters and the light are those the still map holds; else records them.
    bool still_casters_unchanged(const ShadowDraw& shadow);
    void draw_casters(const ShadowDraw& shadow, bool still);
    void draw_into_texture(const SceneFrame& scene, const CameraView& view);
    void draw_view(const SceneFrame& scene, const CameraView& view);
    void draw_meshes(const SceneFrame& scene, const CameraView& view);
    void draw_depth_first(const CameraView& view, const std::vector<const MeshDraw*>& opaque);
    void draw_mesh(const SceneFrame& scene, const MeshDraw& d, bool outline);
    void draw_effects(const SceneFrame& scene, const CameraView& view);
    // The view's blits over its whole target, after its draws.
    void draw_blits(const CameraView& view);
    void draw_ui(const UIFrame& ui);

    // A frame buffer with a colour and a depth buffer of one size.
    struct Target {
        unsigned fbo = 0, colour = 0, depth = 0;
        int width = 0, height = 0;
    };
    void ensure(Target& t, int width, int height);
    void release(Target& t);

    std::unique_ptr<gl::ResourceCache> m_cache;
    PassClock m_passes;
    unsigned m_ui_program = 0;
    std::unique_ptr<gl::MeshPrograms> m_programs;
    std::uint64_t m_pass = 0;  // counts passes, so a program knows whether it holds this one's uniforms
    Mat4 m_pass_view{1.0f}, m_pass_projection{1.0f};
    const SceneFrame* m_pass_scene = nullptr;
    const CameraView* m_pass_camera = nullptr;
    const gl::MeshProgram* m_used = nullptr;  // the program current in this pass
    unsigned m_ui_vao = 0, m_ui_vbo = 0, m_ui_ibo = 0;
    unsigned m_bone_buffer = 0, m_bone_texture = 0;
    // Where each draw's bones start in the bone buffer this frame.
    std::unordered_map<const std::vector<Mat4>*, int> m_bone_offsets;
    std::vector<float> m_bone_rows;
    Target m_screen;           // what the screen's cameras and the interface draw into, at the drawn size
    Vec2 m_drawn_scale{1.0f};  // drawn pixels per screen pixel this frame
    bool m_draw_screen = true;
    Target m_offscreen;  // for cameras with a target texture
    unsigned m_effect_program = 0;
    unsigned m_shadow_fbo = 0, m_shadow_map = 0;
    int m_shadow_size = 0;  // 1 until shadows are first drawn (a placeholder to bind)
    // The depth of the casters that stand still, as the light saw them when last drawn.
    struct StillCaster {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t revision = 0;
        SubMesh submesh;
        Mat4 model{1.0f};
    };
    unsigned m_still_fbo = 0, m_still_map = 0;
    std::vector<StillCaster> m_still_casters;
    Mat4 m_still_light{0.0f};
    std::vector<bool> m_caster_still;                           // this frame's, by caster
    std::unordered_map<const Renderer*, Mat4> m_caster_models;  // each caster's model last frame
    unsigned m_effect_vao = 0, m_effect_vbo = 0, m_effect_ibo = 0;
};

}  // namespace engine
