/*
 * Keeps owned objects in one vector and each object's index in its m_slot. Between calls m_gaps
 * equals the number of null entries, and slots count those nulls too until close_gaps packs the
 * vector and renumbers. Functions that hand out positions or reorder close the gaps first.
 */
#include "engine/scene/object_list.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

ObjectList::ObjectList() = default;
ObjectList::~ObjectList() = default;

std::span<const std::unique_ptr<SceneObject>> ObjectList::items() const {
    close_gaps();
    return m_items;
}

void ObjectList::push_back(std::unique_ptr<SceneObject> object) {
    ++s_changes;
    object->m_slot = m_items.size();
    m_items.push_back(std::move(object));
}

// The object must be in this list, as its slot is used unchecked. Nulls at the end are dropped at
// once: from [A, B, C], taking B leaves [A, null, C], then taking C leaves [A] with no gaps.
std::unique_ptr<SceneObject> ObjectList::take(SceneObject& object) {
    ++s_changes;
    std::unique_ptr<SceneObject> taken = std::move(m_items[object.m_slot]);
    ++m_gaps;
    while (!m_items.empty() && !m_items.back()) {
        m_items.pop_back();
        --m_gaps;
    }
    return taken;
}

std::size_t ObjectList::index_of(const SceneObject& object) const {
    close_gaps();
    return object.m_slot;
}

void ObjectList::move(SceneObject& object, std::size_t index) {
    close_gaps();
    const std::size_t from = object.m_slot;
    index = std::min(index, m_items.size() - 1);
    if (from == index) return;
    ++s_changes;
    const auto at = [&](std::size_t i) { return m_items.begin() + static_cast<std::ptrdiff_t>(i); };
    // With [A, B, C, D], moving B to 3 gives [A, C, D, B]; moving D to 1 gives [A, D, B, C].
    if (from < index)
        std::rotate(at(from), at(from + 1), at(index + 1));
    else
        std::rotate(at(index), at(from), at(from + 1));
    number_from(std::min(from, index));
}

void ObjectList::close_gaps() const {
    if (m_gaps == 0) return;
    const auto first_gap = std::find(m_items.begin(), m_items.end(), nullptr);
    const std::size_t first = static_cast<std::size_t>(first_gap - m_items.begin());
    m_items.erase(std::remove(first_gap, m_items.end(), nullptr), m_items.end());
    m_gaps = 0;
    // Entries before the first gap did not shift, so their slots still hold.
    number_from(first);
}

void ObjectList::number_from(std::size_t first) const {
    for (std::size_t i = first; i < m_items.size(); ++i) m_items[i]->m_slot = i;
}

}  // namespace engine
