#pragma once
// dbc: one tab-separated configuration table in memory. It keeps the file's bytes, the offset of every
// data cell and, for keyed tables, a map from key to row; a cell is decoded only when it is read.
//
// Table format: line 1 holds the headings (only its tabs count: columns = tabs + 1), line 2 is a second
// heading line, every further line ending in a line feed is one data row. A carriage return before the
// line feed is allowed. An empty cell reads "0" and "{nn}" reads as a line feed. Cells are found by
// position, so a row with a tab too many or too few shifts every later cell; such rows are reported
// with a warning but read as they stand.
//
// load_bytes parses bytes handed in (tests, fuzzing, the store); load_txt finds the bytes of a named
// table first (config_source.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class dbc {
  public:
    // Loads table `name` from the game's data; `index` is the key column, -1 for none.
    void load_txt(const std::string& name, int index);
    // Parses `bytes` as table `name`. Any earlier content is discarded first.
    void load_bytes(const std::string& name, std::vector<std::uint8_t> bytes, int index);

    // Cell in column x of data row y. Empty text past the recorded cells, "0" for an empty cell.
    [[nodiscard]] std::string get(int x, int y) const;
    // Cell in column x of the row keyed `index`; "0" (and a log line) when no row has that key.
    [[nodiscard]] std::string get_index(int x, int index) const;
    [[nodiscard]] bool has_index(int index) const;

    [[nodiscard]] int get_x() const { return m_x_num; }
    // Negative for a file with fewer than two line feeds, so loops over the rows do nothing.
    [[nodiscard]] int get_y() const { return m_y_num; }
    [[nodiscard]] const std::string& name() const { return m_name; }

  private:
    void record_cells();
    void build_index(int index);
    // The undecoded bytes of a recorded cell, up to its tab, line feed or carriage return.
    [[nodiscard]] std::string_view cell_bytes(std::size_t cell) const;
    [[nodiscard]] std::int64_t cell_number(int x, int y) const;

    std::int32_t m_x_num = 0;
    std::int32_t m_y_num = 0;
    std::vector<std::uint8_t> m_data;
    // Byte offset of each data cell, row after row; the file's last line feed adds one more at the end.
    std::vector<std::int32_t> m_records;
    std::unordered_map<std::int64_t, std::int32_t> m_index;
    std::string m_name;
    // Bad UTF-8 is reported once per table, not once per read.
    mutable bool m_reported_bad_text = false;
};
