#pragma once
// The runner's script line "post <message key> <arguments>": builds a bus message from text and posts
// it, so scripted runs can send what a page or the story would.
//
// Arguments, each one token, in any order; each kind is appended to its list in the order written:
//   s:<text>      string; quote it to hold spaces: s:"good morning" (\" and \\ inside quotes)
//   i:<int>       32-bit integer          l:<int>    64-bit integer
//   f:<number>    float (finite)          b:<bool>   true, false, 1 or 0
//   o:<object>    an active scene object by name or path (engine::find_object)
//   t:<seconds>   the delay (finite, not negative)
// Example: post show_tips s:hello i:3 f:0.5 b:true

#include <memory>
#include <string>
#include <string_view>

#include "core/s_message.h"

struct post_command {
    std::shared_ptr<s_message> message;  // null when the line is refused
    std::string error;                   // why it was refused
};

// Parses the text after "post". Nothing is posted.
[[nodiscard]] post_command parse_post_command(std::string_view arguments);
// Parses and posts to the live bus; a refused line is logged as an error and gives false.
bool run_post_command(std::string_view arguments);
