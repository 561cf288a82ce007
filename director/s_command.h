#pragma once
// s_command: one command of a story script. Lighter than a bus message (a story reads hundreds at a
// time and runs each once): its key, its time offset, its arguments and the director's marks. The key
// and the arguments are views of texts kept by whoever made the command (a script's block,
// director_script.h), which outlives it.

#include <cstdint>
#include <span>
#include <string_view>

#include "director/director_commands.h"

struct s_command {
    s_command() = default;
    explicit s_command(std::string_view type, std::span<const std::string_view> arguments = {})
        : m_type(type), m_string(arguments) {}

    std::int64_t m_guid = 0;  // the number of a timed command among its script's timed ones
    bool m_remove = false;    // set once it has run
    // The command for m_type, found the first time it runs, so a step run again skips the lookup.
    director_command m_command = nullptr;
    float time = 0.0f;  // a timed command's offset, counted down
    std::string_view m_type;
    std::span<const std::string_view> m_string;  // its arguments, in order
};
