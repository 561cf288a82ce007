/*
 * Builds the typed records of the configuration tables, one reader per record, by fixed column
 * number. Each reader pulls its cells through table_row, whose choice of call decides whether a
 * bad number is logged or quietly read as 0, and whether quotes are removed. The helpers cover
 * what several columns share: lists of id and count pairs, the common head of the two memory
 * tables, and clock times. Nothing is cached here, and changing a table's column order means
 * changing the numbers in its reader.
 */
#include "core/table_rows.h"

#include <limits>
#include <string_view>

#include "core/table_cells.h"
#include "engine/log.h"

namespace {

// Pairs of (id, count) columns starting at `first`; a pair whose id cell reads "0" is left out.
s_t_id_counts read_pairs(const table_row& row, int first, int pairs) {
    s_t_id_counts out;
    for (int i = 0; i < pairs; ++i) {
        // Pairs lie side by side: with first 8, pair 1 has its id in column 10 and its count in
        // column 11.
        const int id_column = first + 2 * i;
        // An unused pair is left before its count cell is read, so that cell may hold anything
        // without a warning.
        if (row.text(id_column) == "0") continue;
        const int id = row.int_cell(id_column);
        const int count = row.int_cell(id_column + 1);
        bool listed = false;
        // A linear search is enough for these short lists, and the vector keeps column order. The
        // first pair with an id wins.
        for (const auto& entry : out) listed = listed || entry.first == id;
        if (listed) {
            engine::log_warningf("chapter row names item {} twice; the second is left out", id);
            continue;
        }
        out.emplace_back(id, count);
    }
    return out;
}

// Both memory tables begin with the same six columns.
s_t_memory read_memory_head(const table_row& row) {
    // Columns from 6 on differ between the two tables, so each caller reads those itself.
    s_t_memory m;
    m.m_id = row.int_cell(0);
    m.m_islock = row.int_cell(1);
    m.m_godFeel = row.text(2);
    m.m_icon = row.text(3);
    m.m_slogan = row.text(4);
    m.m_UnlockExplan = row.text(5);
    return m;
}

// "hours,minutes" as seconds since midnight.
std::int32_t read_clock_time(const table_row& row, int column) {
    // Quotes around the cell would make both integer parses fail, so they are removed first.
    const std::string cell = row.unquoted(column);
    const auto comma = cell.find(',');
    // Without a comma, the npos length takes the whole cell as hours and the minutes below default
    // to 0, so "8" reads as 28800.
    const auto hours = parse_table_integer<std::int32_t>(std::string_view(cell).substr(0, comma));
    const auto minutes = comma == std::string::npos
                             ? std::optional<std::int32_t>(0)
                             : parse_table_integer<std::int32_t>(std::string_view(cell).substr(comma + 1));
    // "8,30" gives 8 * 3600 + 30 * 60 = 30600. The sum is made in 64 bits because large hours
    // would overflow 32, and -1 sends a failed parse into the same warning as a negative time.
    const std::int64_t seconds =
        hours && minutes ? std::int64_t{*hours} * 3600 + std::int64_t{*minutes} * 60 : -1;
    // The upper bound is the range of the result type, not the length of a day, so "24,0" passes
    // as 86400.
    if (seconds < 0 || seconds > std::numeric_limits<std::int32_t>::max()) {
        engine::log_warningf("task time \"{}\" in column {} is not hours,minutes of a day; reading 0", cell,
                             column);
        return 0;
    }
    return static_cast<std::int32_t>(seconds);
}

}  // namespace

// Numbers here read 0 silently when a cell is blank or malformed, except the attribute id in
// column 28, which is logged. Column 1 is not read, and name stays empty for the store to fill
// from text.
s_t_item s_t_item::read(const table_row& row) {
    s_t_item item;
    item.id = row.int_or_0(0);
    item.text = row.text(2);
    item.type = row.int_or_0(3);
    item.type_ex = row.int_or_0(4);
    item.goods = row.int_or_0(5);
    item.is_new = row.int_or_0(6);
    item.is_lock = row.int_or_0(7);
    item.icon = row.text(8);
    item.res = row.text(9);
    item.cost = row.int_or_0(10);
    item.source = row.int_or_0(11);
    item.value_0 = row.unquoted(12);
    item.value_1 = row.unquoted(13);
    item.value_2 = row.unquoted(14);
    item.value_ex_0 = row.text(15);
    item.value_ex_1 = row.text(16);
    item.value_ex_2 = row.text(17);
    item.value_ex_3 = row.text(18);
    item.item_repeatedly = row.int_or_0(19);
    item.item_repeatedly_num = row.int_or_0(20);
    item.dia_cost = row.int_or_0(21);
    item.index = row.int_or_0(22);
    item.isSexy = row.int_or_0(23);
    item.showLevel = row.int_or_0(24);
    item.resDuration = row.int_or_0(25);
    item.ClothingType = row.int_or_0(26);
    item.BuyAfteraPlay = row.unquoted(27);
    item.m_attribute_id = row.int_cell(28);
    return item;
}

// The braces fill members in declaration order, so reordering the struct's fields would silently
// move columns to other members.
s_t_breast s_t_breast::read(const table_row& row) {
    return {row.int_cell(0),   row.float_cell(1), row.float_cell(2),
            row.float_cell(3), row.float_cell(4), row.float_cell(5)};
}

s_t_value s_t_value::read(const table_row& row) {
    return {row.int_cell(0), row.text(1), row.text(2), row.text(3), row.text(4), row.int_cell(5)};
}

// Four pairs take columns 8 to 15. UnlockItem is set even when every pair is unused, so it is then
// an empty list, while the two maps not read here stay absent.
s_t_memory s_t_memory::read_main(const table_row& row) {
    s_t_memory m = read_memory_head(row);
    m.m_lockExplan = row.text(6);
    m.m_playSctrpt = row.unquoted(7);
    m.UnlockItem = read_pairs(row, 8, 4);
    return m;
}

// The script sits one column earlier than in the main table, as there is no lock explanation.
// Rewards take columns 7 to 14 and the 16 unlock pairs columns 15 to 46.
s_t_memory s_t_memory::read_append(const table_row& row) {
    s_t_memory m = read_memory_head(row);
    m.m_playSctrpt = row.unquoted(6);
    m.RewardItem = read_pairs(row, 7, 4);
    m.UnlockStatic = read_pairs(row, 15, 16);
    return m;
}

// Columns 1 and 15 are not read. The table supplies five demand and value pairs, so demand_5 and
// value_5 keep their 0.
s_t_compose s_t_compose::read(const table_row& row) {
    s_t_compose c;
    c.id = row.int_or_0(0);
    c.key = row.text(2);
    c.tag = row.int_or_0(3);
    c.demand_0 = row.int_or_0(4);
    c.value_0 = row.int_or_0(5);
    c.demand_1 = row.int_or_0(6);
    c.value_1 = row.int_or_0(7);
    c.demand_2 = row.int_or_0(8);
    c.value_2 = row.int_or_0(9);
    c.demand_3 = row.int_or_0(10);
    c.value_3 = row.int_or_0(11);
    c.demand_4 = row.int_or_0(12);
    c.value_4 = row.int_or_0(13);
    c.odds = row.float_or_0(14);
    c.playBehavior = row.unquoted(16);
    c.behaviorTime = row.int_or_0(17);
    c.luckType = row.unquoted(18);
    return c;
}

// Comparing instead of subtracting avoids overflow with extreme values. The level number is
// ignored, so two levels with equal experience compare as 0.
int s_t_level::Compare(const s_t_level& x, const s_t_level& y) {
    return x.experience < y.experience ? -1 : (x.experience > y.experience ? 1 : 0);
}

s_t_level s_t_level::read(const table_row& row) {
    s_t_level l;
    l.level = row.int_cell(0);
    l.experience = row.int_cell(1);
    l.PlayScript = row.unquoted(2);
    l.item_ID1 = row.int_cell(3);
    l.item_ID2 = row.int_cell(4);
    l.item_ID3 = row.int_cell(5);
    l.item_ID4 = row.int_cell(6);
    l.item_ID5 = row.int_cell(7);
    return l;
}

s_t_StartBehavior s_t_StartBehavior::read(const table_row& row) {
    return {row.int_cell(0), row.int_cell(1), row.int_cell(2), row.text(3)};
}

s_t_schedule s_t_schedule::read(const table_row& row) {
    s_t_schedule s;
    s.m_id = row.int_cell(0);
    s.m_name = row.text(1);
    s.m_icon = row.text(2);
    s.m_action = row.unquoted(3);
    s.m_type = row.int_cell(4);
    s.m_start_time = row.float_cell(5);
    s.m_end_time = row.float_cell(6);
    s.m_need_id_0 = row.int_or_0(7);
    s.m_need_id_1 = row.int_or_0(8);
    s.m_need_id_2 = row.int_or_0(9);
    s.m_need_id_3 = row.int_or_0(10);
    // The first cast id reads 0 silently, while its count and the later cast cells log a bad
    // number.
    s.m_cast_id_0 = row.int_or_0(11);
    s.m_cast_num_0 = row.int_cell(12);
    // The array must follow the column order, id then count: index 3 is m_cast_num_2 and reads
    // column 16.
    int* casts[] = {&s.m_cast_id_1,  &s.m_cast_num_1, &s.m_cast_id_2,  &s.m_cast_num_2, &s.m_cast_id_3,
                    &s.m_cast_num_3, &s.m_cast_id_4,  &s.m_cast_num_4, &s.m_cast_id_5,  &s.m_cast_num_5};
    for (int i = 0; i < 10; ++i) *casts[i] = row.int_cell(13 + i);
    s.m_produce_id = row.int_cell(23);
    s.m_produce_probability = row.int_cell(24);
    s.m_showname = row.text(25);
    s.m_dress_type = row.int_cell(26);
    s.m_attribute_id = row.int_cell(27);
    s.m_rest_mark = row.int_cell(28);
    return s;
}

// Columns 1, 8 and 9 are not read. Only the id is strict; the other cells may be blank and then
// count as 0.
s_t_attribute s_t_attribute::read(const table_row& row) {
    s_t_attribute a;
    a.m_id = row.int_cell(0);
    a.m_type0 = row.int_or_0(2);
    a.m_value0 = row.int_or_0(3);
    a.m_type1 = row.int_or_0(4);
    a.m_value1 = row.int_or_0(5);
    a.m_type2 = row.int_or_0(6);
    a.m_value2 = row.int_or_0(7);
    a.m_energy = row.int_or_0(10);
    a.m_hunger = row.int_or_0(11);
    a.m_dirty = row.int_or_0(12);
    a.m_thirsty = row.int_or_0(13);
    a.m_health = row.int_or_0(14);
    a.m_mood = row.int_or_0(15);
    a.m_milieu = row.int_or_0(16);
    a.m_feel = row.int_or_0(17);
    return a;
}

s_t_task s_t_task::read(const table_row& row) {
    s_t_task t;
    t.m_id = row.int_cell(0);
    t.m_action = row.text(1);
    t.m_need_action = row.unquoted(2);
    // All three cells are kept, zeros included, so the vector has three entries in column order.
    t.m_type = {row.int_cell(3), row.int_cell(4), row.int_cell(5)};
    t.m_start_time = read_clock_time(row, 6);
    t.m_end_time = read_clock_time(row, 7);
    return t;
}

// Column 2 is not read, and name is left empty because only its language key is in the table.
s_t_attribute_seting s_t_attribute_seting::read(const table_row& row) {
    s_t_attribute_seting a;
    a.id = row.int_cell(0);
    a.attribute = row.int_cell(1);
    a.name_key = row.text(3);
    a.init_value = row.int_cell(4);
    a.type = row.int_cell(5);
    return a;
}

// Filled in declaration order like the other braced readers; the last column is the only
// fractional one.
s_t_Block s_t_Block::read(const table_row& row) {
    return {row.int_cell(0), row.int_cell(1), row.int_cell(2), row.int_cell(3),  row.int_cell(4),
            row.int_cell(5), row.int_cell(6), row.int_cell(7), row.float_cell(8)};
}
