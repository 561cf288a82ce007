#pragma once
// SceneObject: a named node of a scene with an active flag, layer, tag, a Transform, ordered children
// and ordered components. A scene owns its root objects; an object owns its children and components.
// Objects made with create_detached() belong to no scene (object templates, trees being loaded): they
// never run, and start running when adopted into a loaded scene.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/scene/object_list.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine {

class Scene;
class Transform;

class SceneObject final : public Object {
  public:
    ~SceneObject() override;

    // An object outside every scene; the caller owns it until it is adopted.
    [[nodiscard]] static std::unique_ptr<SceneObject> create_detached(std::string name);
    SceneObject& create_child(std::string name);
    // Takes a detached object as the last child; it becomes active with this one.
    SceneObject& adopt_child(std::unique_ptr<SceneObject> child);

    [[nodiscard]] const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return m_tag; }
    void set_tag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] int layer() const { return m_layer; }
    // 0..31; other values are refused with an error.
    void set_layer(int layer);

    [[nodiscard]] bool active_self() const { return m_active_self; }
    // Active itself, every ancestor active, and in a loaded scene.
    [[nodiscard]] bool active_in_hierarchy() const { return m_active_in_hierarchy; }
    void set_active(bool active);

    [[nodiscard]] Transform& transform() const { return *m_transform; }
    // The scene this object belongs to; null for detached trees.
    [[nodiscard]] Scene* scene() const { return m_scene; }
    [[nodiscard]] SceneObject* parent() const { return m_parent; }
    [[nodiscard]] SceneObject& root();

    // Moves this object under `parent` (null: a root of its scene), as the last child. With
    // keep_world the world position, rotation and scale stay; otherwise the local values stay.
    // Refused (with an error) for a parent inside this object's own subtree.
    void set_parent(SceneObject* parent, bool keep_world = true);
    [[nodiscard]] std::span<const std::unique_ptr<SceneObject>> children() const {
        return m_children.items();
    }
    [[nodiscard]] std::size_t child_count() const { return m_children.size(); }
    // Throws std::out_of_range past the last child.
    [[nodiscard]] SceneObject& child(std::size_t index) const;
    // Position among its siblings (scene roots count as siblings).
    [[nodiscard]] std::size_t sibling_index() const;
    void set_sibling_index(std::size_t index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();
    // Counts the moves among siblings of the whole process (a reparented object moves its Transform,
    // which Transform::changes tells).
    [[nodiscard]] static std::uint64_t sibling_moves();
    // True when `ancestor` is this object or one of its ancestors.
    [[nodiscard]] bool is_child_of(const SceneObject& ancestor) const;

    // Lookups; names compare exactly. All include inactive objects unless active_only.
    [[nodiscard]] SceneObject* find_child(std::string_view name) const;
    // A path of child names "a/b/c" below this object; "" is the object itself.
    [[nodiscard]] SceneObject* find(std::string_view path) const;
    // The first descendant (not this object) with the name, depth-first pre-order.
    [[nodiscard]] SceneObject* find_descendant(std::string_view name, bool active_only = false) const;
    // Every descendant in hierarchy order.
    [[nodiscard]] std::vector<SceneObject*> descendants(bool active_only = false) const;
    // "/root/child/leaf".
    [[nodiscard]] std::string path() const;

    // Components. The Transform is always the first one.
    template <class T, class... A>
    T& add_component(A&&... args);
    // By registered type name; null (and an error logged) when the name is unknown.
    Component* add_component(std::string_view type_name);
    // By type object (data loaders); null (and an error logged) when it has no factory.
    Component* add_component(const ComponentType& type);
    [[nodiscard]] std::span<const std::unique_ptr<Component>> components() const { return m_components; }

    template <class T>
    [[nodiscard]] T* get_component() const;
    template <class T>
    [[nodiscard]] std::vector<T*> get_components() const;
    // This object and its descendants, depth-first pre-order; inactive objects skipped unless asked.
    template <class T>
    [[nodiscard]] T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    // This object, then its ancestors.
    template <class T>
    [[nodiscard]] T* get_component_in_parent(bool include_inactive = false) const;

    // The same by exact type name.
    [[nodiscard]] Component* get_component(std::string_view type_name) const;
    [[nodiscard]] std::vector<Component*> get_components(std::string_view type_name) const;
    [[nodiscard]] Component* get_component_in_children(std::string_view type_name,
                                                       bool include_inactive = false) const;
    [[nodiscard]] std::vector<Component*> get_components_in_children(std::string_view type_name,
                                                                     bool include_inactive = false) const;

    // Calls the named method on every component of this object that has it, in component order;
    // returns how many were called.
    int send_message(std::string_view method, const Value& value = {});

    // The folder of the asset bundle this object's template came from (null: none). Components load
    // the assets their data names from it first (engine/scene/referenced_assets.h); copies keep it.
    [[nodiscard]] const std::shared_ptr<const std::string>& asset_bundle() const { return m_asset_bundle; }
    void set_asset_bundle(std::shared_ptr<const std::string> folder) { m_asset_bundle = std::move(folder); }

    [[nodiscard]] bool is_dont_destroy_on_load() const { return m_dont_destroy_on_load; }
    [[nodiscard]] Ref<SceneObject> ref() { return Ref<SceneObject>(this); }

  private:
    friend class Scene;
    friend class Engine;
    friend class SceneManager;
    friend class ObjectList;

    explicit SceneObject(std::string name);

    Component& attach(std::unique_ptr<Component> component, const ComponentType& type);
    // Re-evaluates active_in_hierarchy below a parent whose state is `parent_active`, running the
    // awake/enable/disable hooks of what changed.
    void update_activation(bool parent_active);
    bool parent_active() const;
    void set_scene(Scene* scene);
    ObjectList& owner_list();
    std::unique_ptr<SceneObject> release_from_owner();
    template <class F>
    void visit_pre_order(bool include_inactive, F&& f) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_active_self = true;
    bool m_active_in_hierarchy = false;
    bool m_dont_destroy_on_load = false;
    Scene* m_scene = nullptr;
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    ObjectList m_children;
    std::size_t m_slot = 0;  // place in the owner's list (ObjectList keeps it)
    std::shared_ptr<const std::string> m_asset_bundle;
};

// send_message on a possibly missing object: 0 when there is none.
inline int send_message(SceneObject* object, std::string_view method, const Value& value = {}) {
    return object ? object->send_message(method, value) : 0;
}

// ---- templates ----

template <class T, class... A>
T& SceneObject::add_component(A&&... args) {
    const ComponentType& type = component_type<T>();
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<A>(args)...), type));
}

template <class F>
void SceneObject::visit_pre_order(bool include_inactive, F&& f) const {
    if (!include_inactive && !m_active_in_hierarchy) return;
    if (!f(*this)) return;
    for (const auto& c : m_children.items()) c->visit_pre_order(include_inactive, f);
}

template <class T>
T* SceneObject::get_component() const {
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_components() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
    T* found = nullptr;
    visit_pre_order(include_inactive, [&](const SceneObject& o) {
        if (!found) found = o.get_component<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
    std::vector<T*> out;
    visit_pre_order(include_inactive, [&](const SceneObject& o) {
        for (const auto& c : o.m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return true;
    });
    return out;
}

template <class T>
T* SceneObject::get_component_in_parent(bool include_inactive) const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (!include_inactive && !o->m_active_in_hierarchy) continue;
        if (auto* t = o->get_component<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
