#pragma once
// Ref<T>: a weak handle to a scene object or component (or to an interface a component implements).
// It reads empty once the target is destroyed; comparing refs compares identity. Two words and a
// pointer, cheap to copy, hashable, fine in containers.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

template <class T>
class Ref {
  public:
    using element_type = T;

    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Ref(U* target)
    noexcept
        : m_ptr(target),
          m_handle(target ? static_cast<const Object*>(target)->Object::handle() : detail::Handle{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : m_ptr(other.m_ptr), m_handle(other.m_handle) {}

    // The target, or null once it has been destroyed.
    [[nodiscard]] T* get() const noexcept { return detail::handle_alive(m_handle) ? m_ptr : nullptr; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }

    // Identity: a ref to a destroyed target still equals another ref to that same target.
    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return m_handle == other.m_handle;
    }
    // Against null: true when empty or destroyed.
    bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }
    // Never pointed at anything (unlike a ref whose target was destroyed).
    [[nodiscard]] bool is_empty_ref() const noexcept { return m_handle.index == 0; }

    [[nodiscard]] detail::Handle handle() const noexcept { return m_handle; }
    void reset() noexcept { *this = Ref(); }

  private:
    template <class U>
    friend class Ref;
    template <class U, class V>
    friend Ref<U> ref_cast(const Ref<V>& ref);
    T* m_ptr = nullptr;  // valid only while the handle is alive
    detail::Handle m_handle;
};

// Down or sideways cast of a ref (empty when the live target is not a U).
template <class U, class T>
[[nodiscard]] Ref<U> ref_cast(const Ref<T>& ref) {
    Ref<U> out;
    if (U* target = dynamic_cast<U*>(ref.get())) {
        out.m_ptr = target;
        out.m_handle = ref.m_handle;
    }
    return out;
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        const auto h = ref.handle();
        return std::hash<std::uint64_t>{}((std::uint64_t(h.generation) << 32) | h.index);
    }
};
