#pragma once
// Logging: one call per debug line, with warning and error kinds. Lines go to standard error, to an
// optional log file (the runner puts one in the writable folder), to listeners (the in-game console)
// and to captures that tests read. Every line is made safe first (log_safe_text), whoever logs it:
// values from servers and files cannot forge lines or send a terminal escape sequences. A log file
// that cannot be written is reported once on standard error.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogKind { Info, Warning, Error };

struct LogLine {
    LogKind kind;
    std::string text;
};

// Lines are cut after this many bytes, with their length noted.
inline constexpr std::size_t kMaxLogLineBytes = 4096;

// The text as it is logged: line feeds, carriage returns and tabs as \n, \r and \t, other control
// characters (C0, DEL, C1) and the Unicode line separators as \xNN bytes, cut after kMaxLogLineBytes.
[[nodiscard]] std::string log_safe_text(std::string_view text);

void log_line(LogKind kind, std::string_view text);
inline void log(std::string_view text) {
    log_line(LogKind::Info, text);
}
inline void log_warning(std::string_view text) {
    log_line(LogKind::Warning, text);
}
inline void log_error(std::string_view text) {
    log_line(LogKind::Error, text);
}

template <class... A>
void logf(fmt::format_string<A...> f, A&&... a) {
    log(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void log_warningf(fmt::format_string<A...> f, A&&... a) {
    log_warning(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void log_errorf(fmt::format_string<A...> f, A&&... a) {
    log_error(fmt::format(f, std::forward<A>(a)...));
}

// Standard error is on by default; tests switch it off to keep their output readable.
void set_log_to_stderr(bool on);
// Appends every line to this file; an empty path closes it.
void set_log_file(const std::string& path);

// Listeners are called on the logging thread (the main thread for game code).
using LogListener = std::function<void(const LogLine&)>;
using LogListenerId = std::size_t;
LogListenerId add_log_listener(LogListener listener);
void remove_log_listener(LogListenerId id);

// Collects every line logged while it lives (captures nest).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& lines() const { return m_lines; }
    // Lines containing the text (of any kind, or of one kind).
    [[nodiscard]] std::size_t count(std::string_view text) const;
    [[nodiscard]] std::size_t count(LogKind kind, std::string_view text = {}) const;
    [[nodiscard]] bool contains(std::string_view text) const { return count(text) > 0; }
    void clear() { m_lines.clear(); }

  private:
    LogListenerId m_id;
    std::vector<LogLine> m_lines;
};

}  // namespace engine
