/*
 * Finds the face-shape and expression components under the heroine's current head and creates them
 * where they are missing. The mount checks again on every update, so a head that becomes current
 * later gets its own editor then; the two getters only look and return null until that has
 * happened.
 */
#include "editors/heroine_face.h"

#include "editors/edit_face.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "heroine/unit.h"

namespace {

engine::SceneObject* face_editor() {
    unit* girl = unit::heroine();
    engine::SceneObject* head = girl ? girl->m_gril_face_editor_head.get() : nullptr;
    return head ? head->find_child(face_editor_mount::kEditorName) : nullptr;
}

}  // namespace

edit_face* heroine_edit_face() {
    engine::SceneObject* editor = face_editor();
    return editor ? editor->get_component<edit_face>() : nullptr;
}

editExpression* heroine_expression() {
    engine::SceneObject* editor = face_editor();
    return editor ? editor->get_component<editExpression>() : nullptr;
}

void face_editor_mount::update() {
    unit* girl = unit::heroine();
    engine::SceneObject* head = girl ? girl->m_gril_face_editor_head.get() : nullptr;
    // The named child doubles as the "already done" mark, which keeps this from adding a second
    // editor each frame.
    if (!head || head->find_child(kEditorName)) return;
    auto* mesh = head->get_component<engine::SkinnedMeshRenderer>();
    // Leaves before anything is created: an editor object made without its mesh would pass the
    // check above and never be completed.
    if (!mesh) return;
    engine::SceneObject& editor = head->create_child(kEditorName);
    edit_face& face = editor.add_component<edit_face>();
    face.m_edit_root = editor.create_child("points").ref();
    face.m_face_mesh = engine::Ref<engine::SkinnedMeshRenderer>(mesh);
    face.m_xml = head == girl->m_mirel_face_editor_head.get() ? edit_face::kFirstHeroineFile
                                                              : "config/face_data_varra";
    editor.add_component<editExpression>().m_face = head->ref();
}
