/*
 * Keeps one process-wide map from names to component types, so that data can create components by
 * string. add_type stores pointers it does not own, find looks a name up without logging, and
 * create builds on find. A type has to be registered before its name can be found.
 */
#include "engine/scene/component_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/log.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
std::map<std::string, const ComponentType*, std::less<>>& registry() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}
}  // namespace

namespace detail {
std::string short_type_name(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : info.name();
    std::free(demangled);
    // "game::ui::Button" -> "Button"; template arguments keep their own qualification.
    const auto angle = name.find('<');
    // Searching back from the first '<' keeps qualifiers inside template arguments out of it:
    // "engine::Box<game::Item>" has '<' at 11, the last "::" before it at 6, and becomes
    // "Box<game::Item>". Without a '<' the whole name is searched.
    const auto colons = name.rfind("::", angle);
    if (colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}
}  // namespace detail

void ComponentRegistry::add_type(const ComponentType& type) {
    auto [it, inserted] = registry().emplace(type.name, &type);
    // Registering the same type object again is silent; only a different object under a taken name
    // is refused.
    if (!inserted && it->second != &type) {
        log_errorf("ComponentRegistry: two component types are named \"{}\"; the first one keeps the name",
                   type.name);
    }
}

const ComponentType* ComponentRegistry::find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::all() {
    std::vector<const ComponentType*> out;
    for (const auto& [name, type] : registry()) out.push_back(type);
    return out;
}

void register_scene_components() {
    ComponentRegistry::add<Transform>();
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) {
    const ComponentType* type = find(name);
    if (!type || !type->create) {
        log_errorf("ComponentRegistry: no component type \"{}\" can be created by name", name);
        return nullptr;
    }
    return type->create();
}

}  // namespace engine
