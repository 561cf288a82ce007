#include "editors/pose_value.h"

#include <algorithm>
#include <cmath>

namespace {

// A range whose bounds meet has no span: its slider stays where it is asked to be.
float span(const pose_range& range) {
    return std::fabs(range.y - range.x);
}

int component_of(char letter) {
    switch (letter) {
        case 'x':
            return 0;
        case 'y':
            return 1;
        case 'z':
            return 2;
        default:
            return -1;
    }
}

}  // namespace

namespace pose_slider {

float bone_value(const pose_range& range, float s) {
    return range.y + span(range) * s;
}

float eye_value(const pose_range& range, float s) {
    return range.y + (range.x + std::fabs(range.y)) * s;
}

}  // namespace pose_slider

void pose_value::setADD(int i, float v) {
    if (i < 0) return;
    if (const int c = component_of(letter(std::size_t(i))); c >= 0) m_add[c] = v;
}

float pose_value::getADD(int i) const {
    if (i < 0) return 0;
    const int c = component_of(letter(std::size_t(i)));
    return c >= 0 ? m_add[c] : 0.0f;
}

void pose_value::reset() {
    for (std::size_t i = 0; i < m_range.size(); ++i) {
        pose_range& range = m_range[i];
        // A range below 0 would put the slider past its end.
        const float s = span(range) > 0 ? std::min(std::fabs(range.y) / span(range), 1.0f) : 0.0f;
        range.z = s;
        if (i > 2) continue;
        // A rest offset of 0 stays exactly 0, whatever the rounding of the slider's position.
        const float v = pose_slider::bone_value(range, s);
        setADD(int(i), std::fabs(v) < 1e-4f * span(range) ? 0.0f : v);
    }
}

void pose_value::refresh() {
    for (std::size_t i = 0; i < m_range.size(); ++i) {
        pose_range& range = m_range[i];
        if (span(range) > 0) range.z = std::clamp((getADD(int(i)) - range.y) / span(range), 0.0f, 1.0f);
    }
}
