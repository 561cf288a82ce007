#pragma once
// The story fuzz targets' input: a script, after an optional first line "label:<name>" that names the
// label to start from ("start" without one).

#include <optional>
#include <string>
#include <string_view>

struct labelled_input {
    std::string label = "start";
    std::string_view script;
};

// Nothing when the label line never ends.
inline std::optional<labelled_input> read_labelled_input(std::string_view text) {
    labelled_input in;
    if (text.starts_with("label:")) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        in.label = std::string(text.substr(6, end - 6));
        text.remove_prefix(end + 1);
    }
    in.script = text;
    return in;
}
