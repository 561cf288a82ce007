/*
 * Moves the alpha towards a target a little in each update. maskIn, maskOut and the "cam_mask"
 * message only set the target and start the fade; update does the moving, ends it and runs the
 * queued callback.
 */
#include "room_ui/MaskManager.h"

#include <charconv>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"

void MaskManager::describe(engine::Fields& f) {
    f.add("m_gui", &MaskManager::m_gui);
    f.add("m_speed", &MaskManager::m_speed);
}

void MaskManager::awake() {
    (void)claim_instance();
    m_alpha.y = -1;
}

void MaskManager::on_destroy() {
    // Only the live fade takes its object along; a duplicate going away leaves the live one alone.
    if (release_instance()) engine::destroy(&object());
}

void MaskManager::maskIn(callback done) {
    // Clearing first keeps one callback at most. maskOut leaves the list alone, so a callback it
    // cut off waits here until the next maskIn discards it.
    m_eventList.clear();
    if (done) m_eventList.push_back(std::move(done));
    start_fade(1);
}

void MaskManager::maskOut() {
    start_fade(0);
}

void MaskManager::start_fade(float target) {
    m_alpha.y = target;
    if (m_gui) m_gui->set_active(true);
    m_update = true;
}

void MaskManager::eventCut() {
    // The list is moved out before the calls, so a callback may call maskIn and queue a new one
    // without disturbing this loop.
    const std::vector<callback> due = std::move(m_eventList);
    m_eventList.clear();
    for (const callback& fn : due) fn();
}

void MaskManager::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type != "cam_mask" || message->m_string.size() < 2) return;
    const std::string& seconds = message->m_string[1];
    float speed = 0;
    const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), speed);
    // The whole text must be the number, so "0.5s" is refused; the negated comparison refuses NaN
    // as well.
    if (error != std::errc() || end != seconds.data() + seconds.size() || !(speed > 0)) {
        engine::log_warningf("MaskManager: \"cam_mask\" speed \"{}\" is not a positive number; kept {}",
                             seconds, m_speed);
    } else {
        m_speed = speed;
    }
    const std::string& mode = message->m_string[0];
    if (mode == "black_in")
        maskIn();
    else if (mode == "black_out")
        maskOut();
}

void MaskManager::update() {
    if (!m_gui || !m_gui->active_self() || !m_update) return;
    float& a = m_alpha.x;
    float& t = m_alpha.y;
    // With m_speed 2, a frame of 0.1 s moves the alpha by 0.05.
    const float step = engine::time().delta() / (m_speed > 0 ? m_speed : 1.0f);
    // Without this case a maskOut on a clear screen would reach the fade-in branch below and run a
    // leftover callback.
    if (t == 0 && a == 0) {
        m_gui->set_active(false);
        m_update = false;
        return;
    }
    if (a > t) {
        a -= step;
        if (a <= 0) {
            m_gui->set_active(false);
            m_update = false;
            a = 0;
            t = -1;
        }
    } else {
        // An alpha already at 1 comes here too, is clamped at once and so runs its callback in
        // this frame.
        a += step;
        if (a >= t) {
            a = t;
            m_update = false;
            // The idle target is set before the callbacks run, so a fade started by one of them is
            // not overwritten.
            t = -1;
            eventCut();
        }
    }
    if (m_gui && m_gui->active_self()) {
        if (auto* sprite = m_gui->get_component<engine::UISprite>()) sprite->set_alpha(a);
    }
}
