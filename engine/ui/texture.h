#pragma once
// UITexture: a widget that shows a whole picture: a Texture made in code (a download, a photo) or
// a built-in resource named by its path.

#include <memory>
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class Texture;

class UITexture final : public UIWidget {
  public:
    static constexpr const char* component_type_name = "UITexture";
    static void describe(Fields& f);

    // The picture: the one set in code, else the resource at texture_path, else null.
    [[nodiscard]] std::shared_ptr<Texture> main_texture() const;
    void set_main_texture(std::shared_ptr<Texture> texture);
    [[nodiscard]] const std::string& texture_path() const { return m_texture_path; }
    void set_texture_path(std::string path);
    // The part of the picture shown: x, y, width, height in 0..1.
    [[nodiscard]] Vec4 uv_rect() const { return m_uv_rect; }
    void set_uv_rect(Vec4 uv) { m_uv_rect = uv; }

    // Takes the picture's size; nothing without a picture.
    void make_pixel_perfect();

  private:
    std::string m_texture_path;
    Vec4 m_uv_rect{0.0f, 0.0f, 1.0f, 1.0f};
    mutable std::shared_ptr<Texture> m_texture;
    mutable bool m_loaded_path = false;  // m_texture_path was looked up (even if it failed)
};

}  // namespace engine
