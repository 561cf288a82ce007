/*
 * Holds the parts of a field list that need no template. The templated add in the header builds a
 * Field and hands it to add_field, which keeps names unique and notes whether refs occur.
 */
#include "engine/scene/fields.h"

#include "engine/log.h"

namespace engine {

const char* field_kind_name(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Int64:
            return "int64";
        case FieldKind::Float:
            return "float";
        case FieldKind::Double:
            return "double";
        case FieldKind::String:
            return "string";
        case FieldKind::Vec2:
            return "Vec2";
        case FieldKind::Vec3:
            return "Vec3";
        case FieldKind::Vec4:
            return "Vec4";
        case FieldKind::Quat:
            return "Quat";
        case FieldKind::Color:
            return "Color";
        case FieldKind::ObjectRef:
            return "object ref";
        case FieldKind::ComponentRef:
            return "component ref";
        case FieldKind::Record:
            return "record";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

void Fields::add_field(Field field) {
    if (find(field.name)) {
        log_errorf("Fields: \"{}\" is described twice; the first stays", field.name);
        return;
    }
    const FieldKind k = field.element.kind;
    // For a list the element's kind counts, so a std::vector of records that hold a ref sets the
    // flag too. Copying skips remapping when the flag is false.
    if (k == FieldKind::ObjectRef || k == FieldKind::ComponentRef ||
        (k == FieldKind::Record && field.element.record->has_refs())) {
        m_has_refs = true;
    }
    m_fields.push_back(std::move(field));
}

// The pointer leads into m_fields, so adding another field can leave it dangling.
const Field* Fields::find(std::string_view name) const {
    for (const Field& f : m_fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

}  // namespace engine
