#pragma once
// Reading a story script document: the root element "root" holds one element per script, named by its
// label; a script's commands are its direct "director" children in document order. A command element
// has its key in "type", an optional time offset in "time_position" (which makes it a timed command),
// positional arguments in "v0", "v1", ... up to the first missing index, and further arguments in
// the "v" attributes of its "value" children, appended in document order.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "director/s_director.h"

// Larger texts are not read: no story comes near it, and a damaged download must not cost the frame.
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;

struct director_read {
    enum class outcome { ok, bad_document, no_label };
    outcome result = outcome::ok;
    std::string detail;                 // why a bad document is bad
    std::vector<std::string> problems;  // command elements left out, and why
};

// Reads the commands of `label` into `out`, a fresh script; with any outcome but ok, `out` stays empty.
[[nodiscard]] director_read read_director_script(std::string_view text, const std::string& label,
                                                 s_director& out);

// One script of a document, with its label.
struct labelled_director {
    std::string label;
    s_director script;
};
// Reads every script of the document, in document order, into `out`; the problems of all of them go
// into the one outcome (which is never no_label). With bad_document, `out` stays empty.
[[nodiscard]] director_read read_director_scripts(std::string_view text, std::vector<labelled_director>& out);
