/*
 * Builds a cell in one pass: copies the template under the root, resets its placement, shows it,
 * then fills in picture and amount where the copy has the parts for them.
 */
#include "life/reward_cell.h"

#include <string>

#include "core/game_data.h"
#include "core/item_icon.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"

namespace reward_cell {

namespace {

constexpr const char* kDiamondIcon = "90001";
constexpr const char* kAffectionIcon = "qmv_ic_003";

}  // namespace

engine::SceneObject& add(const engine::SceneObject& cell_template, engine::SceneObject& root, int id,
                         int count) {
    engine::SceneObject& cell = engine::instantiate(cell_template, &root);
    cell.transform().set_local_position({0, 0, 0});
    cell.transform().set_local_scale({1, 1, 1});
    cell.transform().set_local_euler_angles({0, 0, 0});
    cell.set_active(true);
    engine::SceneObject* item = cell.find("item");
    // A template without an "item" child still gives a placed, active cell, with no picture or
    // amount set.
    if (!item) return cell;
    if (auto* picture = item->get_component<engine::UITexture>()) {
        if (id == kDiamonds) {
            picture->set_main_texture(builtin_icon(kDiamondIcon));
        } else if (id == kAffection) {
            picture->set_main_texture(builtin_icon(kAffectionIcon));
        } else if (const auto row = game_data::_instance().get_t_item(id)) {
            // An id without a row in the item table keeps the picture that came with the template.
            picture->set_main_texture(item_icon(*row));
        }
    }
    // The amount is found by position, not by name, so the label has to stay the first child.
    if (!item->children().empty()) {
        if (auto* amount = item->children().front()->get_component<engine::UILabel>()) {
            amount->set_text("x" + std::to_string(count));
        }
    }
    return cell;
}

}  // namespace reward_cell
