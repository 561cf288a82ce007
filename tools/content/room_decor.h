#pragma once
// The room objects the shop sells (items of type 30), each a model of its own that the room scene
// places under its decoration manager, named by the item's `res`; and the copies the day's scripts lay
// out while she uses one (the yoga mat unrolled under her).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/content/model.h"

namespace content {

struct DecorModel {
    std::string name;  // the model and template name: "room/decor/<name>"
    std::function<Model()> make;
};

[[nodiscard]] const std::vector<DecorModel>& decor_models();
// The template of a decoration: its model as one object.
[[nodiscard]] std::vector<std::uint8_t> decor_template(const std::string& name);

}  // namespace content
