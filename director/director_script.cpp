#include "director/director_script.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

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

// The commands of one read share one block of memory, made once and let go with the last of them:
// a story reads hundreds of small commands at a time.
struct command_block {
    std::vector<s_message> commands;  // reserved up front, so the addresses handed out hold
};

// Room for the commands of these scripts: one per element child at most.
template <class Scripts>
std::shared_ptr<command_block> block_for(const Scripts& scripts) {
    std::size_t n = 0;
    for (const pugi::xml_node script : scripts) {
        for (pugi::xml_node c = script.first_child(); c; c = c.next_sibling()) ++n;
    }
    auto block = std::make_shared<command_block>();
    block->commands.reserve(n);
    return block;
}

bool named(const pugi::xml_node node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

// The commands of one script element into `out`, made in `block`.
void read_commands(const pugi::xml_node script, s_director& out, director_read& read,
                   const std::shared_ptr<command_block>& block) {
    command_attributes attributes;
    for (pugi::xml_node element = script.first_child(); element; element = element.next_sibling()) {
        if (!named(element, "director")) continue;
        attributes.read(element);
        if (!attributes.type) {
            read.problems.push_back(
                fmt::format("a command at byte {} has no \"type\"", element.offset_debug()));
            continue;
        }
        const char* type = attributes.type.value();
        const pugi::xml_node first_child = element.first_child();
        std::size_t arguments = attributes.positional.size();
        for (pugi::xml_node c = first_child; c; c = c.next_sibling()) ++arguments;
        s_message& made = block->commands.emplace_back(type);
        std::shared_ptr<s_message> command(block, &made);
        if (arguments > 0) made.m_string.reserve(arguments);
        if (attributes.time) {
            const auto seconds = parse_table_float(attributes.time.value());
            if (!seconds) {
                read.problems.push_back(fmt::format("\"{}\" has the time \"{}\", which is not a number", type,
                                                    attributes.time.value()));
                continue;
            }
            command->time = *seconds;
        }
        // Positional arguments up to the first missing index, then the values in document order.
        for (const char* argument : attributes.positional) command->m_string.emplace_back(argument);
        for (pugi::xml_node value = first_child; value; value = value.next_sibling()) {
            if (!named(value, "value")) continue;
            if (const pugi::xml_attribute argument = value.attribute("v"))
                command->m_string.emplace_back(argument.value());
            else
                read.problems.push_back(fmt::format("a value of \"{}\" has no \"v\"; it is left out", type));
        }
        out.is_time_pos = static_cast<bool>(attributes.time);
        if (attributes.time) {
            command->m_guid = static_cast<std::int64_t>(out.time_lists.size());
            out.time_lists.push_back(std::move(command));
        } else {
            out.lists.push_back(std::move(command));
        }
    }
    if (out.is_time_pos) {
        std::stable_sort(out.time_lists.begin(), out.time_lists.end(),
                         [](const auto& a, const auto& b) { return MessageCompare(*a, *b) < 0; });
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
    read_commands(script, out, read, block_for(std::initializer_list<pugi::xml_node>{script}));
    return read;
}

director_read read_director_scripts(std::string_view text, std::vector<labelled_director>& out) {
    director_read read;
    pugi::xml_document document;
    const pugi::xml_node root = parse_root(text, document, read);
    if (!root) return read;
    std::vector<pugi::xml_node> scripts;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) scripts.push_back(c);
    }
    out.reserve(out.size() + scripts.size());
    const auto block = block_for(scripts);
    for (const pugi::xml_node script : scripts) {
        labelled_director& labelled = out.emplace_back();
        labelled.label = script.name();
        read_commands(script, labelled.script, read, block);
    }
    return read;
}
