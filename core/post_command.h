#pragma once
// The runner's script line "post <message key> <arguments>": builds a bus message from the line's words
// and posts it, so scripted runs can send what a page or the story would.
//
// Words are split as every script line is (engine/runner/script_commands.h): at blanks, with a word in
// double quotes keeping its blanks. Each argument is one word of the form <kind>:<value>, in any order;
// each kind goes to its list in the order written:
//   s:<text>      string; quote the whole word to hold blanks: "s:good morning"
//   i:<int>       32-bit integer          l:<int>    64-bit integer
//   f:<number>    float (finite)          b:<bool>   true, false, 1 or 0
//   o:<object>    a scene object: by path from a root of a loaded scene ("ui_root/select_dialog"),
//                 hidden or not, as a request carries the page it hid; or an active object by name
//   m:<key>       a message with that key (empty for an empty message), as the objects of a dialog
//                 request are the messages its buttons post
//   r:<item id>   the item table's row of that id, as item use sends it ("post item_part r:1000011")
//   t:<seconds>   the delay (finite, not negative)
// Example: post show_tips s:hello i:3 f:0.5 b:true
//          post show_select_dialog s:提示 s:时间到了 s:确定 m:colse_game i:3 b:true

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/s_message.h"

struct post_command {
    std::shared_ptr<s_message> message;  // null when the words are refused
    std::string error;                   // why they were refused
};

// The key and the arguments, already split. Nothing is posted.
[[nodiscard]] post_command parse_post_command(std::span<const std::string> words);
// The same from the text after "post".
[[nodiscard]] post_command parse_post_command(std::string_view text);

// The words of a "post" line that would make the message again (delay and arguments); an object
// argument is written as its object's name, a table row as "row", an empty one as "none".
[[nodiscard]] std::string post_line(const s_message& message);

// Registers the bus's script commands: "post" builds the message and posts it to the live bus (with
// none it is lost, as the bus logs; refused words fail the line with a logged error), and "dump bus
// [keys...]" prints what the bus delivered since the previous dump, as far as it keeps (of those keys
// only, when given), one "[hh:mm:ss] <post line>" each.
void register_bus_commands();
