/*
 * Turns JSON descriptions of objects into detached SceneObject trees and writes such trees back as
 * JSON. Reading takes two passes: TreeReader first builds objects, components and children and
 * queues each reference, then resolve_refs looks up the targets once all roots exist. Faulty data
 * is logged and counted and reading goes on, so a caller gets what could be built together with a
 * problem count. Templates come through a lookup that may itself read files, which is why the
 * names being read are kept per thread instead of per reader.
 */
#include "engine/scene/object_file.h"

#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files/json_depth.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/field_json.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Deeper files would only be hostile ones; the readers and the dumps of faulty values recurse.
constexpr int kMaxDepth = 128;

// Cut to 80 bytes so that a large faulty value does not flood the log.
std::string excerpt(const json& v) {
    return v.dump().substr(0, 80);
}

// A layer by number or by name; -1 for anything else.
int layer_of(const json& v) {
    // A number such as 3 is taken as it is and 32 gives -1. 3.0 is a float to the JSON library,
    // not an integer, and also gives -1.
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        return n >= 0 && n < layer_count ? int(n) : -1;
    }
    return v.is_string() ? name_to_layer(v.get_ref<const std::string&>()) : -1;
}

// The templates being read, innermost last, so one that includes itself is caught instead of read
// forever.
thread_local std::vector<std::string> t_templates_being_read;

// Serves one read: call object() for each root, then resolve_refs(), then problems(). It keeps a
// view of the file name and a reference to the lookup, so both must outlive it.
class TreeReader {
  public:
    TreeReader(std::string_view file, const TemplateLookup& templates)
        : m_file(file), m_templates(templates) {}

    // Gives null only when the entry is not a JSON object. Other faults are logged and worked
    // around, so one bad member does not cost the whole subtree.
    std::unique_ptr<SceneObject> object(const json& data, const std::string& parent_path) {
        if (!data.is_object()) {
            problem(parent_path,
                    fmt::format("an object must be a JSON object, the data has {}", excerpt(data)));
            return nullptr;
        }
        std::optional<std::string> name;
        if (auto it = data.find("name"); it != data.end()) {
            if (it->is_string())
                name = it->get<std::string>();
            else
                problem(parent_path, fmt::format("\"name\" must be a text, the data has {}", excerpt(*it)));
        }
        std::unique_ptr<SceneObject> made;
        if (auto it = data.find("template"); it != data.end()) made = instance(*it, name, parent_path);
        // Without a usable template the entry still becomes a plain object, so its components and
        // children are kept.
        if (!made) made = SceneObject::create_detached(name.value_or("GameObject"));
        // At this point the object's children can only come from the template, so their count
        // tells apply() which ones an entry may add to.
        apply(*made, data, parent_path + "/" + made->name(), made->child_count());
        return made;
    }

    // The entry's members on an object, made by it or by a template; the first `made_children`
    // children came from a template, and child entries naming them add to them.
    void apply(SceneObject& o, const json& data, const std::string& path, std::size_t made_children) {
        for (auto it = data.begin(); it != data.end(); ++it) {
            const std::string& key = it.key();
            const json& v = it.value();
            // These four are handled elsewhere: the first two before the object exists, the other
            // two below, after the plain members.
            if (key == "name" || key == "template" || key == "components" || key == "children") continue;
            if (key == "active") {
                if (v.is_boolean())
                    o.set_active(v.get<bool>());
                else
                    problem(path,
                            fmt::format("\"active\" must be true or false, the data has {}", excerpt(v)));
            } else if (key == "layer") {
                const int layer = layer_of(v);
                if (layer >= 0)
                    o.set_layer(layer);
                else
                    problem(path, fmt::format("\"layer\" must be 0 to 31 or a layer name, the data has {}",
                                              excerpt(v)));
            } else if (key == "tag") {
                if (v.is_string())
                    o.set_tag(v.get<std::string>());
                else
                    problem(path, fmt::format("\"tag\" must be a text, the data has {}", excerpt(v)));
            } else if (key == "position" || key == "rotation" || key == "scale") {
                // All three are relative to the parent, and the rotation is in Euler angles.
                auto xyz = vec3(v);
                if (!xyz) {
                    problem(path, fmt::format("\"{}\" must be [x, y, z], the data has {}", key, excerpt(v)));
                } else if (key == "position") {
                    o.transform().set_local_position(*xyz);
                } else if (key == "rotation") {
                    o.transform().set_local_euler_angles(*xyz);
                } else {
                    o.transform().set_local_scale(*xyz);
                }
            } else {
                problem(path, fmt::format("unknown member \"{}\"", key));
            }
        }

        if (auto it = data.find("components"); it != data.end()) {
            if (!it->is_array())
                problem(path, "\"components\" must be a list");
            else
                for (const json& c : *it) component(o, c, path);
        }
        if (auto it = data.find("children"); it != data.end()) {
            if (!it->is_array()) {
                problem(path, "\"children\" must be a list");
            } else {
                for (const json& c : *it) {
                    // If a template made a child "icon", the entry {"name": "icon", "layer": 3}
                    // changes that child instead of adding a second one. Entries that match none
                    // become new children.
                    if (SceneObject* existing = made_child(o, made_children, c)) {
                        apply(*existing, c, path + "/" + existing->name(), existing->child_count());
                    } else if (auto child = object(c, path)) {
                        o.adopt_child(std::move(child));
                    }
                }
            }
        }
    }

    // A copy of the named template's tree, or null (logged).
    std::unique_ptr<SceneObject> instance(const json& v, const std::optional<std::string>& name,
                                          const std::string& parent_path) {
        const std::string path = parent_path + "/" + name.value_or("GameObject");
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
            problem(path, fmt::format("\"template\" must be a template's name, the data has {}", excerpt(v)));
            return nullptr;
        }
        const std::string& wanted = v.get_ref<const std::string&>();
        // If A's lookup reads a file that uses B, and B's asks for A, then A is still in the list
        // and is refused here.
        if (std::ranges::find(t_templates_being_read, wanted) != t_templates_being_read.end()) {
            problem(path, fmt::format("template \"{}\" includes itself", wanted));
            return nullptr;
        }
        t_templates_being_read.push_back(wanted);
        const std::shared_ptr<Prefab> prefab = m_templates ? m_templates(wanted) : nullptr;
        // Removed as soon as the lookup returns, so the same template can be used again by a
        // sibling; only nesting is refused.
        t_templates_being_read.pop_back();
        if (!prefab) {
            problem(path, fmt::format("no template \"{}\"", wanted));
            return nullptr;
        }
        // The prefab is shared, so the members of this entry are applied to a copy and leave the
        // prefab as it was.
        auto copy = clone_tree(prefab->root());
        copy->set_name(name.value_or(prefab->root().name()));
        return copy;
    }

    // The child a template made that a child entry names, if any.
    static SceneObject* made_child(const SceneObject& o, std::size_t made_children, const json& entry) {
        // An entry with its own "template" never matches; it asks for a new child even if the name
        // is the same.
        if (!entry.is_object()) return nullptr;
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || entry.contains("template")) return nullptr;
        // Only the first made_children are searched, so two new entries with equal names give two
        // children. The first match wins.
        for (std::size_t i = 0; i < made_children && i < o.child_count(); ++i)
            if (o.child(i).name() == name->get_ref<const std::string&>()) return &o.child(i);
        return nullptr;
    }

    // Sets every ref the file asked for, once all its objects exist.
    void resolve_refs(const std::vector<std::unique_ptr<SceneObject>>& roots) {
        for (RefRequest& r : m_refs) {
            const std::string where = r.where + ": field \"" + r.request.field_path + "\"";
            // A component ref without "#Type" is set while its object's components are tried.
            Object* target = find_target(roots, r.request, where);
            // A null target needs no message here: find_target has logged the fault or has already
            // set the field.
            if (target && !r.request.assign(target)) {
                problem_at(where, fmt::format("\"{}\" is not of the type the field holds", r.request.text));
            }
        }
        m_refs.clear();
    }

    [[nodiscard]] int problems() const { return m_problems; }

  private:
    struct RefRequest {
        engine::RefRequest request;
        std::string where;  // "<object path>: <component type>"
    };

    void component(SceneObject& o, const json& data, const std::string& path) {
        if (!data.is_object()) {
            problem(path, fmt::format("a component must be a JSON object, the data has {}", excerpt(data)));
            return;
        }
        auto type_it = data.find("type");
        if (type_it == data.end() || !type_it->is_string()) {
            problem(path, "a component needs a \"type\" text");
            return;
        }
        // The Transform's values are members of the object entry itself, so a component entry for
        // it is refused.
        const std::string type_name = type_it->get<std::string>();
        if (type_name == "Transform") {
            problem(path, "the Transform is given by \"position\", \"rotation\" and \"scale\"");
            return;
        }
        const ComponentType* type = ComponentRegistry::find(type_name);
        // A registered type without a create function cannot be made from a file and is reported
        // as unknown.
        if (!type || !type->create) {
            problem(path, fmt::format("unknown component type \"{}\"", type_name));
            return;
        }
        Component* c = o.add_component(*type);
        if (!c) {
            ++m_problems;  // logged by add_component
            return;
        }
        // Collects the component's own fields; "type" and "enabled" are taken out because they are
        // handled here.
        json fields = json::object();
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (it.key() == "type") continue;
            if (it.key() == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(c);
                if (!b)
                    problem(path, fmt::format("{}: \"enabled\" belongs to behaviours only", type_name));
                else if (!it->is_boolean())
                    problem(path, fmt::format("{}: \"enabled\" must be true or false", type_name));
                else
                    b->set_enabled(it->get<bool>());
                continue;
            }
            fields[it.key()] = it.value();
        }
        const std::string where = fmt::format("{}: {}", m_file, path);
        // References are queued instead of set, since the target may be an object further down the
        // file. The path and type are stored with each for later messages.
        const bool read = read_fields(
            *c, fields,
            [&](engine::RefRequest r) {
                m_refs.push_back({std::move(r), fmt::format("{}: {}", path, type_name)});
            },
            where);
        // Counts once per component, however many of its fields failed.
        if (!read) ++m_problems;
    }

    Object* find_target(const std::vector<std::unique_ptr<SceneObject>>& roots, const engine::RefRequest& r,
                        const std::string& where) {
        // For "@panel/icon#Image" the type becomes "Image", the root name "panel" and the rest
        // "icon". The views point into r.text, so the request must stay in place while they are
        // used.
        std::string_view text = r.text;
        if (text.empty() || text.front() != '@') {
            problem_at(where, fmt::format("\"{}\" is not a path in this file (\"@root/child\")", r.text));
            return nullptr;
        }
        text.remove_prefix(1);
        std::string_view type;
        if (const auto hash = text.find('#'); hash != std::string_view::npos) {
            type = text.substr(hash + 1);
            text = text.substr(0, hash);
            // An object field cannot hold a component, so a "#" part is an error here, not
            // something to ignore.
            if (r.kind == FieldKind::ObjectRef) {
                problem_at(where, fmt::format("\"{}\" names a component, the field holds an object", r.text));
                return nullptr;
            }
        }
        const auto slash = text.find('/');
        // Without a slash the position is npos, and substr then takes the whole text as the root's
        // name.
        const std::string_view root_name = text.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : text.substr(slash + 1);
        SceneObject* object = nullptr;
        if (text.empty()) {
            if (!roots.empty()) object = roots.front().get();  // "@": the file's (first) root
        } else {
            for (const auto& root : roots) {
                // Only the first root with this name is searched; if the path is not found in it,
                // later roots of the same name are not tried.
                if (root->name() != root_name) continue;
                object = rest.empty() ? root.get() : root->find(rest);
                break;
            }
        }
        // The second condition refuses "@panel/", which would otherwise pass as the root itself
        // because nothing follows the slash.
        if (!object || (slash != std::string_view::npos && rest.empty())) {
            problem_at(where, fmt::format("\"{}\" names no object of this file", r.text));
            return nullptr;
        }
        if (r.kind == FieldKind::ObjectRef) return object;
        if (!type.empty()) {
            Component* c = object->get_component(type);
            if (!c) problem_at(where, fmt::format("\"{}\": the object has no {}", r.text, type));
            return c;
        }
        // With no type given, the components are offered to the field in order and the first one
        // it accepts wins. The assignment has then been made, so null is returned to keep the
        // caller from assigning again.
        for (const auto& c : object->components()) {
            if (r.assign(c.get())) return nullptr;  // set already
        }
        problem_at(where, fmt::format("\"{}\": the object has no component the field can hold", r.text));
        return nullptr;
    }

    // Accepts exactly three numbers, whole or fractional. The limit of 1e30 lies well below the
    // largest float, about 3.4e38, so the cast cannot overflow.
    static std::optional<Vec3> vec3(const json& v) {
        float out[3];
        if (!v.is_array() || v.size() != 3) return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i) {
            if (!v[i].is_number()) return std::nullopt;
            const double d = v[i].get<double>();
            if (!std::isfinite(d) || std::fabs(d) > 1e30) return std::nullopt;
            out[i] = static_cast<float>(d);
        }
        return Vec3(out[0], out[1], out[2]);
    }

    void problem(const std::string& path, const std::string& what) {
        // Roots are read with an empty parent path, so a fault found before the root has a name is
        // reported as "(root)".
        problem_at(path.empty() ? std::string("(root)") : path, what);
    }
    void problem_at(const std::string& where, const std::string& what) {
        ++m_problems;
        log_errorf("{}: {}: {}", m_file, where, what);
    }

    std::string_view m_file;
    const TemplateLookup& m_templates;
    std::vector<RefRequest> m_refs;
    int m_problems = 0;
};

}  // namespace

json parse_object_file(std::span<const std::uint8_t> bytes, std::string_view file) {
    // Checked on the raw bytes, before parsing builds a tree that other code would walk
    // recursively.
    if (json_nests_deeper_than(bytes, kMaxDepth)) {
        log_errorf("{}: nested more than {} levels deep", file, kMaxDepth);
        // A discarded value is neither an object nor a list, so passing it on to either reader
        // gives no roots and one more logged problem.
        return json(json::value_t::discarded);
    }
    try {
        return json::parse(bytes.begin(), bytes.end());
    } catch (const json::exception& e) {
        log_errorf("{}: not valid JSON: {}", file, e.what());
        return json(json::value_t::discarded);
    }
}

std::shared_ptr<Prefab> built_in_template(std::string_view name) {
    return Resources::load<Prefab>(name);
}

ObjectFileRead read_objects(const json& roots, std::string_view file, const TemplateLookup& templates) {
    TreeReader reader(file, templates);
    ObjectFileRead out;
    if (!roots.is_array()) {
        log_errorf("{}: the objects must be a list, the data has {}", file, excerpt(roots));
        out.problems = 1;
        return out;
    }
    // Bad roots are left out and the rest kept, so positions in the result can differ from those
    // in the list.
    for (const json& r : roots) {
        if (auto o = reader.object(r, "")) out.roots.push_back(std::move(o));
    }
    // Runs after the last root is built, so the first root may refer to objects under the second.
    reader.resolve_refs(out.roots);
    out.problems = reader.problems();
    return out;
}

ObjectFileRead read_object(const json& root, std::string_view file, const TemplateLookup& templates) {
    TreeReader reader(file, templates);
    ObjectFileRead out;
    // The result holds one root, or none if the entry is not a JSON object.
    if (auto o = reader.object(root, "")) out.roots.push_back(std::move(o));
    reader.resolve_refs(out.roots);
    out.problems = reader.problems();
    return out;
}

// Uses the member names the reader understands and calls itself for the children, so one call
// writes the whole subtree.
json write_object(const SceneObject& object) {
    json out = json::object();
    out["name"] = object.name();
    // The object's own flag, not the state inherited from its parents; otherwise children of an
    // inactive parent would be written as inactive themselves.
    out["active"] = object.active_self();
    out["layer"] = object.layer();
    out["tag"] = object.tag();
    const Transform& t = object.transform();
    const Vec3 p = t.local_position(), r = t.local_euler_angles(), s = t.local_scale();
    out["position"] = {p.x, p.y, p.z};
    out["rotation"] = {r.x, r.y, r.z};
    out["scale"] = {s.x, s.y, s.z};
    json components = json::array();
    for (const auto& c : object.components()) {
        // The Transform is already written as position, rotation and scale, and the reader refuses
        // it as a component.
        if (c.get() == &t) continue;
        json entry = write_fields(*c, [](const Object& target) {
            const std::string path = ref_path(target);  // "/root/child"
            // Turns "/root/child" into "@root/child", the form find_target expects; an empty path
            // stays empty.
            return path.empty() ? path : "@" + path.substr(1);
        });
        entry["type"] = c->type_name();
        // Written only when false; without the member the reader leaves the behaviour's enabled
        // state alone.
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) entry["enabled"] = false;
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    json children = json::array();
    for (const auto& child : object.children()) children.push_back(write_object(*child));
    out["children"] = std::move(children);
    return out;
}

}  // namespace engine
