/*
 * Maps command keys to functions in a hash table with linear probing, where an empty key marks a
 * free slot. The one shared table is filled on the first call of director_commands and is
 * read-only from then on.
 */
#include "director/director_commands.h"

#include <algorithm>

#include "engine/log.h"

void director_command_table::grow() {
    std::vector<entry> old = std::move(m_slots);
    // The size stays a power of two (64, 128, 256) because add uses size - 1 as its mask.
    m_slots.assign(old.empty() ? 64 : old.size() * 2, entry{});
    m_count = 0;
    for (entry& e : old) {
        if (!e.key.empty()) add(std::move(e.key), e.command);
    }
}

void director_command_table::add(std::string key, director_command command) {
    if (key.empty() || !command) {
        engine::log_error("director: a command needs a key and a function");
        return;
    }
    // At most half the slots are used, so probing always meets a free one and ends. The 33rd key
    // grows 64 slots to 128.
    if ((m_count + 1) * 2 > m_slots.size()) grow();
    const key_words w = words_of(key);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = w.hash() & mask;; i = (i + 1) & mask) {
        entry& e = m_slots[i];
        if (e.key == key) {
            engine::log_errorf("director: command \"{}\" added twice", key);
            return;
        }
        if (e.key.empty()) {
            e = {w, command, std::move(key)};
            ++m_count;
            return;
        }
    }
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
