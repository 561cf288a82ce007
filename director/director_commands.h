#pragma once
// The command set of director::msg, by key. Each family adds its commands in its own file
// (director_flow.cpp, director_units.cpp, director_objects.cpp, director_sounds.cpp,
// director_screen.cpp, director_forwarded.cpp); the table is made once, from every
// family, the first time a command runs.
//
// A command returns false only when it has started or inserted a script itself (the frame's work
// then ends, the stack being already rearranged), true otherwise.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class director;
struct s_command;

using director_command = bool (*)(director&, s_command&);

// Every line of a story looks its command up once, so the table is an open-addressed one whose hash
// reads a key's length and its first and last eight bytes: a handful of instructions where a general
// map hashes every byte and divides.
class director_command_table {
  public:
    void add(std::string key, director_command command);
    // Null for a key no command answers. Inline: every line of a story asks it.
    [[nodiscard]] director_command find(std::string_view key) const {
        if (m_slots.empty() || key.empty()) return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            const entry& e = m_slots[i];
            if (e.key.empty()) return nullptr;
            if (e.key == key) return e.command;
        }
    }

  private:
    struct entry {
        std::string key;
        director_command command = nullptr;
    };
    [[nodiscard]] static std::size_t hash(std::string_view key) {
        std::uint64_t first = 0, last = 0;
        const std::size_t n = std::min<std::size_t>(key.size(), 8);
        std::memcpy(&first, key.data(), n);
        std::memcpy(&last, key.data() + key.size() - n, n);
        const std::uint64_t h = (first * 0x9E3779B97F4A7C15ull) ^ (last * 0xC2B2AE3D27D4EB4Full) ^ key.size();
        return std::size_t(h ^ (h >> 29));
    }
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
