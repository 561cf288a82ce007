/*
 * Turns the stored slider values into control-point positions and those into mesh vertices. start
 * runs load_xml, which reads the file, restores the values, binds the points and ends in
 * update_face; a moved slider goes through messageSendTest and set_value to the same update_face.
 * bind_points lines up the point objects, the base positions and the morph's points by index, and
 * the later steps rely on that order. editExpression stands apart and passes blend-shape weights
 * straight to the renderer.
 */
#include "editors/edit_face.h"

#include <algorithm>
#include <cmath>

#include "core/game_data.h"
#include "core/table_cells.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

// std::clamp would let a NaN through, so anything not finite becomes 0, the base shape. A stored 7
// becomes 1.
float held(float value) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

void edit_face::describe(engine::Fields& f) {
    f.add("m_edit_root", &edit_face::m_edit_root);
    f.add("m_face_mesh", &edit_face::m_face_mesh);
    f.add("m_xml", &edit_face::m_xml);
}

void edit_face::describe_methods(engine::Methods& m) {
    m.add("load_xml", &edit_face::load_xml);
    m.add("update_face", &edit_face::update_face);
}

void edit_face::start() {
    load_xml();
}

void edit_face::load_xml() {
    game_data& data = game_data::_instance();
    const auto asset = data.GetConfigTextAsset(m_xml);
    if (!asset) return;
    const auto file = read_face_shape_file(asset->text(), m_xml);
    if (!file) return;

    // Members change only from here on, after the file has been read whole, so a missing or
    // refused file leaves the earlier faces and values in place.
    m_dicEditValue.clear();
    m_edit_face_points = file->faces;
    m_base_points = file->base_points;
    for (const s_edit_face_point& face : m_edit_face_points) {
        m_dicEditValue[face.id] = held(engine::prefs().get_float(pref_key(face.id)));
        if (m_xml == kFirstHeroineFile)
            data.addEditRoles(face.id, face.name);
        else
            data.addEditRoles_varra(face.id, face.name);
    }
    // Binding comes first: update_face places the objects listed there, and reshape_mesh does
    // nothing until the morph is bound.
    bind_points(*file);
    update_face();
}

void edit_face::bind_points(const face_shape_file& file) {
    engine::SceneObject* root = m_edit_root.get();
    if (!root) {
        engine::log_errorf("edit_face on \"{}\": no control-point root; the face keeps its shape",
                           object().name());
        return;
    }
    m_edit_objs.clear();
    std::vector<face_mesh_morph::control_point> points;
    for (std::size_t i = 0; i < file.base_points.size(); ++i) {
        engine::SceneObject* point = root->find_child(file.point_names[i]);
        // Points are looked up by name before one is made, so reading a file again reuses the
        // children of the first reading.
        if (!point) point = &root->create_child(file.point_names[i]);
        point->transform().set_local_position(file.base_points[i]);
        m_edit_objs.emplace_back(point);
        points.push_back({file.base_points[i], file.radii[i]});
    }
    // Bound to the mesh at rest: a second reading must not take the reshaped vertices for it.
    if (m_morph.bound()) {
        // This has to be a copy: bind assigns to the morph's own rest vector, and a span over that
        // same vector would be read while it is being overwritten.
        const std::vector<engine::Vec3> rest = m_morph.rest();
        m_morph.bind(rest, points);
    } else if (engine::SkinnedMeshRenderer* face = m_face_mesh.get()) {
        m_morph.bind(face->mesh().vertices(), points);
    }
}

void edit_face::update_face() {
    if (m_base_points.empty()) return;
    for (std::size_t i = 0; i < m_edit_objs.size() && i < m_base_points.size(); ++i) {
        // Starting from the base rather than the current position keeps repeated calls from piling
        // up. Each face then adds its own offset: two faces at 0.5 with maxima one unit along x
        // and one unit along y leave the point at (0.5, 0.5, 0).
        engine::Vec3 p = m_base_points[i];
        for (const s_edit_face_point& face : m_edit_face_points)
            p = face.get_point(i, p, m_base_points[i], value(face.id));
        // An object that is gone is skipped, but its index stays taken, so the points after it
        // keep their own base.
        if (engine::SceneObject* point = m_edit_objs[i].get()) point->transform().set_local_position(p);
    }
    reshape_mesh();
}

void edit_face::reshape_mesh() {
    engine::SkinnedMeshRenderer* face = m_face_mesh.get();
    if (!face || !m_morph.bound()) return;
    std::vector<engine::Vec3> offsets;
    offsets.reserve(m_edit_objs.size());
    for (std::size_t i = 0; i < m_edit_objs.size(); ++i) {
        const engine::SceneObject* point = m_edit_objs[i].get();
        // A missing point still gets an entry, a zero offset, because apply matches offsets to
        // points by position in the list.
        offsets.push_back(point ? point->transform().local_position() - m_base_points[i]
                                : engine::Vec3(0.0f));
    }
    m_morph.apply(offsets, m_vertices);
    (void)face->mesh().set_vertices(m_vertices);
}

void edit_face::messageSendTest(float value, engine::SceneObject* slider) {
    if (!slider) return;
    const auto id = parse_table_integer<int>(slider->name());
    if (!id) {
        engine::log_warningf("edit_face: slider \"{}\" names no face", slider->name());
        return;
    }
    // Maps the slider's 0..1 onto -1..1: 0 gives -1, 0.5 gives 0 and 0.75 gives 0.5.
    set_value(*id, 2 * std::clamp(value, 0.0f, 1.0f) - 1, true);
    update_face();
}

float edit_face::value(int id) const {
    const auto it = m_dicEditValue.find(id);
    return it == m_dicEditValue.end() ? 0.0f : it->second;
}

// Only records the value. The points and the mesh stay where they are until update_face runs, so
// several values can be set before one reshape.
void edit_face::set_value(int id, float value, bool save) {
    value = held(value);
    m_dicEditValue[id] = value;
    if (save) engine::prefs().set_float(pref_key(id), value);
}

// ---- editExpression ----

void editExpression::describe(engine::Fields& f) {
    f.add("m_face", &editExpression::m_face);
}

// Looked up on each call rather than kept. Null stands for both a missing object and an object
// without a renderer; the setter then does nothing and the getter returns 0.
engine::SkinnedMeshRenderer* editExpression::face_mesh() const {
    engine::SceneObject* face = m_face.get();
    return face ? face->get_component<engine::SkinnedMeshRenderer>() : nullptr;
}

void editExpression::setPoseExpression(int index, float value) {
    if (engine::SkinnedMeshRenderer* mesh = face_mesh()) mesh->set_blend_shape_weight(index, value);
}

float editExpression::getPoseExpression(int index) const {
    const engine::SkinnedMeshRenderer* mesh = face_mesh();
    return mesh ? mesh->get_blend_shape_weight(index) : 0.0f;
}
