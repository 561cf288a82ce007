// The store over tables of outside bytes: the same bytes stand for every table it reads, so every row
// reader, the text maps with their unescaping and every lookup see them. Lookups are made with the
// ids and keys the table itself holds.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/table_cells.h"
#include "engine/log.h"

namespace {

const char* const kTables[] = {
    "t_ui",     "t_language_item", "t_main",        "t_colldec",         "t_item",        "t_breast",
    "t_album",  "memory",          "memory_append", "combination",       "favor",         "start_action",
    "director", "t_attribute",     "task",          "t_attribute_index", "t_blockrewards"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game_data store;
    for (const char* name : kTables)
        store.m_config_dat[name] = s_t_config_dat{name, std::vector<std::uint8_t>(data, data + size)};
    store.load_txt();
    const dbc& table = store.m_dbc_item;
    for (int y = 0; y < table.get_y() && y < 32; ++y) {
        const std::string key = table.get(1, y);
        (void)store.get_t_language(key);
        (void)store.get_explain_language(key);
        const int id = parse_table_integer<std::int32_t>(table.get(0, y)).value_or(0);
        (void)store.get_t_item(id);
        (void)store.get_t_breast(id);
        (void)store.get_t_compose(id);
        (void)store.get_t_attribute(id);
        (void)store.Get_t_Block(id);
        (void)store.get_itemList(id);
        (void)store.get_att_setint_item(id);
        if (!store.get_t_memory(id) || !store.get_t_memory_append(id)) std::abort();
    }
    (void)store.get_memoryLenght();
    (void)store.get_composeLenght();
    (void)store.get_t_Album();
    (void)store.get_StartBehaviorLenght();
    const auto& levels = store.get_level_list();
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (levels[i - 1].experience > levels[i].experience) std::abort();
    }
    return 0;
}
