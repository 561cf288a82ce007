#include "director/director_commands.h"

#include "engine/log.h"

void director_command_table::add(std::string key, director_command command) {
    if (!m_commands.emplace(key, command).second)
        engine::log_errorf("director: command \"{}\" added twice", key);
}

director_command director_command_table::find(std::string_view key) const {
    const auto found = m_commands.find(key);
    return found == m_commands.end() ? nullptr : found->second;
}

const director_command_table& director_commands() {
    static const director_command_table table = [] {
        director_command_table made;
        add_flow_commands(made);
        add_unit_commands(made);
        add_object_commands(made);
        add_sound_commands(made);
        add_screen_commands(made);
        add_forwarded_commands(made);
        return made;
    }();
    return table;
}
