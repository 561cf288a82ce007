/*
 * Elapsed time is turned into a count of visible characters, and the text is cut to that count on
 * demand. Both update and finish go through show, which fires the finished callback once until
 * reset starts a new pass.
 */
#include "engine/text/typewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/text/markup.h"

namespace engine {

Typewriter::Typewriter(std::string text, float chars_per_second) : m_chars_per_second(chars_per_second) {
    set_text(std::move(text));
}

void Typewriter::set_text(std::string text) {
    m_text = std::move(text);
    m_total = visible_length(m_text);
    reset();
}

void Typewriter::reset() {
    m_shown = 0;
    m_elapsed = 0;
    m_notified = false;
}

void Typewriter::update(double dt) {
    if (m_notified) return;
    if (dt > 0) m_elapsed += dt;
    // Written as a negation so that a NaN speed also shows everything.
    if (!(m_chars_per_second > 0)) {
        show(m_total);
        return;
    }
    // The small allowance keeps 0.1 s at 10 per second from reading as 0.999... characters.
    const double due = std::floor(m_elapsed * m_chars_per_second + 1e-6);
    // Compared as doubles first, since casting a value too large for size_t is undefined.
    show(due >= static_cast<double>(m_total) ? m_total : static_cast<std::size_t>(due));
}

void Typewriter::finish() {
    if (!m_notified) show(m_total);
}

void Typewriter::show(std::size_t count) {
    m_shown = std::max(m_shown, count);
    if (m_shown < m_total || m_notified) return;
    // Set before the call, so a callback that resets or sets a new text starts a fresh pass.
    m_notified = true;
    if (m_on_finished) m_on_finished();
}

std::string Typewriter::visible_text() const {
    return m_shown == m_total ? m_text : visible_prefix(m_text, m_shown);
}

}  // namespace engine
