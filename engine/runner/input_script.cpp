/*
 * Plays a text script against the running game, one frame at a time. Each advance() first settles
 * a pending object wait, then the plain countdown, and then runs lines until one starts a wait,
 * queues input or ends the script. Both kinds of wait keep their time left in m_wait, and a
 * non-empty m_wait_for marks the object kind. A failed line is counted and the script goes on,
 * unless the time limit has ended it.
 */
#include "engine/runner/input_script.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/files/file_io.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// A wait that has come within this of its end is over: frame times do not add up exactly.
constexpr double kTolerance = 1e-6;
// "wait for" (until the object is there and active) and "wait while" (until it is not) wait this long
// unless the line says otherwise, and let this much real time pass a frame.
constexpr double kWaitForAtMost = 30.0;
constexpr std::chrono::milliseconds kRealTimeWhileWaitingFor{2};
}  // namespace

// Blank lines are kept, so a line's index plus one is its number in the file. A text ending in a
// newline gives a last empty line, and an empty text gives one empty line.
InputScript::InputScript(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        m_lines.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file) {
    auto bytes = read_file_bytes(file);
    if (!bytes) {
        log_errorf("input script {} cannot be read", file.string());
        return std::nullopt;
    }
    return InputScript(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool InputScript::finished() const {
    return m_ended_early || (m_next >= m_lines.size() && m_wait <= 0.0 && !input().has_queued_events());
}

bool InputScript::waiting_for(double seconds) {
    if (m_wait_for.empty()) return false;
    const SceneObject* there = find_object(m_wait_for);
    // For "wait for" the flag is false, so being there and active ends the wait; for "wait while"
    // it is true, so being gone or inactive does. This is tested before the time, so an object
    // that comes in the last frame still counts.
    if ((there && there->active_in_hierarchy()) != m_wait_while) {
        m_wait_for.clear();
        m_wait = 0.0;
        return false;
    }
    if (m_wait - seconds <= kTolerance) {
        log_errorf("script line {}: \"wait {} {}\": it did not {}", m_wait_for_line,
                   m_wait_while ? "while" : "for", m_wait_for, m_wait_while ? "go" : "come");
        ++m_failures;
        m_wait_for.clear();
        m_wait = 0.0;
        return false;
    }
    m_wait -= seconds;
    std::this_thread::sleep_for(kRealTimeWhileWaitingFor);
    return true;
}

void InputScript::advance(double seconds) {
    if (m_ended_early) return;
    m_elapsed += seconds;
    if (waiting_for(seconds)) return;
    m_wait -= seconds;
    if (m_wait > kTolerance) return;
    // Overshoot is dropped, not credited to the next wait: "wait 0.1" with 0.04 s frames leaves
    // 0.06, 0.02, then -0.02, and the next wait starts whole.
    m_wait = 0.0;
    while (m_next < m_lines.size() && m_wait <= 0.0 && !m_ended_early) {
        const std::string& line = m_lines[m_next++];
        const int number = static_cast<int>(m_next);
        std::vector<std::string> words;
        std::vector<std::size_t> starts;
        const bool is_wait = split_script_words(line, words, starts) && !words.empty() && words[0] == "wait";
        const bool ok = is_wait ? start_wait(words, line, number) : ScriptCommands::run(line, number);
        if (!ok) ++m_failures;
        // The game takes this line's input in the next frame, before the next line acts.
        if (input().has_queued_events()) break;
    }
}

bool InputScript::start_wait(const std::vector<std::string>& words, std::string_view line, int line_number) {
    const bool for_object = words.size() >= 3 && (words[1] == "for" || words[1] == "while");
    // Here -1 stands for "no valid time". "wait for door" gets the default, "wait for door 5" is
    // parsed below, and a bare "wait for" fails as the word "for" is no number.
    double seconds = for_object && words.size() == 3 ? kWaitForAtMost : -1.0;
    if (words.size() == 2 || (for_object && words.size() == 4)) {
        const std::string& w = words.back();
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), seconds);
        if (ec != std::errc() || end != w.data() + w.size()) seconds = -1.0;
    }
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        log_errorf(
            "script line {}: \"wait\" takes a number of seconds, or \"for\" or \"while\", an object path and "
            "a "
            "number of seconds: {}",
            line_number, line);
        return false;
    }
    // A wait is judged by its full length before it starts: 8 s elapsed plus 3 s against a limit
    // of 10 ends the script at once. An object wait counts its whole allowance, even if the object
    // might come sooner.
    if (m_elapsed + seconds > m_limit + kTolerance) {
        log_errorf("script line {}: \"{}\" goes past the run's limit of {:g} s of frame time; the run ends",
                   line_number, line, m_limit);
        m_ended_early = true;
        return false;
    }
    m_wait = seconds;
    if (for_object) {
        m_wait_for = words[2];
        m_wait_while = words[1] == "while";
        m_wait_for_line = line_number;
    }
    return true;
}

}  // namespace engine
