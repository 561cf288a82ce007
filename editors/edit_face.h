#pragma once
// edit_face: the heroine's face shape. Each face of her face-shape file is one slider of the face
// editor, with a value from -1 to 1 (0 the base shape) kept in the preference store under "editRoles"
// and the face's id. Applying the values places the control points (children of m_edit_root, one per
// base point, made when missing): every face adds its offsets to the same base. The points then
// reshape the face mesh, an editable copy of it, through the falloff of face_mesh_morph.
//
// It sits on the heroine's face-editor object, one per heroine, with her face mesh and her file.

#include <map>
#include <string>
#include <vector>

#include "editors/face_mesh_morph.h"
#include "editors/face_shape_file.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

class edit_face : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "edit_face";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The first heroine's file; its labels fill the first heroine's registry, any other file's the second's.
    static constexpr const char* kFirstHeroineFile = "config/face_data_mirel";

    engine::Ref<engine::SceneObject> m_edit_root;
    engine::Ref<engine::SkinnedMeshRenderer> m_face_mesh;  // the mesh the points shape
    std::map<int, float> m_dicEditValue;
    std::vector<engine::Ref<engine::SceneObject>> m_edit_objs;
    std::vector<engine::Vec3> m_base_points;
    std::vector<s_edit_face_point> m_edit_face_points;
    std::string m_xml;

    // Reads the file at m_xml from the configuration bundle and the stored values, and applies them.
    // No file: nothing changes.
    void load_xml();
    // Places every control point from the values and reshapes the mesh; nothing before a file is read.
    void update_face();
    // A face slider moved: `value` 0..1 is the slider's position, its object's name the face's id.
    void messageSendTest(float value, engine::SceneObject* slider);

    [[nodiscard]] int face_count() const { return int(m_edit_face_points.size()); }
    // 0 for a face the file does not have.
    [[nodiscard]] float value(int id) const;
    // Held to -1..1; stored too when `save` is set.
    void set_value(int id, float value, bool save);
    [[nodiscard]] static std::string pref_key(int id) { return "editRoles" + std::to_string(id); }

    void start() override;

  private:
    void bind_points(const face_shape_file& file);
    void reshape_mesh();

    face_mesh_morph m_morph;
    std::vector<engine::Vec3> m_vertices;  // reused by each reshape
};

// editExpression: the blend-shape weights (0..100) of the heroine's face mesh, which the pose editor
// sets from its expression sliders.
class editExpression : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "editExpression";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_face;

    // A slider from 0 to 1 gives a weight from 0 to 100.
    void setPoseExpressionFromSlider(int index, float value) { setPoseExpression(index, value * 100); }
    void setPoseExpression(int index, float value);
    [[nodiscard]] float getPoseExpression(int index) const;

  private:
    [[nodiscard]] engine::SkinnedMeshRenderer* face_mesh() const;
};
