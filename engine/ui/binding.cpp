#include "engine/ui/binding.h"

#include "engine/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void UIEventBinding::describe(Fields& f) {
    f.add("target", &UIEventBinding::target);
    f.add("component", &UIEventBinding::component);
    f.add("method", &UIEventBinding::method);
}

bool UIEventBinding::call(const Value& value) const {
    SceneObject* t = target.get();
    if (!t) {
        log_errorf("ui binding {}.{}: the target object is gone", component, method);
        return false;
    }
    if (component.empty()) {
        if (t->send_message(method, value) > 0) return true;
        log_errorf("ui binding: \"{}\" has no component with method \"{}\"", t->path(), method);
        return false;
    }
    Component* c = t->get_component(component);
    if (!c) {
        log_errorf("ui binding: \"{}\" has no component {}", t->path(), component);
        return false;
    }
    if (!c->type().methods.find(method)) {
        log_errorf("ui binding: {} on \"{}\" has no method \"{}\"", component, t->path(), method);
        return false;
    }
    return c->call(method, value);
}

void call_bindings(const UIBindings& bindings, const Value& value) {
    const UIBindings copy = bindings;  // a handler may change the list it was called from
    for (const UIEventBinding& b : copy) b.call(value);
}

}  // namespace engine
