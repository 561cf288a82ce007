/*
 * Turns one errand table row into an ErrandData, reading its cells by column number, 0 to 9, so
 * the order of the table's columns matters here. The reward's two comma lists are matched by
 * position, and a bad pair is skipped without losing the rest of the row.
 */
#include "life/ErrandData.h"

#include "core/table_cells.h"
#include "core/text_format.h"
#include "engine/log.h"

namespace {

// "0" and an empty cell mean none.
bool names_something(const std::string& cell) {
    return !cell.empty() && cell != "0";
}

}  // namespace

ErrandData ErrandData::read(const table_row& row) {
    ErrandData e;
    e.id = row.int_cell(0);
    e.level = row.int_cell(1);
    e.type = row.int_cell(2);
    e.content = row.int_cell(3);
    e.contentCount = row.int_cell(4);
    e.rewardDia = row.int_cell(5);
    e.rewardHonor = row.int_cell(6);
    const std::string items = row.unquoted(7), counts = row.unquoted(8);
    if (names_something(items)) {
        const std::vector<std::string> ids = split_text(items, ','), numbers = split_text(counts, ',');
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto id = parse_table_integer<int>(ids[i]);
            // With ids "200001,210001" and the single count "1", the second id finds no count and
            // is skipped, while the first stays.
            const auto count = i < numbers.size() ? parse_table_integer<int>(numbers[i]) : std::nullopt;
            if (!id || !count || *count <= 0) {
                engine::log_errorf("errand {}: reward \"{}\" has no count it can be paid in; it is left out",
                                   e.id, ids[i]);
                continue;
            }
            e.rewardItems.emplace_back(*id, *count);
        }
    }
    const std::string scene = row.unquoted(9);
    if (names_something(scene)) e.overAnimation = scene;
    return e;
}
