#pragma once
// The typewriter effect's stepping: a marked-up text appears one visible character (one code point,
// so one Chinese character) at a time at a number of characters per second. What is shown is always
// well-formed markup: whole tokens only, with open colours and styles closed.

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Typewriter {
  public:
    static constexpr float default_chars_per_second = 20;

    Typewriter() = default;
    explicit Typewriter(std::string text, float chars_per_second = default_chars_per_second);

    // Starts over with a new text.
    void set_text(std::string text);
    [[nodiscard]] const std::string& text() const noexcept { return m_text; }
    // 0 or less shows the whole text at the next update.
    void set_chars_per_second(float chars_per_second) noexcept { m_chars_per_second = chars_per_second; }
    [[nodiscard]] float chars_per_second() const noexcept { return m_chars_per_second; }
    // Called once each time the whole text has come out (by update or finish).
    void set_on_finished(std::function<void()> callback) { m_on_finished = std::move(callback); }

    void update(double dt);
    // Shows everything at once.
    void finish();
    // Back to nothing shown; the finished callback will be called again.
    void reset();

    [[nodiscard]] bool is_finished() const noexcept { return m_shown == m_total; }
    [[nodiscard]] std::size_t shown_characters() const noexcept { return m_shown; }
    [[nodiscard]] std::size_t total_characters() const noexcept { return m_total; }
    [[nodiscard]] std::string visible_text() const;

  private:
    void show(std::size_t count);

    std::string m_text;
    float m_chars_per_second = default_chars_per_second;
    std::function<void()> m_on_finished;
    std::size_t m_total = 0;
    std::size_t m_shown = 0;
    double m_elapsed = 0;     // seconds since the start, so rounding does not drift over long texts
    bool m_notified = false;  // the callback ran for this pass
};

}  // namespace engine
