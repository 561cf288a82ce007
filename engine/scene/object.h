#pragma once
// The base of everything a Ref can point at: scene objects and components. Each live object owns a
// slot in a process-wide handle table; destroying the object bumps the slot's generation, so every
// Ref to it reads empty from then on and nothing dangles.

#include <cstdint>

namespace engine {

namespace detail {
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const Handle&) const = default;
};
// The handle table's generations, slot by slot (object.cpp keeps them up to date): read inline,
// since every Ref dereference asks.
inline const std::uint32_t* g_generations = nullptr;
inline std::uint32_t g_slot_count = 0;
// Objects destroyed so far in the process: a list of targets checked once can tell whether any of
// them may have gone since.
inline std::uint64_t g_destroyed = 0;
// True while the object that took `handle` has not been destroyed.
[[nodiscard]] inline bool handle_alive(Handle handle) noexcept {
    return handle.index != 0 && handle.index < g_slot_count &&
           g_generations[handle.index] == handle.generation;
}
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] detail::Handle handle() const noexcept { return m_handle; }
    // Set once destroy() has been asked for; the object keeps working until the end of the frame.
    [[nodiscard]] bool destroy_pending() const noexcept { return m_destroy_pending; }

  private:
    friend class Engine;
    friend class SceneObject;
    friend class Component;
    detail::Handle m_handle;
    bool m_destroy_pending = false;
    bool m_tearing_down = false;  // its on_disable/on_destroy are running: no second teardown
};

}  // namespace engine
