/*
 * Returns the listener already on an object, and adds one only on first request.
 */
#include "engine/ui/event_listener.h"

#include "engine/scene/scene_object.h"

namespace engine {

UIEventListener& UIEventListener::get(SceneObject& object) {
    if (auto* l = object.get_component<UIEventListener>()) return *l;
    return object.add_component<UIEventListener>();
}

}  // namespace engine
