#include "director/director_script.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/table_cells.h"

namespace {

// What a word read may take past the text's end: kept_text's and is_name's.
constexpr std::size_t kPadding = 16;

// The index N of a positional argument's name "vN" (decimal, no leading zero), or -1.
int positional_index(const char* name) {
    if (name[0] != 'v' || name[1] < '0' || name[1] > '9' || (name[1] == '0' && name[2] != '\0')) return -1;
    int index = 0;
    for (const char* c = name + 1; *c; ++c) {
        if (*c < '0' || *c > '9' || index > 100'000'000) return -1;
        index = index * 10 + (*c - '0');
    }
    return index;
}

// Whether `name` is `wanted`, a word at a time: every name is asked. `name` stands in the block's
// padded buffer, as every name of the parsed document does, so the bytes compared past a shorter one
// are there to read.
template <std::size_t N>
bool is_name(const char* name, const char (&wanted)[N]) {
    static_assert(N <= kPadding);
    return std::memcmp(name, wanted, N) == 0;
}

// A value kept as an argument, key or time: a view of it where it stands in the block's buffer. With
// `spaces`, its tabs and line feeds are made spaces here, as pugixml makes them when it is asked to
// (options_for spares it that). Read eight bytes at a time, as strlen would: a word with no byte below
// ' ' holds neither them nor the end. The buffer is padded, so a word may run past the last value.
std::string_view kept_text(const char* value, bool spaces) {
    if (!spaces) return value;
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    char* c = const_cast<char*>(value);  // the buffer is the reader's own, parsed in place
    while (true) {
        std::uint64_t word;
        std::memcpy(&word, c, sizeof word);
        // The high bit of bytes below ' ': the lowest one set is exact (higher ones may be borrows).
        const std::uint64_t low = (word - kOnes * ' ') & ~word & kHighs;
        if (low == 0) {
            c += sizeof word;
            continue;
        }
        c += std::countr_zero(low) / 8;
        if (*c == '\0') break;
        if (*c == '\t' || *c == '\n') *c = ' ';
        ++c;
    }
    return {value, static_cast<std::size_t>(c - value)};
}

// How pugixml is to parse `text`, and whether kept_text is to make spaces. Its conversions of attribute
// values (references, line ends, white space) cost a tenth of the parse even where there is nothing to
// convert. A text without '&' and '\r' needs only tabs and line feeds made spaces, in the few values
// kept; others are parsed as ever (a tab written as a reference stays a tab then).
struct parse_options {
    unsigned pugixml;
    bool spaces;
};
parse_options options_for(std::string_view text) {
    const auto has = [text](char c) { return std::memchr(text.data(), c, text.size()) != nullptr; };
    if (has('&') || has('\r')) return {pugi::parse_default, false};
    return {pugi::parse_cdata, true};
}

// Calls `each` with every child element of `node` and its name, in document order. Text and the null node
// past the last child both have the empty name, so only they need the library call that tells them apart.
template <class Each>
void for_each_element(const pugi::xml_node node, Each each) {
    for (pugi::xml_node child = node.first_child();; child = child.next_sibling()) {
        const char* child_name = child.name();
        if (child_name[0] == '\0') {
            if (!child) return;
        } else {
            each(child, child_name);
        }
    }
}

// A command element's attributes, read in one pass over them.
struct command_attributes {
    const char* type = nullptr;  // the first "type", if any
    const char* time = nullptr;  // the first "time_position", if any

    // Appends v0, v1, ... up to the first missing one to `texts`. Written in order, as scripts are,
    // each is taken as it comes; once one is out of order, the rest wait for append_rest.
    void read(const pugi::xml_node element, std::vector<std::string_view>& texts, bool spaces) {
        type = time = nullptr;
        m_in_order = 0;
        m_found.clear();
        // Every attribute has a name, so the null attribute's empty one ends the list.
        for (pugi::xml_attribute a = element.first_attribute();; a = a.next_attribute()) {
            const char* name = a.name();
            if (name[0] == '\0') break;
            if (name[0] == 'v') {  // most attributes are arguments: no need to compare them with the others
                const int i = positional_index(name);
                if (i < 0) continue;
                if (i == m_in_order && m_found.empty()) {
                    texts.push_back(kept_text(a.value(), spaces));
                    ++m_in_order;
                } else {
                    m_found.emplace_back(i, a.value());
                }
            } else if (!type && is_name(name, "type")) {
                type = a.value();
            } else if (!time && is_name(name, "time_position")) {
                time = a.value();
            }
        }
    }

    // The positional ones read out of order: each index from the first missing one is looked for,
    // the first attribute of a name being the one that counts.
    void append_rest(std::vector<std::string_view>& texts, bool spaces) const {
        for (int k = m_in_order; !m_found.empty(); ++k) {
            const auto it =
                std::find_if(m_found.begin(), m_found.end(), [k](const auto& f) { return f.first == k; });
            if (it == m_found.end()) break;
            texts.push_back(kept_text(it->second, spaces));
        }
    }

  private:
    int m_in_order = 0;                                // how many were taken as they came
    std::vector<std::pair<int, const char*>> m_found;  // the others, in document order
};

std::size_t children_of(const pugi::xml_node node) {
    std::size_t n = 0;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) ++n;
    return n;
}

// Reads scripts of one document into one block. Commands and texts are appended as they are read, so
// the block may grow meanwhile; the scripts' lists and each command's arguments are pointed at once
// it is whole.
class block_reader {
  public:
    explicit block_reader(director_read& read) : m_block(std::make_shared<director_block>()), m_read(read) {}

    // Parses a copy of `text` that the block keeps, in place, so the commands' texts are views of it:
    // the document's "root" element, or none, and why (read.result set).
    pugi::xml_node parse(std::string_view text, pugi::xml_document& document);

    // Room for so many scripts and about so many commands and arguments (guesses, not limits).
    void reserve(std::size_t scripts, std::size_t commands, std::size_t texts) {
        m_scripts.reserve(scripts);
        m_block->commands.reserve(commands);
        m_block->texts.reserve(texts);
        m_commands.reserve(commands);
    }

    // The commands of one script element, for `out`, which must stay where it is until finish.
    void read(pugi::xml_node script, s_director& out);

    // Fills each script's lists, in document order, and points each command at its arguments.
    void finish();

  private:
    // What finish needs of each command read, by its place in the block.
    struct read_command {
        std::size_t first_text, texts;  // its arguments among the block's texts
        bool timed;
    };
    // The commands of one script: a run of the block's.
    struct read_script {
        s_director* out;
        std::size_t first, count, timed;
    };

    // One command element into the block, or a problem; whether it was read.
    bool read_element(pugi::xml_node element, s_director& out);

    std::shared_ptr<director_block> m_block;
    director_read& m_read;
    command_attributes m_attributes;
    bool m_spaces = false;  // kept_text makes tabs and line feeds spaces
    std::vector<read_command> m_commands;
    std::vector<read_script> m_scripts;
};

pugi::xml_node block_reader::parse(std::string_view text, pugi::xml_document& document) {
    if (text.size() > kMaxScriptBytes) {
        m_read.result = director_read::outcome::bad_document;
        m_read.detail = fmt::format("{} bytes, more than a script may hold", text.size());
        return {};
    }
    m_block->document = std::make_unique_for_overwrite<char[]>(text.size() + kPadding);
    std::memcpy(m_block->document.get(), text.data(), text.size());
    std::memset(m_block->document.get() + text.size(), 0, kPadding);
    // Scripts are UTF-8: told so, pugixml parses the copy where it stands instead of converting it
    // into a buffer of its own, which would go with the document.
    const parse_options options = options_for(text);
    m_spaces = options.spaces;
    if (const auto parsed = document.load_buffer_inplace(m_block->document.get(), text.size(),
                                                         options.pugixml, pugi::encoding_utf8);
        !parsed) {
        m_read.result = director_read::outcome::bad_document;
        m_read.detail = fmt::format("{} at byte {}", parsed.description(), parsed.offset);
        return {};
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "root") {
        m_read.result = director_read::outcome::bad_document;
        m_read.detail = fmt::format("the document element is \"{}\", not \"root\"", root.name());
        return {};
    }
    return root;
}

void block_reader::read(const pugi::xml_node script, s_director& out) {
    out.blocks.push_back(m_block);
    read_script& read = m_scripts.emplace_back(read_script{&out, m_block->commands.size(), 0, 0});
    for_each_element(script, [&](const pugi::xml_node element, const char* name) {
        if (!is_name(name, "director") || !read_element(element, out)) return;
        ++read.count;
        read.timed += m_commands.back().timed;
    });
}

bool block_reader::read_element(const pugi::xml_node element, s_director& out) {
    director_block& block = *m_block;
    const std::size_t first = block.texts.size();
    m_attributes.read(element, block.texts, m_spaces);
    if (!m_attributes.type) {
        block.texts.resize(first);
        m_read.problems.push_back(
            fmt::format("a command at byte {} has no \"type\"", element.offset_debug()));
        return false;
    }
    const std::string_view type = kept_text(m_attributes.type, m_spaces);
    const bool timed = m_attributes.time != nullptr;
    float seconds = 0.0f;
    if (timed) {
        const std::string_view time = kept_text(m_attributes.time, m_spaces);
        const auto parsed = parse_table_float(time);
        if (!parsed) {
            block.texts.resize(first);
            m_read.problems.push_back(
                fmt::format("\"{}\" has the time \"{}\", which is not a number", type, time));
            return false;
        }
        seconds = *parsed;
    }
    // Positional arguments up to the first missing index, then the values in document order.
    m_attributes.append_rest(block.texts, m_spaces);
    for (pugi::xml_node value = element.child("value"); value; value = value.next_sibling("value")) {
        if (const char* argument = value.attribute("v").as_string(nullptr))
            block.texts.push_back(kept_text(argument, m_spaces));
        else
            m_read.problems.push_back(fmt::format("a value of \"{}\" has no \"v\"; it is left out", type));
    }
    block.commands.emplace_back(type).time = seconds;
    m_commands.push_back({first, block.texts.size() - first, timed});
    out.is_time_pos = timed;
    return true;
}

void block_reader::finish() {
    director_block& block = *m_block;
    for (const read_script& read : m_scripts) {
        s_director& out = *read.out;
        out.lists.reserve(out.lists.size() + read.count - read.timed);
        out.time_lists.reserve(out.time_lists.size() + read.timed);
        for (std::size_t i = read.first; i < read.first + read.count; ++i) {
            s_command& command = block.commands[i];
            const read_command& r = m_commands[i];
            command.m_string = {block.texts.data() + r.first_text, r.texts};
            if (r.timed) {
                command.m_guid = static_cast<std::int64_t>(out.time_lists.size());
                out.time_lists.push_back(&command);
            } else {
                out.lists.push_back(&command);
            }
        }
        if (out.is_time_pos) {
            std::stable_sort(
                out.time_lists.begin(), out.time_lists.end(),
                [](const s_command* a, const s_command* b) { return MessageCompare(*a, *b) < 0; });
        }
    }
}

}  // namespace

director_read read_director_script(std::string_view text, const std::string& label, s_director& out) {
    director_read read;
    pugi::xml_document document;
    block_reader reader(read);
    const pugi::xml_node root = reader.parse(text, document);
    if (!root) return read;
    const pugi::xml_node script = root.child(label.c_str());
    if (!script || label.empty()) {
        read.result = director_read::outcome::no_label;
        return read;
    }
    const std::size_t commands = children_of(script);
    reader.reserve(1, commands, 2 * commands);
    reader.read(script, out);
    reader.finish();
    return read;
}

director_read read_director_scripts(std::string_view text, std::vector<labelled_director>& out) {
    director_read read;
    pugi::xml_document document;
    block_reader reader(read);
    const pugi::xml_node root = reader.parse(text, document);
    if (!root) return read;
    std::size_t scripts = 0;
    for_each_element(root, [&](pugi::xml_node, const char*) { ++scripts; });
    out.reserve(out.size() + scripts);  // the reader keeps pointers to them
    // A shipped script spends some 60 bytes on a command and 35 on an argument.
    reader.reserve(scripts, text.size() / 48, text.size() / 32);
    for_each_element(root, [&](const pugi::xml_node script, const char* label) {
        labelled_director& labelled = out.emplace_back();
        labelled.label = label;
        reader.read(script, labelled.script);
    });
    reader.finish();
    return read;
}
