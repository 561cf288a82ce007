/*
 * Holds the table of script commands and runs single lines against it. A line is split into words,
 * matched by name, and handed to the command as a ScriptCall; a failure at any of these steps is
 * logged with the line's number. The table is one static for the whole process and has no lock of
 * its own.
 */
#include "engine/runner/script_commands.h"

#include <map>

#include "engine/log.h"

namespace engine {

namespace {

// std::less<> allows lookup by string_view without building a string. The map's order is also the
// sorted order names() returns.
std::map<std::string, ScriptCommand, std::less<>>& commands() {
    static std::map<std::string, ScriptCommand, std::less<>> all;
    return all;
}

// Counting '\r' as blank keeps it out of the last word when a script has Windows line ends.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string where(int line_number) {
    return line_number > 0 ? fmt::format("script line {}", line_number) : std::string("script");
}

}  // namespace

std::string_view ScriptCall::rest_after(std::size_t n) const {
    // word_starts counts the name's words too; words[n] is word_starts[skip + n].
    const std::size_t skip = word_starts.size() - words.size();
    // For "type /a b c" the starts are 0, 5, 8 and 10 and three words follow the name, so skip is
    // 1 and rest_after(1) begins at 8: "b c". Asking past the last word gives an empty view.
    if (skip + n >= word_starts.size()) return {};
    std::string_view rest = line.substr(word_starts[skip + n]);
    while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
    return rest;
}

bool split_script_words(std::string_view line, std::vector<std::string>& words,
                        std::vector<std::size_t>& starts) {
    words.clear();
    starts.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        // Taken before an opening quote is skipped, so text cut from here keeps its quotes.
        starts.push_back(i);
        if (words.empty() && line[i] == '#') {  // a comment is one word, whatever quotes it holds
            words.emplace_back(line.substr(i));
            return true;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && !blank(line[i])) word += line[i++];
        }
        // A closing quote ends the word even without a blank after it: "a"b gives two words. ""
        // gives an empty one.
        words.push_back(std::move(word));
    }
    return true;
}

void ScriptCommands::add(std::string name, ScriptCommand command) {
    commands()[std::move(name)] = std::move(command);
}

void ScriptCommands::remove(std::string_view name) {
    if (auto it = commands().find(name); it != commands().end()) commands().erase(it);
}

bool ScriptCommands::has(std::string_view name) {
    return commands().find(name) != commands().end();
}

std::vector<std::string> ScriptCommands::names() {
    std::vector<std::string> out;
    for (const auto& [name, command] : commands()) out.push_back(name);
    return out;
}

bool ScriptCommands::run(std::string_view line, int line_number) {
    ScriptCall call;
    // A view of the caller's text, not a copy: a command that keeps the call for later must copy
    // the line.
    call.line = line;
    call.line_number = line_number;
    std::vector<std::string> words;
    if (!split_script_words(line, words, call.word_starts)) {
        log_errorf("{}: a quote is not closed: {}", where(line_number), line);
        return false;
    }
    if (words.empty() || words[0].starts_with('#')) return true;

    auto found = commands().end();
    std::size_t used = 1;
    // "dump ui now" finds "dump ui" with one argument; if no such name is known, "dump" is tried
    // and gets both words.
    if (words.size() >= 2) {
        call.name = words[0] + " " + words[1];
        found = commands().find(call.name);
        used = 2;
    }
    if (found == commands().end()) {
        call.name = words[0];
        found = commands().find(call.name);
        used = 1;
    }
    if (found == commands().end()) {
        log_errorf("{}: unknown command \"{}\"", where(line_number), words[0]);
        return false;
    }
    call.words.assign(words.begin() + static_cast<std::ptrdiff_t>(used), words.end());
    const ScriptCommand command = found->second;  // a command may replace itself while it runs
    if (command(call)) return true;
    log_errorf("{}: \"{}\" failed", where(line_number), line);
    return false;
}

}  // namespace engine
