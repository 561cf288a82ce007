#pragma once
// object_pool: named pools of interface clones. A pool's name is the resource path of its template
// ("ui/item_icon"); when the pool starts, each pool makes its clones in advance and parks them under
// m_object_pool_panel. create hands out a parked clone (untouched, still under the parking object),
// or a new clone marked with a `tag` when the pool is empty; names without a pool give plain clones.
// remove parks marked objects again and destroys unmarked ones (marked children are saved first).

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/core_neighbours.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class tag;

// The pool of the running scene is _instance; a later pool replaces an earlier one.
class object_pool : public engine::Behaviour,
                    public core_object_pool,
                    public scene_singleton<object_pool, singleton_rule::last_wins> {
  public:
    object_pool();

    // Pool name -> clones made in advance, in the order the pools are filled.
    std::vector<std::pair<std::string, int>> m_prefabs;
    // Pool name -> idle clones, taken from the front. Hashed: every take and return looks a pool up.
    struct name_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::deque<engine::Ref<engine::SceneObject>>, name_hash, std::equal_to<>>
        m_pools;
    engine::Ref<engine::SceneObject> m_object_pool_panel;  // where idle clones wait

    // An idle clone, a new marked clone, or (without a pool of that name) a plain clone; null when
    // the template does not load.
    engine::SceneObject* create(const std::string& name);
    // A plain clone of the template, without a mark; null when it does not load.
    engine::SceneObject* create_normal(const std::string& name);
    // Parks obj and its marked descendants in their pools; an unmarked obj is destroyed with what
    // is still under it; a mark naming no pool leaves obj where it is.
    void remove(engine::SceneObject* obj);

    // The hub's remove_child(object, name) hands objects back here.
    void take_back(engine::SceneObject& object) override { remove(&object); }

    // Idle clones of a pool (0 for no pool).
    [[nodiscard]] int idle_count(const std::string& name) const;

    void awake() override;
    void start() override;
    void on_destroy() override;

    static void describe(engine::Fields& f);

  private:
    engine::SceneObject* clone_template(const std::string& name);
    // Parks a marked object in its pool; false when it has no mark naming a pool.
    bool park(engine::SceneObject& obj, tag* mark);
    void park_marked_descendants(engine::SceneObject& obj);
};
