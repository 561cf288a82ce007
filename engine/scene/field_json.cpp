/*
 * Moves described fields between components and JSON, driven by the field tables of the
 * component's type. Reading goes down through field, element and record, which call each other for
 * nested records and lists, while Reader::steps holds the way from the component to the value in
 * hand. That way serves the error messages and also lets a ref be assigned later, after the Reader
 * is gone. A bad value is logged and turns the result false, but its siblings are still read.
 * Writing takes the same tables through write_record and write_element, in forms that the reader
 * accepts.
 */
#include "engine/scene/field_json.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

using json = nlohmann::json;

// The way from a component to one ref inside it: each step a field and, for lists, an index.
struct Step {
    // Only a pointer is kept, and the assign callbacks hold copies of it, so the field description
    // must outlive them.
    const Field* field;
    std::size_t index;  // npos: not a list entry
};
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

// Lives for a single read_field call and only borrows what it is given. Anything that has to last
// longer, such as the assign callback, must copy what it needs instead of capturing the Reader.
struct Reader {
    Component& component;
    const RefHandler& on_ref;
    std::string_view where;
    // Grows and shrinks with the recursion: field pushes one step on entry and pops it on exit, so
    // the last step is the field being read.
    std::vector<Step> steps;

    std::string prefix() const {
        std::string p(where);
        if (!p.empty()) p += ": ";
        return p + component.type_name();
    }

    // The steps {m_route, 2} and {marker, kNoIndex} give "m_route[2].marker".
    std::string path() const {
        std::string p;
        for (const Step& s : steps) {
            if (!p.empty()) p += '.';
            p += s.field->name;
            if (s.index != kNoIndex) p += "[" + std::to_string(s.index) + "]";
        }
        return p;
    }

    // Returns false every time, so callers can write "read it || fail(...)". The quoted data is
    // cut to 80 bytes to keep a large wrong value from flooding the log.
    bool fail(const json& value, const char* wanted) const {
        log_errorf("{}: field \"{}\" wants {}, the data has {}", prefix(), path(), wanted,
                   value.dump().substr(0, 80));
        return false;
    }

    static std::optional<double> number(const json& v) {
        if (!v.is_number()) return std::nullopt;
        const double d = v.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return d;
    }
    // A number that a float holds without turning infinite.
    static std::optional<float> single(const json& v) {
        auto d = number(v);
        // 1e39 is a finite double but lies beyond the largest float, about 3.4e38, so it is
        // refused here instead of becoming infinity.
        if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
        return float(*d);
    }

    template <int N>
    bool floats(const json& v, const char* const (&names)[N], float* out, int required) {
        // Values are gathered here and copied out only when all have passed, so a bad third
        // component does not leave the first two changed.
        float tmp[N];
        if (v.is_array()) {
            if (int(v.size()) < required || int(v.size()) > N) return false;
            for (int i = 0; i < N; ++i) {
                if (i >= int(v.size())) {
                    // An optional component missing from the data keeps its present value: [1, 0,
                    // 0] for a colour leaves the alpha as it was. The same holds for the object
                    // form below.
                    tmp[i] = out[i];
                    continue;
                }
                auto f = single(v[std::size_t(i)]);
                if (!f) return false;
                tmp[i] = *f;
            }
        } else if (v.is_object()) {
            for (int i = 0; i < N; ++i) {
                auto it = v.find(names[i]);
                if (it == v.end()) {
                    if (i < required) return false;
                    tmp[i] = out[i];
                    continue;
                }
                auto f = single(*it);
                if (!f) return false;
                tmp[i] = *f;
            }
        } else {
            return false;
        }
        for (int i = 0; i < N; ++i) out[i] = tmp[i];
        return true;
    }

    template <class I>
    bool integer(const json& v, I& out) {
        auto d = number(v);
        // 3.0 is accepted as 3, while 3.5 is refused, as is 2147483648 for an int.
        if (!d || std::floor(*d) != *d || *d < double(std::numeric_limits<I>::min()) ||
            *d > double(std::numeric_limits<I>::max())) {
            return false;
        }
        // Read again as an integer because a double is exact only up to 2^53: 9007199254740993
        // would come back as 9007199254740992.
        if (v.is_number_integer())
            out = static_cast<I>(v.get<std::int64_t>());
        else if (v.is_number_unsigned())
            out = static_cast<I>(v.get<std::uint64_t>());
        else
            out = static_cast<I>(*d);
        return true;
    }

    // `at` must point to storage of exactly the type that e.kind names, since the casts below
    // check nothing.
    bool element(const FieldElement& e, void* at, const json& v) {
        static constexpr const char* xyzw[] = {"x", "y", "z", "w"};
        static constexpr const char* rgba[] = {"r", "g", "b", "a"};
        switch (e.kind) {
            case FieldKind::Bool:
                if (!v.is_boolean()) return fail(v, "true or false");
                *static_cast<bool*>(at) = v.get<bool>();
                return true;
            case FieldKind::Int:
                return integer(v, *static_cast<int*>(at)) || fail(v, "a whole number");
            case FieldKind::Int64:
                return integer(v, *static_cast<std::int64_t*>(at)) || fail(v, "a whole number");
            case FieldKind::Float: {
                auto f = single(v);
                if (!f) return fail(v, "a number");
                *static_cast<float*>(at) = *f;
                return true;
            }
            case FieldKind::Double: {
                auto d = number(v);
                if (!d) return fail(v, "a number");
                *static_cast<double*>(at) = *d;
                return true;
            }
            case FieldKind::String:
                if (!v.is_string()) return fail(v, "a text");
                *static_cast<std::string*>(at) = v.get<std::string>();
                return true;
            case FieldKind::Vec2: {
                const char* const names[] = {"x", "y"};
                // floats writes through the address of the first member, so x and y must lie next
                // to each other in that order. The other vectors and Color rely on the same.
                return floats(v, names, &static_cast<Vec2*>(at)->x, 2) || fail(v, "[x, y]");
            }
            case FieldKind::Vec3: {
                const char* const names[] = {"x", "y", "z"};
                return floats(v, names, &static_cast<Vec3*>(at)->x, 3) || fail(v, "[x, y, z]");
            }
            case FieldKind::Vec4:
                return floats(v, xyzw, &static_cast<Vec4*>(at)->x, 4) || fail(v, "[x, y, z, w]");
            case FieldKind::Quat: {
                Quat& q = *static_cast<Quat*>(at);
                // Copied member by member, so nothing depends on how Quat lays out its storage.
                // The array is in the data's order x, y, z, w, whereas the constructor below is
                // given w first.
                float c[4] = {q.x, q.y, q.z, q.w};
                if (!floats(v, xyzw, c, 4)) return fail(v, "[x, y, z, w]");
                // In double: the squares of large floats overflow a float's range, and a rotation
                // normalised through infinity would be written back as nothing that reads.
                const glm::dquat read(c[3], c[0], c[1], c[2]);
                const double length = glm::length(read);
                // A length this close to zero has no usable direction to normalise. Any other
                // length is accepted: [0, 0, 0, 2] is stored as [0, 0, 0, 1].
                if (!(length >= 1e-6)) return fail(v, "a rotation (not all zero)");
                q = Quat(read / length);
                return true;
            }
            case FieldKind::Color: {
                Color& c = *static_cast<Color*>(at);
                if (v.is_string()) {
                    auto hex = color_from_hex(v.get<std::string>());
                    if (!hex) return fail(v, "a colour \"rrggbb\" or \"rrggbbaa\"");
                    c = *hex;
                    return true;
                }
                return floats(v, rgba, &c.r, 3) || fail(v, "[r, g, b, a]");
            }
            case FieldKind::ObjectRef:
            case FieldKind::ComponentRef:
                return ref(e, v);
            case FieldKind::Record:
                return record(*e.record, at, v);
        }
        // Each case above returns, so this is reached only for a kind that has no case.
        return false;
    }

    bool ref(const FieldElement& e, const json& v) {
        // Null needs no lookup, so it is assigned at once by walking the steps. A text goes to
        // on_ref unresolved; if on_ref is empty, the ref keeps its value and the read still counts
        // as a success.
        if (v.is_null()) return assign_ref(steps, nullptr);
        if (!v.is_string()) return fail(v, "a reference (text) or null");
        if (on_ref)
            on_ref({v.get<std::string>(), e.kind, path(),
                    [owner = Ref<Component>(&component), s = steps](Object* target) {
                        // The component may have been destroyed before the caller resolves the
                        // text; the Ref then gives null and the assignment reports false.
                        Component* c = owner.get();
                        return c && assign_ref_in(*c, s, target);
                    }});
        return true;
    }

    bool assign_ref(const std::vector<Step>& s, Object* target) {
        return assign_ref_in(component, s, target);
    }

    // Finds the ref again from the component on each call instead of keeping its address, because
    // a list may have moved its entries since the read. For "m_route[2].marker" it goes from the
    // component to the list, to entry 2, to marker inside that record, then sets the ref there.
    static bool assign_ref_in(Component& c, const std::vector<Step>& s, Object* target) {
        void* base = &c;
        const FieldElement* e = nullptr;
        for (const Step& step : s) {
            void* at = step.field->address(base);
            if (step.index != kNoIndex) {
                // The list may have shrunk since the path was recorded, so an index past its end
                // is refused.
                if (step.index >= step.field->list_size(at)) return false;
                at = step.field->list_at(at, step.index);
            }
            base = at;
            e = &step.field->element;
        }
        // `e` is now the element of the last step. No steps, or an element without set_ref, gives
        // false, as does a target that set_ref itself rejects.
        return e && e->set_ref && e->set_ref(base, target);
    }

    // Members that the data leaves out keep their values, and good members stay set even when
    // another one fails.
    bool record(const Fields& fields, void* at, const json& v) {
        if (!v.is_object()) return fail(v, "an object of fields");
        bool ok = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const Field* f = fields.find(it.key());
            if (!f) {
                log_errorf("{}: field \"{}\" has no member \"{}\"", prefix(), path(), it.key());
                ok = false;
                continue;
            }
            // The call stands before "&& ok" on purpose: the other way round, the first failure
            // would skip all members after it.
            ok = field(*f, f->address(at), it.value()) && ok;
        }
        return ok;
    }

    // `at` is the field's own storage (the value, or the std::vector of a list).
    bool field(const Field& f, void* at, const json& v) {
        steps.push_back({&f, kNoIndex});
        bool ok = true;
        if (f.is_list) {
            if (!v.is_array()) {
                ok = fail(v, "a list");
            } else {
                // Must come before the entries are read: a null ref in an entry is assigned during
                // the loop, and assign_ref_in refuses an index outside the list. The new size
                // stays even if entries fail, so three entries with a bad second one leave a list
                // of three, with the first and third read.
                f.list_resize(at, v.size());
                for (std::size_t i = 0; i < v.size(); ++i) {
                    // back() is looked up anew for each entry because nested fields push onto
                    // steps and may move its storage.
                    steps.back().index = i;
                    ok = element(f.element, f.list_at(at, i), v[i]) && ok;
                }
            }
        } else {
            ok = element(f.element, at, v);
        }
        // Reached after failures too, so the caller finds steps as it left them and later messages
        // name the right field.
        steps.pop_back();
        return ok;
    }
};

// Declared ahead because records and elements write each other: a record may hold lists of
// records.
json write_element(const FieldElement& e, const void* at, const RefWriter& write_ref);

json write_record(const Fields& fields, const void* record, const RefWriter& write_ref) {
    json out = json::object();
    for (const Field& f : fields.all()) {
        // address and list_at deal in non-const pointers, hence the casts; the record is only read
        // here.
        const void* at = f.address(const_cast<void*>(record));
        if (f.is_list) {
            json list = json::array();
            void* l = const_cast<void*>(at);
            for (std::size_t i = 0, n = f.list_size(at); i < n; ++i)
                list.push_back(write_element(f.element, f.list_at(l, i), write_ref));
            out[f.name] = std::move(list);
        } else {
            out[f.name] = write_element(f.element, at, write_ref);
        }
    }
    return out;
}

json write_element(const FieldElement& e, const void* at, const RefWriter& write_ref) {
    switch (e.kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(at);
        case FieldKind::Int:
            return *static_cast<const int*>(at);
        case FieldKind::Int64:
            return *static_cast<const std::int64_t*>(at);
        case FieldKind::Float:
            // Widened to a double, so 0.1f is printed as 0.10000000149011612, which reads back as
            // the same float.
            return *static_cast<const float*>(at);
        case FieldKind::Double:
            return *static_cast<const double*>(at);
        case FieldKind::String:
            return *static_cast<const std::string*>(at);
        case FieldKind::Vec2: {
            const Vec2& v = *static_cast<const Vec2*>(at);
            // A braced list of numbers becomes a JSON array; nlohmann makes an object only from
            // pairs that start with a string.
            return {v.x, v.y};
        }
        case FieldKind::Vec3: {
            const Vec3& v = *static_cast<const Vec3*>(at);
            return {v.x, v.y, v.z};
        }
        case FieldKind::Vec4: {
            const Vec4& v = *static_cast<const Vec4*>(at);
            return {v.x, v.y, v.z, v.w};
        }
        case FieldKind::Quat: {
            const Quat& q = *static_cast<const Quat*>(at);
            return {q.x, q.y, q.z, q.w};
        }
        case FieldKind::Color: {
            const Color& c = *static_cast<const Color*>(at);
            // The alpha is written even when it is 1, since a colour read without one would keep
            // whatever alpha the target already has.
            return {c.r, c.g, c.b, c.a};
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            const Object* target = e.get_ref(at);
            // write_ref takes a reference, so an empty ref is handled before it. The null written
            // here empties the ref when it is read back.
            if (!target) return nullptr;
            return write_ref(*target);
        }
        case FieldKind::Record:
            return write_record(*e.record, at, write_ref);
    }
    return nullptr;
}

}  // namespace

bool read_field(Component& component, const Field& field, const json& value, const RefHandler& on_ref,
                std::string_view where) {
    // The steps start empty, so every path is relative to this component, which is also where
    // assign_ref_in begins its walk.
    Reader r{component, on_ref, where, {}};
    return r.field(field, field.value_in(component), value);
}

bool read_fields(Component& component, const json& object, const RefHandler& on_ref, std::string_view where) {
    // Serves only the messages logged in this function; read_field is given `where` itself and
    // builds the same prefix for its own.
    const std::string prefix =
        where.empty() ? component.type_name() : fmt::format("{}: {}", where, component.type_name());
    if (!object.is_object()) {
        log_errorf("{}: fields must be an object, the data has {}", prefix, object.dump().substr(0, 80));
        return false;
    }
    const Fields& fields = component.type().fields;
    bool ok = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const Field* f = fields.find(it.key());
        if (!f) {
            log_errorf("{}: no field \"{}\"", prefix, it.key());
            ok = false;
            continue;
        }
        // Read first, then combined with ok, so one bad field does not stop the ones after it.
        ok = read_field(component, *f, it.value(), on_ref, where) && ok;
    }
    return ok;
}

std::string ref_path(const Object& target) {
    if (auto* o = dynamic_cast<const SceneObject*>(&target)) return o->path();
    if (auto* c = dynamic_cast<const Component*>(&target)) return c->object().path() + "#" + c->type_name();
    // A target that is neither a scene object nor a component has no path and gives an empty text.
    return {};
}

json write_fields(const Component& component, const RefWriter& write_ref) {
    // The component is treated as one big record. Its address is taken as a Component pointer, the
    // same base that assign_ref_in starts from, so the field addresses agree in both directions.
    return write_record(component.type().fields, &component, write_ref);
}

}  // namespace engine
