#pragma once
// Times a clip's curves are sampled at in the tests of kept cursors: forward in frame-sized steps (at
// 32 and 60 frames a second) over a two-second curve and past its ends, then back to the start, jumps
// both ways, times repeated, whole and half seconds (keys' own times) and NaN.

#include <cmath>
#include <vector>

namespace engine::testing {

inline std::vector<float> play_times() {
    std::vector<float> times;
    for (int frame = -3; frame < 71; ++frame) times.push_back(float(frame) / 32);
    for (int frame = 0; frame < 132; ++frame) times.push_back(float(frame) / 60);
    for (float t : {1.5f, 0.25f, 1.9f, 0.0f, 0.5f, 0.5f, 1.0f, 1.5f, -1.0f, std::nanf(""), 0.75f, 3.0f})
        times.push_back(t);
    return times;
}

}  // namespace engine::testing
