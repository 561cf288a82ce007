#pragma once
// What draws a mesh. MeshFilter holds the mesh of its object; MeshRenderer draws that mesh at the
// object's Transform. SkinnedMeshRenderer holds its own mesh and the bones that pose it: each vertex
// follows the weighted sum of its bones' matrices (times their bind poses), after the mesh's blend
// shapes are added at their weights (0..100 by index). A skinned mesh without bones, or a vertex
// without weights, stays where the renderer's Transform puts it.
//
// Renderers draw sub-mesh i with material i (the last material for sub-meshes beyond the list).
// Meshes and materials come from resource paths in data ("meshes/cube", "materials/wood"), from an
// imported model, or are set in code; copies made by instantiate share them.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinning.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {

class Transform;

class MeshFilter final : public Component {
  public:
    static constexpr const char* component_type_name = "MeshFilter";
    static void describe(Fields& f);

    // Shared with everything that uses the asset.
    [[nodiscard]] const std::shared_ptr<Mesh>& shared_mesh() const { return m_mesh; }
    void set_shared_mesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy, made on first use, for code that edits vertices; nothing else sees
    // the edits. Empty (a mesh without vertices) when there is no mesh.
    [[nodiscard]] Mesh& mesh();

    void awake() override;
    void copy_state(const MeshFilter& source);

  private:
    std::string m_mesh_path;
    std::shared_ptr<Mesh> m_mesh;
    bool m_own_mesh = false;  // m_mesh is this filter's copy
};

enum class ShadowCasting : int { off = 0, on = 1, two_sided = 2, shadows_only = 3 };

class Renderer : public Behaviour {
  public:
    static void describe(Fields& f);

    // Shared with everything that uses the asset; one per sub-mesh.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& shared_materials() const {
        return m_materials;
    }
    void set_shared_materials(std::vector<std::shared_ptr<Material>> materials);
    // The first, or null.
    [[nodiscard]] std::shared_ptr<Material> shared_material() const;
    void set_shared_material(std::shared_ptr<Material> material);
    // This renderer's own copies, made on first use, so changes reach no other renderer.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& materials();
    // The first of them (a plain material when there is none).
    [[nodiscard]] Material& material();

    [[nodiscard]] virtual std::shared_ptr<const Mesh> drawn_mesh() const = 0;
    // The box around what is drawn, in world space.
    [[nodiscard]] virtual Bounds bounds() const = 0;

    int shadow_casting_mode = int(ShadowCasting::on);
    bool receive_shadows = true;
    [[nodiscard]] ShadowCasting shadow_casting() const {
        return static_cast<ShadowCasting>(shadow_casting_mode);
    }

    void awake() override;
    // Listed among what the frame draws while active and enabled.
    void on_enable() override;
    void on_disable() override;
    void copy_state(const Renderer& source);

  private:
    std::vector<std::string> m_material_paths;
    std::vector<std::shared_ptr<Material>> m_materials;
    bool m_own_materials = false;  // m_materials are this renderer's copies
};

class MeshRenderer final : public Renderer {
  public:
    static constexpr const char* component_type_name = "MeshRenderer";
    static void describe(Fields& f) { Renderer::describe(f); }
    [[nodiscard]] std::shared_ptr<const Mesh> drawn_mesh() const override;
    [[nodiscard]] Bounds bounds() const override;
};

class SkinnedMeshRenderer final : public Renderer {
  public:
    static constexpr const char* component_type_name = "SkinnedMeshRenderer";
    static void describe(Fields& f);

    [[nodiscard]] const std::shared_ptr<Mesh>& shared_mesh() const { return m_mesh; }
    void set_shared_mesh(std::shared_ptr<Mesh> mesh);
    [[nodiscard]] std::shared_ptr<const Mesh> drawn_mesh() const override { return m_mesh; }
    // This renderer's own copy of its mesh, made on first use, for code that moves its vertices (a
    // face being reshaped); the blend-shape weights stay. Nothing else sees the copy.
    [[nodiscard]] Mesh& mesh();

    // Bone i poses the vertices weighted to i; refs that are empty (or missing past the end) leave
    // those vertices where the renderer is.
    std::vector<Ref<Transform>> bones;
    // What the local bounds are relative to; the renderer's own Transform when empty.
    Ref<Transform> root_bone;
    // Bones per vertex: 0 lets the mesh decide (up to 4), else 1, 2 or 4.
    int quality = 0;
    // Bounds from the skinned vertices every time they are asked for, instead of the local bounds
    // carried by the root bone.
    bool update_when_offscreen = false;
    Bounds local_bounds;

    [[nodiscard]] Bounds bounds() const override;

    // 0 for an index the mesh does not have.
    [[nodiscard]] float get_blend_shape_weight(int index) const;
    // Clamped to 0..100; an index the mesh does not have is ignored.
    void set_blend_shape_weight(int index, float weight);

    // The mesh's vertices with the blend shapes applied, or null while every weight is 0 (the mesh's
    // own vertices are right then). Recomputed after a weight or the mesh changed.
    [[nodiscard]] std::shared_ptr<const BlendedVertices> blended_vertices() const;
    // One matrix per bind pose: the bone's world matrix times its bind pose (the renderer's world
    // matrix for a missing bone), so skinning carries vertices into world space.
    void skin_matrices(std::vector<Mat4>& out) const;
    // Bones per vertex that skinning uses (1 to 4).
    [[nodiscard]] int bones_per_vertex() const;
    // The mesh as it is drawn now (blend shapes and skinning), in the renderer's local space.
    void bake_mesh(Mesh& out) const;

    void awake() override;
    void copy_state(const SkinnedMeshRenderer& source);

  private:
    // The vertices as drawn, in world space.
    void deformed_world(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const;

    std::string m_mesh_path;
    std::shared_ptr<Mesh> m_mesh;
    bool m_own_mesh = false;  // m_mesh is this renderer's copy
    std::vector<float> m_weights;
    // Brought up to date when asked for after the weights or the mesh changed.
    mutable std::shared_ptr<BlendedVertices> m_blended;
    mutable std::uint64_t m_blended_mesh_revision = 0;
    std::uint64_t m_weights_revision = 1;
    mutable std::uint64_t m_blended_weights_revision = 0;
};

}  // namespace engine
