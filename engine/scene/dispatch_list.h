#pragma once
// DispatchList: the components that get one per-frame hook, sorted by (execution order, creation
// order). A frame walks one contiguous array with one virtual call per entry. Components leaving
// during a walk leave a hole; components joining during a walk wait until it ends.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine::detail {

class DispatchList {
  public:
    void add(Component& component, std::uint64_t key);
    void remove(std::uint64_t key);
    [[nodiscard]] std::size_t size() const { return m_entries.size() - m_holes + m_joining.size(); }

    // Calls `hook` on every entry, in order.
    template <void (Component::*Hook)()>
    void run() {
        m_walking = true;
        // Index loop: the array may not grow during the walk, but entries may become holes.
        const std::size_t n = m_entries.size();
        Entry* entries = m_entries.data();
        for (std::size_t i = 0; i < n; ++i) {
            if (Component* c = entries[i].component) (c->*Hook)();
        }
        m_walking = false;
        settle();
    }

  private:
    struct Entry {
        std::uint64_t key;
        Component* component;  // null: a hole left by a component that went away
    };
    void settle();
    void insert(Entry entry);

    std::vector<Entry> m_entries;
    std::vector<Entry> m_joining;  // added during a walk
    std::size_t m_holes = 0;
    bool m_walking = false;
};

}  // namespace engine::detail
