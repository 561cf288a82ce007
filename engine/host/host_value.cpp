/*
 * Reads a HostValue by the kind its variant holds: numbers convert among themselves, while text,
 * lists and objects come back only from their own kind. describe() turns any kind into log text,
 * calling itself for the items of a list.
 */
#include "engine/host/host_value.h"

#include <fmt/format.h>

#include "engine/host/host.h"

namespace engine {
namespace {

// The number a value holds, else the fallback.
template <class T>
T numeric_or(const auto& data, T fallback) {
    // The fallback's type picks the target type. The cast follows C++ rules: 3.9 becomes 3 as an
    // int, and 0.5 becomes true as a bool. None, text, lists and objects are not arithmetic and
    // give the fallback.
    return std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<V>)
                return static_cast<T>(v);
            else
                return fallback;
        },
        data);
}

}  // namespace

bool HostValue::as_bool(bool fallback) const {
    return numeric_or(m_data, fallback);
}

int HostValue::as_int(int fallback) const {
    return numeric_or(m_data, fallback);
}

std::int64_t HostValue::as_int64(std::int64_t fallback) const {
    return numeric_or(m_data, fallback);
}

float HostValue::as_float(float fallback) const {
    return numeric_or(m_data, fallback);
}

double HostValue::as_double(double fallback) const {
    return numeric_or(m_data, fallback);
}

const std::string& HostValue::as_string() const {
    // A reference is returned, so the empty text must outlive the call.
    static const std::string empty;
    const auto* s = std::get_if<std::string>(&m_data);
    return s ? *s : empty;
}

const HostValue::List& HostValue::as_list() const {
    static const List empty;
    const auto* l = std::get_if<List>(&m_data);
    return l ? *l : empty;
}

HostObjectPtr HostValue::as_object() const {
    const auto* o = std::get_if<HostObjectPtr>(&m_data);
    return o ? *o : nullptr;
}

std::string HostValue::describe() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "none";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return fmt::format("\"{}\"", v);
            } else if constexpr (std::is_same_v<V, List>) {
                std::string out = "[";
                // The size exceeds 1 once something follows the opening bracket, so the first item
                // gets no comma.
                for (const auto& item : v) out += (out.size() > 1 ? ", " : "") + item.describe();
                return out + "]";
            } else if constexpr (std::is_same_v<V, HostObjectPtr>) {
                return v ? fmt::format("<object {}>", v->class_name()) : "<null object>";
            } else {
                return fmt::format("{}", v);
            }
        },
        m_data);
}

bool operator==(const HostValue& a, const HostValue& b) {
    // Kinds are compared before contents, and host objects are equal only when both pointers name
    // the same object.
    return a.m_data == b.m_data;
}

}  // namespace engine
