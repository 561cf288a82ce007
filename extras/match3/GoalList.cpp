/*
 * Lays out a centred row with one copy of the template per goal. Both show overloads end in the
 * same code, which first matches the number of copies to the goals and then rewrites each copy, so
 * repeated calls reuse the objects.
 */
#include "extras/match3/GoalList.h"

#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "extras/match3/kit_resources.h"
#include "extras/match3/tile_pictures.h"

namespace {

// Ice and stone goals use one fixed picture each, while a collect goal's picture follows its
// colour.
std::string goal_sprite(const match3::Goal& g) {
    switch (g.kind) {
        case match3::GoalKind::score:
            return "goal_score";
        case match3::GoalKind::collect:
            return tile_sprite({match3::TileKind::gem, g.colour, 0});
        case match3::GoalKind::ice:
            return ice_sprite(1);
        case match3::GoalKind::stone:
            return stone_sprite(1);
    }
    return {};
}

}  // namespace

void GoalList::describe(engine::Fields& f) {
    f.add("item", &GoalList::item);
    f.add("spacing", &GoalList::spacing);
}

void GoalList::awake() {
    if (!item) {
        if (auto* o = object().find_child("item")) item = o->ref();
    }
    // The template is hidden and serves only for copying.
    if (item) item->set_active(false);
}

void GoalList::show(const std::vector<match3::Goal>& goals) {
    std::vector<match3::GoalProgress> progress;
    // Wraps each goal with zero progress so that the other overload can draw it.
    for (const auto& g : goals) progress.push_back({g, 0});
    show(progress, false);
}

void GoalList::show(const std::vector<match3::GoalProgress>& goals, bool left) {
    if (!item) return;
    // Surplus copies go from the back, so those that stay keep names that match their index.
    while (m_items.size() > goals.size()) {
        engine::destroy(m_items.back().get());
        m_items.pop_back();
    }
    while (m_items.size() < goals.size()) {
        engine::SceneObject& copy = engine::instantiate(*item, &object());
        // The name is made before the copy is stored, so the size is its index: the first is
        // "goal_0".
        copy.set_name("goal_" + std::to_string(m_items.size()));
        m_items.push_back(copy.ref());
    }
    // Centres the row on 0: three goals at spacing 120 start at -120 and stand at -120, 0 and 120.
    const float first = -spacing * float(goals.size() - 1) * 0.5f;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        engine::SceneObject& o = *m_items[i];
        o.set_active(true);
        o.transform().set_local_position({first + spacing * float(i), 0.0f, 0.0f});
        const auto& g = goals[i];
        if (auto* icon = o.find_child("icon"))
            icon->get_component<engine::UISprite>()->set_sprite_name(goal_sprite(g.goal));
        // Without left no goal shows as done, so a list of plain amounts never gets a tick.
        const bool done = left && g.complete();
        if (auto* count = o.find_child("count")) {
            count->set_active(!done);
            count->get_component<engine::UILabel>()->set_text(
                match3::format_n0(left ? g.left() : g.needed()));
        }
        if (auto* tick = o.find_child("done")) tick->set_active(done);
    }
}
