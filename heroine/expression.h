#pragma once
// expression: a face expression made by morphing a plain mesh between source meshes of one topology.
// Every frame it writes into its own copy of source mesh 0 the vertex positions between source mesh
// `m_src_id` and `m_dst_id` at `m_lerp` (clamped to 0..1). The three numbers come from the scene or
// from the clip the object's Animator plays; the bus key "face_ex_name" [state] lets the Animator play
// the state of that name when it is one of `m_anims`. An unchanged morph is not written again.
//
// Scene fields: "m_Meshes" (mesh resource paths, at least two, same vertex count), "m_base" (the object
// whose MeshFilter shows the morph), "m_anims" (the state names it accepts), "m_lerp", "m_src_id",
// "m_dst_id". A set-up that fails logs why and leaves the component without a morph.

#include <memory>
#include <string>
#include <vector>

#include "core/IMessage.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Mesh;
class SceneObject;
}  // namespace engine

class expression : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "expression";
    static void describe(engine::Fields& f);

    std::vector<std::string> m_mesh_paths;
    std::vector<std::shared_ptr<engine::Mesh>> m_Meshes;  // loaded from the paths unless set in code
    engine::Ref<engine::SceneObject> m_base;
    std::vector<std::string> m_anims;
    float m_lerp = 0;
    int m_src_id = 0;
    int m_dst_id = 0;

    // Source mesh 0, target mesh `dst`.
    void set_target(int dst);
    // One morph; nothing when it is the one applied last or a mesh number is out of range.
    void SetComplexMorph(int src, int dst, float t);
    // The display's own copy being morphed; null until a set-up succeeded.
    [[nodiscard]] engine::Mesh* working_mesh() const { return m_Mesh; }

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    bool set_up();

    engine::Mesh* m_Mesh = nullptr;
    std::vector<engine::Vec3> m_vest1, m_vest2;
    bool m_flag = false;
    int m_old_srcIndex = 0, m_old_dstIndex = 0;
    float m_old_t = 0;
};
