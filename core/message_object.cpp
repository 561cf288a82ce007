/*
 * Reads back whichever alternative m_value holds; the accessors give null when it holds another
 * kind.
 */
#include "core/message_object.h"

#include "engine/scene/scene_object.h"

message_object::message_object(engine::SceneObject* object)
    : m_value(engine::Ref<engine::SceneObject>(object)) {}

bool message_object::is_empty() const {
    return std::visit(
        [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // A shared_row has no truth value of its own, so its record is tested; refs and
            // message pointers answer through operator!.
            if constexpr (std::is_same_v<V, std::monostate>)
                return true;
            else if constexpr (std::is_same_v<V, shared_row>)
                return v.record == nullptr;
            else
                return !v;
        },
        m_value);
}

engine::SceneObject* message_object::object() const {
    if (const auto* ref = std::get_if<engine::Ref<engine::SceneObject>>(&m_value)) return ref->get();
    if (const auto* ref = std::get_if<engine::Ref<engine::Component>>(&m_value)) {
        // The ref is weak, so the component is checked before its object is asked for.
        if (engine::Component* c = ref->get()) return &c->object();
    }
    return nullptr;
}

std::shared_ptr<s_message> message_object::message() const {
    const auto* message = std::get_if<std::shared_ptr<s_message>>(&m_value);
    return message ? *message : nullptr;
}
