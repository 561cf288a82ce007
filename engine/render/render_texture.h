#pragma once
// RenderTexture: a picture a camera draws into instead of the screen (Camera::target_texture), for
// photos and off-screen views. The window's renderer draws such a camera each frame it is enabled
// and reads the result back into image() (RGBA, top row first) before the frame's end-of-frame
// tasks run, so a task that waits for the end of the frame finds the picture. Without a renderer
// (headless) nothing is drawn: rendered() stays false and the picture stays black.

#include <cstdint>
#include <optional>

#include "engine/image/image.h"

namespace engine {

class RenderTexture {
  public:
    static constexpr int max_size = 8192;

    // Sizes are clamped to 1..max_size; depth_bits is kept for the callers that choose it (the
    // renderer always keeps a 24-bit depth buffer).
    RenderTexture(int width, int height, int depth_bits = 24);

    [[nodiscard]] int width() const { return m_image.width(); }
    [[nodiscard]] int height() const { return m_image.height(); }
    [[nodiscard]] int depth_bits() const { return m_depth_bits; }
    [[nodiscard]] const Image& image() const { return m_image; }
    // The picture once something was drawn into it; nothing, with one error line per texture, before
    // (a run without a window never draws one).
    [[nodiscard]] std::optional<Image> read_pixels() const;
    // True once a camera was drawn into it.
    [[nodiscard]] bool rendered() const { return m_renders > 0; }
    // Counts the frames drawn into it.
    [[nodiscard]] std::uint64_t render_count() const { return m_renders; }

    // The renderer hands over what it drew.
    void set_drawn(Image image);

  private:
    Image m_image;
    int m_depth_bits;
    std::uint64_t m_renders = 0;
    mutable bool m_reported = false;  // the never-drawn error is said once
};

}  // namespace engine
