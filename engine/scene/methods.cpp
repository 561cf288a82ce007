/*
 * Keeps a component type's callable methods in a list where each name occurs once, and logs
 * arguments that do not convert.
 */
#include "engine/scene/methods.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

namespace detail {
void log_bad_argument(std::string_view method, const Value& value) {
    log_errorf("method \"{}\": the argument {} ({}) does not fit", method, value.describe(),
               value_kind_name(value.kind()));
}
}  // namespace detail

void Methods::add_method(Method method) {
    auto it = std::find_if(m_methods.begin(), m_methods.end(),
                           [&](const Method& m) { return m.name == method.name; });
    if (it != m_methods.end())
        *it = std::move(method);  // a derived type's own version wins
    else
        m_methods.push_back(std::move(method));
}

const Method* Methods::find(std::string_view name) const {
    // A linear search. The returned pointer leads into m_methods, so a later add() can invalidate
    // it.
    for (const Method& m : m_methods) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace engine
