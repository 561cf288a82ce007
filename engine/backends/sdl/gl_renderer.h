#pragma once
// GlRenderer: draws the engine's frame records with OpenGL 3.3 core. Each frame goes into an
// off-screen frame buffer of the drawable's size (so a capture reads back the last frame whatever
// the window system did since), cameras first (clear, then meshes lit by the sun and ambient, with
// fog), the interface on top; present() copies it to the window. Textures and meshes are uploaded
// on first use and again when their revision changes, and freed once nothing holds them.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/renderer.h"

namespace engine {

class Mesh;
class Texture;
struct CameraView;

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
    struct GpuTexture {
        std::weak_ptr<const Texture> source;
        unsigned id = 0;
        std::uint64_t revision = 0;
    };
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        unsigned vao = 0, vbo = 0, ibo = 0;
        int index_count = 0;
        std::uint64_t revision = 0;
    };
    bool build(std::string& error);
    void ensure_target(int width, int height);
    unsigned texture_for(const std::shared_ptr<const Texture>& texture);
    const GpuMesh& mesh_for(const std::shared_ptr<const Mesh>& mesh);
    void draw_view(const SceneFrame& scene, const CameraView& view);
    void draw_ui(const UIFrame& ui);
    void forget_unused();

    unsigned m_ui_program = 0, m_mesh_program = 0;
    unsigned m_ui_vao = 0, m_ui_vbo = 0, m_ui_ibo = 0;
    unsigned m_white = 0;  // for meshes without a texture
    unsigned m_fbo = 0, m_colour = 0, m_depth = 0;
    int m_width = 0, m_height = 0;
    std::unordered_map<const Texture*, GpuTexture> m_textures;
    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
};

}  // namespace engine
