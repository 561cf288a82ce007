/*
 * Calls methods by name on scene objects from bindings kept as data. call_bindings() runs each
 * binding; call() takes its argument from the binding's own parameter when one is given, else from
 * the event, then finds the target's component and method. A parameter resolves to a component's
 * field, an object or a parsed literal. Failed lookups are logged where they happen and end that
 * one binding.
 */
#include "engine/ui/binding.h"

#include <charconv>
#include <cmath>

#include "engine/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

Value parse_value(const std::string& text) {
    if (text == "true") return Value(true);
    if (text == "false") return Value(false);
    int whole = 0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed, so "12" is an int but "12abc" stays text. "3000000000" does
    // not fit an int and goes on to be read as a float.
    if (auto [p, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && p == end)
        return Value(whole);
    float number = 0;
    // from_chars also accepts "inf" and "nan"; the finite test leaves those as text.
    if (auto [p, ec] = std::from_chars(text.data(), end, number);
        ec == std::errc() && p == end && std::isfinite(number)) {
        return Value(number);
    }
    return Value(text);
}

Value field_value(const Field& field, const Component& owner) {
    const void* at = field.value_in(owner);
    // A list has no single value to pass, so it gives none, as the unsupported kinds below do, and
    // resolve() reports it.
    if (field.is_list) return Value();
    switch (field.element.kind) {
        case FieldKind::Bool:
            // The casts trust the kind recorded with the field; a new case must cast to exactly
            // the type that its kind stores.
            return Value(*static_cast<const bool*>(at));
        case FieldKind::Int:
            return Value(*static_cast<const int*>(at));
        case FieldKind::Float:
            return Value(*static_cast<const float*>(at));
        case FieldKind::Double:
            return Value(*static_cast<const double*>(at));
        case FieldKind::String:
            return Value(*static_cast<const std::string*>(at));
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            Object* target = field.element.get_ref(at);
            if (auto* o = dynamic_cast<SceneObject*>(target)) return Value(o);
            // A reference to a component is passed on as the object that carries it.
            if (auto* c = dynamic_cast<Component*>(target)) return Value(&c->object());
            // An unset reference becomes a null object and not an empty Value.
            return Value(static_cast<SceneObject*>(nullptr));
        }
        default:
            return Value();
    }
}

}  // namespace

void UIEventParameter::describe(Fields& f) {
    f.add("object", &UIEventParameter::object);
    f.add("component", &UIEventParameter::component);
    f.add("field", &UIEventParameter::field);
    f.add("value", &UIEventParameter::value);
}

Value UIEventParameter::resolve() const {
    // Without a field name the object itself is the argument, and the literal text is used only
    // when no object is set.
    if (field.empty()) {
        if (object) return Value(object);
        return parse_value(value);
    }
    SceneObject* o = object.get();
    if (!o) {
        log_errorf("ui binding parameter: the owner of field \"{}\" is gone", field);
        return Value();
    }
    for (const auto& c : o->components()) {
        // With no component named, the first component that has the field supplies it. The search
        // ends there, even if that field turns out to be of an unsupported kind.
        if (!component.empty() && c->type().name != component) continue;
        const Field* f = c->type().fields.find(field);
        if (!f) continue;
        Value v = field_value(*f, *c);
        if (v.is_none())
            log_errorf("ui binding parameter: field \"{}\" of {} is of a kind no method takes", field,
                       c->type().name);
        return v;
    }
    log_errorf("ui binding parameter: \"{}\" has no {} with field \"{}\"", o->path(),
               component.empty() ? "component" : component, field);
    return Value();
}

void UIEventBinding::describe(Fields& f) {
    f.add("target", &UIEventBinding::target);
    f.add("component", &UIEventBinding::component);
    f.add("method", &UIEventBinding::method);
    f.add("parameter", &UIEventBinding::parameter);
}

bool UIEventBinding::call(const Value& event_value) const {
    const Value value = parameter.given() ? parameter.resolve() : event_value;
    // Only a given parameter that came to nothing stops the call; an event that carries no value
    // still goes through.
    if (parameter.given() && value.is_none()) return false;  // resolve() said why
    SceneObject* t = target.get();
    if (!t) {
        log_errorf("ui binding {}.{}: the target object is gone", component, method);
        return false;
    }
    if (component.empty()) {
        // With no component named, the message goes to the object, and one receiver is enough for
        // success.
        if (t->send_message(method, value) > 0) return true;
        log_errorf("ui binding: \"{}\" has no component with method \"{}\"", t->path(), method);
        return false;
    }
    Component* c = t->get_component(component);
    if (!c) {
        log_errorf("ui binding: \"{}\" has no component {}", t->path(), component);
        return false;
    }
    // Looked up before the call so that a wrong method name gets its own log line.
    if (!c->type().methods.find(method)) {
        log_errorf("ui binding: {} on \"{}\" has no method \"{}\"", component, t->path(), method);
        return false;
    }
    return c->call(method, value);
}

void call_bindings(const UIBindings& bindings, const Value& value) {
    const UIBindings copy = bindings;  // a handler may change the list it was called from
    // The result is ignored, so one failing binding does not keep the later ones from running.
    for (const UIEventBinding& b : copy) b.call(value);
}

}  // namespace engine
