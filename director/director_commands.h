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

// Every line of a story looks its command up once, so the table is an open-addressed one keyed by a
// key's length and its first and last eight bytes: they make the hash, and they are the whole key
// for keys of up to sixteen bytes (most of them), so a probe compares three words where a general
// map hashes every byte, divides and calls memcmp.
class director_command_table {
  public:
    void add(std::string key, director_command command);
    // Null for a key no command answers. Inline: every line of a story asks it.
    [[nodiscard]] director_command find(std::string_view key) const {
        if (m_slots.empty() || key.empty()) return nullptr;
        const key_words w = words_of(key);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = w.hash() & mask;; i = (i + 1) & mask) {
            const entry& e = m_slots[i];
            if (e.words.size == 0) return nullptr;
            if (e.words == w && (key.size() <= 16 || e.key == key)) return e.command;
        }
    }

  private:
    struct key_words {
        std::uint64_t first = 0, last = 0, size = 0;
        bool operator==(const key_words&) const = default;
        [[nodiscard]] std::size_t hash() const {
            const std::uint64_t h = (first * 0x9E3779B97F4A7C15ull) ^ (last * 0xC2B2AE3D27D4EB4Full) ^ size;
            return std::size_t(h ^ (h >> 29));
        }
    };
    struct entry {
        key_words words;  // size 0: a free slot
        director_command command = nullptr;
        std::string key;  // read only for keys longer than sixteen bytes
    };
    // With its size, these words are the whole of a key of up to sixteen bytes. Each read is of a
    // fixed width: a copy of a varying number of bytes into a word stalls the read of that word.
    [[nodiscard]] static key_words words_of(std::string_view key) {
        const char* p = key.data();
        const std::size_t n = key.size();
        const auto read = [](const char* at, auto word) {
            std::memcpy(&word, at, sizeof word);
            return std::uint64_t(word);
        };
        key_words w;
        w.size = n;
        if (n >= 8) {
            w.first = read(p, std::uint64_t{});
            w.last = read(p + n - 8, std::uint64_t{});
        } else if (n >= 4) {
            w.first = read(p, std::uint32_t{}) | read(p + n - 4, std::uint32_t{}) << 32;
        } else {
            w.first = read(p, std::uint8_t{}) | read(p + n / 2, std::uint8_t{}) << 8 |
                      read(p + n - 1, std::uint8_t{}) << 16;
        }
        return w;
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
