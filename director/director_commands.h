#pragma once
// The command set of director::msg, by key. Each family adds its commands in its own file
// (director_flow.cpp, director_units.cpp, director_objects.cpp, director_sounds.cpp,
// director_screen.cpp, director_forwarded.cpp); the table is made once, from every
// family, the first time a command runs.
//
// A command returns false only when it has started or inserted a script itself (the frame's work
// then ends, the stack being already rearranged), true otherwise.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class director;
struct s_message;

using director_command = bool (*)(director&, s_message&);

// Every line of a story looks its command up once, so the table is an open-addressed one whose hash
// reads a key's length and its first and last eight bytes: a handful of instructions where a general
// map hashes every byte and divides.
class director_command_table {
  public:
    void add(std::string key, director_command command);
    // Null for a key no command answers.
    [[nodiscard]] director_command find(std::string_view key) const;

  private:
    struct entry {
        std::string key;
        director_command command = nullptr;
    };
    [[nodiscard]] static std::size_t hash(std::string_view key);
    void grow();

    std::vector<entry> m_slots;  // a power of two long, at most half full; empty key: free
    std::size_t m_count = 0;
};

// Every command of the game.
[[nodiscard]] const director_command_table& director_commands();

void add_flow_commands(director_command_table& table);
void add_unit_commands(director_command_table& table);
void add_object_commands(director_command_table& table);
void add_sound_commands(director_command_table& table);
void add_screen_commands(director_command_table& table);
void add_forwarded_commands(director_command_table& table);
