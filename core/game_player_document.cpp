// The save document: writing it from the record and reading it back.
//
// Reading is lenient in the way old saves need: every number may also come as text ("12"), and a
// member of the wrong kind is skipped rather than ending the load, so a damaged document still gives
// the player everything that can be read. The reader is a SAX handler, so objects keep the document's
// order (the record's maps are written in insertion order) and large records load in one pass.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_player.h"
#include "core/json_text.h"
#include "core/table_cells.h"
#include "core/timer.h"
#include "engine/files/folders.h"
#include "engine/files/writable_folder.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace {

// A map of the record as an object of the document, in the map's order.
template <class V>
void write_object(json_text& w, const ordered_map<V>& map) {
    // The caller has already written the member's name with key(), so this supplies just its
    // value. An empty map gives {}.
    w.begin_object();
    for (const auto& [key, value] : map) {
        w.key(key);
        w.value(value);
    }
    w.end_object();
}

// List entries are announced with element(), object members with key(). The number is written as a
// fraction and the time as a whole number, so {60, 1} becomes {"time":60,"num":1.0}.
void write_segments(json_text& w, const std::vector<TimeAndNumder>& list) {
    w.begin_array();
    for (const TimeAndNumder& segment : list) {
        w.element();
        w.begin_object();
        w.key("time");
        w.value(segment.time);
        w.key("num");
        w.value(segment.num);
        w.end_object();
    }
    w.end_array();
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    // A blank text has to leave here, because substr throws when its start is npos.
    if (first == std::string_view::npos) return {};
    // For " 7 " the first and last positions are both 1, so the length is 1 - 1 + 1 = 1 and the
    // result is "7".
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// One scalar of the document, as the reader met it.
struct scalar {
    enum class kind { null, boolean, integer, floating, text } what = kind::null;
    std::int64_t integer = 0;
    double floating = 0;
    // A view of the parser's own string, good for the length of one callback. Whatever must last,
    // such as role_name, is copied out of it.
    std::string_view text;

    // The value as a 32-bit int: whole numbers, and texts holding one.
    [[nodiscard]] std::optional<int> as_int() const {
        switch (what) {
            case kind::integer:
                // The cast would silently change a number that does not fit, so 99999999999 gives
                // no value and the field keeps what it had.
                if (integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max())
                    break;
                return static_cast<int>(integer);
            // 5.0 gives 5, while 1.5 gives nothing because truncation changes it. The size is
            // checked before the cast, since converting a double outside the range of int is
            // undefined.
            case kind::floating:
                // 12.0 from a writer that always writes fractions.
                if (std::trunc(floating) != floating || std::fabs(floating) > std::numeric_limits<int>::max())
                    break;
                return static_cast<int>(floating);
            case kind::text:
                return parse_table_integer<int>(text);
            default:
                break;
        }
        return std::nullopt;
    }

    // Used for the amount of a segment, which may have a fraction. Null and booleans give no
    // value.
    [[nodiscard]] std::optional<double> as_double() const {
        switch (what) {
            case kind::integer:
                return static_cast<double>(integer);
            case kind::floating:
                return floating;
            case kind::text: {
                const std::string_view digits = trimmed(text);
                double value = 0;
                // from_chars skips no leading blanks and stops quietly at the first character it
                // cannot use. Hence the trimming before it and the check of ptr after it: "0.5x"
                // stops behind the 5 and is refused.
                const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
                if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) break;
                // from_chars also accepts "inf" and "nan", which must not get into the record.
                if (!std::isfinite(value)) break;
                return value;
            }
            default:
                break;
        }
        return std::nullopt;
    }
};

// Members of the document that are read, and what each holds.
enum class member {
    ignored,
    // Whole numbers.
    dia,
    feel,
    days,
    errand,
    memory_index,
    // A text.
    role,
    // Objects of whole numbers.
    items,
    album,
    album_time,
    feedback,
    attributes,
    // Lists of segments.
    collect_dia,
    collect_fell,
    // A list of whole numbers.
    append_index,
};

// Matches the exact name. DataTime, User, IntData and StringData are written by Collecting_Data
// but not listed here, so they are passed over without a report. A new member needs an enum value,
// an entry here and a branch in the reader.
member member_named(std::string_view key) {
    static const std::pair<std::string_view, member> kMembers[] = {
        {"m_dia", member::dia},
        {"JsG_feel", member::feel},
        {"JsG_Days", member::days},
        {"E_Index", member::errand},
        {"m_memory_index", member::memory_index},
        {"role_name", member::role},
        {"ItemData", member::items},
        {"AlbumaId", member::album},
        {"AlbumaTime", member::album_time},
        {"m_feedback", member::feedback},
        {"m_attribute_int", member::attributes},
        {"m_collect_dia", member::collect_dia},
        {"m_collect_fell", member::collect_fell},
        {"m_memory_append_index", member::append_index},
    };
    for (const auto& [name, m] : kMembers) {
        if (name == key) return m;
    }
    return member::ignored;
}

// The members whose value must be an object. An object under any other member is skipped whole.
bool is_int_object(member m) {
    return m == member::items || m == member::album || m == member::album_time || m == member::feedback ||
           m == member::attributes;
}
// append_index is a list too, but its entries are plain numbers, so start_array deals with it
// separately.
bool is_segment_array(member m) {
    return m == member::collect_dia || m == member::collect_fell;
}

// Tracks its place with m_depth and m_member and writes each value into the record as soon as it
// is met, so whatever came before a cut is already stored. The callbacks return true even after a
// bad value, which keeps the parser going; parse_error is the one that returns false. Containers
// that cannot be used are passed over by counting them in m_skip, while m_depth stands still.
class document_reader final : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Keeps a reference, so the record must outlive the reader.
    explicit document_reader(game_player& record) : m_record(record) {}

    [[nodiscard]] const std::string& first_problem() const { return m_first_problem; }
    [[nodiscard]] int problems() const { return m_problems; }
    // Set by the first usable attribute entry, not by the member's presence, so an empty
    // "m_attribute_int":{} still leads to the defaults.
    [[nodiscard]] bool attributes_read() const { return m_attributes_read; }

    bool null() override { return on_scalar({}); }
    // The value itself is dropped, because no member takes a boolean. The kind alone is enough to
    // have it reported.
    bool boolean(bool) override { return on_scalar({scalar::kind::boolean}); }
    bool number_integer(number_integer_t v) override { return on_scalar({scalar::kind::integer, v}); }
    bool number_unsigned(number_unsigned_t v) override {
        // A cast to a signed 64-bit number would turn such a value negative. As a double it is
        // refused where an int is wanted, but can still serve as a segment's amount.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return on_scalar({scalar::kind::floating, 0, static_cast<double>(v)});
        }
        return on_scalar({scalar::kind::integer, static_cast<std::int64_t>(v)});
    }
    bool number_float(number_float_t v, const string_t&) override {
        return on_scalar({scalar::kind::floating, 0, v});
    }
    bool string(string_t& v) override { return on_scalar({scalar::kind::text, 0, 0, v}); }
    bool binary(binary_t&) override { return on_scalar({scalar::kind::boolean}); }

    bool key(string_t& k) override {
        // m_depth does not move during a skip, so without this a key inside an ignored member
        // would be looked up as if it were a member of the document.
        if (m_skip > 0) return true;
        if (m_depth == 1) {
            m_member_name = k;
            m_member = member_named(k);
        } else {
            m_key = k;
        }
        return true;
    }

    bool start_object(std::size_t) override {
        // Counts nested containers so that the skip ends at the right bracket. In
        // "ItemData":{"10007":{"a":{"b":1}}} the count goes 1, 2, 1, 0 while m_depth stays at 2,
        // ready for the next item.
        if (m_skip > 0) return ++m_skip, true;
        switch (m_depth) {
            case 0:
                m_depth = 1;
                return true;
            case 1:
                if (is_int_object(m_member)) {
                    // Unlike the lists, the maps are not cleared here, so entries that the
                    // document does not name survive a second load.
                    m_depth = 2;
                } else {
                    skip_member_value();
                }
                return true;
            case 2:
                if (is_segment_array(m_member)) {
                    // Start afresh, so that a segment without one of its fields does not inherit
                    // the value of the segment before it.
                    m_segment = {};
                    m_segment_ok = true;
                    m_depth = 3;
                } else {
                    problem(fmt::format("\"{}\" holds an object where a value belongs", m_member_name));
                    m_skip = 1;
                }
                return true;
            default:
                // A container inside a segment spoils the whole segment, whichever key it stands
                // under.
                m_segment_ok = false;
                problem(fmt::format("\"{}\" holds a segment field that is not a number", m_member_name));
                m_skip = 1;
                return true;
        }
    }

    bool end_object() override {
        if (m_skip > 0) return --m_skip, true;
        if (m_depth == 3) {
            // A segment joins the list when it closes, not when it opens. One that is cut off by
            // the end of the text, or that had a bad field, therefore leaves no half-filled entry.
            if (m_segment_ok) segments().push_back(m_segment);
            m_depth = 2;
        } else {
            --m_depth;
        }
        return true;
    }

    bool start_array(std::size_t) override {
        if (m_skip > 0) return ++m_skip, true;
        switch (m_depth) {
            case 0:
                // The whole list is skipped, so [{"m_dia":5}] changes no member of the record.
                problem("the document is not a JSON object");
                m_skip = 1;
                return true;
            case 1:
                if (is_segment_array(m_member)) {
                    // A loaded document replaces the lists; appending would repeat them on a reload.
                    segments().clear();
                    m_depth = 2;
                } else if (m_member == member::append_index) {
                    m_record.m_memory_append_index.clear();
                    m_depth = 2;
                } else {
                    skip_member_value();
                }
                return true;
            default:
                // Inside a segment the list costs the whole segment; among the entries of a member
                // it costs just that one entry.
                if (m_depth == 3) m_segment_ok = false;
                problem(fmt::format("\"{}\" holds a list where a value belongs", m_member_name));
                m_skip = 1;
                return true;
        }
    }

    bool end_array() override {
        if (m_skip > 0) return --m_skip, true;
        // A list that is not skipped can only have been opened directly under a member, so its end
        // leads back to depth 1.
        m_depth = 1;
        return true;
    }

    // Also reached for bytes after a complete document: {"m_dia":8}xyz stores the 8 first and is
    // reported afterwards. Returning false stops the parser.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        problem(fmt::format("not valid JSON at byte {}", position));
        return false;
    }

  private:
    // The value of a member whose key is ignored is skipped quietly; a member that is read but holds
    // the wrong kind of value is skipped and reported.
    void skip_member_value() {
        if (m_member != member::ignored)
            problem(fmt::format("\"{}\" holds the wrong kind of value", m_member_name));
        // The 1 stands for the container just opened, whose own end brings the count back to 0.
        m_skip = 1;
    }

    // Sends the value on by depth: 1 is a member's own value, 2 an entry of its object or list, 3
    // a field of a segment.
    bool on_scalar(const scalar& value) {
        if (m_skip > 0) return true;
        switch (m_depth) {
            case 0:
                problem("the document is not a JSON object");
                return true;
            case 1:
                member_scalar(value);
                return true;
            case 2:
                element_scalar(value);
                return true;
            default:
                segment_scalar(value);
                return true;
        }
    }

    // The whole-number members differ just in their target, so the switch picks a field and one
    // conversion serves them all. When that fails the field is left alone: "m_dia":"lots" keeps
    // the amount the record had.
    void member_scalar(const scalar& value) {
        if (m_member == member::ignored) return;
        if (m_member == member::role) {
            if (value.what == scalar::kind::text) {
                m_record.role_name = std::string(value.text);
            } else {
                problem("\"role_name\" is not a text");
            }
            return;
        }
        int* field = nullptr;
        switch (m_member) {
            case member::dia:
                field = &m_record.m_dia;
                break;
            case member::feel:
                field = &m_record.m_eGoodFeeling;
                break;
            case member::days:
                field = &m_record.m_G_day;
                break;
            case member::errand:
                field = &m_record.E_Index;
                break;
            case member::memory_index:
                field = &m_record.m_memory_index;
                break;
            // Reached when a member that should hold an object or a list has a plain value, as in
            // "ItemData":5.
            default:
                problem(fmt::format("\"{}\" holds the wrong kind of value", m_member_name));
                return;
        }
        if (const auto number = value.as_int()) {
            *field = *number;
        } else {
            problem(fmt::format("\"{}\" is not a whole number", m_member_name));
        }
    }

    void element_scalar(const scalar& value) {
        // Segments are objects, so a bare 3 in the list is reported and the entries after it are
        // still read.
        if (is_segment_array(m_member)) {
            problem(fmt::format("\"{}\" holds an entry that is not a segment", m_member_name));
            return;
        }
        // The members that get past the check above all hold whole numbers, so one conversion
        // covers the switch below.
        const auto number = value.as_int();
        if (!number) {
            problem(fmt::format("\"{}\" holds an entry that is not a whole number", m_member_name));
            return;
        }
        switch (m_member) {
            case member::append_index:
                m_record.m_memory_append_index.push_back(*number);
                break;
            case member::items:
                // A count of 0 or less says the player has none: the item leaves the map.
                m_record.set_value_item_json(m_key, *number);
                break;
            case member::album:
                m_record.m_collection_config_int.set(m_key, *number);
                break;
            case member::album_time:
                m_record.m_collectionTime_config_int.set(m_key, *number);
                break;
            case member::feedback:
                m_record.m_feedback_int.set(m_key, *number);
                break;
            case member::attributes:
                m_record.m_attribute_int.set(m_key, *number);
                // Set after an entry was converted, so attributes made up entirely of unreadable
                // values count as none.
                m_attributes_read = true;
                break;
            default:
                break;
        }
    }

    // A field that converts returns at once, so the lines at the end are reached only by a time or
    // num that did not.
    void segment_scalar(const scalar& value) {
        if (m_key == "time") {
            if (const auto time = value.as_int()) {
                m_segment.time = *time;
                return;
            }
        } else if (m_key == "num") {
            if (const auto num = value.as_double()) {
                m_segment.num = *num;
                return;
            }
        } else {
            // An unknown field is passed over and the segment stays good.
            return;
        }
        m_segment_ok = false;
        problem(fmt::format("\"{}\" holds a segment field that is not a number", m_member_name));
    }

    // Only meaningful while m_member is one of the two segment lists; any other member would get
    // m_collect_fell_list.
    std::vector<TimeAndNumder>& segments() {
        return m_member == member::collect_dia ? m_record.m_collect_dia_list : m_record.m_collect_fell_list;
    }

    // One damaged document can raise many problems, so the first is kept in words and the rest are
    // just counted. This lets LoadGameData log a single error.
    void problem(std::string text) {
        if (m_problems++ == 0) m_first_problem = std::move(text);
    }

    game_player& m_record;
    int m_depth = 0;  // 1 inside the document, 2 inside a member's object or list, 3 inside a segment
    int m_skip = 0;   // open containers of a value being skipped
    member m_member = member::ignored;
    std::string m_member_name;
    std::string m_key;  // the key inside a member's object or a segment
    TimeAndNumder m_segment;
    bool m_segment_ok = true;
    bool m_attributes_read = false;
    int m_problems = 0;
    std::string m_first_problem;
};

}  // namespace

// Writes compact text in a fixed order, which the tests compare character for character. A member
// added here is lost on the next load unless member_named knows it too.
std::string game_player::Collecting_Data() const {
    json_text w;
    w.begin_object();
    w.key("DataTime");
    // Written as text, not as a number.
    w.value(std::to_string(timer::now()));
    w.key("User");
    if (user_id)
        w.value(*user_id);
    else
        w.null();
    w.key("AlbumaId");
    write_object(w, m_collection_config_int);
    w.key("AlbumaTime");
    write_object(w, m_collectionTime_config_int);
    w.key("IntData");
    write_object(w, m_config_int);
    for (const auto& [name, number] : {std::pair{"m_dia", m_dia},
                                       {"JsG_Days", m_G_day},
                                       {"JsG_feel", m_eGoodFeeling},
                                       {"E_Index", E_Index}}) {
        w.key(name);
        w.value(number);
    }
    w.key("role_name");
    w.value(role_name);
    w.key("m_memory_index");
    w.value(m_memory_index);
    w.key("m_memory_append_index");
    w.begin_array();
    for (const int index : m_memory_append_index) {
        w.element();
        w.value(index);
    }
    w.end_array();
    w.key("StringData");
    write_object(w, m_config_string);
    w.key("ItemData");
    write_object(w, m_config_item);
    w.key("m_feedback");
    write_object(w, m_feedback_int);
    w.key("m_collect_dia");
    write_segments(w, m_collect_dia_list);
    w.key("m_collect_fell");
    write_segments(w, m_collect_fell_list);
    w.key("m_attribute_int");
    write_object(w, m_attribute_int);
    w.end_object();
    // Texts from tables or servers may hold broken UTF-8; the writer replaces it, so the document stays
    // readable.
    return w.take();
}

// Reads into the record as it stands and returns true even for damaged text; trouble shows in the
// log and in the copy kept aside. Empty text returns before the defaults are set, so the
// attributes stay as they were.
bool game_player::LoadGameData(const std::string& text) {
    if (text.empty()) return true;
    // Checked before parsing, so an oversized text costs no parse. Nothing is read from it, which
    // is why the default attributes are set here as well.
    if (text.size() > kMaxSaveDocumentBytes) {
        set_default_attributes();
        engine::log_errorf("save document: {} bytes, more than a save can hold ({}); not read, {}",
                           text.size(), kMaxSaveDocumentBytes, where_kept(keep_bad_copy(text)));
        return true;
    }
    document_reader reader(*this);
    // The result is not needed: a syntax error has already reached the reader through parse_error
    // and counts as a problem.
    nlohmann::json::sax_parse(text, &reader);
    // Has to wait for the end of the parse, since the attributes may stand anywhere in the
    // document and Collecting_Data writes them last.
    if (!reader.attributes_read()) set_default_attributes();
    if (reader.problems() > 0) {
        // With three problems the message gives the first and adds "(and 2 more problems)".
        engine::log_errorf(
            "save document: {}{}; read what could be read, {}", reader.first_problem(),
            reader.problems() > 1 ? fmt::format(" (and {} more problems)", reader.problems() - 1) : "",
            where_kept(keep_bad_copy(text)));
    }
    return true;
}

// Returns the copy's name relative to the writable folder, or nullopt if it could not be kept.
std::optional<std::string> game_player::keep_bad_copy(const std::string& text) {
    // Numbered copies, the newest kept; the same text twice in a row (a start before any save point
    // overwrote it) is kept once.
    const auto folder = engine::writable_path(kBadSaveFolder);
    if (!folder || !engine::make_writable_folder(kBadSaveFolder)) return std::nullopt;
    std::vector<int> numbers;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, ec)) {
        const std::string name = entry.path().filename().string();
        int n = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
        // end points into name, whose terminating zero makes the rest a valid text. Files that are
        // not a number followed by exactly ".json" are left out, so they are neither compared nor
        // removed.
        if (error == std::errc() && std::string_view(end) == ".json") numbers.push_back(n);
    }
    // A directory lists its files in no particular order. Sorting the numbers, not the names, puts
    // 10 after 9, so back() is the newest.
    std::sort(numbers.begin(), numbers.end());
    const auto name_of = [](int n) { return fmt::format("{}/{}.json", kBadSaveFolder, n); };
    if (!numbers.empty()) {
        const auto newest = engine::writable_path(name_of(numbers.back()));
        std::error_code size_error;
        // Comparing sizes first saves reading a file that cannot match. If the size cannot be
        // read, file_size returns the largest possible value, which does not equal the text's
        // size.
        if (newest && std::filesystem::file_size(*newest, size_error) == text.size()) {
            const auto bytes = engine::read_file_bytes(*newest, text.size());
            // char may be signed, so a byte such as 0xE7 would compare as -25 against 231 without
            // the cast.
            if (bytes && std::equal(bytes->begin(), bytes->end(), text.begin(), text.end(),
                                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
                return name_of(numbers.back());
        }
    }
    // Counts on from the highest number instead of filling gaps, so a higher number means a later
    // copy.
    const int next = numbers.empty() ? 1 : numbers.back() + 1;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // The new copy is written before old ones are removed, so a failed write costs none of those
    // already there.
    if (!engine::write_writable_file(name_of(next), {bytes, text.size()})) return std::nullopt;
    numbers.push_back(next);
    // Removes from the oldest end until kBadSaveCopies remain. With a limit of 5 and six numbers,
    // i = 0 passes because 0 + 5 < 6, and i = 1 does not, so one file goes.
    for (std::size_t i = 0; i + kBadSaveCopies < numbers.size(); ++i)
        (void)engine::remove_writable(name_of(numbers[i]));
    return name_of(next);
}

// Supplies the end of the two log messages above, so both wordings must read on after a comma.
std::string game_player::where_kept(const std::optional<std::string>& copy) {
    return copy ? "the text is kept in " + (engine::folders().writable / *copy).string()
                : std::string("and the text could not be kept");
}
