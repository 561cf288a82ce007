/*
 * Packs a motion track into bytes and back, and moves it between memory and disk. Saving encodes
 * m_values and hands the result to an atomic write; loading decodes into a separate vector and
 * replaces m_values once all of it has passed. encode and decode must agree on the sample layout,
 * so a change to one needs the same change in the other.
 */
#include "heroine/control_data.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/files/file_io.h"
#include "engine/log.h"

namespace {

// Shifting out the lowest byte first fixes the file's byte order whatever the machine's own is:
// 1.0 (0x3FF0000000000000) becomes six zero bytes, then F0, 3F.
void put_double(std::vector<std::uint8_t>& out, double v) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out.push_back(std::uint8_t(bits >> (8 * i)));
}

double get_double(const std::uint8_t* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    return std::bit_cast<double>(bits);
}

}  // namespace

void control_data::add_index(int index) {
    if (index < 0) return;
    while (m_values.size() <= std::size_t(index)) m_values.emplace_back(0.0f);
}

void control_data::set_value(int index, float x, float y, float z) {
    if (index < 0) return;
    // Writing past the end fills the gap: index 4 on an empty track leaves zeros at 0 to 3.
    add_index(index);
    m_values[std::size_t(index)] = {x, y, z};
}

engine::Vec3 control_data::get_value(int index) const {
    if (index < 0 || std::size_t(index) >= m_values.size()) return engine::Vec3(0.0f);
    return m_values[std::size_t(index)];
}

std::vector<std::uint8_t> control_data::encode(const std::vector<engine::Vec3>& samples) {
    std::vector<std::uint8_t> out;
    out.reserve(samples.size() * kSampleBytes);
    for (const engine::Vec3& v : samples) {
        put_double(out, v.x);
        put_double(out, v.y);
        put_double(out, v.z);
    }
    return out;
}

std::optional<std::vector<engine::Vec3>> control_data::decode(std::span<const std::uint8_t> bytes) {
    // Integer division drops a partial sample: 50 bytes give 2 samples and 2 ignored bytes.
    const std::size_t count = bytes.size() / kSampleBytes;
    if (count > kMaxSamples) return std::nullopt;
    std::vector<engine::Vec3> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = bytes.data() + i * kSampleBytes;
        const engine::Vec3 v(float(get_double(p)), float(get_double(p + 8)), float(get_double(p + 16)));
        if (!engine::is_finite(v)) return std::nullopt;
        samples[i] = v;
    }
    return samples;
}

bool control_data::save(const std::filesystem::path& path) const {
    if (m_values.empty()) return false;
    // Whole or not at all: the old recording stays until the new one is complete.
    return engine::write_file_atomic(path, encode(m_values));
}

bool control_data::load(const std::filesystem::path& name) {
    // The limit is 180000 * 24 + 23 = 4320023 bytes; one byte more would complete a sample beyond
    // kMaxSamples.
    const auto bytes = engine::read_file_bytes(name, kMaxSamples * kSampleBytes + kSampleBytes - 1);
    if (!bytes || bytes->empty()) return false;
    auto samples = decode(*bytes);
    if (!samples) {
        engine::log_error("motion track \"" + name.filename().string() +
                          "\": not a recording (too long, or values that are not numbers); not loaded");
        return false;
    }
    m_values = std::move(*samples);
    return true;
}
