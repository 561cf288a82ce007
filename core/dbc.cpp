/*
 * Cuts a table's bytes into cell offsets once, at load, and leaves decoding to the moment a cell
 * is read. load_bytes clears the old state, takes the bytes, then runs record_cells and
 * build_index in that order, since the index needs the offsets and the row count. Reading by key
 * looks up the row and then goes on like reading by position: cell_number folds column and row
 * into one running number, and cell_bytes cuts that cell out of the bytes.
 */
#include "core/dbc.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "core/config_source.h"
#include "core/table_cells.h"
#include "engine/log.h"
#include "engine/text/utf8.h"

namespace {

constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kReturn = 13;
constexpr std::uint64_t kEvery = 0x0101010101010101;  // a byte value in each byte of a word
// A broken table can have thousands of bad rows; the first few locate the fault.
constexpr int kMaxShiftWarnings = 20;

void replace_line_marks(std::string& text) {
    static constexpr std::string_view mark = "{nn}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        text.replace(at, mark.size(), "\n");
    }
}

}  // namespace

void dbc::load_txt(const std::string& name, int index) {
    load_bytes(name, find_config_bytes(name), index);
}

void dbc::load_bytes(const std::string& name, std::vector<std::uint8_t> bytes, int index) {
    m_x_num = 0;
    m_y_num = 0;
    m_records.clear();
    m_index.clear();
    m_name = name;
    m_reported_bad_text = false;
    m_data = std::move(bytes);
    // Cell offsets are 32-bit signed, so a larger file could not be addressed; it is emptied here
    // and then reads as a table of 0 columns and -2 rows.
    if (m_data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        engine::log_errorf("config table {} is too large ({} bytes)", m_name, m_data.size());
        m_data.clear();
    }
    m_records.reserve(m_data.size() / 4);
    record_cells();
    // build_index casts the row count to an unsigned size for its reserve, where a negative count
    // would turn into a huge one.
    if (index >= 0 && m_y_num > 0) build_index(index);
}

void dbc::record_cells() {
    const std::uint8_t* bytes = m_data.data();
    const auto size = static_cast<std::int32_t>(m_data.size());
    // Headings: only the tabs of line 1 count; line 2 is skipped.
    std::int32_t i = 0;
    int heading_tabs = 0;
    for (; i < size && bytes[i] != kLineFeed; ++i) heading_tabs += bytes[i] == kTab;
    if (i < size) ++i;
    int line_feeds = i > 0 && bytes[i - 1] == kLineFeed ? 1 : 0;
    while (i < size && bytes[i] != kLineFeed) ++i;
    if (i < size) {
        ++i;
        ++line_feeds;
        m_records.push_back(i);
    }
    // Data rows: every tab and line feed starts a cell. Separators are found eight bytes at a time (the
    // per-byte branch cost more than the rest of loading); a line's end is the rare case.
    int line_tabs = 0;
    int shifted_rows = 0;
    const auto end_line = [&](std::int32_t at) {
        ++line_feeds;
        if (line_tabs != heading_tabs && ++shifted_rows <= kMaxShiftWarnings) {
            engine::log_warningf(
                "config table {} line {}: {} cells where the heading has {}; later cells shift", m_name,
                line_feeds, line_tabs + 1, heading_tabs + 1);
        }
        line_tabs = 0;
        m_records.push_back(at + 1);
    };
    // On a little-endian machine the lowest byte of the word is the first in memory, so counting
    // zero bits from the bottom gives offsets in file order; elsewhere the byte loop below does
    // all the work.
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            // Bytes 8 to 11 become 0 (tab and line feed among them; the others are told apart below).
            const std::uint64_t z = (word | kEvery * 0x03) ^ (kEvery * 0x0B);
            // Adding 7F to the low seven bits of a byte sets its top bit unless they are zero, and
            // cannot carry into the next byte. After the inversion only zero bytes keep a bit: 00
            // ends as 80, while 02 becomes 81, then FF, then 00. Each turn clears the lowest bit
            // left.
            for (std::uint64_t zeros = ~(((z & kEvery * 0x7F) + kEvery * 0x7F) | z | kEvery * 0x7F);
                 zeros != 0; zeros &= zeros - 1) {
                // The bit left for byte k is bit 8k + 7: a hit in the third byte is bit 23, and 23
                // / 8 = 2.
                const std::int32_t at = i + std::countr_zero(zeros) / 8;
                if (bytes[at] == kTab) {
                    ++line_tabs;
                    m_records.push_back(at + 1);
                } else if (bytes[at] == kLineFeed) {
                    end_line(at);
                }
            }
        }
    }
    for (; i < size; ++i) {
        if (bytes[i] == kTab) {
            ++line_tabs;
            m_records.push_back(i + 1);
        } else if (bytes[i] == kLineFeed) {
            end_line(i);
        }
    }
    if (shifted_rows > kMaxShiftWarnings) {
        engine::log_warningf("config table {}: {} rows in all have the wrong number of cells", m_name,
                             shifted_rows);
    }
    m_x_num = m_data.empty() ? 0 : heading_tabs + 1;
    // The two heading lines are taken off. A last line without its line feed is not counted, yet
    // its cells are recorded and get still reads them by position.
    m_y_num = line_feeds - 2;
}

void dbc::build_index(int index) {
    m_index.reserve(static_cast<std::size_t>(m_y_num));
    for (std::int32_t row = 0; row < m_y_num; ++row) {
        const std::int64_t cell = cell_number(index, row);
        if (cell >= static_cast<std::int64_t>(m_records.size())) {
            engine::log("not font id:" + std::to_string(row) + " " + m_name);
            continue;
        }
        // Plain ASCII keys are parsed in place; anything else goes through the full cell reading.
        const std::string_view raw = cell_bytes(static_cast<std::size_t>(cell));
        // A brace may start a "{nn}" mark, so such a key needs get as well.
        const bool plain = std::ranges::all_of(raw, [](char c) { return c > 0 && c != '{'; });
        const std::string text = plain ? std::string() : get(index, row);
        // An empty key cell counts as 0, just as get would read it. The view may point into text,
        // which therefore has to live as long as key.
        const std::string_view key =
            plain ? (raw.empty() ? std::string_view("0") : raw) : std::string_view(text);
        if (const auto value = parse_table_integer<std::int64_t>(key)) {
            m_index[*value] = row;
        } else {
            engine::log("key" + std::string(key));
        }
    }
}

// Negative positions become the largest number, which the callers' check against the record count
// then rejects. A column past the heading is not caught: in a table of three columns, column 3 of
// row 0 is cell 3, the first cell of row 1.
std::int64_t dbc::cell_number(int x, int y) const {
    if (x < 0 || y < 0) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(x) + static_cast<std::int64_t>(y) * m_x_num;
}

// The cell must be a recorded one. The view points into m_data, so it holds only until the next
// load.
std::string_view dbc::cell_bytes(std::size_t cell) const {
    const auto start = static_cast<std::size_t>(m_records[cell]);
    // The separator that ends a cell is the byte before the next cell; the last one runs to the end.
    std::size_t end = start;
    if (cell + 1 < m_records.size()) {
        end = static_cast<std::size_t>(m_records[cell + 1]) - 1;
    } else {
        while (end < m_data.size() && m_data[end] != kTab && m_data[end] != kLineFeed) ++end;
    }
    const char* text = reinterpret_cast<const char*>(m_data.data()) + start;
    if (const void* cr = std::memchr(text, kReturn, end - start))
        end = start + std::size_t(static_cast<const char*>(cr) - text);
    return {text, end - start};
}

std::string dbc::get(int x, int y) const {
    const std::int64_t cell = cell_number(x, y);
    if (cell >= static_cast<std::int64_t>(m_records.size())) return {};
    const std::string_view raw = cell_bytes(static_cast<std::size_t>(cell));
    if (raw.empty()) return "0";
    const bool bad = !engine::is_valid_utf8(raw);
    std::string text = bad ? engine::repair_utf8(raw) : std::string(raw);
    if (bad && !m_reported_bad_text) {
        m_reported_bad_text = true;
        engine::log_warningf("config table {} holds text that is not UTF-8 (row {}, column {})", m_name, y,
                             x);
    }
    replace_line_marks(text);
    return text;
}

std::string dbc::get_index(int x, int index) const {
    const auto found = m_index.find(index);
    if (found == m_index.end()) {
        engine::log("not find key " + std::to_string(index) + " " + m_name);
        return "0";
    }
    return get(x, found->second);
}

bool dbc::has_index(int index) const {
    return m_index.contains(index);
}
