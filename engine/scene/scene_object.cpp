/*
 * Keeps the object tree linked and turns its components on and off as objects are added, moved or
 * switched. Ownership runs downwards through the child and component lists, while parent and scene
 * are plain back pointers that each move must update. A structural change first links the object,
 * then sets the scene pointers of its subtree and invalidates its transform, and only then calls
 * update_activation, because that step runs component hooks, which should find a finished tree.
 * Hooks may change the tree again, so the loops that call them work on snapshots of Refs kept on
 * shared stacks.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
// Grows with each reordering request that reaches an owner list, even one that leaves the object
// where it was.
std::uint64_t g_sibling_moves = 0;

// Execution order in the top 16 bits, creation order below: one integer sorts both.
// The creation number counts for the whole process, not per run, so a tree made in one run and
// adopted in a later one can never share a key with another component.
std::uint64_t order_key(int execution_order) {
    static std::uint64_t next_creation = 0;
    // The clamp makes the shifted value fit 16 bits: -32768 becomes 0 and 32767 becomes 65535.
    // Order -1 gives 32767 in the top bits and order 0 gives 32768, so the first sorts earlier
    // whatever the creation numbers are. The mask keeps the count from spilling into the order
    // bits.
    const int clamped = std::clamp(execution_order, -32768, 32767);
    return (std::uint64_t(clamped + 32768) << 48) | (next_creation++ & ((std::uint64_t(1) << 48) - 1));
}
}  // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {
    // Made before anything else can be attached, which keeps the Transform first in the list. The
    // object is not active yet, so attach runs no hooks here.
    m_transform = &add_component<Transform>();
}

// Members are destroyed in reverse order of declaration, so the children go before this object's
// own components.
SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::create_detached(std::string name) {
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::create_child(std::string name) {
    return adopt_child(create_detached(std::move(name)));
}

// The child must not be null. Its activation comes last because hooks run there and may ask for
// the parent, the scene or the world placement.
SceneObject& SceneObject::adopt_child(std::unique_ptr<SceneObject> child) {
    SceneObject& c = *child;
    c.m_parent = this;
    m_children.push_back(std::move(child));
    c.set_scene(m_scene);
    c.transform().invalidate();
    c.update_activation(m_active_in_hierarchy);
    return c;
}

void SceneObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        log_errorf("SceneObject \"{}\": layer {} refused, layers are 0 to 31", m_name, layer);
        return;
    }
    m_layer = layer;
}

void SceneObject::set_active(bool active) {
    // Under an inactive parent only the flag changes: update_activation then finds the combined
    // state still false and runs nothing.
    if (m_active_self == active) return;
    m_active_self = active;
    update_activation(parent_active());
}

// A root takes its state from the scene. With no scene, or one not loaded yet, the answer is
// false, which is what keeps detached trees from running.
bool SceneObject::parent_active() const {
    if (m_parent) return m_parent->m_active_in_hierarchy;
    return m_scene && m_scene->is_loaded();
}

namespace {
// Hooks run during an activation may destroy, add or move objects and components; the walks go over
// snapshots kept on these stacks (each level appends its own and drops it after), so nothing is
// skipped and nothing is allocated once they have grown.
std::vector<Ref<Component>>& component_stack() {
    // A Ref turns null when its component is destroyed, so a walk can skip what an earlier hook
    // removed. send_message uses this stack too.
    static std::vector<Ref<Component>> stack;
    return stack;
}
std::vector<Ref<SceneObject>>& child_stack() {
    static std::vector<Ref<SceneObject>> stack;
    return stack;
}
}  // namespace

void SceneObject::update_activation(bool parent_is_active) {
    const bool now = m_active_self && parent_is_active && !m_tearing_down;
    // Also ends the walk for the subtree: children depend on this combined state, so if it is
    // unchanged, so are they.
    if (now == m_active_in_hierarchy) return;
    // Set before any hook runs. If a hook switches the object back, the nested call flips this
    // flag and handles the components itself, and the outer loop stops at its next check.
    m_active_in_hierarchy = now;

    auto& components = component_stack();
    const std::size_t component_base = components.size();
    for (const auto& c : m_components) components.emplace_back(c.get());
    // By index: nested activations append to the same stack.
    for (std::size_t i = component_base; i < components.size() && m_active_in_hierarchy == now; ++i) {
        Component* c = components[i].get();
        if (!c) continue;
        if (now) {
            c->wake();
            // Checked again after wake, which may have switched off the object, disabled the
            // component or begun its teardown. A disabled component is woken but does not go live.
            if (m_active_in_hierarchy && c->m_enabled && !c->m_tearing_down) c->set_live(true);
        } else {
            c->set_live(false);
        }
    }
    // Drops only this level's entries; those below the base belong to walks still in progress
    // further out.
    components.resize(component_base);

    // Children follow after the components, so a parent wakes before what lies below it. This loop
    // needs no check for a flipped state: each child reads its parent's present state, and one
    // that already matches returns at once.
    auto& children = child_stack();
    const std::size_t child_base = children.size();
    for (const auto& c : m_children.items()) children.emplace_back(c.get());
    for (std::size_t i = child_base; i < children.size(); ++i) {
        // A child moved elsewhere meanwhile follows its new parent.
        if (SceneObject* c = children[i].get()) c->update_activation(c->parent_active());
    }
    children.resize(child_base);
}

// Runs no hooks, so the whole subtree knows its scene before the first component is woken.
void SceneObject::set_scene(Scene* scene) {
    m_scene = scene;
    for (const auto& c : m_children.items()) c->set_scene(scene);
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return *o;
}

// Needs a parent or a scene. A detached root has neither, so the callers that move or index an
// object rule that case out first.
ObjectList& SceneObject::owner_list() {
    return m_parent ? m_parent->m_children : m_scene->m_roots;
}

// m_parent must still name the old owner at this point, since owner_list reads it. The caller then
// holds the object, and letting the pointer go destroys it.
std::unique_ptr<SceneObject> SceneObject::release_from_owner() {
    return owner_list().take(*this);
}

SceneObject& SceneObject::child(std::size_t index) const {
    const auto items = m_children.items();
    if (index >= items.size()) throw std::out_of_range("SceneObject::child: no such child");
    return *items[index];
}

bool SceneObject::is_child_of(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (o == &ancestor) return true;
    }
    return false;
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world) {
    // Asking for the present parent changes nothing, so it does not make the object the last child
    // either.
    if (parent == m_parent) return;
    // is_child_of counts the object itself, so this also refuses an object as its own parent.
    if (parent && parent->is_child_of(*this)) {
        log_errorf("SceneObject \"{}\": cannot become a child of \"{}\", which lies below it", m_name,
                   parent->m_name);
        return;
    }
    // Such a root is held by a unique_ptr outside the tree, so there is no list to take it from.
    if (!m_parent && !m_scene) {
        log_errorf("SceneObject \"{}\": a detached root is moved by adopting it", m_name);
        return;
    }
    if (!parent && !m_scene) {
        log_errorf("SceneObject \"{}\": outside a scene there is no root to become", m_name);
        return;
    }
    Transform& t = transform();
    // Only a move that keeps the world placement needs it (taking a pooled clone into a grid does not).
    Vec3 world_position{0.0f}, world_scale{1.0f};
    Quat world_rotation = quat_identity;
    // Read before relinking; afterwards the same calls would answer relative to the new parent.
    if (keep_world) {
        world_position = t.position();
        world_rotation = t.rotation();
        world_scale = t.lossy_scale();
    }

    // A parent in a detached tree has no scene, so moving there takes the object out of its scene
    // and, at the end, deactivates it.
    Scene* scene = parent ? parent->m_scene : m_scene;
    // Keeps the object alive while it is in neither list.
    std::unique_ptr<SceneObject> self = release_from_owner();
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(std::move(self));
    else
        scene->m_roots.push_back(std::move(self));
    if (scene != m_scene) set_scene(scene);
    t.m_stale = false;  // force the walk: the whole subtree now hangs elsewhere
    t.invalidate();

    if (keep_world) {
        t.set_position(world_position);
        t.set_rotation(world_rotation);
        // The local scale is worked out per axis: world scale 2 under a parent of scale 4 gives
        // 0.5. An axis on which the parent's scale is 0 gets 0, which avoids a division by zero.
        const Vec3 parent_scale = parent ? parent->transform().lossy_scale() : vec3_one;
        Vec3 local = world_scale;
        for (int i = 0; i < 3; ++i)
            local[i] = parent_scale[i] != 0.0f ? world_scale[i] / parent_scale[i] : 0.0f;
        t.set_local_scale(local);
    }
    // Runs hooks only if the active state differs under the new parent; moving between two active
    // parents wakes and disables nothing.
    update_activation(parent_active());
}

std::size_t SceneObject::sibling_index() const {
    // A detached root has no siblings and counts as the first.
    if (!m_parent && !m_scene) return 0;
    return const_cast<SceneObject*>(this)->owner_list().index_of(*this);
}

void SceneObject::set_sibling_index(std::size_t index) {
    // There is no list to reorder, and the move counter stays as it is.
    if (!m_parent && !m_scene) return;
    owner_list().move(*this, index);
    ++g_sibling_moves;
}

std::uint64_t SceneObject::sibling_moves() {
    return g_sibling_moves;
}

void SceneObject::set_as_last_sibling() {
    // The largest index stands for the end, so ObjectList::move has to accept one past the last
    // sibling.
    set_sibling_index(static_cast<std::size_t>(-1));
}

// ---- lookups ----

SceneObject* SceneObject::find_child(std::string_view name) const {
    // When siblings share a name, the first in order is found.
    for (const auto& c : m_children.items()) {
        if (c->m_name == name) return c.get();
    }
    return nullptr;
}

// For "a/b" the first pass takes "a" and leaves "b", and the second finds "b" and empties the
// path. It does not go back: with two children named "a", only the first is searched for "b".
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* o = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Refuses a leading slash and a doubled one, as in "/a" or "a//b".
        if (part.empty()) return nullptr;
        o = o->find_child(part);
        if (!o) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Without this check "a/" would end the loop with an empty path and return "a".
        if (slash != std::string_view::npos && path.empty()) return nullptr;  // trailing slash
    }
    return const_cast<SceneObject*>(o);
}

SceneObject* SceneObject::find_descendant(std::string_view name, bool active_only) const {
    for (const auto& c : m_children.items()) {
        // Skips the child's whole subtree, since nothing below an inactive object is active.
        if (active_only && !c->m_active_in_hierarchy) continue;
        if (c->m_name == name) return c.get();
        // A match deep under one child comes before a later direct child of the same name.
        if (SceneObject* found = c->find_descendant(name, active_only)) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::descendants(bool active_only) const {
    std::vector<SceneObject*> out;
    for (const auto& c : m_children.items()) {
        // Starting at the children leaves this object out of the result.
        c->visit_pre_order(!active_only, [&](const SceneObject& o) {
            out.push_back(const_cast<SceneObject*>(&o));
            return true;
        });
    }
    return out;
}

std::string SceneObject::path() const {
    // A root gives "/lamp" and its child "/lamp/bulb". The result is no argument for find, which
    // starts below an object and refuses a leading slash.
    std::string p = m_parent ? m_parent->path() : std::string();
    return p + "/" + m_name;
}

// ---- components ----

Component& SceneObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& c = *component;
    c.m_object = this;
    c.m_type = &type;
    c.m_order_key = order_key(type.execution_order);
    // Listed before its hooks run, so that they can already find the component on the object.
    m_components.push_back(std::move(component));
    // On an inactive object the component just waits; update_activation wakes it when the object
    // becomes active.
    if (m_active_in_hierarchy) {
        c.wake();
        if (m_active_in_hierarchy && c.m_enabled && !c.m_tearing_down) c.set_live(true);
    }
    return c;
}

Component* SceneObject::add_component(std::string_view type_name) {
    const ComponentType* type = ComponentRegistry::find(type_name);
    if (!type) {
        log_errorf("SceneObject \"{}\": no component type is named \"{}\"", m_name, type_name);
        return nullptr;
    }
    return add_component(*type);
}

Component* SceneObject::add_component(const ComponentType& type) {
    // m_transform points at the one made in the constructor. That one comes through the template
    // add_component, which does not pass this check.
    if (&type == &component_type<Transform>()) {
        log_errorf("SceneObject \"{}\": an object has exactly one Transform", m_name);
        return nullptr;
    }
    if (!type.create) {
        log_errorf("SceneObject \"{}\": {} cannot be made by name (no default constructor)", m_name,
                   type.name);
        return nullptr;
    }
    return &attach(type.create(), type);
}

Component* SceneObject::get_component(std::string_view type_name) const {
    for (const auto& c : m_components) {
        // Matches the type's own name only, whereas the template get_component<T> uses a
        // dynamic_cast and also finds derived classes.
        if (c->type_name() == type_name) return c.get();
    }
    return nullptr;
}

std::vector<Component*> SceneObject::get_components(std::string_view type_name) const {
    std::vector<Component*> out;
    for (const auto& c : m_components) {
        if (c->type_name() == type_name) out.push_back(c.get());
    }
    return out;
}

Component* SceneObject::get_component_in_children(std::string_view type_name, bool include_inactive) const {
    Component* found = nullptr;
    visit_pre_order(include_inactive, [&](const SceneObject& o) {
        // Returning false stops only the descent below that object; its siblings are still
        // visited. The check on found keeps a later match from replacing the first.
        if (!found) found = o.get_component(type_name);
        return found == nullptr;
    });
    return found;
}

std::vector<Component*> SceneObject::get_components_in_children(std::string_view type_name,
                                                                bool include_inactive) const {
    std::vector<Component*> out;
    visit_pre_order(include_inactive, [&](const SceneObject& o) {
        // One object may contribute several components of the type.
        for (const auto& c : o.m_components) {
            if (c->type_name() == type_name) out.push_back(c.get());
        }
        return true;
    });
    return out;
}

int SceneObject::send_message(std::string_view method, const Value& value) {
    // A receiver may add or destroy components: call the ones there when the message was sent.
    auto& receivers = component_stack();
    // A receiver may send messages itself. The nested call works above this level's entries and
    // trims them again, so the size read by the loop below is right after each call.
    const std::size_t base = receivers.size();
    for (const auto& c : m_components) receivers.emplace_back(c.get());
    int called = 0;
    for (std::size_t i = base; i < receivers.size(); ++i) {
        Component* c = receivers[i].get();
        // Components destroyed by an earlier receiver are skipped and not counted. The active and
        // enabled states are not looked at, so inactive objects receive messages too.
        if (c && c->type().methods.find(method)) {
            c->call(method, value);
            ++called;
        }
    }
    receivers.resize(base);
    return called;
}

}  // namespace engine
