#pragma once
// The command set of director::msg, by key. Each family adds its commands in its own file
// (director_flow.cpp, director_units.cpp, director_objects.cpp, director_sounds.cpp,
// director_screen.cpp, director_forwarded.cpp); the table is made once, from every
// family, the first time a command runs.
//
// A command returns false only when it has started or inserted a script itself (the frame's work
// then ends, the stack being already rearranged), true otherwise.

#include <string>
#include <string_view>
#include <unordered_map>

class director;
struct s_message;

using director_command = bool (*)(director&, s_message&);

class director_command_table {
  public:
    void add(std::string key, director_command command);
    // Null for a key no command answers.
    [[nodiscard]] director_command find(std::string_view key) const;

  private:
    struct hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, director_command, hash, std::equal_to<>> m_commands;
};

// Every command of the game.
[[nodiscard]] const director_command_table& director_commands();

void add_flow_commands(director_command_table& table);
void add_unit_commands(director_command_table& table);
void add_object_commands(director_command_table& table);
void add_sound_commands(director_command_table& table);
void add_screen_commands(director_command_table& table);
void add_forwarded_commands(director_command_table& table);
