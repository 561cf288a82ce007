#pragma once
// Commands of the runner's input script, one per line: "click /ui/ok", "type /ui/name 小明",
// "dump prefs". Modules add their own (the UI adds click, type, key and dump ui; the message bus
// adds post); adding a name again replaces the command. A name may be two words ("dump ui"): a line
// is matched on its first two words before its first word. "wait <seconds>" belongs to the script
// player itself (input_script.h).
//
// Words are split at spaces and tabs; "double quotes" keep spaces inside a word (\" and \\ inside
// them stand for themselves). A line starting with # is a comment.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptCall {
    std::string name;                // the command as matched: "click", "dump ui"
    std::vector<std::string> words;  // the words after the name, quotes removed
    std::string_view line;           // the whole line as written
    int line_number = 0;             // 1-based; 0 for a line run on its own

    // The text after the first n words, as written (quotes kept), without surrounding blanks.
    [[nodiscard]] std::string_view rest_after(std::size_t n) const;

    std::vector<std::size_t> word_starts;  // where each word begins in `line`
};

// True when the command did what was asked; a command logs its own failures.
using ScriptCommand = std::function<bool(const ScriptCall& call)>;

class ScriptCommands {
  public:
    static void add(std::string name, ScriptCommand command);
    static void remove(std::string_view name);
    [[nodiscard]] static bool has(std::string_view name);
    [[nodiscard]] static std::vector<std::string> names();

    // Runs one line; blank lines and comments succeed. False (logged with the line number) for an
    // unknown command, a line that does not split, or a command that failed.
    static bool run(std::string_view line, int line_number = 0);
};

// Splits a line into words with their start offsets; false for an unclosed quote.
bool split_script_words(std::string_view line, std::vector<std::string>& words,
                        std::vector<std::size_t>& starts);

}  // namespace engine
