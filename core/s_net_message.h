#pragma once
// s_net_message: a network message, delivered through IMessage::net_message by the bus's network pass.
// Nothing in the game sends one yet; the path is kept working for when something does.

#include <cstdint>
#include <string>
#include <vector>

struct s_net_message {
    std::string m_des;  // a description
    float time = 0.0f;  // not read by the bus: network messages have no delay
    std::vector<std::uint8_t> m_byte;
};
