#pragma once
// Input state: mouse buttons and position, the wheel, touches, keys by name, the text typed this
// frame and the motion sensors. The backend (or a test, or the runner's input script) queues events
// at any time; they become the state in the input phase of the next frame, so everything a frame
// sees of the input is fixed for the whole frame.
//
// Screen positions are pixels from the bottom-left corner, x to the right, y upwards. Key names are
// lower case ("a", "1", "space", "return", "backspace", "escape", "left shift", "up", "f1").
// Mouse buttons: 0 left, 1 right, 2 middle.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/device/device.h"  // MotionSensors
#include "engine/math/math.h"

namespace engine {

enum class TouchPhase : std::uint8_t { began, moved, stationary, ended, canceled };

struct Touch {
    int finger_id = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::began;
};

// One pointer event of this frame, in the order they happened (the UI event system replays them,
// so a press and a release within one frame still make a click).
struct PointerEvent {
    enum class Kind : std::uint8_t { move, press, release };
    Kind kind = Kind::move;
    int pointer = -1;  // -1 the mouse (left button), else a finger id
    Vec2 position{0.0f};
};

inline constexpr int mouse_pointer = -1;
inline constexpr int mouse_button_count = 3;

class InputState {
  public:
    // ---- what the frame sees ----
    [[nodiscard]] Vec2 mouse_position() const { return m_mouse_position; }
    [[nodiscard]] bool mouse_button(int button) const;       // held
    [[nodiscard]] bool mouse_button_down(int button) const;  // pressed this frame
    [[nodiscard]] bool mouse_button_up(int button) const;    // released this frame
    // Wheel steps this frame (positive away from the user).
    [[nodiscard]] float mouse_wheel() const { return m_wheel; }

    [[nodiscard]] const std::vector<Touch>& touches() const { return m_touches; }
    [[nodiscard]] std::size_t touch_count() const { return m_touches.size(); }

    [[nodiscard]] bool key(std::string_view name) const;
    [[nodiscard]] bool key_down(std::string_view name) const;
    [[nodiscard]] bool key_up(std::string_view name) const;
    [[nodiscard]] bool any_key() const;
    // UTF-8 text typed this frame; "\b" stands for a backspace, "\n" for return.
    [[nodiscard]] const std::string& typed_text() const { return m_typed; }

    [[nodiscard]] const std::vector<PointerEvent>& pointer_events() const { return m_pointer_events; }

    // The gyroscope and accelerometer (the device's sensors, which the backend writes).
    [[nodiscard]] MotionSensors& motion() { return device().motion(); }

    // ---- what the backend, tests and scripts queue ----
    void queue_mouse_move(Vec2 position);
    void queue_mouse_button(int button, bool pressed);
    void queue_wheel(float steps);
    // A finger goes down (began), moves (moved) or lifts (ended / canceled).
    void queue_touch(int finger_id, Vec2 position, TouchPhase phase);
    void queue_key(std::string_view name, bool pressed);
    void queue_text(std::string_view utf8);
    // Press and release in one go (the next frame sees both).
    void queue_key_tap(std::string_view name);
    void queue_click(Vec2 position);

    // Whether events wait for the next input phase.
    [[nodiscard]] bool has_queued_events() const { return !m_queue.empty(); }

    // The input phase: last frame's edges are cleared and the queued events applied in order.
    void begin_frame();

  private:
    struct Event {
        enum class Kind : std::uint8_t { mouse_move, mouse_button, wheel, touch, key, text };
        Kind kind;
        int code = 0;       // button, finger id, pressed flag
        bool flag = false;  // pressed
        Vec2 position{0.0f};
        float amount = 0;
        TouchPhase phase = TouchPhase::began;
        std::string text;  // key name or typed text
    };
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    void apply(const Event& e);
    void apply_touch(const Event& e);

    std::vector<Event> m_queue;
    Vec2 m_mouse_position{0.0f};
    std::array<KeyState, mouse_button_count> m_buttons{};
    float m_wheel = 0;
    std::vector<Touch> m_touches;
    std::unordered_map<std::string, KeyState> m_keys;
    std::string m_typed;
    std::vector<PointerEvent> m_pointer_events;
};

// The input of this run (RunOrder::input): its hook is the first of the input phase.
[[nodiscard]] InputState& input();

}  // namespace engine
