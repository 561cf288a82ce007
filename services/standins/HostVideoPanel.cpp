/*
 * Plays a pretend video by counting real seconds and reports once whether it was finished or
 * skipped. play opens the screen and stores the length, the viewer's habit and the callback;
 * update then drives the display and ends the video by time, while close ends it early. Both go
 * through end, after which m_ended keeps them from doing anything more.
 */
#include "services/standins/HostVideoPanel.h"

#include <cmath>
#include <utility>

#include "core/game_data.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/standins/host_screen.h"

void HostVideoPanel::describe(engine::Fields& f) {
    f.add("m_countdown", &HostVideoPanel::m_countdown);
    f.add("m_progress", &HostVideoPanel::m_progress);
    f.add("m_notice", &HostVideoPanel::m_notice);
    f.add("m_art", &HostVideoPanel::m_art);
}

void HostVideoPanel::describe_methods(engine::Methods& m) {
    m.add("close", &HostVideoPanel::close);
}

// On null the callback is dropped without being called, so the caller has to report the failure
// itself.
HostVideoPanel* HostVideoPanel::play(float seconds, bool viewer_skips, std::function<void(ending)> done) {
    engine::SceneObject* screen = standins::open_host_screen("video_panel");
    HostVideoPanel* panel = screen ? screen->get_component<HostVideoPanel>() : nullptr;
    if (!panel) {
        if (screen) standins::close_host_screen(*screen);
        return nullptr;
    }
    panel->m_seconds = seconds;
    panel->m_viewer_skips = viewer_skips;
    panel->m_done = std::move(done);
    return panel;
}

void HostVideoPanel::update() {
    if (m_ended) return;
    // Videos play in real time, whatever the game's speed.
    m_elapsed += engine::time().unscaled_delta();
    const float left = std::max(m_seconds - m_elapsed, 0.0f);
    // A length of zero would divide by zero, so it shows a full bar instead.
    if (m_progress) m_progress->set_fill_amount(m_seconds > 0 ? std::min(m_elapsed / m_seconds, 1.0f) : 1.0f);
    // Rounding up means that 4.1 seconds left reads 5, and that the check mark appears only when
    // the time is really over.
    if (m_countdown)
        m_countdown->set_text(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "✓");
    if (m_art) {
        const float bob = std::sin(m_elapsed * 3.0f) * 12.0f;
        m_art->transform().set_local_position({0.0f, 40.0f + bob, 0.0f});
    }
    // Tested before the normal end, so such a viewer counts as skipped even if one long frame
    // jumps past the whole length. A 5 second video is skipped at 2.5 seconds.
    if (m_viewer_skips && m_elapsed >= m_seconds / 2) {
        end(ending::skipped);
    } else if (m_elapsed >= m_seconds) {
        // For 5 seconds the notice comes at 5 and the panel closes at 6.5; the close button
        // between the two already counts as finished.
        if (m_notice) m_notice->set_text(language_text("ad_rewarded"));
        if (m_elapsed >= m_seconds + kLinger) end(ending::finished);
    }
}

void HostVideoPanel::close() {
    if (!m_ended) end(m_elapsed >= m_seconds ? ending::finished : ending::skipped);
}

void HostVideoPanel::end(ending how) {
    // Set before the callback, so a close called from within it does nothing.
    m_ended = true;
    if (auto done = std::exchange(m_done, nullptr)) done(how);
    standins::close_host_screen(object());
}
