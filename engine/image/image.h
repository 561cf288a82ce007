#pragma once
// Image: an RGBA8 picture in memory, rows top to bottom (y = 0 is the top row, as PNG stores it).
// PNG decoding expands every bit depth and colour type to RGBA8; encoding writes 8-bit RGBA.
// Textures, screen captures, photos and the account picture go through here.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Image {
  public:
    Image() = default;
    // Negative sizes give an empty image.
    Image(int width, int height, Rgba8 fill = {});

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool empty() const { return m_pixels.empty(); }

    // Outside the picture reads transparent black and writes nothing.
    [[nodiscard]] Rgba8 get_pixel(int x, int y) const;
    void set_pixel(int x, int y, Rgba8 c);
    void fill(Rgba8 c);
    // Turns bottom-up pixel data (as a frame buffer reads back) into top-down, or back.
    void flip_vertical();

    // Tightly packed rows of width * 4 bytes.
    [[nodiscard]] std::span<std::uint8_t> pixels() { return m_pixels; }
    [[nodiscard]] std::span<const std::uint8_t> pixels() const { return m_pixels; }

    friend bool operator==(const Image&, const Image&) = default;

  private:
    [[nodiscard]] bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

// Largest side and pixel count decode_png accepts; bigger files are refused before any allocation.
inline constexpr int max_png_side = 16384;
inline constexpr std::int64_t max_png_pixels = 64LL * 1024 * 1024;

// The width and height a PNG's header states, read without decoding anything; nothing for bytes that do
// not start like a PNG.
[[nodiscard]] std::optional<std::pair<int, int>> png_size(std::span<const std::uint8_t> bytes);
// Any valid PNG as RGBA8; gamma and colour-profile chunks are ignored (pixels as stored).
// Corrupt, truncated or oversized input logs an error and gives nullopt.
[[nodiscard]] std::optional<Image> decode_png(std::span<const std::uint8_t> bytes);
// 8-bit PNG with the image's alpha, or without any (rgb: photos, which are opaque); an empty image
// logs an error and gives no bytes.
enum class PngChannels { rgba, rgb };
[[nodiscard]] std::vector<std::uint8_t> encode_png(const Image& image,
                                                   PngChannels channels = PngChannels::rgba);

}  // namespace engine
