/*
 * Works out which card a strip starts on and places its window and cards to match. lay_out derives
 * from the frame how many cards fit, asks first_visible for the first one, then moves the root
 * left and the clip offset right by the same distance, so the window stays put while the cards
 * shift.
 */
#include "shop/card_strip.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"

namespace card_strip {

int first_visible(int used, int count, int fits) {
    // With 10 cards and 4 fitting, used 9 is short by 4 and gives 5, while used 5 is short by 0
    // and stays. The first card thus never passes count - fits - 1.
    const int short_by = used + fits - count + 1;
    return short_by <= 0 ? used : std::max(used - short_by, 0);
}

std::vector<engine::Vec3> lay_out(engine::SceneObject* root, engine::SceneObject* drag_area,
                                  const engine::UISprite* frame, float width, int used, int count) {
    // Rounded down: a 600 wide frame fits 4. With no frame it is 0, and any valid `used` comes
    // first.
    const int fits = frame ? int(float(frame->width()) / kPitch) : 0;
    const int first = first_visible(used, count, fits);
    if (root) {
        // A spring still running could pull the root off the position set below.
        if (auto* spring = root->get_component<engine::UISpringPanel>()) spring->set_enabled(false);
        if (auto* panel = root->get_component<engine::UIPanel>()) {
            panel->set_clip_region({0.0f, kHeight, width, kHeight});
            panel->set_clip_offset({kPitch * float(first), -kHeight});
        }
        root->transform().set_local_position({-kPitch * float(first), 125.0f, 0.0f});
    }
    if (drag_area) {
        if (auto* sprite = drag_area->get_component<engine::UISprite>())
            sprite->set_size(int(width), int(kHeight));
        if (auto* collider = drag_area->get_component<engine::UIBoxCollider>()) {
            collider->set_size({width, kHeight, 0.0f});
            collider->set_centre({0.0f, 125.0f, 0.0f});
        }
    }
    // Places do not depend on the scroll: at width 1280 the first two cards are at x -635 and
    // -492.
    std::vector<engine::Vec3> places;
    // Cards hang from their top left corner, so the row's top is 95 above the band's middle.
    for (int i = 0; i < count; ++i) places.emplace_back(-width / 2 + 5 + kPitch * float(i), 95.0f, 0.0f);
    return places;
}

}  // namespace card_strip
