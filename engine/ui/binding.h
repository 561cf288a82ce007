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

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine {

class SceneObject;

struct UIEventBinding {
    Ref<SceneObject> target;
    std::string component;
    std::string method;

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
