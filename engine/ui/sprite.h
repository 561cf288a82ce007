#pragma once
// UISprite: a picture from an atlas. An atlas is a folder of PNG files under the built-in resources,
// "atlases/<atlas>/<sprite>.png" (in the game's data or the build's content), so adding a sprite is
// adding a file, or one packed picture with the rectangles of its sprites (engine/ui/atlas.h). A
// sprite whose picture is missing is still a widget (it keeps its size, colour and hit area); the
// renderer draws a placeholder for it.
//
// A sliced sprite keeps its atlas border unstretched and stretches the rest, so one small panel
// picture serves panels of every size.

#include <map>
#include <memory>
#include <string>

#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace engine {

class Texture;

enum class UISpriteType : int { simple = 0, sliced = 1, tiled = 2, filled = 3 };
enum class UIFillDirection : int { horizontal = 0, vertical = 1, radial_360 = 2 };

class UISprite final : public UIWidget {
  public:
    static constexpr const char* component_type_name = "UISprite";
    static constexpr const char* atlas_folder = "atlases";
    static void describe(Fields& f);

    [[nodiscard]] const std::string& atlas() const { return m_atlas; }
    void set_atlas(std::string atlas);
    [[nodiscard]] const std::string& sprite_name() const { return m_sprite_name; }
    void set_sprite_name(std::string name);

    [[nodiscard]] UISpriteType type() const { return static_cast<UISpriteType>(m_type); }
    void set_type(UISpriteType type) { m_type = static_cast<int>(type); }
    // 0..1 of the picture that shows (filled sprites; bars set it).
    [[nodiscard]] float fill_amount() const { return m_fill_amount; }
    void set_fill_amount(float amount);
    [[nodiscard]] UIFillDirection fill_direction() const {
        return static_cast<UIFillDirection>(m_fill_direction);
    }
    void set_fill_direction(UIFillDirection d) { m_fill_direction = static_cast<int>(d); }
    [[nodiscard]] bool invert_fill() const { return m_invert_fill; }
    void set_invert_fill(bool invert) { m_invert_fill = invert; }

    // Float parameters of the sprite's material by name ("_bw": 1 draws it in black and white);
    // 0 for one never set. The renderer reads the ones it knows.
    [[nodiscard]] float material_float(const std::string& name) const;
    void set_material_float(const std::string& name, float value) { m_material_floats[name] = value; }

    // The picture (for a packed atlas the whole sheet), or null when the atlas has no such sprite.
    [[nodiscard]] std::shared_ptr<Texture> picture() const;
    // Where on its picture the sprite lies, or null when the atlas has no such sprite.
    [[nodiscard]] const UISpriteFrame* frame() const;
    // Takes the picture's size ("snap"); a missing picture leaves the size as it is.
    void make_pixel_perfect();

    // The picture of a sprite of an atlas, or null (quietly when the file does not exist).
    [[nodiscard]] static std::shared_ptr<Texture> load_sprite(const std::string& atlas,
                                                              const std::string& sprite);

  private:
    std::string m_atlas;
    std::string m_sprite_name;
    int m_type = 0;
    float m_fill_amount = 1.0f;
    int m_fill_direction = 0;
    bool m_invert_fill = false;
    std::map<std::string, float> m_material_floats;
    mutable std::optional<UISpriteFrame> m_frame;  // cache for m_cached_key
    mutable std::string m_cached_key;              // "atlas/sprite" the cache holds, or empty
};

}  // namespace engine
