#include "director/director_script.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/table_cells.h"

namespace {

// "v0", "v1", ... without building a string per lookup.
class positional_names {
  public:
    const char* operator()(int index) {
        auto end = fmt::format_to_n(m_name + 1, sizeof(m_name) - 2, "{}", index).out;
        *end = '\0';
        return m_name;
    }

  private:
    char m_name[16] = {'v'};
};

}  // namespace

director_read read_director_script(std::string_view text, const std::string& label, s_director& out) {
    director_read read;
    if (text.size() > kMaxScriptBytes) {
        read.result = director_read::outcome::bad_document;
        read.detail = fmt::format("{} bytes, more than a script may hold", text.size());
        return read;
    }
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        read.result = director_read::outcome::bad_document;
        read.detail = fmt::format("{} at byte {}", parsed.description(), parsed.offset);
        return read;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "root") {
        read.result = director_read::outcome::bad_document;
        read.detail = fmt::format("the document element is \"{}\", not \"root\"", root.name());
        return read;
    }
    const pugi::xml_node script = root.child(label.c_str());
    if (!script || label.empty()) {
        read.result = director_read::outcome::no_label;
        return read;
    }

    positional_names v;
    for (const pugi::xml_node element : script.children("director")) {
        const pugi::xml_attribute type = element.attribute("type");
        if (!type) {
            read.problems.push_back(
                fmt::format("a command at byte {} has no \"type\"", element.offset_debug()));
            continue;
        }
        auto command = std::make_shared<s_message>(type.value());
        const pugi::xml_attribute offset = element.attribute("time_position");
        if (offset) {
            const auto seconds = parse_table_float(offset.value());
            if (!seconds) {
                read.problems.push_back(fmt::format("\"{}\" has the time \"{}\", which is not a number",
                                                    type.value(), offset.value()));
                continue;
            }
            command->time = *seconds;
        }
        for (int i = 0;; ++i) {
            const pugi::xml_attribute argument = element.attribute(v(i));
            if (!argument) break;
            command->m_string.emplace_back(argument.value());
        }
        for (const pugi::xml_node value : element.children("value")) {
            if (const pugi::xml_attribute argument = value.attribute("v"))
                command->m_string.emplace_back(argument.value());
            else
                read.problems.push_back(
                    fmt::format("a value of \"{}\" has no \"v\"; it is left out", type.value()));
        }
        out.is_time_pos = static_cast<bool>(offset);
        if (offset) {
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
    return read;
}
