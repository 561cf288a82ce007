/*
 * Writes each log line to standard error, to an optional file and to registered listeners, after
 * escaping control characters and cutting overlong text. All of them share one mutex-guarded
 * state, and the listeners are called after the lock is released. LogCapture is such a listener,
 * collecting lines for as long as it lives so they can be counted by text and kind.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool to_stderr = true;
    std::ofstream file;
    bool file_failed = false;                        // reported once
    std::map<LogListenerId, LogListener> listeners;  // ordered: listeners hear lines in joining order
    LogListenerId next_id = 1;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogKind kind) {
    switch (kind) {
        case LogKind::Warning:
            return "warning: ";
        case LogKind::Error:
            return "error: ";
        default:
            return "";
    }
}

// Bytes of a UTF-8 sequence that starts with `lead` (1 for anything that is not a lead byte).
std::size_t sequence_length(unsigned char lead) {
    // Bytes 0xC0, 0xC1 and those above 0xF4 cannot start valid UTF-8, so they count as single
    // bytes, as do stray continuation bytes.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

void append_escape(std::string& out, std::string_view bytes) {
    // The cast keeps bytes from 0x80 up from printing as negative numbers where char is signed;
    // byte 0x1B becomes \x1b.
    for (const char c : bytes) out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
}

}  // namespace

std::string log_safe_text(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), kMaxLogLineBytes) + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        // Tested between sequences, so a character or an escape is not split by the cut. The
        // output may therefore run slightly past the limit, and the note comes on top; the size it
        // gives is that of the input.
        if (out.size() >= kMaxLogLineBytes) {
            out += fmt::format(" [... cut: the line has {} bytes]", text.size());
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        // Text can end in the middle of a sequence: a 3-byte lead as the last byte gives 1, which
        // keeps the read in range.
        const std::size_t n = std::min(sequence_length(c), text.size() - i);
        const std::string_view sequence = text.substr(i, n);
        i += n;
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            append_escape(out, sequence);
        // C1 controls (a terminal takes U+009B for an escape) and the Unicode line and paragraph separators.
        else if (c == 0xC2 && n == 2 && static_cast<unsigned char>(sequence[1]) < 0xA0)
            append_escape(out, sequence);
        else if (sequence == "\u2028" || sequence == "\u2029")
            append_escape(out, sequence);
        else
            out += sequence;
    }
    return out;
}

void log_line(LogKind kind, std::string_view text) {
    LogState& s = state();
    // One place for every caller: nothing logged can forge a line or steer the terminal.
    LogLine line{kind, log_safe_text(text)};
    // Copied under the lock, because a listener that logs would otherwise lock the same mutex
    // again, and one that leaves would alter the map during the loop.
    std::vector<LogListener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.to_stderr) std::cerr << prefix(kind) << line.text << '\n';
        if (s.file.is_open()) {
            s.file << prefix(kind) << line.text << '\n' << std::flush;
            // Goes straight to std::cerr, since log_line would wait for the mutex held here.
            if (!s.file && !s.file_failed) {
                s.file_failed = true;
                std::cerr << "error: the log file cannot be written; lines go to standard error only\n";
            }
        }
        listeners.reserve(s.listeners.size());
        for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
    }
    // Called outside the lock so a listener may log or leave.
    for (auto& fn : listeners) fn(line);
}

void set_log_to_stderr(bool on) {
    std::lock_guard lock(state().mutex);
    state().to_stderr = on;
}

void set_log_file(const std::string& path) {
    std::lock_guard lock(state().mutex);
    auto& f = state().file;
    if (f.is_open()) f.close();
    // Drops error flags left by the previous file, so they are not taken for a failure of the new
    // one.
    f.clear();
    state().file_failed = false;
    // An empty path just turns file output off.
    if (path.empty()) return;
    // Appends, so lines from earlier runs are kept.
    f.open(path, std::ios::app);
    if (!f.is_open()) {
        state().file_failed = true;
        std::cerr << "error: the log file " << log_safe_text(path)
                  << " cannot be written; lines go to standard error only\n";
    }
}

LogListenerId add_log_listener(LogListener listener) {
    std::lock_guard lock(state().mutex);
    // Ids only grow, which is what makes the map's order the joining order.
    LogListenerId id = state().next_id++;
    state().listeners.emplace(id, std::move(listener));
    return id;
}

void remove_log_listener(LogListenerId id) {
    std::lock_guard lock(state().mutex);
    state().listeners.erase(id);
}

LogCapture::LogCapture() {
    // The listener holds a pointer to this object, so the destructor has to unregister it before
    // m_lines goes away.
    m_id = add_log_listener([this](const LogLine& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() {
    remove_log_listener(m_id);
}

// Counts lines, not occurrences: a line holding the text twice adds 1, and an empty text matches
// every line.
std::size_t LogCapture::count(std::string_view text) const {
    std::size_t n = 0;
    for (auto& l : m_lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

std::size_t LogCapture::count(LogKind kind, std::string_view text) const {
    std::size_t n = 0;
    for (auto& l : m_lines)
        if (l.kind == kind && l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
