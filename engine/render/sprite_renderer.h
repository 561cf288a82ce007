#pragma once
// SpriteRenderer: a 2D sprite standing in the 3D scene (reward bubbles over the room, markers,
// signs), drawn from the same atlases as the interface (engine/ui/atlas.h): a quad centred on its
// object, in the object's x-y plane or turned to face the camera (billboard), `pixels_per_unit`
// picture pixels to a scene unit times the object's scale, unless `size` (scene units) says
// otherwise, or a whole picture set in code. It draws with the effects (engine/render/effect_draw.h): blended
// over the meshes, hidden by what stands in front of it, farthest first. A sprite its atlas lacks draws
// nothing.

#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/atlas.h"

namespace engine {

class SpriteRenderer final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "SpriteRenderer";
    static void describe(Fields& f);

    std::string atlas;
    std::string sprite;
    Color colour = Color::white();
    float pixels_per_unit = 100;
    Vec2 size{0.0f};  // scene units; zero: from the picture
    bool billboard = false;
    bool flip_x = false;
    bool flip_y = false;
    bool additive = false;

    // A whole picture set in code (a chapter's backdrop from an asset bundle), drawn instead of the
    // atlas's sprite while it is set; null goes back to the atlas.
    void set_picture(std::shared_ptr<Texture> picture);
    [[nodiscard]] const std::shared_ptr<Texture>& picture() const { return m_picture; }

    // Where on its picture the sprite lies, or null when its atlas has no such sprite (and no picture
    // is set).
    [[nodiscard]] const UISpriteFrame* frame() const;
    // Width and height in scene units before the object's scale.
    [[nodiscard]] Vec2 drawn_size() const;

    // Listed among the effects the renderer draws while active and enabled.
    void on_enable() override;
    void on_disable() override;

  private:
    std::shared_ptr<Texture> m_picture;
    std::optional<UISpriteFrame> m_picture_frame;  // the whole of m_picture
    mutable std::optional<UISpriteFrame> m_frame;
    mutable std::string m_cached_key;  // "atlas/sprite" the frame is of
};

}  // namespace engine
