// The store's configuration tables: loading at creation and the lookups that build and cache row records.

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/config_source.h"
#include "core/game_data.h"
#include "core/table_cells.h"
#include "engine/device/device.h"
#include "engine/log.h"

namespace {

// Looks `id` up in a per-id cache, building the record from the row keyed `id` when it is missing.
template <class Record, class Read>
std::shared_ptr<Record> cached_row(std::map<int, std::shared_ptr<Record>>& cache, const dbc& table, int id,
                                   bool ask_index_first, Read read) {
    // A hit returns the same record the earlier callers hold, so a change made through one
    // pointer, such as a new cost, shows up in the next lookup of that id.
    if (const auto found = cache.find(id); found != cache.end()) return found->second;
    // With the index asked first, an unknown id gives null and leaves no trace in the cache, so
    // the next call asks again. Without it, the row of a missing id still yields a record, and
    // that one is cached like a real one.
    if (ask_index_first && !table.has_index(id)) return nullptr;
    auto record = std::make_shared<Record>(read(table_row::keyed(table, id)));
    cache.emplace(id, record);
    return record;
}

// The ids of column 0 in table order, each once.
std::vector<int> distinct_ids(const dbc& table) {
    std::vector<int> ids;
    // The set only answers whether an id was met before. The vector carries the result, because
    // the set would hand the ids back sorted instead of in table order.
    std::set<int> seen;
    for (int row = 0; row < table.get_y(); ++row) {
        const int id = table_row::at(table, row).int_cell(0);
        if (seen.insert(id).second) ids.push_back(id);
    }
    return ids;
}

}  // namespace

void game_data::load_table(dbc& table, const std::string& name, int index) {
    table.load_bytes(name, find_config_bytes(*this, name), index);
}

void game_data::load_txt() {
    const engine::SystemLanguage system = GetSystemLanguage();
    m_language = text_language_for(system);
    engine::log(std::string(engine::language_name(engine::device().language())));

    // The language tables have to be in place before the attribute loop at the end of this method,
    // which turns name keys into text. Loaded later, those names would stay empty.
    load_table(m_dbc_language_ui, "t_ui", -1);
    load_table(m_dbc_language_item, "t_language_item", -1);
    load_table(m_dbc_language_memory, "t_main", -1);
    load_table(m_dbc_language_explain, "t_colldec", -1);
    load_table(m_dbc_item, "t_item", 0);
    load_table(m_dbc_breast, "t_breast", 0);
    load_table(m_dbc_Album, "t_Album", 0);
    load_table(m_dbc_memory, "memory", 0);
    load_table(m_dbc_memory_append, "memory_append", 0);
    load_table(m_dbc_compose, "combination", 0);
    load_table(m_dbc_level, "favor", 0);
    load_table(m_dbc_StartBehavior, "start_action", 0);
    load_table(_dbc_director, "director", 0);
    load_table(m_dbc_Attribute, "t_attribute", 0);

    // Rows are appended to the schedules, tasks and attributes without clearing them first, so a
    // store expects one load_txt call; a second one would list the rows twice.
    for (int row = 0; row < _dbc_director.get_y(); ++row) {
        m_schedules.push_back(s_t_schedule::read(table_row::at(_dbc_director, row)));
    }
    // Tasks are turned into records right here, so their table is a local that goes away with this
    // call. The attribute index below is handled the same way.
    dbc tasks;
    load_table(tasks, "task", 0);
    for (int row = 0; row < tasks.get_y(); ++row)
        m_tasks.push_back(s_t_task::read(table_row::at(tasks, row)));
    dbc attribute_index;
    load_table(attribute_index, "t_attribute_index", 0);
    for (int row = 0; row < attribute_index.get_y(); ++row) {
        s_t_attribute_seting attribute = s_t_attribute_seting::read(table_row::at(attribute_index, row));
        // The text is looked up once, at loading, and a key without text leaves the name empty.
        attribute.name = get_t_language(attribute.name_key).value_or("");
        att_setint.push_back(std::move(attribute));
    }
}

// The name is filled in before the record enters the cache, so the text lookup runs once per item.
// An id outside the table gives null, which callers must check.
std::shared_ptr<s_t_item> game_data::get_t_item(int id) {
    return cached_row(m_items, m_dbc_item, id, true, [this](const table_row& row) {
        s_t_item item = s_t_item::read(row);
        item.name = get_t_language(item.text).value_or("");
        return item;
    });
}

// The price operations of an item row read the store's sale multiplier.
int s_t_item::get_cost() const {
    // A source 5 row with its own dia_cost ignores the sale: 30 stays 30 at a multiplier of 0.5.
    // With dia_cost 0 the row falls through to the ordinary price, so 100 becomes 50.
    if (source == 5 && dia_cost != 0) return dia_cost;
    // The multiplier is read from the shared instance at each call, even when the row came from
    // another store, so a cached item follows a change of the sale at once.
    const float price = static_cast<float>(cost) * game_data::_instance().m_sale;
    // Truncation toward zero, kept inside the int range for absurd multipliers.
    if (!(std::fabs(price) < 2147483520.0f)) return price > 0 ? std::numeric_limits<int>::max() : 0;
    // Only a price that fits an int gets here, since converting a larger float is undefined. The
    // negated comparison above also catches NaN, which then gives 0, as does a hugely negative
    // price.
    return static_cast<int>(price);
}

std::string s_t_item::get_cost_show() const {
    // Only a multiplier below 1 gives the struck-out form: 100 at 0.75 shows 100, then 75. The
    // second number comes from get_cost, so a source 5 row can show its dia_cost there.
    if (game_data::_instance().m_sale < 1.0f) {
        return "[ff0000][s] " + std::to_string(cost) + " [/s][-][00ff00] " + std::to_string(get_cost());
    }
    return std::to_string(cost);
}

std::shared_ptr<s_t_breast> game_data::get_t_breast(int id) {
    return cached_row(m_breasts, m_dbc_breast, id, true, s_t_breast::read);
}

std::shared_ptr<s_t_compose> game_data::get_t_compose(int id) {
    return cached_row(m_s_compose, m_dbc_compose, id, true, s_t_compose::read);
}

// The index is not asked first, so an unknown id gives a record with m_id 0 instead of null.
// Callers tell a missing chapter by that id, not by the pointer.
std::shared_ptr<s_t_memory> game_data::get_t_memory(int id) {
    return cached_row(m_s_memory, m_dbc_memory, id, false, s_t_memory::read_main);
}

// The appended chapters have a cache of their own, so an id present in both tables keeps two
// separate records, each read with its own column layout.
std::shared_ptr<s_t_memory> game_data::get_t_memory_append(int id) {
    return cached_row(m_s_memory_append, m_dbc_memory_append, id, false, s_t_memory::read_append);
}

const std::vector<int>& game_data::get_memoryLenght() {
    // An empty list doubles as the sign that it was not built yet. A table without rows is
    // therefore asked again on each call, which costs next to nothing.
    if (m_dicmemory.empty()) m_dicmemory = distinct_ids(m_dbc_memory);
    return m_dicmemory;
}

const std::vector<int>& game_data::get_composeLenght() {
    if (m_compose.empty()) m_compose = distinct_ids(m_dbc_compose);
    return m_compose;
}

const std::vector<s_t_value>& game_data::get_t_Album() {
    if (m_Album.empty()) {
        // Rows are taken as they come, repeated ones included, unlike the id lists above.
        for (int row = 0; row < m_dbc_Album.get_y(); ++row) {
            m_Album.push_back(s_t_value::read(table_row::at(m_dbc_Album, row)));
        }
    }
    return m_Album;
}

const std::vector<s_t_level>& game_data::get_level_list() {
    if (m_level_list.empty()) {
        std::set<int> seen;
        for (int row = 0; row < m_dbc_level.get_y(); ++row) {
            s_t_level level = s_t_level::read(table_row::at(m_dbc_level, row));
            // The first row of a level wins, so this check has to run before the sort, while the
            // rows are still in table order.
            if (seen.insert(level.level).second) m_level_list.push_back(std::move(level));
        }
        // Testing for below zero turns the three-way result of Compare into the strict ordering
        // std::sort requires. Entries that Compare ranks as equal end up in no fixed order.
        std::sort(m_level_list.begin(), m_level_list.end(),
                  [](const s_t_level& x, const s_t_level& y) { return s_t_level::Compare(x, y) < 0; });
    }
    return m_level_list;
}

const std::vector<s_t_StartBehavior>& game_data::get_StartBehaviorLenght() {
    if (m_StartBehavior.empty()) {
        std::set<int> seen;
        for (int row = 0; row < m_dbc_StartBehavior.get_y(); ++row) {
            s_t_StartBehavior behavior = s_t_StartBehavior::read(table_row::at(m_dbc_StartBehavior, row));
            if (seen.insert(behavior.id).second) m_StartBehavior.push_back(std::move(behavior));
        }
    }
    return m_StartBehavior;
}

std::shared_ptr<s_t_attribute> game_data::get_t_attribute(int id) {
    if (m_attributes.empty()) {
        for (int row = 0; row < m_dbc_Attribute.get_y(); ++row) {
            const table_row cells = table_row::at(m_dbc_Attribute, row);
            if (cells.int_cell(0) <= 0) continue;
            auto attribute = std::make_shared<s_t_attribute>(s_t_attribute::read(cells));
            // emplace leaves an existing entry alone, so the first row of a repeated id is kept.
            m_attributes.emplace(attribute->m_id, attribute);
        }
    }
    const auto found = m_attributes.find(id);
    return found == m_attributes.end() ? nullptr : found->second;
}

const s_t_attribute_seting* game_data::get_att_setint_item(int type) const {
    // The search runs in table order, so the first row of a type wins. The pointer leads into
    // att_setint and would dangle if that vector grew.
    const auto found = std::ranges::find(att_setint, type, &s_t_attribute_seting::attribute);
    return found == att_setint.end() ? nullptr : &*found;
}

std::shared_ptr<s_t_Block> game_data::Get_t_Block(int level) {
    if (t_blockrewards.empty()) {
        // This table is read at the first request instead of in load_txt. While the map stays
        // empty, each call tries to load it again.
        dbc blocks;
        load_table(blocks, "t_blockrewards", 0);
        for (int row = 0; row < blocks.get_y(); ++row) {
            auto block = std::make_shared<s_t_Block>(s_t_Block::read(table_row::at(blocks, row)));
            // Assignment overwrites, so the last row of a level wins here.
            t_blockrewards[block->m_level] = block;
        }
    }
    const auto found = t_blockrewards.find(level);
    return found == t_blockrewards.end() ? nullptr : found->second;
}

const std::vector<int>* game_data::get_itemList(int type) {
    if (m_dicItems.empty()) {
        for (int row = 0; row < m_dbc_item.get_y(); ++row) {
            const table_row cells = table_row::at(m_dbc_item, row);
            const int id = cells.int_cell(0);
            std::vector<int>& list = m_dicItems[cells.int_cell(3)];
            // Each new item goes before those already listed. Rows 1, 2, 3, 4 with 2 and 4 marked
            // new grow from {1} to {2, 1}, {2, 1, 3} and finally {4, 2, 1, 3}.
            if (cells.int_cell(6) == 1) {
                list.insert(list.begin(), id);
            } else {
                list.push_back(id);
            }
        }
    }
    // find is used instead of the brackets so that asking for an unknown type returns null without
    // adding an empty list.
    const auto found = m_dicItems.find(type);
    return found == m_dicItems.end() ? nullptr : &found->second;
}
