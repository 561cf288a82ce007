#pragma once
// control_data: a motion track, one marker position per physics step. It is saved as a plain run of
// 24-byte samples (x, y, z as little-endian 64-bit floats, no header); a file's trailing bytes that
// make no whole sample are ignored. Files are the player's, so a load refuses what no recording makes:
// more than kMaxSamples samples, or values that are not finite numbers.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"

class control_data {
  public:
    static constexpr std::size_t kSampleBytes = 24;
    // An hour of steps at 50 a second: far above any recording, far below what could hurt.
    static constexpr std::size_t kMaxSamples = 180000;

    std::vector<engine::Vec3> m_values;

    void clear() { m_values.clear(); }
    [[nodiscard]] int getLength() const { return int(m_values.size()); }
    // Appends zero samples until the track holds more than `index`.
    void add_index(int index);
    void set_value(int index, float x, float y, float z);
    // The sample, or zero past the end (reading never lengthens the track).
    [[nodiscard]] engine::Vec3 get_value(int index) const;

    // Writes the whole track in one go over any old file (an empty track writes nothing). False, with a
    // logged line, when it cannot be written; the old file is then untouched.
    bool save(const std::filesystem::path& path) const;
    // False when the file is missing, empty or refused; the track is then unchanged.
    bool load(const std::filesystem::path& name);

    [[nodiscard]] static std::vector<std::uint8_t> encode(const std::vector<engine::Vec3>& samples);
    // The samples of a file's bytes; nothing for too many samples or values that are not finite.
    [[nodiscard]] static std::optional<std::vector<engine::Vec3>> decode(std::span<const std::uint8_t> bytes);
};
