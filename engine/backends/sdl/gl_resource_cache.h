#pragma once
// GPU copies of what the frame records point at: textures, meshes (positions and normals in one
// buffer, texture coordinates, colours and bone weights in another, indices in a third) and the
// blend-shaped vertices of skinned renderers (their own position buffer over the mesh's other two).
// Copies are keyed by the source's address and checked with a weak pointer, so a new source at a freed
// one's address is never taken for it; they upload again when the source's revision moves and are
// freed once nothing holds the source. Needs the current OpenGL context.

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Mesh;
class Texture;
struct BlendedVertices;

namespace gl {

class ResourceCache {
  public:
    ResourceCache();
    ~ResourceCache();
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    // The texture's name, or a white one for none.
    unsigned texture(const std::shared_ptr<const Texture>& texture);
    // A vertex array ready to draw the mesh's indices with, over the blended vertices when given.
    unsigned vertex_array(const std::shared_ptr<const Mesh>& mesh,
                          const std::shared_ptr<const BlendedVertices>& blended);
    // Frees copies whose sources are gone.
    void forget_unused();

  private:
    struct GpuTexture {
        std::weak_ptr<const Texture> source;
        unsigned id = 0;
        std::uint64_t revision = 0;
    };
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        unsigned vao = 0, positions = 0, attributes = 0, indices = 0;
        std::uint64_t revision = 0;
        std::uint64_t generation = 0;  // counts uploads, so blended copies know to rebind
    };
    struct GpuBlend {
        std::weak_ptr<const BlendedVertices> source;
        unsigned vao = 0, positions = 0;
        std::uint64_t revision = 0;
        std::uint64_t mesh_generation = 0;  // the mesh upload its other buffers come from
    };
    GpuMesh& mesh(const std::shared_ptr<const Mesh>& mesh);

    unsigned m_white = 0;
    std::uint64_t m_generation = 0;
    std::unordered_map<const Texture*, GpuTexture> m_textures;
    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
    std::unordered_map<const BlendedVertices*, GpuBlend> m_blends;
};

}  // namespace gl
}  // namespace engine
