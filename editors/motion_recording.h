#pragma once
// A recorded motion-capture stream, which stands in for the device on a machine without one. Text,
// one record a line ("#" starts a comment):
//
//   bones Bip01 L UpperArm;Bip01 L Forearm     the rig's bones the frames turn, in frame order
//   rate 30                                    frames a second
//   frame 0,0,-70;0,0,0                        local Euler angles (degrees) per bone, x,y,z
//
// A stream is outside data: it is read whole or refused whole (logged), within bounds far above any
// take of ours: at most 64 bones, 18000 frames (ten minutes at 30 a second), 1 to 120 frames a
// second, angles within a turn either way.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

struct motion_recording {
    static constexpr std::size_t kMaxBones = 64;
    static constexpr std::size_t kMaxFrames = 18000;
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    std::vector<std::string> bones;
    float rate = 30;
    std::vector<std::vector<engine::Vec3>> frames;  // one angle triple per bone

    [[nodiscard]] float seconds() const { return frames.empty() ? 0.0f : float(frames.size()) / rate; }
    // The angles at a time, between the two frames around it, looping.
    [[nodiscard]] std::vector<engine::Vec3> at(float time) const;
};

[[nodiscard]] std::optional<motion_recording> read_motion_recording(std::string_view text,
                                                                    std::string_view name);
