#pragma once
// Value: the one argument a named method can take (button bindings, delayed calls, host callbacks,
// send_message). None, bool, int, float, text or a scene object.

#include <optional>
#include <string>
#include <variant>

#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

class Value {
  public:
    enum class Kind { None, Bool, Int, Float, String, Object };

    Value() = default;
    Value(bool v) : m_data(v) {}
    Value(int v) : m_data(v) {}
    Value(float v) : m_data(v) {}
    Value(double v) : m_data(static_cast<float>(v)) {}
    Value(std::string v) : m_data(std::move(v)) {}
    Value(const char* v) : m_data(std::string(v)) {}
    Value(SceneObject* v);
    Value(Ref<SceneObject> v) : m_data(v) {}

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(m_data.index()); }
    [[nodiscard]] bool is_none() const { return kind() == Kind::None; }

    // Conversions used when a method wants a given kind: numbers convert between int, float and bool;
    // text only converts to text; none converts to nothing. Empty when it does not convert.
    [[nodiscard]] std::optional<bool> to_bool() const;
    [[nodiscard]] std::optional<int> to_int() const;
    [[nodiscard]] std::optional<float> to_float() const;
    [[nodiscard]] std::optional<std::string> to_string() const;
    // Null for a destroyed object; empty optional when the value is not an object at all.
    [[nodiscard]] std::optional<SceneObject*> to_object() const;

    // For logs: "none", "true", "3", "0.5", "\"text\"", "object name".
    [[nodiscard]] std::string describe() const;

    bool operator==(const Value&) const = default;

  private:
    std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>> m_data;
};

[[nodiscard]] const char* value_kind_name(Value::Kind kind);

}  // namespace engine
