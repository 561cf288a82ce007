#pragma once
// What the shop's strips share (the makeup booth strip now, the gift strip later): a single row of
// item cards along the bottom of the screen, 143 units apart, scrolled so that the card the player
// chose last in the type is in view, and the layout of its clip region and drag area.

#include <vector>

#include "engine/math/math.h"

namespace engine {
class SceneObject;
class UISprite;
}  // namespace engine

namespace card_strip {

constexpr float kPitch = 143;
constexpr float kHeight = 250;

// The first card shown: the chosen card `used` (the "ItemUsed_" index) itself, unless that would
// leave the window short of cards at the end of a row of `count`, where `fits` cards fit; then as
// far back as needed, but not before the first.
[[nodiscard]] int first_visible(int used, int count, int fits);

// Lays out the strip of `count` cards for a screen `width` wide: the root's clip region and its
// scroll to the first visible card (from the frame's width), the drag area across the screen. Returns
// the card places, one per item.
std::vector<engine::Vec3> lay_out(engine::SceneObject* root, engine::SceneObject* drag_area,
                                  const engine::UISprite* frame, float width, int used, int count);

}  // namespace card_strip
