/*
 * Sorts a chapter into one of four card states by asking in a fixed order: locked for good,
 * already unlocked, next in line for a main chapter, and last whether its conditions are met.
 */
#include "core/chapter_rules.h"

#include <charconv>
#include <string>

#include "core/game_player.h"

namespace {

// The required level is a text of the table; anything but a whole number asks for level 0.
int whole_number(const std::string& text) {
    // The whole text must be read: "12" gives 12, but "12a", " 12" and an empty text give 0.
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

bool chapter_conditions_met(const s_t_memory& row, int level) {
    if (level < whole_number(row.m_godFeel)) return false;
    const game_player& player = game_player::_instance();
    if (row.UnlockItem) {
        for (const auto& [id, count] : *row.UnlockItem) {
            // Ids are numbers in the table and text keys in the player record.
            if (player.get_item_num_json(std::to_string(id)) < count) return false;
        }
    }
    if (row.UnlockStatic) {
        for (const auto& [id, value] : *row.UnlockStatic) {
            if (player.GetAttributeNum(std::to_string(id)) < value) return false;
        }
    }
    return true;
}

chapter_state chapter_state_of(const s_t_memory& row, MemoryType tab, int level) {
    if (row.m_islock < 0) return chapter_state::lock;
    const game_player& player = game_player::_instance();
    if (tab == MemoryType::Main) {
        // With index 3, chapter 3 is unlocked, chapter 4 goes on to the conditions and chapter 5
        // is out of reach even if it meets them.
        if (player.m_memory_index >= row.m_id) return chapter_state::player;
        if (row.m_id != player.m_memory_index + 1) return chapter_state::show;
    } else if (player.FindMemoryAppendIndex(row.m_id)) {
        return chapter_state::player;
    }
    return chapter_conditions_met(row, level) ? chapter_state::unlock : chapter_state::show;
}
