// Configuration tables can come from a player's writable folder, so their bytes are outside input. The
// first byte picks the key column (255: none); the rest is the table. Every cell is read by position,
// by key and as every cell kind, and the readers' promises are checked.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/dbc.h"
#include "core/table_cells.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int index = data[0] == 255 ? -1 : data[0] % 8;
    dbc table;
    table.load_bytes("t_fuzz", std::vector<std::uint8_t>(data + 1, data + size), index);
    const int rows = table.get_y();
    const int columns = table.get_x();
    if (rows > 0 && columns <= 0) std::abort();
    // Cells past the rows are read too: they must give the empty text or a cell, never crash.
    for (int y = 0; y < rows + 2 && y < 64; ++y) {
        const table_row by_position = table_row::at(table, y);
        for (int x = 0; x < columns + 1 && x < 64; ++x) {
            const std::string cell = table.get(x, y);
            if (cell.find('\t') != std::string::npos || cell.find('\r') != std::string::npos) std::abort();
            if (cell.find("{nn}") != std::string::npos) std::abort();
            (void)by_position.int_cell(x);
            (void)by_position.float_or_0(x);
            if (by_position.unquoted(x).find('"') != std::string::npos) std::abort();
        }
        if (index >= 0 && y < rows) {
            if (const auto key = parse_table_integer<std::int32_t>(table.get(index, y))) {
                if (!table.has_index(*key)) std::abort();  // every parsed key of a row is indexed
                (void)table_row::keyed(table, *key).float_cell(0);
            }
        }
    }
    return 0;
}
