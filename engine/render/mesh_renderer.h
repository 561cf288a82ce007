#pragma once
// What draws a mesh. MeshFilter holds the mesh of its object; MeshRenderer draws that mesh with its
// material at the object's Transform. SkinnedMeshRenderer holds its own mesh, the bones that will
// pose it, its root bone and blend-shape weights (0..100 by index); until animation poses bones it
// draws the mesh at its own Transform. Meshes and materials come from resource paths in data
// ("meshes/cube", "materials/wood") or are set in code.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {

class Transform;

class MeshFilter final : public Component {
public:
    static constexpr const char* component_type_name = "MeshFilter";
    static void describe(Fields& f);

    [[nodiscard]] const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }
    void set_mesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    void awake() override;

private:
    std::string m_mesh_path;
    std::shared_ptr<Mesh> m_mesh;
};

class Renderer : public Behaviour {
public:
    static void describe(Fields& f);

    // Shared with everything that uses the asset.
    [[nodiscard]] const std::shared_ptr<Material>& shared_material() const { return m_material; }
    void set_shared_material(std::shared_ptr<Material> material) { m_material = std::move(material); }
    // This renderer's own copy, made on first use, so changes reach no other renderer.
    [[nodiscard]] Material& material();
    [[nodiscard]] virtual std::shared_ptr<const Mesh> drawn_mesh() const = 0;

    bool cast_shadows = true;
    bool receive_shadows = true;

    void awake() override;

private:
    std::string m_material_path;
    std::shared_ptr<Material> m_material;
    bool m_own_material = false;  // m_material is this renderer's copy
};

class MeshRenderer final : public Renderer {
public:
    static constexpr const char* component_type_name = "MeshRenderer";
    static void describe(Fields& f) { Renderer::describe(f); }
    [[nodiscard]] std::shared_ptr<const Mesh> drawn_mesh() const override;
};

class SkinnedMeshRenderer final : public Renderer {
public:
    static constexpr const char* component_type_name = "SkinnedMeshRenderer";
    static void describe(Fields& f);

    [[nodiscard]] const std::shared_ptr<Mesh>& shared_mesh() const { return m_mesh; }
    void set_shared_mesh(std::shared_ptr<Mesh> mesh);
    [[nodiscard]] std::shared_ptr<const Mesh> drawn_mesh() const override { return m_mesh; }

    std::vector<Ref<Transform>> bones;
    Ref<Transform> root_bone;

    // 0 for an index the mesh does not have.
    [[nodiscard]] float get_blend_shape_weight(int index) const;
    // Clamped to 0..100; an index the mesh does not have is ignored.
    void set_blend_shape_weight(int index, float weight);

    void awake() override;

private:
    std::string m_mesh_path;
    std::shared_ptr<Mesh> m_mesh;
    std::vector<float> m_weights;
};

}  // namespace engine
