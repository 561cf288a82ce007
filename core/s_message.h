#pragma once
// s_message: one message of the bus (cmessage_center.h). The sender builds it, sets the key, the
// arguments and optionally a delay, and posts it; receivers switch on m_type and read the arguments by
// position in the order the key fixes. A shared record: the bus holds it until its delivery is over,
// and a handler may keep it or pass it on inside another message (dialogs keep their buttons'
// messages this way).
//
// Reading an argument that the sender did not give throws std::out_of_range naming the key and the
// position; the bus logs it and goes on with the next handler.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/message_object.h"

class director;

struct s_message {
    s_message() = default;
    explicit s_message(std::string type, float delay = 0.0f) : m_type(std::move(type)), time(delay) {}

    std::int64_t m_guid = 0;  // the story director numbers its timed steps with it; the bus ignores it
    bool m_remove = false;    // the story director marks steps it has carried out; the bus ignores it
    // The story director's command for m_type, found the first time it runs the record, so a step run
    // again (or a script replayed) skips the lookup; the bus ignores it.
    bool (*m_command)(director&, s_message&) = nullptr;
    std::string m_type;
    float time = 0.0f;                  // seconds left before delivery, counted down by the bus at game speed
    std::shared_ptr<s_message> m_next;  // nothing sets or follows it
    std::vector<float> m_floats;
    std::vector<int> m_ints;
    std::vector<std::string> m_string;
    std::vector<message_object> m_object;
    std::vector<std::int64_t> m_long;
    std::vector<bool> m_bools;

    [[nodiscard]] float float_at(std::size_t i) const;
    [[nodiscard]] int int_at(std::size_t i) const;
    [[nodiscard]] const std::string& string_at(std::size_t i) const;
    [[nodiscard]] const message_object& object_at(std::size_t i) const;
    [[nodiscard]] std::int64_t long_at(std::size_t i) const;
    [[nodiscard]] bool bool_at(std::size_t i) const;
};
