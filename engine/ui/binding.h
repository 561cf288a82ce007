#pragma once
// UIEventBinding: a call by name written in data, {target object, component type, method}, the way
// a button's click, a toggle's change or a tween's end reaches game code. Lists of bindings are
// ordinary described fields, so scene and template files fill them like any other field:
//
//   "on_click": [{"target": "@", "component": "LoginPage", "method": "click"}]
//
// The method gets the value the event passes (a button passes the pressed object); a method without
// an argument is called without it. An empty component name calls every component of the target
// that has the method.
//
// A binding may carry its own parameter instead of the event's value, for a method that takes one:
// a value written in data, an object, or a described field read when the event fires, so a slider
// can drive a method with a number, or many buttons one method with their own argument:
//
//   {"target": "@", "component": "CamRootControl", "method": "changeCamHeight",
//    "parameter": {"object": "@panel/slider", "component": "UISlider", "field": "value"}}
//   {"target": "@", "component": "Pages", "method": "open", "parameter": {"value": "3"}}
//
// A value is read as true/false, a whole number, a number, or else as text.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine {

class SceneObject;

struct UIEventParameter {
    Ref<SceneObject> object;  // the object itself, or the owner of the field
    std::string component;    // the field's component type; empty: the first component that has it
    std::string field;
    std::string value;  // a value written in data

    static void describe(Fields& f);
    // Whether data gave anything; without, the event's value goes through.
    [[nodiscard]] bool given() const { return object || !field.empty() || !value.empty(); }
    // What the method gets now; none (and an error logged) when the field cannot be read.
    [[nodiscard]] Value resolve() const;
};

struct UIEventBinding {
    Ref<SceneObject> target;
    std::string component;
    std::string method;
    UIEventParameter parameter;

    static void describe(Fields& f);

    // False (and an error logged) when the target is gone or has no such method.
    bool call(const Value& value) const;
};

using UIBindings = std::vector<UIEventBinding>;

// Calls each binding in order (a binding that fails is logged and the rest still run).
void call_bindings(const UIBindings& bindings, const Value& value);

// Code callbacks beside the bindings. Callbacks added while the list runs wait for the next call.
template <class... A>
class UICallbacks {
  public:
    using Fn = std::function<void(A...)>;
    void add(Fn fn) { m_fns.push_back(std::move(fn)); }
    void clear() { m_fns.clear(); }
    [[nodiscard]] bool empty() const { return m_fns.empty(); }
    void operator()(A... args) const {
        const std::vector<Fn> fns = m_fns;  // a callback may add or clear
        for (const Fn& fn : fns) fn(args...);
    }

  private:
    std::vector<Fn> m_fns;
};

}  // namespace engine
