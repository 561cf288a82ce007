#pragma once
// The runner's input script: lines of script commands (script_commands.h) run between frames, with
// "wait <seconds>" pausing the script for that much frame time. After each frame the runner calls
// advance(frame time): the current wait counts down, and once it has run out the following lines run
// until the next wait or the end. Lines before the first wait run after the first frame, when the
// start scene is up.
//
// "wait for <object path> [seconds]" pauses the script until that object is there and active, for at
// most the seconds of frame time given (30 by default; past them the line fails and the script goes
// on). While it waits, each frame also lets a little real time pass, since what it waits for may come
// from outside the game (a server's reply) on the fake clock of a headless run.
//
// Lines act one after another as a player's actions do: a line that gives the game input (a click, a
// key, typing) lets a frame take it in before the next line runs, so two typing lines in a row fill
// their own fields. A wait that would go past the run's time limit ends the script as failed.

#include <filesystem>
#include <limits>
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

    // Seconds of frame time the run may last in all; a wait beyond it ends the script.
    void set_time_limit(double seconds) { m_limit = seconds; }

    void advance(double seconds);
    // Every line has run, its waits are over and the game has taken its last input (or it was ended).
    [[nodiscard]] bool finished() const;
    // A wait went past the time limit: nothing more runs, and the run should end.
    [[nodiscard]] bool ended_early() const { return m_ended_early; }
    // Lines that failed so far (unknown commands, failed commands, bad waits).
    [[nodiscard]] int failures() const { return m_failures; }

  private:
    bool start_wait(const std::vector<std::string>& words, std::string_view line, int line_number);
    // True while a "wait for" is still waiting (it counts down and fails past its limit).
    bool waiting_for(double seconds);

    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    double m_wait = 0.0;        // seconds of frame time left before the next line
    std::string m_wait_for;     // the object a "wait for" or "wait while" waits on; empty when none
    bool m_wait_while = false;  // "wait while": until the object is gone or hidden
    int m_wait_for_line = 0;
    double m_elapsed = 0.0;  // frame time since the script began
    double m_limit = std::numeric_limits<double>::infinity();
    bool m_ended_early = false;
    int m_failures = 0;
};

}  // namespace engine
