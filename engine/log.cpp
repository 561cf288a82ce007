#include "engine/log.h"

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
    std::map<LogListenerId, LogListener> listeners;  // ordered: listeners hear lines in joining order
    LogListenerId next_id = 1;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogKind kind) {
    switch (kind) {
        case LogKind::Warning: return "warning: ";
        case LogKind::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void log_line(LogKind kind, std::string_view text) {
    LogState& s = state();
    std::vector<LogListener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.to_stderr) std::cerr << prefix(kind) << text << '\n';
        if (s.file.is_open()) s.file << prefix(kind) << text << '\n' << std::flush;
        listeners.reserve(s.listeners.size());
        for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
    }
    // Called outside the lock so a listener may log or leave.
    LogLine line{kind, std::string(text)};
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
    if (!path.empty()) f.open(path, std::ios::app);
}

LogListenerId add_log_listener(LogListener listener) {
    std::lock_guard lock(state().mutex);
    LogListenerId id = state().next_id++;
    state().listeners.emplace(id, std::move(listener));
    return id;
}

void remove_log_listener(LogListenerId id) {
    std::lock_guard lock(state().mutex);
    state().listeners.erase(id);
}

LogCapture::LogCapture() {
    m_id = add_log_listener([this](const LogLine& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() { remove_log_listener(m_id); }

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
