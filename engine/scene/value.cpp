/*
 * Reads the variant inside a Value as the type a caller wants, or as text for logs. Each
 * conversion first asks kind(), which casts the variant's index to the enum, so the variant's
 * alternatives and the enumerators of Kind must keep the same order; otherwise std::get would
 * throw std::bad_variant_access. Bools and numbers convert among themselves, while text and
 * objects come out only as what they are.
 */
#include "engine/scene/value.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace engine {

// A null pointer still gives kind Object, not None, because the variant holds a Ref either way.
Value::Value(SceneObject* v) : m_data(Ref<SceneObject>(v)) {}

std::optional<bool> Value::to_bool() const {
    switch (kind()) {
        case Kind::Bool:
            return std::get<bool>(m_data);
        case Kind::Int:
            return std::get<int>(m_data) != 0;
        case Kind::Float:
            // 0.1 is true here although to_int() turns it into 0; NaN is true as well, since it
            // compares unequal to zero.
            return std::get<float>(m_data) != 0.0f;
        default:
            return std::nullopt;
    }
}

std::optional<int> Value::to_int() const {
    switch (kind()) {
        case Kind::Bool:
            return std::get<bool>(m_data) ? 1 : 0;
        case Kind::Int:
            return std::get<int>(m_data);
        case Kind::Float:
            // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
            return static_cast<int>(std::get<float>(m_data));
        default:
            return std::nullopt;
    }
}

std::optional<float> Value::to_float() const {
    switch (kind()) {
        case Kind::Bool:
            return std::get<bool>(m_data) ? 1.0f : 0.0f;
        case Kind::Int:
            // Beyond 2^24 a float cannot hold every int: 16777217 becomes 16777216.
            return static_cast<float>(std::get<int>(m_data));
        case Kind::Float:
            return std::get<float>(m_data);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> Value::to_string() const {
    if (kind() == Kind::String) return std::get<std::string>(m_data);
    return std::nullopt;
}

std::optional<SceneObject*> Value::to_object() const {
    if (kind() == Kind::Object) return std::get<Ref<SceneObject>>(m_data).get();
    return std::nullopt;
}

std::string Value::describe() const {
    switch (kind()) {
        case Kind::None:
            return "none";
        case Kind::Bool:
            return std::get<bool>(m_data) ? "true" : "false";
        case Kind::Int:
            return std::to_string(std::get<int>(m_data));
        case Kind::Float:
            return fmt::format("{}", std::get<float>(m_data));
        case Kind::String:
            return fmt::format("\"{}\"", std::get<std::string>(m_data));
        case Kind::Object: {
            SceneObject* o = std::get<Ref<SceneObject>>(m_data).get();
            return o ? "object " + o->name() : "destroyed object";
        }
    }
    // Each enumerator returns above; this is left for a valueless variant, whose index matches no
    // Kind.
    return {};
}

const char* value_kind_name(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::None:
            return "none";
        case Value::Kind::Bool:
            return "bool";
        case Value::Kind::Int:
            return "int";
        case Value::Kind::Float:
            return "float";
        case Value::Kind::String:
            return "text";
        case Value::Kind::Object:
            return "object";
    }
    return "?";
}

}  // namespace engine
