#pragma once
// A texture: a named picture, loaded from a PNG file as a resource or from a bundle, or made in code
// (screen captures, photos). Renderers read its image; code that paints into it edits the image
// through the non-const image(), which counts a revision so a renderer knows to upload it again.

#include <cstdint>
#include <string>

#include "engine/files/asset_loader.h"
#include "engine/image/image.h"

namespace engine {

class Texture {
  public:
    Texture(std::string name, Image image) : m_name(std::move(name)), m_image(std::move(image)) {}

    // The file name without its ending, or what the maker chose.
    [[nodiscard]] const std::string& name() const noexcept { return m_name; }
    [[nodiscard]] int width() const { return m_image.width(); }
    [[nodiscard]] int height() const { return m_image.height(); }
    [[nodiscard]] const Image& image() const noexcept { return m_image; }
    [[nodiscard]] Image& image() noexcept {
        ++m_revision;
        return m_image;
    }
    // Changes with every non-const image() call.
    [[nodiscard]] std::uint64_t revision() const noexcept { return m_revision; }

    // Ending .png; a file that does not decode gives no texture.
    static const AssetLoader<Texture>& asset_loader();

  private:
    std::string m_name;
    Image m_image;
    std::uint64_t m_revision = 0;
};

}  // namespace engine
