#pragma once
// HostValue: a value passed to or returned from a host class (see host.h): none, bool, int, 64-bit
// int, float, double, text, a list of values, or a host object.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class HostObject;
using HostObjectPtr = std::shared_ptr<HostObject>;

class HostValue {
  public:
    enum class Kind { None, Bool, Int, Int64, Float, Double, String, List, Object };
    using List = std::vector<HostValue>;

    HostValue() = default;
    HostValue(bool v) : m_data(v) {}
    HostValue(int v) : m_data(v) {}
    HostValue(std::int64_t v) : m_data(v) {}
    HostValue(float v) : m_data(v) {}
    HostValue(double v) : m_data(v) {}
    HostValue(std::string v) : m_data(std::move(v)) {}
    HostValue(const char* v) : m_data(std::string(v)) {}
    HostValue(List v) : m_data(std::move(v)) {}
    HostValue(HostObjectPtr v) : m_data(std::move(v)) {}

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(m_data.index()); }
    [[nodiscard]] bool is_none() const { return kind() == Kind::None; }

    // Numbers convert between each other (and bool); any other kind gives the fallback.
    [[nodiscard]] bool as_bool(bool fallback = false) const;
    [[nodiscard]] int as_int(int fallback = 0) const;
    [[nodiscard]] std::int64_t as_int64(std::int64_t fallback = 0) const;
    [[nodiscard]] float as_float(float fallback = 0.0f) const;
    [[nodiscard]] double as_double(double fallback = 0.0) const;
    // Text only from text; empty otherwise.
    [[nodiscard]] const std::string& as_string() const;
    [[nodiscard]] const List& as_list() const;
    // Null unless the value holds an object.
    [[nodiscard]] HostObjectPtr as_object() const;

    // For logs: none, true, 3, 0.5, "text", [1, 2], <object Class>.
    [[nodiscard]] std::string describe() const;

    friend bool operator==(const HostValue& a, const HostValue& b);

  private:
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, List, HostObjectPtr>
        m_data;
};

using HostArgs = std::vector<HostValue>;

}  // namespace engine
