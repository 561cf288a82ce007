/*
 * Makes deep copies of an object tree in two passes. The first creates the objects and components
 * and notes in a map which copy belongs to which source; the second copies the field values and
 * then uses the map to turn refs towards the copies. The second pass has to wait for the whole
 * map, since a ref may point at something that is copied later. Only the finished tree is given to
 * a parent or to the active scene.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;
using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

// Copies one object and, by recursion, its children, but no described fields yet. The map receives
// objects, transforms and components; pairs lists the components whose fields are still to be
// copied.
std::unique_ptr<SceneObject> copy_structure(const SceneObject& source, std::string name, CopyMap& map,
                                            ComponentPairs& pairs) {
    auto copy = SceneObject::create_detached(std::move(name));
    map[&source] = copy.get();
    copy->set_tag(source.tag());
    copy->set_layer(source.layer());
    copy->set_active(source.active_self());
    copy->set_asset_bundle(source.asset_bundle());
    const Transform& from = source.transform();
    Transform& to = copy->transform();
    to.set_local_position(from.local_position());
    to.set_local_rotation(from.local_rotation());
    to.set_local_scale(from.local_scale());
    map[&from] = &to;

    for (const auto& c : source.components()) {
        // The new object already has its transform, filled above, so it is not added a second
        // time.
        if (c.get() == &from) continue;
        const ComponentType& type = c->type();
        Component* made = copy->add_component(type);
        if (!made) continue;  // logged: the type has no factory
        if (auto* b = dynamic_cast<Behaviour*>(made))
            b->set_enabled(static_cast<const Behaviour&>(*c).enabled());
        map[c.get()] = made;
        pairs.emplace_back(c.get(), made);
    }
    for (const auto& child : source.children()) {
        copy->adopt_child(copy_structure(*child, child->name(), map, pairs));
    }
    return copy;
}

void remap_element(const FieldElement& e, void* value, const CopyMap& map);

void remap_record(const Fields& fields, void* record, const CopyMap& map) {
    for (const Field& f : fields.all()) {
        // A record's fields are addressed from the record's own pointer, while a component's go
        // through value_in, which starts from its Component base.
        void* value = f.address(record);
        if (f.is_list) {
            for (std::size_t i = 0, n = f.list_size(value); i < n; ++i)
                remap_element(f.element, f.list_at(value, i), map);
        } else {
            remap_element(f.element, value, map);
        }
    }
}

// Changes a ref only if its target is in the map. An empty ref, or one that points out of the
// tree, stays as it was copied.
void remap_element(const FieldElement& e, void* value, const CopyMap& map) {
    if (e.kind == FieldKind::Record) {
        if (e.record->has_refs()) remap_record(*e.record, value, map);
        return;
    }
    if (!e.get_ref) return;
    Object* target = e.get_ref(value);
    if (!target) return;
    auto it = map.find(target);
    if (it != map.end()) e.set_ref(value, it->second);
}

void copy_fields(const Component& from, Component& to, const CopyMap& map) {
    const Fields& fields = from.type().fields;
    // Values come first and remapping last: assign copies whole values and lists, so done
    // afterwards it would bring back the refs to the source.
    for (const Field& f : fields.all()) f.assign(f.value_in(to), f.value_in(from));
    if (from.type().copy_state) from.type().copy_state(from, to);
    if (!fields.has_refs()) return;
    for (const Field& f : fields.all()) {
        void* value = f.value_in(to);
        if (f.is_list) {
            for (std::size_t i = 0, n = f.list_size(value); i < n; ++i)
                remap_element(f.element, f.list_at(value, i), map);
        } else {
            remap_element(f.element, value, map);
        }
    }
}

std::unique_ptr<SceneObject> clone_with_map(const SceneObject& source, CopyMap& map) {
    ComponentPairs pairs;
    auto copy = copy_structure(source, source.name() + "(Clone)", map, pairs);
    for (const auto& [from, to] : pairs) copy_fields(*from, *to, map);
    return copy;
}

SceneObject& place(std::unique_ptr<SceneObject> copy, SceneObject* parent) {
    if (parent) return parent->adopt_child(std::move(copy));
    return active_scene().adopt(std::move(copy));
}

}  // namespace

std::unique_ptr<SceneObject> clone_tree(const SceneObject& source) {
    CopyMap map;
    return clone_with_map(source, map);
}

SceneObject& instantiate(const SceneObject& source, SceneObject* parent) {
    return place(clone_tree(source), parent);
}

Component& instantiate(const Component& source, SceneObject* parent) {
    CopyMap map;
    auto copy = clone_with_map(source.object(), map);
    // Placing the copy moves the unique_ptr, not the objects, so the pointer found here still
    // holds afterwards. The map's at throws if the component has no copy.
    Component* match = static_cast<Component*>(map.at(&source));
    place(std::move(copy), parent);
    return *match;
}

}  // namespace engine
