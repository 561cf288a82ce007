/*
 * Fills a scrolling grid with cards and recycles them between listings. `list_cards` drives the
 * rest: it returns the old cards, applies the layout, then takes, places and sets up one card per
 * id, and finally starts the page sound. Cards come from the shared object pool if there is one
 * and are cloned and destroyed otherwise, so taking and giving back must follow the same choice.
 * The hub, the interface manager and the pool may each be absent.
 */
#include "shop/grid_page.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/UIManager.h"
#include "core/sys.h"
#include "engine/files/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "room_ui/object_pool.h"
#include "shop/pack_res.h"
#include "shop/shop_layout.h"

// Without a hub, or before it has a positive width, this is 1280 / 720 * 960, about 1706.7 units.
float view_width() {
    const sys* hub = sys::_instance.get();
    return hub && hub->m_phoneViewWid > 0 ? hub->m_phoneViewWid : 1280.0f / 720.0f * 960.0f;
}

int screen_ratio() {
    const UIManager* ui = UIManager::_instance.get();
    return ui ? ui->ScreenRatio() : 0;
}

void apply_layout(const grid_layout& g, engine::SceneObject* root, engine::SceneObject* drag) {
    if (root) {
        // Only x comes from the layout. Height and depth stay, so a list that has been scrolled is
        // not moved back by this call.
        const engine::Vec3 at = root->transform().local_position();
        root->transform().set_local_position({g.root_x, at.y, at.z});
        if (auto* panel = root->get_component<engine::UIPanel>()) {
            panel->set_clip_offset({g.clip_x, 0.0f});
            panel->set_clip_region(g.rect);
        }
    }
    if (!drag) return;
    if (g.moves_drag_area) {
        // The drag area takes the root's height so that the two stay level; without a root it
        // keeps its own.
        const float y = root ? root->transform().local_position().y : drag->transform().local_position().y;
        drag->transform().set_local_position({g.drag_x, y, drag->transform().local_position().z});
    }
    if (auto* sprite = drag->get_component<engine::UISprite>()) sprite->set_size(g.drag_width, g.drag_height);
    if (auto* collider = drag->get_component<engine::UIBoxCollider>())
        collider->set_size({g.collider_size.x, g.collider_size.y, 0.0f});
}

engine::SceneObject* take_card(std::string_view pool, engine::SceneObject* fallback,
                               engine::SceneObject& root, const std::string& name, engine::Vec3 place,
                               engine::Vec3 scale) {
    engine::SceneObject* card = nullptr;
    if (object_pool* pooled = object_pool::_instance.get()) card = pooled->create(std::string(pool));
    if (!card && fallback) card = &engine::instantiate(*fallback);
    if (!card) return nullptr;
    card->set_parent(&root, false);
    card->set_name(name);
    // Position, scale and rotation are all set afresh after parenting, because a pooled card still
    // has those of its last place and they count relative to the new parent.
    card->transform().set_local_position(place);
    card->transform().set_local_scale(scale);
    card->transform().set_local_euler_angles(engine::Vec3(0.0f));
    // Handed back halfway through its entrance, a card would come back faded.
    if (engine::UIRect* faded = engine::TweenAlpha::target_of(*card)) faded->set_alpha(1);
    card->set_active(true);
    return card;
}

void give_back_cards(engine::SceneObject* root) {
    if (!root) return;
    // The children are copied first, since returning or destroying a card can change the list
    // being walked.
    std::vector<engine::SceneObject*> cards;
    for (const auto& card : root->children()) cards.push_back(card.get());
    object_pool* pool = object_pool::_instance.get();
    for (engine::SceneObject* card : cards) {
        if (pool)
            pool->remove(card);
        else
            engine::destroy(card);
    }
}

void card_entrance(engine::SceneObject& card, engine::Vec3 place, float delay) {
    sys::add_pos_anim(card, 0.6f, place + engine::Vec3(0, 100, 0), place, delay);
    sys::add_alpha_anim(card, 0.6f, 0, 1, delay);
}

void play_page_sound(engine::Behaviour& page) {
    (void)page.start_task(sys::DelayFunc(0.2f, [] {
        // The hub is looked up when the delay ends, not when the task starts, as it may be gone
        // 0.2 s later.
        if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/Page Jump-1");
        engine::Resources::unload_unused();
    }));
}

// The whole name must be a number that fits an int: "30" gives 30, while "", "30a" and "tab30"
// give nothing.
std::optional<int> type_of_name(const std::string& name) {
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return n;
}

int list_cards(const card_grid& grid, const grid_layout& layout, const std::vector<int>& ids, float top,
               const std::function<bool(pack_res& card, int id, int index)>& set_up) {
    // The last row that still slides in, counted from 0, so five rows do.
    constexpr int kAnimatedRows = 4;
    // Must come before new cards are made, or old and new would stand under the root together.
    give_back_cards(grid.root);
    apply_layout(layout, grid.root, grid.drag_area);
    int made = 0;
    if (grid.root) {
        std::vector<engine::Vec3> places = grid_positions(layout, ids.size());
        for (engine::Vec3& place : places) place.y -= top;
        for (const int id : ids) {
            // `made` counts the cards kept, not the ids tried. If the second of three ids is
            // rejected, the third takes place 1 and no gap is left.
            const engine::Vec3 place = places[std::size_t(made)];
            engine::SceneObject* card = take_card(grid.pool, grid.card_template, *grid.root,
                                                  std::to_string(id), place, engine::Vec3(layout.item_scale));
            // With neither pool nor template no later id could get a card either, so the listing
            // ends here.
            if (!card) break;
            pack_res* res = card->get_component<pack_res>();
            if (!res || !set_up(*res, id, made)) {
                if (object_pool* pool = object_pool::_instance.get())
                    pool->remove(card);
                else
                    engine::destroy(card);
                continue;
            }
            // With 5 columns, cards 0 to 24 slide in, each starting 0.1 s after the one before.
            // The max keeps a layout of 0 columns from dividing by zero.
            if (made / std::max(layout.columns, 1) <= kAnimatedRows)
                card_entrance(*card, place, 0.1f * float(made));
            ++made;
        }
    }
    // Played for an empty listing too, and even without a root.
    play_page_sound(grid.page);
    return made;
}
