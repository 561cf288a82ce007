#pragma once
// s_director: one loaded story script, and the order of its timed commands.
//
// A script is either a step script, whose step commands run one per frame from `pos` on, or a timed
// script, whose timed commands run once their offsets have counted down; a script is timed exactly
// when the last command element read into it carries "time_position". Each command is one s_command
// record: the key in m_type, the offset in time, the arguments in m_string, the number of a timed
// command among the script's timed ones in m_guid, and m_remove set once it has run. The commands and
// their texts live in blocks the script holds; a script appended to another hands its blocks on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "director/s_command.h"

// The commands of one read and their arguments, in one place: a story reads hundreds of small commands
// at a time. Keys and arguments are views into the document's text, which the block keeps: it was
// parsed in place, so each of them already stands there decoded and ended.
struct director_block {
    std::unique_ptr<char[]> document;     // the text read, as the parse left it, and a few zeros
    std::vector<s_command> commands;      // reserved up front, so the scripts' pointers hold
    std::vector<std::string_view> texts;  // each command's arguments in a row; reserved up front too
};

struct s_director {
    bool is_time_pos = false;
    std::vector<s_command*> lists;                        // step commands, in document order
    std::vector<s_command*> time_lists;                   // timed commands, in MessageCompare order
    std::vector<std::shared_ptr<director_block>> blocks;  // what the lists point into
    std::int32_t pos = 0;                                 // next step command
    std::string source;                                   // "file,label", for the log
    // Command keys of this script that no command answers; each is reported once.
    std::vector<std::string> unknown_keys;

    // Nothing is left to run: a step script past its last step command, a timed script with every
    // timed command run.
    [[nodiscard]] bool finished() const;
};

// 1 when a comes after b: by time, then by m_guid, so timed commands due together keep their order.
[[nodiscard]] int MessageCompare(const s_command& a, const s_command& b);
