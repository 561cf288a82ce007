#pragma once
// Reflection of serialisable fields. Each component type (and each plain record used inside one)
// lists its fields once; the list serves loading from data files, instantiate and debug dumps.
//
//   static void describe(engine::Fields& f) {
//       Base::describe(f);                        // inherited fields, when the base has any
//       f.add("m_speed", &Mover::m_speed);
//       f.add("m_target", &Mover::m_target);     // Ref<SceneObject> or Ref<SomeComponent>
//       f.add("m_points", &Mover::m_points);     // std::vector of any supported kind
//   }
//
// Supported: bool, int, std::int64_t, float, double, std::string, Vec2/3/4, Quat, Color, Ref to an
// object or a component, std::vector of those, and plain records that describe themselves too. A list
// of flags is a std::vector<BoolItem> (std::vector<bool> packs bits, so its entries have no address).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class SceneObject;
class Fields;

// One entry of a list of flags; reads and writes like the bool it holds.
struct BoolItem {
    bool value = false;
    BoolItem() = default;
    BoolItem(bool v) : value(v) {}           // NOLINT: converts like the bool it stands for
    operator bool() const { return value; }  // NOLINT
};

enum class FieldKind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    ObjectRef,
    ComponentRef,
    Record
};

[[nodiscard]] const char* field_kind_name(FieldKind kind);

// Typed operations on one element (a single value, or one entry of a list).
struct FieldElement {
    FieldKind kind;
    // Refs: read the target (null when empty or destroyed) and set it (false if it is the wrong type).
    Object* (*get_ref)(const void* ref) = nullptr;
    bool (*set_ref)(void* ref, Object* target) = nullptr;
    // Records: the record type's own fields.
    const Fields* record = nullptr;
};

struct Field {
    std::string name;
    FieldElement element;
    bool is_list = false;
    // Where the value (or the std::vector of a list) lives inside its owner: the Component for a
    // component's field, the record for a record's field.
    std::function<void*(void* owner)> address;
    void (*assign)(void* to, const void* from) = nullptr;  // whole value (whole list)
    // Lists only.
    std::size_t (*list_size)(const void* list) = nullptr;
    void (*list_resize)(void* list, std::size_t size) = nullptr;
    void* (*list_at)(void* list, std::size_t index) = nullptr;

    [[nodiscard]] void* value_in(Component& owner) const { return address(static_cast<void*>(&owner)); }
    [[nodiscard]] const void* value_in(const Component& owner) const {
        return address(const_cast<void*>(static_cast<const void*>(&owner)));
    }
};

namespace detail {

template <class F>
struct is_ref : std::false_type {};
template <class T>
struct is_ref<Ref<T>> : std::true_type {};
template <class F>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};

template <class R>
concept DescribedRecord = std::is_class_v<R> && requires(Fields& f) {
    R::describe(f);
};

template <class R>
const Fields& record_fields();

template <class F>
FieldElement element_of() {
    if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, BoolItem>)
        return {FieldKind::Bool};
    else if constexpr (std::is_same_v<F, int>)
        return {FieldKind::Int};
    else if constexpr (std::is_same_v<F, std::int64_t>)
        return {FieldKind::Int64};
    else if constexpr (std::is_same_v<F, float>)
        return {FieldKind::Float};
    else if constexpr (std::is_same_v<F, double>)
        return {FieldKind::Double};
    else if constexpr (std::is_same_v<F, std::string>)
        return {FieldKind::String};
    else if constexpr (std::is_same_v<F, Vec2>)
        return {FieldKind::Vec2};
    else if constexpr (std::is_same_v<F, Vec3>)
        return {FieldKind::Vec3};
    else if constexpr (std::is_same_v<F, Vec4>)
        return {FieldKind::Vec4};
    else if constexpr (std::is_same_v<F, Quat>)
        return {FieldKind::Quat};
    else if constexpr (std::is_same_v<F, Color>)
        return {FieldKind::Color};
    else if constexpr (is_ref<F>::value) {
        using T = typename F::element_type;
        FieldElement e{std::is_same_v<T, SceneObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef};
        e.get_ref = [](const void* p) -> Object* {
            T* target = static_cast<const F*>(p)->get();
            if constexpr (std::is_base_of_v<Object, T>)
                return target;
            else
                return dynamic_cast<Object*>(target);
        };
        e.set_ref = [](void* p, Object* target) {
            auto* typed = dynamic_cast<T*>(target);
            if (target && !typed) return false;
            if constexpr (std::is_base_of_v<Object, T>)
                *static_cast<F*>(p) = F(typed);
            else
                *static_cast<F*>(p) = ref_cast<T>(Ref<Object>(target));
            return true;
        };
        return e;
    } else if constexpr (DescribedRecord<F>) {
        FieldElement e{FieldKind::Record};
        e.record = &record_fields<F>();
        return e;
    } else {
        static_assert(sizeof(F) == 0, "this field type cannot be described");
    }
}

}  // namespace detail

class Fields {
  public:
    template <class C, class F>
    Fields& add(std::string name, F C::*member) {
        Field field;
        field.name = std::move(name);
        field.address = [member](void* owner) -> void* {
            if constexpr (std::is_base_of_v<Component, C>) {
                return &(static_cast<C*>(static_cast<Component*>(owner))->*member);
            } else {
                return &(static_cast<C*>(owner)->*member);
            }
        };
        field.assign = [](void* to, const void* from) {
            *static_cast<F*>(to) = *static_cast<const F*>(from);
        };
        if constexpr (detail::is_vector<F>::value) {
            using E = typename F::value_type;
            field.element = detail::element_of<E>();
            field.is_list = true;
            field.list_size = [](const void* l) { return static_cast<const F*>(l)->size(); };
            field.list_resize = [](void* l, std::size_t n) { static_cast<F*>(l)->resize(n); };
            if constexpr (std::is_same_v<E, BoolItem>) {
                field.list_at = [](void* l, std::size_t i) -> void* {
                    return &(*static_cast<F*>(l))[i].value;
                };
            } else {
                field.list_at = [](void* l, std::size_t i) -> void* { return &(*static_cast<F*>(l))[i]; };
            }
        } else {
            field.element = detail::element_of<F>();
        }
        add_field(std::move(field));
        return *this;
    }

    [[nodiscard]] const Field* find(std::string_view name) const;
    [[nodiscard]] const std::vector<Field>& all() const { return m_fields; }
    [[nodiscard]] bool empty() const { return m_fields.empty(); }
    // True when any field, or any field of a nested record, holds refs (instantiate remaps those).
    [[nodiscard]] bool has_refs() const { return m_has_refs; }

  private:
    void add_field(Field field);
    std::vector<Field> m_fields;
    bool m_has_refs = false;
};

namespace detail {
template <class R>
const Fields& record_fields() {
    static const Fields fields = [] {
        Fields f;
        R::describe(f);
        return f;
    }();
    return fields;
}
}  // namespace detail

}  // namespace engine
