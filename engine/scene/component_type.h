#pragma once
// ComponentType: what the engine knows about one component class: its name, execution order, which
// per-frame hooks it overrides, its factory, fields and named methods. ComponentRegistry maps names
// to types for data-driven creation.
//
// A class may declare, all optional:
//   static constexpr const char* component_type_name = "UIButton";  // default: the class name
//   static constexpr int execution_order = -100;                      // default 0; lower runs first
//   static void describe(engine::Fields&);                            // serialisable fields
//   static void describe_methods(engine::Methods&);                   // methods callable by name
//   void copy_state(const T& source);  // what instantiate copies besides the fields: members that
//                                      // data cannot describe (meshes, materials, clips made in code
//                                      // or by a model importer)
//
// Registration: add_component<T>() registers T on first use. Types that data files create by name
// must be registered before loading, by an explicit call per module (register_scene_components(),
// register_ui_components(), ...) that calls ComponentRegistry::add<T>() for each of its types; static
// self-registration in a .cpp is not used because the linker drops unreferenced objects of a static
// library.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

namespace engine {

enum HookBits : std::uint8_t {
    kHookUpdate = 1,
    kHookFixedUpdate = 2,
    kHookLateUpdate = 4,
};

struct ComponentType {
    std::string name;
    int execution_order = 0;
    std::uint8_t hooks = 0;                            // HookBits of the per-frame hooks the type overrides
    std::unique_ptr<Component> (*create)() = nullptr;  // null when not default-constructible
    Fields fields;
    Methods methods;
    // T::copy_state, when T has one; instantiate calls it after copying the fields.
    void (*copy_state)(const Component& from, Component& to) = nullptr;
};

class ComponentRegistry {
  public:
    template <class T>
    static const ComponentType& add();
    // Null (and nothing logged) when no type has that name.
    [[nodiscard]] static const ComponentType* find(std::string_view name);
    [[nodiscard]] static std::vector<const ComponentType*> all();
    // Makes an unattached component of the named type; null with an error logged when unknown.
    [[nodiscard]] static std::unique_ptr<Component> create(std::string_view name);

    // Registers a type object; a second type under an existing name is refused with an error.
    static void add_type(const ComponentType& type);
};

// The engine's own component types (Transform).
void register_scene_components();

namespace detail {

std::string short_type_name(const std::type_info& info);

template <class T>
constexpr std::uint8_t hooks_of() {
    std::uint8_t h = 0;
    // A hook that is not accessible from here has been redeclared by T or a base: it is overridden.
    if constexpr (requires { &T::update; }) {
        if (!std::is_same_v<decltype(&T::update), void (Component::*)()>) h |= kHookUpdate;
    } else {
        h |= kHookUpdate;
    }
    if constexpr (requires { &T::fixed_update; }) {
        if (!std::is_same_v<decltype(&T::fixed_update), void (Component::*)()>) h |= kHookFixedUpdate;
    } else {
        h |= kHookFixedUpdate;
    }
    if constexpr (requires { &T::late_update; }) {
        if (!std::is_same_v<decltype(&T::late_update), void (Component::*)()>) h |= kHookLateUpdate;
    } else {
        h |= kHookLateUpdate;
    }
    return h;
}

}  // namespace detail

// The type object of T, built on first use (and registered under its name then).
template <class T>
const ComponentType& component_type() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static const ComponentType* type = [] {
        auto* t = new ComponentType();  // lives for the process: refs and registry entries point at it
        if constexpr (requires { T::component_type_name; })
            t->name = T::component_type_name;
        else
            t->name = detail::short_type_name(typeid(T));
        if constexpr (requires { T::execution_order; }) t->execution_order = T::execution_order;
        t->hooks = detail::hooks_of<T>();
        if constexpr (std::is_default_constructible_v<T>) {
            t->create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (requires(Fields & f) { T::describe(f); }) T::describe(t->fields);
        if constexpr (requires(Methods & m) { T::describe_methods(m); }) T::describe_methods(t->methods);
        if constexpr (requires(T & to, const T& from) { to.copy_state(from); }) {
            t->copy_state = [](const Component& from, Component& to) {
                static_cast<T&>(to).copy_state(static_cast<const T&>(from));
            };
        }
        ComponentRegistry::add_type(*t);
        return t;
    }();
    return *type;
}

template <class T>
const ComponentType& ComponentRegistry::add() {
    return component_type<T>();
}

}  // namespace engine
