#pragma once
// Registry<T>: the components of one kind that a frame needs to reach, kept as they come and go so
// that nothing in a frame searches the scene. A kind joins in on_enable and leaves in on_disable
// (which destruction runs) to list its active and enabled components; a kind that also counts its
// disabled components joins in awake and leaves in on_destroy, and its readers ask whether the
// object is active.
//
// members() lists them in hierarchy order, the order a walk of the loaded scenes meets them (the
// active scene, then the persistent one; parents before children, siblings in order, an object's
// components in order), as the searches they replace did. It sorts again only after a member joined
// or the hierarchy changed since it last sorted.
//
// A kind keeps its RunRegistry in a static, so each run starts with an empty one; main thread only.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/run_local.h"

namespace engine {

namespace detail {
// Where the component stands in hierarchy order, as a key that compares lexicographically.
void hierarchy_path(const Component& component, std::vector<std::uint32_t>& out);
// Counts every change of any object's place among its siblings or in a scene (objects made, moved,
// reordered and gone), so an order worked out from the hierarchy can tell it still holds.
[[nodiscard]] std::uint64_t hierarchy_changes();
}  // namespace detail

template <class T>
class Registry {
  public:
    // Joining twice, or leaving without having joined, changes nothing.
    void join(T& member) {
        if (std::find(m_members.begin(), m_members.end(), &member) != m_members.end()) return;
        m_members.push_back(&member);
        m_sorted = false;
    }
    void leave(T& member) {
        const auto it = std::find(m_members.begin(), m_members.end(), &member);
        if (it != m_members.end()) m_members.erase(it);  // the rest keep their order
    }

    // In hierarchy order; valid until the next join or leave.
    [[nodiscard]] const std::vector<T*>& members() {
        if (!m_sorted || m_sorted_at != detail::hierarchy_changes()) sort();
        return m_members;
    }
    [[nodiscard]] std::size_t size() const { return m_members.size(); }

  private:
    void sort() {
        std::vector<std::pair<std::vector<std::uint32_t>, T*>> keyed(m_members.size());
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            detail::hierarchy_path(*m_members[i], keyed[i].first);
            keyed[i].second = m_members[i];
        }
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) m_members[i] = keyed[i].second;
        m_sorted = true;
        m_sorted_at = detail::hierarchy_changes();
    }

    std::vector<T*> m_members;
    bool m_sorted = true;           // false after a join
    std::uint64_t m_sorted_at = 0;  // hierarchy_changes() when last sorted
};

// The registry of the current run.
template <class T>
class RunRegistry {
  public:
    void join(T& member) { m_registry.get().join(member); }
    // Nothing to leave once the run has let its registry go.
    void leave(T& member) {
        if (Registry<T>* r = m_registry.get_if()) r->leave(member);
    }
    [[nodiscard]] const std::vector<T*>& members() { return m_registry.get().members(); }

  private:
    RunLocal<Registry<T>> m_registry{RunOrder::registries};
};

}  // namespace engine
