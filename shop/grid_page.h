#pragma once
// What the shop's grid pages share: the screen they lay out for, putting a layout on the grid root
// and the drag area, taking cards from the object pool and handing them back, the cards' entrance,
// and the page sound after a listing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Behaviour;
class SceneObject;
}  // namespace engine
struct grid_layout;
class pack_res;

// Where the grid root of ui/UIPrefab/grid_page stands with its list at the top: a tab click puts it
// back here (at y 0 its first row would sit in the middle of the page).
constexpr float k_grid_top = 330;
// How far below the grid root the frame's cream reaches: the height of the list's clip.
constexpr float k_grid_window = 730;

// The hub's interface width, or the width of a 16:9 screen without a hub.
[[nodiscard]] float view_width();
// UIManager's screen-ratio code, 0 without one.
[[nodiscard]] int screen_ratio();
void apply_layout(const grid_layout& layout, engine::SceneObject* root, engine::SceneObject* drag_area);
// A card named `name` under the grid root at `place`, shown: from the object pool when the scene has
// one (the pool's name is the template's resource path), else a clone of the scene's template. A
// pooled card keeps what its last listing set; its set-up draws it anew. Null without either.
engine::SceneObject* take_card(std::string_view pool, engine::SceneObject* fallback,
                               engine::SceneObject& root, const std::string& name, engine::Vec3 place,
                               engine::Vec3 scale);
// Every card under the grid root goes back to the pool (clones the pool did not make are destroyed).
void give_back_cards(engine::SceneObject* root);
// Slides in from 100 units above while fading in, over 0.6 s after the delay.
void card_entrance(engine::SceneObject& card, engine::Vec3 place, float delay);
// "sound/Others/Page Jump-1" 0.2 s later, then unused assets released; a task of the page.
void play_page_sound(engine::Behaviour& page);
// A tab's or card's name read as a number.
[[nodiscard]] std::optional<int> type_of_name(const std::string& name);

// A page's whole listing: its old cards given back, the layout put on the grid root and drag area,
// and a card per id at the grid's places (rows starting `top` below the root), set up by `set_up`
// (false: the card goes back and its place is taken by the next); the first five rows slide in and
// the page sound follows. The cards made.
struct card_grid {
    engine::Behaviour& page;
    std::string_view pool;  // the card template's resource path
    engine::SceneObject* card_template = nullptr;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* drag_area = nullptr;
};
int list_cards(const card_grid& grid, const grid_layout& layout, const std::vector<int>& ids, float top,
               const std::function<bool(pack_res& card, int id, int index)>& set_up);
