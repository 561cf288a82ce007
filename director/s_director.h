#pragma once
// s_director: one loaded story script, and the order of its timed commands.
//
// A script is either a step script, whose step commands run one per frame from `pos` on, or a timed
// script, whose timed commands run once their offsets have counted down; a script is timed exactly
// when the last command element read into it carries "time_position". Each command is one s_message
// record: the key in m_type, the offset in time, the arguments in m_string, the number of a timed
// command among the script's timed ones in m_guid, and m_remove set once it has run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/s_message.h"

struct s_director {
    bool is_time_pos = false;
    std::vector<std::shared_ptr<s_message>> lists;       // step commands, in document order
    std::vector<std::shared_ptr<s_message>> time_lists;  // timed commands, in MessageCompare order
    std::int32_t pos = 0;                                // next step command
    std::string source;                                  // "file,label", for the log
    // Command keys of this script that no command answers; each is reported once.
    std::vector<std::string> unknown_keys;

    // Nothing is left to run: a step script past its last step command, a timed script with every
    // timed command run.
    [[nodiscard]] bool finished() const;
};

// 1 when a comes after b: by time, then by m_guid, so timed commands due together keep their order.
[[nodiscard]] int MessageCompare(const s_message& a, const s_message& b);
