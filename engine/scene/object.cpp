#include "engine/scene/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    std::uint32_t generation = 1;  // bumped when the object goes, so old refs stop matching
};

// Never shrinks: a freed slot keeps its bumped generation so old refs stay empty.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the empty ref's and never handed out
    std::vector<std::uint32_t> free_list;
};

// Never destroyed: objects held by other statics (cached object templates) go after it at exit.
HandleTable& table() {
    static HandleTable& t = *new HandleTable;
    return t;
}

}  // namespace

namespace detail {
bool handle_alive(Handle handle) noexcept {
    const auto& slots = table().slots;
    return handle.index != 0 && handle.index < slots.size() &&
           slots[handle.index].generation == handle.generation;
}
}  // namespace detail

Object::Object() {
    auto& t = table();
    std::uint32_t index;
    if (!t.free_list.empty()) {
        index = t.free_list.back();
        t.free_list.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    m_handle = {index, t.slots[index].generation};
}

Object::~Object() {
    auto& t = table();
    Slot& slot = t.slots[m_handle.index];
    if (++slot.generation == 0) slot.generation = 1;
    t.free_list.push_back(m_handle.index);
}

}  // namespace engine
