#pragma once
// Reading the cells of one table row by their kind. A row is reached by position (whole-table reads) or
// by key (records built per id, where every read of a missing key logs once, as the table reader does).
//
// Kinds: "int" must hold a decimal 32-bit integer and "float" a decimal number; a cell that does not is
// logged with its table, row and column and reads 0. "or 0" kinds read 0 silently. "unquoted" text has
// every double quote removed.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

class dbc;

// A decimal integer, optionally signed and surrounded by blanks, within the range of T.
template <std::integral T>
[[nodiscard]] std::optional<T> parse_table_integer(std::string_view text);
// A decimal number with an optional point and exponent, optionally signed and surrounded by blanks.
[[nodiscard]] std::optional<float> parse_table_float(std::string_view text);

class table_row {
  public:
    [[nodiscard]] static table_row at(const dbc& table, int row) { return {table, row, false}; }
    [[nodiscard]] static table_row keyed(const dbc& table, int key) { return {table, key, true}; }

    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::string unquoted(int column) const;
    [[nodiscard]] int int_cell(int column) const;
    [[nodiscard]] int int_or_0(int column) const;
    [[nodiscard]] float float_cell(int column) const;
    [[nodiscard]] float float_or_0(int column) const;

  private:
    table_row(const dbc& table, int where, bool by_key) : m_table(table), m_where(where), m_by_key(by_key) {}
    void report(int column, const std::string& cell, std::string_view kind) const;

    const dbc& m_table;
    int m_where;  // row number, or key when m_by_key
    bool m_by_key;
};
