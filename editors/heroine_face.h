#pragma once
// The heroine's face-shape and expression components. Each role's head gets a face-editor object
// ("face_editor", with its control points) the first time that head is the one her role shows:
// face_editor_mount, one per scene that shows her, puts it there, and the face shape stored for that
// heroine is applied as soon as it starts.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class edit_face;
class editExpression;

// Of the live heroine "girl01"'s current head; null when she or the component is not there.
[[nodiscard]] edit_face* heroine_edit_face();
[[nodiscard]] editExpression* heroine_expression();

class face_editor_mount : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "face_editor_mount";
    static constexpr const char* kEditorName = "face_editor";

    void update() override;
};
