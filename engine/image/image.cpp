/*
 * Stores a picture as one packed array of four-byte pixels, row after row without padding. Reads
 * outside it give a zero colour, and writes there are ignored.
 */
#include "engine/image/image.h"

#include <algorithm>
#include <cstring>

namespace engine {

Image::Image(int width, int height, Rgba8 fill_color) {
    // A zero or negative side leaves the picture without pixels.
    if (width <= 0 || height <= 0) return;
    m_width = width;
    m_height = height;
    m_pixels.resize(std::size_t(width) * std::size_t(height) * 4);  // zeroed: clear pictures need no fill
    if (fill_color != Rgba8{}) fill(fill_color);
}

Rgba8 Image::get_pixel(int x, int y) const {
    if (!contains(x, y)) return {};
    // With a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &m_pixels[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set_pixel(int x, int y, Rgba8 c) {
    if (!contains(x, y)) return;
    std::uint8_t* p = &m_pixels[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(Rgba8 c) {
    // A pixel at a time as one word: four times fewer stores than byte by byte.
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    std::uint32_t word = 0;
    // Copying the bytes keeps r, g, b, a in memory order whatever the machine's endianness.
    std::memcpy(&word, bytes, 4);
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) std::memcpy(&m_pixels[i], &word, 4);
}

void Image::flip_vertical() {
    const std::size_t row = std::size_t(m_width) * 4;
    // Rows swap in pairs from the outside in: of five rows, 0 and 4 swap, then 1 and 3, and row 2
    // stays.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(m_pixels.begin() + std::ptrdiff_t(top * row),
                         m_pixels.begin() + std::ptrdiff_t((top + 1) * row),
                         m_pixels.begin() + std::ptrdiff_t(bottom * row));
    }
}

}  // namespace engine
