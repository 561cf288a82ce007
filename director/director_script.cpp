#include "director/director_script.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/table_cells.h"

namespace {

// The document's "root" element, or why there is none (read.result set).
pugi::xml_node parse_root(std::string_view text, pugi::xml_document& document, director_read& read) {
    if (text.size() > kMaxScriptBytes) {
        read.result = director_read::outcome::bad_document;
        read.detail = fmt::format("{} bytes, more than a script may hold", text.size());
        return {};
    }
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        read.result = director_read::outcome::bad_document;
        read.detail = fmt::format("{} at byte {}", parsed.description(), parsed.offset);
        return {};
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "root") {
        read.result = director_read::outcome::bad_document;
        read.detail = fmt::format("the document element is \"{}\", not \"root\"", root.name());
        return {};
    }
    return root;
}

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

// A command element's attributes, read in one pass over them.
struct command_attributes {
    pugi::xml_attribute type, time;
    std::vector<const char*> positional;  // v0, v1, ... up to the first missing one
    void read(const pugi::xml_node element) {
        type = time = pugi::xml_attribute();
        m_found.clear();
        positional.clear();
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            const char* name = a.name();
            if (name[0] == 'v') {  // most attributes are arguments: no need to compare them with the others
                if (const int i = positional_index(name); i >= 0) m_found.push_back({i, a.value()});
            } else if (!type && std::strcmp(name, "type") == 0) {
                type = a;
            } else if (!time && std::strcmp(name, "time_position") == 0) {
                time = a;
            }
        }
        // Written in order, v0, v1, ... are taken as they stand; otherwise each index is looked for, the
        // first attribute of a name being the one that counts.
        std::size_t in_order = 0;
        while (in_order < m_found.size() && m_found[in_order].first == int(in_order)) ++in_order;
        for (std::size_t k = 0; k < in_order; ++k) positional.push_back(m_found[k].second);
        for (int k = int(in_order);; ++k) {
            const auto it =
                std::find_if(m_found.begin(), m_found.end(), [k](const auto& f) { return f.first == k; });
            if (it == m_found.end()) break;
            positional.push_back(it->second);
        }
    }

  private:
    std::vector<std::pair<int, const char*>> m_found;  // positional ones, in document order
};

bool named(const pugi::xml_node node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

std::size_t children_of(const pugi::xml_node node) {
    std::size_t n = 0;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) ++n;
    return n;
}

// Reads scripts of one document into one block: room for a command per element child of them, the
// texts growing as they are read; each command's arguments are pointed at once the block is whole.
class block_reader {
  public:
    block_reader(std::size_t commands, std::size_t text_bytes, director_read& read)
        : m_block(std::make_shared<director_block>()), m_read(read) {
        m_block->commands.reserve(commands);
        m_block->texts.reserve(text_bytes / 16);  // an argument takes a dozen bytes of the document or more
        m_ranges.reserve(commands);
    }

    // The commands of one script element into `out`.
    void read(const pugi::xml_node script, s_director& out);

    // Points each command at its arguments, now that the texts stay where they are.
    void finish() {
        for (std::size_t i = 0; i < m_ranges.size(); ++i)
            m_block->commands[i].m_string = {m_block->texts.data() + m_ranges[i].first, m_ranges[i].second};
    }

  private:
    std::shared_ptr<director_block> m_block;
    director_read& m_read;
    command_attributes m_attributes;
    // Where each command's arguments start among the block's texts, and how many, in command order.
    std::vector<std::pair<std::size_t, std::size_t>> m_ranges;
};

void block_reader::read(const pugi::xml_node script, s_director& out) {
    out.blocks.push_back(m_block);
    out.lists.reserve(out.lists.size() + children_of(script));
    director_block& block = *m_block;
    for (pugi::xml_node element = script.first_child(); element; element = element.next_sibling()) {
        if (!named(element, "director")) continue;
        m_attributes.read(element);
        if (!m_attributes.type) {
            m_read.problems.push_back(
                fmt::format("a command at byte {} has no \"type\"", element.offset_debug()));
            continue;
        }
        const char* type = m_attributes.type.value();
        float seconds = 0.0f;
        if (m_attributes.time) {
            const auto parsed = parse_table_float(m_attributes.time.value());
            if (!parsed) {
                m_read.problems.push_back(fmt::format("\"{}\" has the time \"{}\", which is not a number",
                                                      type, m_attributes.time.value()));
                continue;
            }
            seconds = *parsed;
        }
        // Positional arguments up to the first missing index, then the values in document order.
        const std::size_t first = block.texts.size();
        for (const char* argument : m_attributes.positional) block.texts.emplace_back(argument);
        for (pugi::xml_node value = element.first_child(); value; value = value.next_sibling()) {
            if (!named(value, "value")) continue;
            if (const pugi::xml_attribute argument = value.attribute("v"))
                block.texts.emplace_back(argument.value());
            else
                m_read.problems.push_back(
                    fmt::format("a value of \"{}\" has no \"v\"; it is left out", type));
        }
        s_command& command = block.commands.emplace_back(type);
        m_ranges.emplace_back(first, block.texts.size() - first);
        command.time = seconds;
        out.is_time_pos = static_cast<bool>(m_attributes.time);
        if (m_attributes.time) {
            command.m_guid = static_cast<std::int64_t>(out.time_lists.size());
            out.time_lists.push_back(&command);
        } else {
            out.lists.push_back(&command);
        }
    }
    if (out.is_time_pos) {
        std::stable_sort(out.time_lists.begin(), out.time_lists.end(),
                         [](const s_command* a, const s_command* b) { return MessageCompare(*a, *b) < 0; });
    }
}

}  // namespace

director_read read_director_script(std::string_view text, const std::string& label, s_director& out) {
    director_read read;
    pugi::xml_document document;
    const pugi::xml_node root = parse_root(text, document, read);
    if (!root) return read;
    const pugi::xml_node script = root.child(label.c_str());
    if (!script || label.empty()) {
        read.result = director_read::outcome::no_label;
        return read;
    }
    block_reader reader(children_of(script), text.size(), read);
    reader.read(script, out);
    reader.finish();
    return read;
}

director_read read_director_scripts(std::string_view text, std::vector<labelled_director>& out) {
    director_read read;
    pugi::xml_document document;
    const pugi::xml_node root = parse_root(text, document, read);
    if (!root) return read;
    std::vector<pugi::xml_node> scripts;
    std::size_t commands = 0;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        scripts.push_back(c);
        commands += children_of(c);
    }
    out.reserve(out.size() + scripts.size());
    block_reader reader(commands, text.size(), read);
    for (const pugi::xml_node script : scripts) {
        labelled_director& labelled = out.emplace_back();
        labelled.label = script.name();
        reader.read(script, labelled.script);
    }
    reader.finish();
    return read;
}
