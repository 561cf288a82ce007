#pragma once
// ObjectList: the objects a parent owns, or a scene's roots, in sibling order. Each member knows its
// place, so taking one out is constant time: it leaves a gap, and the next read closes the gaps in
// one pass. Emptying a grid of thousands of icons one by one thus stays linear.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class SceneObject;

class ObjectList {
  public:
    ObjectList();
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    // In sibling order, without gaps.
    [[nodiscard]] std::span<const std::unique_ptr<SceneObject>> items() const;
    [[nodiscard]] std::size_t size() const { return m_items.size() - m_gaps; }
    [[nodiscard]] bool empty() const { return size() == 0; }

    // As the last one.
    void push_back(std::unique_ptr<SceneObject> object);
    // A member out of the list (constant time).
    [[nodiscard]] std::unique_ptr<SceneObject> take(SceneObject& object);
    [[nodiscard]] std::size_t index_of(const SceneObject& object) const;
    // A member to another place (clamped to the last), the others keeping their order.
    void move(SceneObject& object, std::size_t index);

    // Counts every member added, taken and moved in any list of the process: the hierarchy changed.
    [[nodiscard]] static std::uint64_t changes() { return s_changes; }

  private:
    void close_gaps() const;
    void number_from(std::size_t first) const;

    mutable std::vector<std::unique_ptr<SceneObject>> m_items;  // null where one was taken
    mutable std::size_t m_gaps = 0;
    inline static std::uint64_t s_changes = 0;
};

}  // namespace engine
