/*
 * Turns queued input events into a state that stays fixed for the whole frame. The queue_ methods
 * only append to m_queue; begin_frame, hooked into the input phase, clears the last frame's edges
 * and then applies the queue in order. Held flags and the mouse position carry over between
 * frames, while down and up flags, wheel steps, typed text and pointer events last for one.
 * Queries made before that hook runs therefore still see the previous frame.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"

namespace engine {

namespace {

bool valid_button(int button) {
    if (button >= 0 && button < mouse_button_count) return true;
    log_errorf("input: no mouse button {}", button);
    return false;
}

}  // namespace

// A button number out of range reads as not held, without a log line, unlike queueing one.
bool InputState::mouse_button(int button) const {
    return button >= 0 && button < mouse_button_count && m_buttons[std::size_t(button)].held;
}
bool InputState::mouse_button_down(int button) const {
    return button >= 0 && button < mouse_button_count && m_buttons[std::size_t(button)].down;
}
bool InputState::mouse_button_up(int button) const {
    return button >= 0 && button < mouse_button_count && m_buttons[std::size_t(button)].up;
}

// A key absent from the map reads as up, since begin_frame drops keys that are no longer held.
bool InputState::key(std::string_view name) const {
    auto it = m_keys.find(std::string(name));
    return it != m_keys.end() && it->second.held;
}
bool InputState::key_down(std::string_view name) const {
    auto it = m_keys.find(std::string(name));
    return it != m_keys.end() && it->second.down;
}
bool InputState::key_up(std::string_view name) const {
    auto it = m_keys.find(std::string(name));
    return it != m_keys.end() && it->second.up;
}
bool InputState::any_key() const {
    // The down flag is tested too, because a key tapped within one frame is no longer held when
    // the frame reads it.
    return std::any_of(m_keys.begin(), m_keys.end(),
                       [](const auto& k) { return k.second.held || k.second.down; }) ||
           std::any_of(m_buttons.begin(), m_buttons.end(),
                       [](const KeyState& b) { return b.held || b.down; });
}

void InputState::queue_mouse_move(Vec2 position) {
    Event e{Event::Kind::mouse_move};
    e.position = position;
    m_queue.push_back(std::move(e));
}

void InputState::queue_mouse_button(int button, bool pressed) {
    // Rejected here because apply indexes m_buttons with the code unchecked.
    if (!valid_button(button)) return;
    Event e{Event::Kind::mouse_button};
    e.code = button;
    e.flag = pressed;
    m_queue.push_back(std::move(e));
}

void InputState::queue_wheel(float steps) {
    Event e{Event::Kind::wheel};
    e.amount = steps;
    m_queue.push_back(std::move(e));
}

void InputState::queue_touch(int finger_id, Vec2 position, TouchPhase phase) {
    Event e{Event::Kind::touch};
    e.code = finger_id;
    e.position = position;
    e.phase = phase;
    m_queue.push_back(std::move(e));
}

void InputState::queue_key(std::string_view name, bool pressed) {
    Event e{Event::Kind::key};
    e.text = std::string(name);
    e.flag = pressed;
    m_queue.push_back(std::move(e));
}

void InputState::queue_text(std::string_view utf8) {
    Event e{Event::Kind::text};
    e.text = std::string(utf8);
    m_queue.push_back(std::move(e));
}

void InputState::queue_key_tap(std::string_view name) {
    queue_key(name, true);
    queue_key(name, false);
}

void InputState::queue_click(Vec2 position) {
    // The move goes first: a press takes its pointer position from m_mouse_position, not from its
    // own event.
    queue_mouse_move(position);
    queue_mouse_button(0, true);
    queue_mouse_button(0, false);
}

void InputState::begin_frame() {
    // Edges must be cleared before the queue is applied, or this frame's presses would be wiped.
    for (KeyState& b : m_buttons) b.down = b.up = false;
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        it->second.down = it->second.up = false;
        // A key released last frame has now had its up flag read for a frame, so its entry can go;
        // this keeps the map to keys in use.
        if (!it->second.held)
            it = m_keys.erase(it);
        else
            ++it;
    }
    m_wheel = 0;
    m_typed.clear();
    m_pointer_events.clear();
    // Lifted fingers are gone; the rest stand still until an event says otherwise.
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == TouchPhase::ended || t.phase == TouchPhase::canceled;
    });
    // Delta is reset along with the phase, so a finger with no event this frame reports no motion.
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::stationary;
        t.delta = Vec2(0.0f);
    }
    std::vector<Event> queue;
    queue.swap(m_queue);  // events queued while applying wait for the next frame
    for (const Event& e : queue) apply(e);
}

void InputState::apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::mouse_move:
            m_mouse_position = e.position;
            m_pointer_events.push_back({PointerEvent::Kind::move, mouse_pointer, e.position});
            break;
        case Event::Kind::mouse_button: {
            KeyState& b = m_buttons[std::size_t(e.code)];
            // Without this check a repeated press would raise the down flag again while the button
            // is still held.
            if (e.flag == b.held) break;  // a second press without a release changes nothing
            (e.flag ? b.down : b.up) = true;
            b.held = e.flag;
            // Only the left button acts as a pointer; the others change their flags alone.
            if (e.code == 0) {
                m_pointer_events.push_back({e.flag ? PointerEvent::Kind::press : PointerEvent::Kind::release,
                                            mouse_pointer, m_mouse_position});
            }
            break;
        }
        case Event::Kind::wheel:
            m_wheel += e.amount;
            break;
        case Event::Kind::touch:
            apply_touch(e);
            break;
        case Event::Kind::key: {
            // Creates the entry if the key is new. A release of a key that was not held sets no
            // flag, and the next begin_frame erases the entry.
            KeyState& k = m_keys[e.text];
            if (e.flag == k.held) break;
            (e.flag ? k.down : k.up) = true;
            k.held = e.flag;
            break;
        }
        case Event::Kind::text:
            m_typed += e.text;
            break;
    }
}

void InputState::apply_touch(const Event& e) {
    auto it = std::find_if(m_touches.begin(), m_touches.end(),
                           [&](const Touch& t) { return t.finger_id == e.code; });
    // A second "began" for a finger already listed reuses its entry, so a finger id appears at
    // most once in m_touches.
    if (e.phase == TouchPhase::began) {
        if (it == m_touches.end())
            it = m_touches.insert(m_touches.end(), Touch{e.code, e.position, Vec2(0.0f), e.phase});
        it->position = e.position;
        it->phase = TouchPhase::began;
        m_pointer_events.push_back({PointerEvent::Kind::press, e.code, e.position});
        return;
    }
    if (it == m_touches.end()) {
        log_warningf("input: finger {} moved or lifted without touching down; ignored", e.code);
        return;
    }
    // Adds up, so several moves in one frame give the whole distance: from (10, 10) to (20, 10) to
    // (30, 15) gives (20, 5). The sum must be taken before the position is overwritten.
    it->delta += e.position - it->position;
    it->position = e.position;
    // A finger that touched down this frame keeps reading "began" until it lifts.
    if (e.phase != TouchPhase::moved || it->phase != TouchPhase::began) it->phase = e.phase;
    // A canceled touch is passed on as a release too, so each lift closes the press that began it.
    const bool lifted = e.phase == TouchPhase::ended || e.phase == TouchPhase::canceled;
    m_pointer_events.push_back(
        {lifted ? PointerEvent::Kind::release : PointerEvent::Kind::move, e.code, e.position});
}

InputState& input() {
    // The state belongs to a run, and the callback ties its begin_frame to that run's engine; a
    // new run starts with no held keys.
    static RunLocal<InputState> state(RunOrder::input, [](InputState& s) {
        Engine::current().add_hook(
            FramePhase::Input, [&s] { s.begin_frame(); }, RunOrder::input);
    });
    return state.get();
}

}  // namespace engine
