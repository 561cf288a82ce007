/*
 * Reads message arguments by position with a bounds check. All the accessors go through one
 * template, so a missing argument gives the same kind of error everywhere, such as: message "ping"
 * has no int argument 2 (it has 1).
 */
#include "core/s_message.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

// decltype(auto) keeps what the list's operator[] returns: a reference for most lists, but a plain
// bool for the const std::vector<bool>.
template <class List>
decltype(auto) argument(const s_message& m, const List& list, std::size_t i, const char* kind) {
    if (i >= list.size())
        throw std::out_of_range(
            fmt::format("message \"{}\" has no {} argument {} (it has {})", m.m_type, kind, i, list.size()));
    return list[i];
}

}  // namespace

float s_message::float_at(std::size_t i) const {
    return argument(*this, m_floats, i, "float");
}
int s_message::int_at(std::size_t i) const {
    return argument(*this, m_ints, i, "int");
}
// The reference points into the message's own list, so it must not outlive the message or a change
// to that list.
const std::string& s_message::string_at(std::size_t i) const {
    return argument(*this, m_string, i, "string");
}
const message_object& s_message::object_at(std::size_t i) const {
    return argument(*this, m_object, i, "object");
}
std::int64_t s_message::long_at(std::size_t i) const {
    return argument(*this, m_long, i, "long");
}
bool s_message::bool_at(std::size_t i) const {
    return argument(*this, m_bools, i, "bool");
}
