#pragma once
// A held pointer's movement from one frame to the next, as the room's camera rigs turn by it: the first
// frame of a hold only takes the pointer's place, and letting go forgets it.

#include <optional>

#include "engine/math/math.h"

struct pointer_drag {
    bool m_down = false;
    engine::Vec2 m_start_pos{0.0f};
    engine::Vec2 m_now_pos{0.0f};

    void reset(engine::Vec2 p) { m_start_pos = m_now_pos = p; }

    // How far the pointer went since the last frame (last place minus this one) while `held`; nothing
    // on the frame a hold begins or while the pointer is up.
    std::optional<engine::Vec2> step(bool held, engine::Vec2 p) {
        if (!held) {
            reset(p);
            m_down = false;
            return std::nullopt;
        }
        if (!m_down) {
            m_down = true;
            reset(p);
            return std::nullopt;
        }
        const engine::Vec2 moved = m_start_pos - p;
        reset(p);
        return moved;
    }
};
