#include "core/dbc.h"

#include <limits>

#include "core/config_source.h"
#include "core/table_cells.h"
#include "engine/log.h"

namespace {

constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kReturn = 13;
// A broken table can have thousands of bad rows; the first few locate the fault.
constexpr int kMaxShiftWarnings = 20;

bool is_continuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at `p` (at most `left` bytes), 0 when it is not one.
std::size_t utf8_sequence_length(const std::uint8_t* p, std::size_t left) {
    const std::uint8_t b = p[0];
    if (b < 0x80) return 1;
    std::size_t n;
    std::uint32_t min;
    if ((b & 0xE0) == 0xC0) { n = 2; min = 0x80; }
    else if ((b & 0xF0) == 0xE0) { n = 3; min = 0x800; }
    else if ((b & 0xF8) == 0xF0) { n = 4; min = 0x10000; }
    else return 0;
    if (left < n) return 0;
    std::uint32_t code = b & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if (!is_continuation(p[i])) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// The bytes as UTF-8 text; each invalid byte becomes U+FFFD, as the platform's decoder does.
std::string decode_utf8(const std::uint8_t* p, std::size_t size, bool& bad) {
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < size;) {
        const std::size_t n = utf8_sequence_length(p + i, size - i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            bad = true;
            ++i;
        } else {
            out.append(reinterpret_cast<const char*>(p + i), n);
            i += n;
        }
    }
    return out;
}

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
    if (m_data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        engine::log_errorf("config table {} is too large ({} bytes)", m_name, m_data.size());
        m_data.clear();
    }
    record_cells();
    if (index >= 0 && m_y_num > 0) build_index(index);
}

void dbc::record_cells() {
    int line_feeds = 0;
    int heading_tabs = 0;
    int line_tabs = 0;
    int shifted_rows = 0;
    const auto size = static_cast<std::int32_t>(m_data.size());
    for (std::int32_t i = 0; i < size; ++i) {
        const std::uint8_t b = m_data[i];
        if (b == kTab) {
            ++line_tabs;
            if (line_feeds >= 2) m_records.push_back(i + 1);
        } else if (b == kLineFeed) {
            ++line_feeds;
            if (line_feeds == 1) heading_tabs = line_tabs;
            if (line_feeds >= 3 && line_tabs != heading_tabs) {
                if (++shifted_rows <= kMaxShiftWarnings) {
                    engine::log_warningf("config table {} line {}: {} cells where the heading has {}; later cells shift",
                                         m_name, line_feeds, line_tabs + 1, heading_tabs + 1);
                }
            }
            line_tabs = 0;
            if (line_feeds >= 2) m_records.push_back(i + 1);
        }
    }
    if (shifted_rows > kMaxShiftWarnings) {
        engine::log_warningf("config table {}: {} rows in all have the wrong number of cells", m_name, shifted_rows);
    }
    // With no line feed at all, every tab of the file belongs to the heading.
    if (line_feeds == 0) heading_tabs = line_tabs;
    m_x_num = heading_tabs + 1;
    m_y_num = line_feeds - 2;
    if (m_data.empty()) m_x_num = 0;
}

void dbc::build_index(int index) {
    for (std::int32_t row = 0; row < m_y_num; ++row) {
        const std::string key = get(index, row);
        if (key.empty()) {
            engine::log("not font id:" + std::to_string(row) + " " + m_name);
            continue;
        }
        if (const auto value = parse_table_integer<std::int64_t>(key)) {
            m_index[*value] = row;
        } else {
            engine::log("key" + key);
        }
    }
}

std::string dbc::get(int x, int y) const {
    if (x < 0 || y < 0) return {};
    const std::int64_t cell = static_cast<std::int64_t>(x) + static_cast<std::int64_t>(y) * m_x_num;
    if (cell >= static_cast<std::int64_t>(m_records.size())) return {};
    const std::size_t start = static_cast<std::size_t>(m_records[static_cast<std::size_t>(cell)]);
    std::size_t end = start;
    while (end < m_data.size() && m_data[end] != kTab && m_data[end] != kLineFeed && m_data[end] != kReturn) ++end;
    if (end == start) return "0";
    bool bad = false;
    std::string text = decode_utf8(m_data.data() + start, end - start, bad);
    if (bad && !m_reported_bad_text) {
        m_reported_bad_text = true;
        engine::log_warningf("config table {} holds text that is not UTF-8 (row {}, column {})", m_name, y, x);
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

bool dbc::has_index(int index) const { return m_index.contains(index); }
