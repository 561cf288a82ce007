/*
 * Keeps one picture of a size fixed at construction: it starts opaque black, set_drawn() replaces
 * it whole, and read_pixels() gives a copy once a replacement has been accepted.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth_bits)
    : m_image(std::clamp(width, 1, max_size), std::clamp(height, 1, max_size), Rgba8{0, 0, 0, 255}),
      m_depth_bits(depth_bits) {
    // m_image already has the clamped size, so a difference means the request was out of range: 0
    // x 9000 becomes 1 x 8192.
    if (width != m_image.width() || height != m_image.height()) {
        log_warningf("RenderTexture: {} x {} is outside 1..{}; it is {} x {}", width, height, max_size,
                     m_image.width(), m_image.height());
    }
}

std::optional<Image> RenderTexture::read_pixels() const {
    if (rendered()) return m_image;
    if (!m_reported) {
        m_reported = true;
        log_errorf(
            "RenderTexture {} x {}: no camera was drawn into it (a run without a window draws nothing)",
            width(), height());
    }
    return std::nullopt;
}

void RenderTexture::set_drawn(Image image) {
    if (image.width() != m_image.width() || image.height() != m_image.height()) {
        log_errorf("RenderTexture: a {} x {} picture handed to a {} x {} texture is dropped", image.width(),
                   image.height(), m_image.width(), m_image.height());
        return;
    }
    // Reached only when the sizes match, so a dropped picture leaves rendered() and the count
    // unchanged.
    m_image = std::move(image);
    ++m_renders;
}

}  // namespace engine
