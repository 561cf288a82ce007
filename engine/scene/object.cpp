#include "engine/scene/object.h"

#include <vector>

namespace engine {
namespace {

// Never shrinks: a freed slot keeps its bumped generation so old refs stay empty. A slot's generation
// is bumped when its object goes, so old refs stop matching.
struct HandleTable {
    std::vector<std::uint32_t> generations{1};  // slot 0 is the empty ref's and never handed out
    std::vector<std::uint32_t> free_list;
};

// Never destroyed: objects held by other statics (cached object templates) go after it at exit.
HandleTable& table() {
    static HandleTable& t = *new HandleTable;
    return t;
}

}  // namespace

Object::Object() {
    auto& t = table();
    std::uint32_t index;
    if (!t.free_list.empty()) {
        index = t.free_list.back();
        t.free_list.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.generations.size());
        t.generations.push_back(1);
        detail::g_generations = t.generations.data();
        detail::g_slot_count = static_cast<std::uint32_t>(t.generations.size());
    }
    m_handle = {index, t.generations[index]};
}

Object::~Object() {
    auto& t = table();
    std::uint32_t& generation = t.generations[m_handle.index];
    if (++generation == 0) generation = 1;
    t.free_list.push_back(m_handle.index);
    ++detail::g_destroyed;
}

}  // namespace engine
