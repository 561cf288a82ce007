/*
 * Lends out clones of interface templates and takes them back, so pages need not build each one
 * anew. A pooled clone carries a tag whose name, not the object's own, decides which queue it
 * returns to. The tag's m_parked flag tells whether the clone is listed: park sets it, create
 * clears it, and start clears it on clones whose list it drops. Clones leave at the front and
 * return at the back.
 */
#include "room_ui/object_pool.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "room_ui/tag.h"

namespace {

// Exact type checks: cheaper than casting every component, and pools return often.
tag* mark_of(const engine::SceneObject& obj) {
    // Compares descriptor addresses, so a class derived from tag would not match.
    const engine::ComponentType& type = engine::component_type<tag>();
    for (const auto& component : obj.components()) {
        if (&component->type() == &type) return static_cast<tag*>(component.get());
    }
    return nullptr;
}

// The first position, alpha and scale tween of the object stop.
void stop_tweens(engine::SceneObject& obj) {
    const engine::ComponentType* kinds[] = {&engine::component_type<engine::TweenPosition>(),
                                            &engine::component_type<engine::TweenAlpha>(),
                                            &engine::component_type<engine::TweenScale>()};
    // One flag for each kind: a second tween of the same kind keeps its state.
    bool stopped[3] = {false, false, false};
    for (const auto& component : obj.components()) {
        for (int k = 0; k < 3; ++k) {
            if (!stopped[k] && &component->type() == kinds[k]) {
                stopped[k] = true;
                static_cast<engine::Tweener*>(component.get())->set_enabled(false);
            }
        }
    }
}

}  // namespace

object_pool::object_pool()
    : m_prefabs{{"ui/item_icon", 50},
                {"ui/card_icon", 30},
                {"ui/equip_icon", 30},
                {"ui/resource_icon", 10},
                {"ui/dressrole_icon", 5},
                {"ui/mission_sub", 1},
                {"ui/mission_sub1", 4},
                {"ui/mission_sub2", 15},
                {"ui/mubiao", 5},
                {"ui/active", 10},
                // The shop's and the backpack's item cards: a booth opened again reuses its cards.
                {"ui/shop_card", 30},
                {"ui/shop_card_wide", 10}} {}

void object_pool::describe(engine::Fields& f) {
    f.add("m_object_pool_panel", &object_pool::m_object_pool_panel);
}

void object_pool::awake() {
    (void)claim_instance();
}

void object_pool::on_destroy() {
    (void)release_instance();
}

void object_pool::start() {
    for (const auto& [name, count] : m_prefabs) {
        // Clones of an earlier fill lose the flag before their list is dropped; otherwise park
        // would take them for listed and not queue them again.
        for (const auto& parked : m_pools[name]) {
            if (auto* mark = parked ? parked->get_component<tag>() : nullptr) mark->m_parked = false;
        }
        m_pools[name].clear();
        // All clones are made before the first is parked: create prefers idle ones, so parking
        // each at once would hand back the same clone and leave one in the pool instead of 50.
        std::vector<engine::SceneObject*> made;
        for (int i = 0; i < count; ++i) {
            if (engine::SceneObject* clone = create(name)) made.push_back(clone);
        }
        for (engine::SceneObject* clone : made) remove(clone);
    }
}

engine::SceneObject* object_pool::clone_template(const std::string& name) {
    const auto prefab = game_data::_instance().get_object_res<engine::Prefab>(name);
    if (!prefab) {
        engine::log(name + "预设读取失败");
        return nullptr;
    }
    return &engine::instantiate(*prefab);
}

engine::SceneObject* object_pool::create_normal(const std::string& name) {
    return clone_template(name);
}

engine::SceneObject* object_pool::create(const std::string& name) {
    const auto pool = m_pools.find(name);
    if (pool == m_pools.end()) return create_normal(name);
    auto& idle = pool->second;
    while (!idle.empty()) {
        engine::SceneObject* obj = idle.front().get();
        idle.pop_front();
        if (!obj) continue;  // a parked clone someone destroyed
        if (tag* mark = mark_of(*obj)) mark->m_parked = false;
        return obj;
    }
    engine::SceneObject* clone = clone_template(name);
    // park looks the pool up by this name, so a clone made while the queue was empty can join it
    // later.
    if (clone) clone->add_component<tag>().name = name;
    return clone;
}

bool object_pool::park(engine::SceneObject& obj, tag* mark) {
    if (!mark) return false;
    const auto pool = m_pools.find(mark->name);
    if (pool == m_pools.end()) return false;
    // A clone taken and handed back without being moved is still in place.
    if (obj.parent() != m_object_pool_panel.get()) obj.set_parent(m_object_pool_panel.get(), false);
    // A second return finds the flag set and adds no second entry, which would hand one clone to
    // two takers.
    if (!mark->m_parked) {
        mark->m_parked = true;
        pool->second.push_back(obj.ref());
    }
    return true;
}

// Goes depth first, so a marked clone inside another reaches its own pool. A child that leaves
// shifts the next into its index, so i advances only past those that stay: with A marked, B plain
// and C marked, A goes, B stays at 0 and C goes from 1. The parent check keeps the loop moving
// when obj is the parking object itself.
void object_pool::park_marked_descendants(engine::SceneObject& obj) {
    for (std::size_t i = 0; i < obj.child_count();) {
        engine::SceneObject& child = obj.child(i);
        park_marked_descendants(child);
        const bool moved = park(child, mark_of(child)) && child.parent() != &obj;
        if (!moved) ++i;
    }
}

void object_pool::remove(engine::SceneObject* obj) {
    if (!obj) return;
    // Has to come before the destroy below, which would take marked descendants along.
    park_marked_descendants(*obj);
    tag* mark = mark_of(*obj);
    if (!mark) {
        engine::destroy(obj);
        return;
    }
    if (!park(*obj, mark)) return;  // its mark names no pool
    stop_tweens(*obj);
}

int object_pool::idle_count(const std::string& name) const {
    const auto pool = m_pools.find(name);
    if (pool == m_pools.end()) return 0;
    // A destroyed clone leaves a null entry until create pops it, so the queue's size could be too
    // high.
    return static_cast<int>(
        std::count_if(pool->second.begin(), pool->second.end(),
                      [](const engine::Ref<engine::SceneObject>& o) { return o != nullptr; }));
}
