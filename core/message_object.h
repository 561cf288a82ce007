#pragma once
// One entry of a message's object list: nothing, a scene object, a component, a further message or a
// table row (any other shared record, kept with its type). Scene objects and components are held
// weakly, so an entry whose target has been destroyed reads empty. Receivers read an entry as the kind
// the sender's key fixes; asking for another kind gives null.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}
struct s_message;

class message_object {
  public:
    message_object() = default;
    message_object(std::nullptr_t) {}
    message_object(engine::SceneObject* object);
    // (SceneObject is ruled out first so that callers need not see its definition.)
    template <class C>
    requires(!std::is_same_v<std::remove_cv_t<C>, engine::SceneObject>) &&
        std::is_base_of_v<engine::Component, C> message_object(C* component)
        : m_value(engine::Ref<engine::Component>(component)) {}
    // A ref to a scene object or a component. (A template, so that a plain pointer never converts
    // through Ref's constructor, which needs the pointee's definition.)
    template <class T>
    requires std::is_same_v<T, engine::SceneObject> || std::is_base_of_v<engine::Component, T> message_object(
        engine::Ref<T> ref) {
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            m_value = ref;
        else
            m_value = engine::Ref<engine::Component>(ref);
    }
    message_object(std::shared_ptr<s_message> message) : m_value(std::move(message)) {}
    // A table row (s_t_item and the others) or any other shared record.
    template <class R>
    requires(!std::is_same_v<std::remove_cv_t<R>, s_message>) message_object(std::shared_ptr<R> row)
        : m_value(shared_row{std::const_pointer_cast<void>(std::static_pointer_cast<const void>(row)),
                             row ? &typeid(std::remove_cv_t<R>) : nullptr}) {}

    // Nothing, a null pointer, or a scene object or component that has been destroyed.
    [[nodiscard]] bool is_empty() const;

    // The scene object, or the object of the component; null otherwise.
    [[nodiscard]] engine::SceneObject* object() const;
    // The component when it is a C; null otherwise (a scene object entry is not searched).
    template <class C>
    [[nodiscard]] C* component() const {
        const auto* ref = std::get_if<engine::Ref<engine::Component>>(&m_value);
        return ref ? dynamic_cast<C*>(ref->get()) : nullptr;
    }
    [[nodiscard]] std::shared_ptr<s_message> message() const;
    // The row when it was posted as a shared R; null otherwise.
    template <class R>
    [[nodiscard]] std::shared_ptr<R> row() const {
        const auto* row = std::get_if<shared_row>(&m_value);
        if (!row || !row->type || *row->type != typeid(std::remove_cv_t<R>)) return nullptr;
        return std::static_pointer_cast<R>(row->record);
    }

  private:
    struct shared_row {
        std::shared_ptr<void> record;
        const std::type_info* type;  // what record points at, so row<R>() can refuse another kind
    };
    std::variant<std::monostate, engine::Ref<engine::SceneObject>, engine::Ref<engine::Component>,
                 std::shared_ptr<s_message>, shared_row>
        m_value;
};
