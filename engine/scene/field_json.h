#pragma once
// Described fields as JSON values: data files (scenes, object templates) set fields by name, debug
// dumps print them. Refs cannot be resolved while a file is still being read, so reading hands each
// ref's text to the caller, who assigns the target once the whole file has been built.
//
// Value forms: bool; integer; number; string; Vec2/3/4 and Quat as [x, y, ...] or {"x": .., ...};
// Color as [r, g, b(, a)], {"r": .., ...} or "rrggbb(aa)"; a record as an object of its fields; a
// list as an array; a ref as a string (the caller's path syntax) or null (empty).

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/fields.h"

namespace engine {

struct RefRequest {
    std::string text;        // what the file wrote for the ref
    FieldKind kind;          // ObjectRef or ComponentRef
    std::string field_path;  // "m_route[2].marker", for messages
    // Sets the ref (null empties it); false when the target is of the wrong type. Valid while the
    // component lives and the list holding the ref keeps its size.
    std::function<bool(Object* target)> assign;
};
using RefHandler = std::function<void(RefRequest request)>;

// One field from a value; on a value of the wrong form logs an error naming the field, leaves the
// field as it was and returns false. Refs go to on_ref (a null value empties the ref at once).
// `where` (a file and object path) starts every logged line when given.
bool read_field(Component& component, const Field& field, const nlohmann::json& value,
                const RefHandler& on_ref, std::string_view where = {});
// Every member of a JSON object whose name is a described field; unknown names are logged and
// skipped. False when the value is not an object or any field failed (the others are still read).
bool read_fields(Component& component, const nlohmann::json& object, const RefHandler& on_ref,
                 std::string_view where = {});

// How a live ref target is written; the default is its path ("/root/child", "/root/child#Type").
using RefWriter = std::function<std::string(const Object& target)>;
[[nodiscard]] std::string ref_path(const Object& target);

// All described fields; a ref is written by write_ref, an empty one as null.
[[nodiscard]] nlohmann::json write_fields(const Component& component, const RefWriter& write_ref = ref_path);

}  // namespace engine
