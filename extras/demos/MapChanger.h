#pragma once
// MapChanger: four picture buttons down the left of the screen choose the texture of a material's
// body map ("_BoobMap"); a frame marks the chosen one. Until another button is pressed the material
// keeps its own texture.

#include <memory>
#include <string>
#include <vector>

#include "engine/imgui/gui.h"
#include "engine/scene/fields.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

class MapChanger : public engine::GuiBehaviour {
  public:
    static constexpr const char* component_type_name = "MapChanger";
    static constexpr const char* map_property = "_BoobMap";
    static constexpr int choices = 4;
    static void describe(engine::Fields& f);

    // Built-in pictures: [0] the frame round the chosen button, [1] to [4] the buttons' pictures.
    std::vector<std::string> texes;
    int selected = 0;
    int oldselected = 0;
    engine::GuiSkin customSkin;
    std::string targetmat;              // a built-in material, shared with what shows it
    std::vector<std::string> mattexes;  // the texture of each button

    void start() override;
    void on_gui(engine::Gui& gui) override;

    // The side of a button for a screen of that height, in pixels.
    [[nodiscard]] static float button_side(int screen_height);

  private:
    std::vector<std::shared_ptr<engine::Texture>> m_pictures;
    std::vector<std::shared_ptr<engine::Texture>> m_maps;
    std::shared_ptr<engine::Material> m_material;
};
