/*
 * Keeps the entries sorted by key while components come and go, even in the middle of a walk.
 * During a walk nothing moves: remove only nulls an entry and add only queues, and settle catches
 * up afterwards.
 */
#include "engine/scene/dispatch_list.h"

#include <algorithm>

namespace engine::detail {

namespace {
template <class V>
auto lower(V& entries, std::uint64_t key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto& e, std::uint64_t k) { return e.key < k; });
}
}  // namespace

void DispatchList::insert(Entry entry) {
    auto it = lower(m_entries, entry.key);
    // A component that returns before compaction takes its old place again.
    if (it != m_entries.end() && it->key == entry.key) {
        if (!it->component) --m_holes;
        it->component = entry.component;
        return;
    }
    m_entries.insert(it, entry);
}

void DispatchList::add(Component& component, std::uint64_t key) {
    if (m_walking)
        m_joining.push_back({key, &component});
    else
        insert({key, &component});
}

void DispatchList::remove(std::uint64_t key) {
    auto it = lower(m_entries, key);
    if (it != m_entries.end() && it->key == key && it->component) {
        it->component = nullptr;
        ++m_holes;
    }
    // Without this, a component that joined and left within one walk would be inserted by settle.
    std::erase_if(m_joining, [key](const Entry& e) { return e.key == key; });
    if (!m_walking) settle();
}

void DispatchList::settle() {
    // Compact only when holes are a sizeable share, so enable/disable churn stays cheap.
    if (m_holes > 0 && m_holes * 4 >= m_entries.size()) {
        // With 8 entries, 2 holes trigger this (2 * 4 >= 8); with 9 they do not.
        std::erase_if(m_entries, [](const Entry& e) { return e.component == nullptr; });
        m_holes = 0;
    }
    for (const Entry& e : m_joining) insert(e);
    m_joining.clear();
}

}  // namespace engine::detail
