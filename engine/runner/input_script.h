#pragma once
// The runner's input script: lines of script commands (script_commands.h) run between frames, with
// "wait <seconds>" pausing the script for that much frame time. After each frame the runner calls
// advance(frame time): the current wait counts down, and once it has run out the following lines run
// until the next wait or the end. Lines before the first wait run after the first frame, when the
// start scene is up.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputScript {
public:
    explicit InputScript(std::string_view text);
    // Nothing (logged) when the file cannot be read.
    [[nodiscard]] static std::optional<InputScript> load(const std::filesystem::path& file);

    void advance(double seconds);
    [[nodiscard]] bool finished() const { return m_next >= m_lines.size() && m_wait <= 0.0; }
    // Lines that failed so far (unknown commands, failed commands, bad waits).
    [[nodiscard]] int failures() const { return m_failures; }

private:
    bool start_wait(const std::vector<std::string>& words, std::string_view line, int line_number);

    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    double m_wait = 0.0;  // seconds of frame time left before the next line
    int m_failures = 0;
};

}  // namespace engine
