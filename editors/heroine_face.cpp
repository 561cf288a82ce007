#include "editors/heroine_face.h"

#include "editors/edit_face.h"
#include "engine/scene/scene_object.h"
#include "heroine/unit.h"

edit_face* heroine_edit_face() {
    unit* girl = unit::heroine();
    return girl ? girl->object().get_component_in_children<edit_face>() : nullptr;
}

editExpression* heroine_expression() {
    unit* girl = unit::heroine();
    return girl ? girl->object().get_component_in_children<editExpression>() : nullptr;
}
