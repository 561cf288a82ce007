// Affection, chapter and errand progress, behaviour counters, album state, idle-collection lists,
// attributes and needs, and the sound and music switches.

#include <algorithm>
#include <array>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace {

// The eight needs and the column of an attribute row that changes each.
struct need_column {
    // The key under which m_attribute_int holds the need. That map is keyed by text, so the number
    // is kept as a string.
    const char* id;
    int s_t_attribute::*column;
};
// Both the check in GetHealthValue(int) and the last step of ChangeAttribute walk this table, so a
// need missing here would be neither checked nor changed through its column.
constexpr std::array<need_column, 8> kNeeds = {{
    {"19", &s_t_attribute::m_energy},
    {"20", &s_t_attribute::m_hunger},
    {"21", &s_t_attribute::m_dirty},
    {"22", &s_t_attribute::m_thirsty},
    {"23", &s_t_attribute::m_health},
    {"24", &s_t_attribute::m_mood},
    {"25", &s_t_attribute::m_milieu},
    {"26", &s_t_attribute::m_feel},
}};

// Returns -1 for a key that is not there, so a stored 0 stays distinct from no entry. UnlockAlbum
// relies on this to tell a locked album.
int value_or_missing(const ordered_map<int>& map, const std::string& key) {
    const int* value = map.find(key);
    return value ? *value : -1;
}

}  // namespace

// Zero and negative values are ignored, and the document is not written here, unlike in
// AddGoodFeelingValue.
void game_player::SetGoodFeelingValue(int v) {
    if (v > 0) m_eGoodFeeling = v;
}

void game_player::AddGoodFeelingValue(int v) {
    if (v <= 0) return;
    const int sum = sum_of(v, m_eGoodFeeling);
    // A total that is not positive leaves the old value in place.
    if (sum > 0) m_eGoodFeeling = sum;
    write_save_document();
}

// Changes the record in memory only; the new value reaches the store with a later write of the
// document.
void game_player::AddGoodFeelingValueNotUpServer(int v) {
    if (v > 0) m_eGoodFeeling = sum_of(m_eGoodFeeling, v);
}

void game_player::AddMemoryIndex(int v) {
    // The index only moves up: at 4, a call with 3 or 4 changes and writes nothing, while 5 is
    // stored and written.
    if (v <= 0 || v <= m_memory_index) return;
    m_memory_index = v;
    write_save_document();
}

void game_player::AddMemoryAppendIndex(int v) {
    // Keeps each id in the list once; a repeated id returns before the write.
    if (v <= 0 || FindMemoryAppendIndex(v)) return;
    m_memory_append_index.push_back(v);
    write_save_document();
}

bool game_player::FindMemoryAppendIndex(int v) const {
    return std::find(m_memory_append_index.begin(), m_memory_append_index.end(), v) !=
           m_memory_append_index.end();
}

std::optional<std::vector<std::pair<int, int>>> game_player::UnlockMemoryAppend(
    int id, const std::vector<std::pair<int, int>>& reward) {
    // No value means nothing was unlocked, which differs from an empty list of granted rewards.
    // This check also keeps a second call from paying the rewards again.
    if (id <= 0 || FindMemoryAppendIndex(id)) return std::nullopt;
    // Opened before the first write and held until the rewards are in, because the id and the
    // rewards each write the document.
    engine::PrefBatch save_point(engine::prefs());
    AddMemoryAppendIndex(id);
    return GrantRewards(reward);
}

bool game_player::UnlockAlbum(const std::string& key, int diamonds, int day) {
    // Any stored value other than -1 counts as unlocked, so neither the day nor the diamonds can
    // be given twice.
    if (get_collection_int(key) != -1) return false;
    engine::PrefBatch save_point(engine::prefs());
    set_collection_int(key, 1);
    set_collectionTime_int(key, day);
    // The two setters above change only the maps. With diamonds, the save point of the diamond
    // change carries them; without, the document must be written here.
    if (diamonds > 0)
        add_dia(diamonds);
    else
        write_save_document();
    return true;
}

// Returns the rewards that were handed out, in the order given, with repeated ids kept as separate
// entries.
std::vector<std::pair<int, int>> game_player::GrantRewards(const std::vector<std::pair<int, int>>& rewards) {
    std::vector<std::pair<int, int>> granted;
    for (const auto& [id, count] : rewards) {
        if (id == kDiamondsReward) {
            add_dia(count);
        } else if (id == kAffectionReward) {
            AddGoodFeelingValue(count);
        } else if (game_data::_instance().get_t_item(id)) {
            // add_item is followed by an explicit write, whereas AddGoodFeelingValue above writes
            // the document itself.
            add_item(id, count);
            write_save_document();
        } else {
            engine::log_warningf("reward {} has no item row; it is skipped", id);
            // Skips the emplace_back below, so the caller is not told of an item the player did
            // not get.
            continue;
        }
        granted.emplace_back(id, count);
    }
    return granted;
}

void game_player::SetErrandIndex(int v) {
    // Unlike the memory index, a lower positive value is accepted and written.
    if (v <= 0) return;
    E_Index = v;
    write_save_document();
}

int game_player::get_Behavior_num(const std::string& id) const {
    return value_or_missing(m_feedback_int, id);
}

void game_player::set_Behavior_num(int id, int n) {
    m_feedback_int.set(std::to_string(id), n);
}

void game_player::add_Behavior_num(int id, int n) {
    const std::string key = std::to_string(id);
    const int* current = m_feedback_int.find(key);
    // A first count starts at n, not at the -1 that get_Behavior_num reports for a missing id.
    // Nothing is written here.
    m_feedback_int.set(key, current ? sum_of(*current, n) : n);
}

int game_player::get_collection_int(const std::string& key) const {
    return value_or_missing(m_collection_config_int, key);
}

int game_player::get_collectionTime_int(const std::string& key) const {
    return value_or_missing(m_collectionTime_config_int, key);
}

// The flag is ignored: the map changes in memory and the caller has to write the document, as
// UnlockAlbum does.
void game_player::set_collection_int(const std::string& key, int value, bool /*save*/) {
    m_collection_config_int.set(key, value);
}

void game_player::set_collectionTime_int(const std::string& key, int value, bool /*save*/) {
    m_collectionTime_config_int.set(key, value);
}

// Replaces both lists as a whole, without writing the document.
void game_player::SetCollectList(std::vector<TimeAndNumder> dia, std::vector<TimeAndNumder> fell) {
    m_collect_dia_list = std::move(dia);
    m_collect_fell_list = std::move(fell);
}

int game_player::GetAttributeNum(const std::string& id) const {
    const int* value = m_attribute_int.find(id);
    // A missing attribute reads as 0 here, not as the -1 of the getters above.
    return value ? *value : 0;
}

// True means health is low, 20 or less. A record without a health entry counts as not low.
bool game_player::GetHealthValue() const {
    const int* health = m_attribute_int.find("23");
    return health && *health <= 20;
}

// The answer runs the other way from the overload above: true means the needs can cover what the
// row takes. No row means no cost, hence true.
bool game_player::GetHealthValue(int row_id) const {
    if (row_id <= 0) return true;
    const std::shared_ptr<s_t_attribute> row = game_data::_instance().get_t_attribute(row_id);
    if (!row) return true;
    for (const need_column& need : kNeeds) {
        const int change = (*row).*need.column;
        if (change >= 0) continue;
        const int* value = m_attribute_int.find(need.id);
        // With a change of -15, a need at 14 refuses the row and one at 15 allows it. A need the
        // record lacks does not block.
        if (value && *value < -change) return false;
    }
    return true;
}

void game_player::ChangeAttribute(int row_id) {
    if (row_id <= 0) return;
    if (const std::shared_ptr<s_t_attribute> row = game_data::_instance().get_t_attribute(row_id))
        ChangeAttribute(*row);
}

// The order matters: the typed amounts come first, then the health penalty, then the needs' own
// columns. The penalty therefore sees the needs before this row's columns change them: energy 12
// with a change of -5 ends at 7, and the penalty starts with the next call.
void game_player::ChangeAttribute(const s_t_attribute& row) {
    const std::pair<int, int> deltas[] = {
        {row.m_type0, row.m_value0}, {row.m_type1, row.m_value1}, {row.m_type2, row.m_value2}};
    for (const auto& [type, amount] : deltas) {
        // Type 0 marks an empty slot.
        if (type == 0) continue;
        // Only attributes already in the record change; an unknown type adds no entry.
        if (int* attribute = m_attribute_int.find(std::to_string(type)))
            *attribute = sum_of(*attribute, amount);
    }

    // Going without food, drink, sleep or a wash costs health.
    const int* energy = m_attribute_int.find("19");
    const int* hunger = m_attribute_int.find("20");
    const int* dirty = m_attribute_int.find("21");
    const int* thirsty = m_attribute_int.find("22");
    int* health = m_attribute_int.find("23");
    // One low need or four cost the same 3 points, once per call. If one of the five entries is
    // missing, there is no penalty.
    if (energy && hunger && dirty && thirsty && health &&
        (*energy <= 10 || *hunger <= 10 || *dirty <= 10 || *thirsty <= 10)) {
        *health = sum_of(*health, -3);
    }

    for (const need_column& need : kNeeds) {
        const int change = row.*need.column;
        if (change == 0) continue;
        // Keeps the result within 0 to 100: 95 plus 10 gives 100, and 5 minus 20 gives 0.
        if (int* value = m_attribute_int.find(need.id)) *value = std::clamp(sum_of(*value, change), 0, 100);
    }
}

// Sets 24 entries and overwrites those present. Ids 17 and 18 get no default.
void game_player::set_default_attributes() {
    for (int id = 1; id <= 16; ++id) m_attribute_int.set(std::to_string(id), 0);
    for (int id = 19; id <= 26; ++id) m_attribute_int.set(std::to_string(id), 100);
}

int game_player::get_sound() const {
    return m_sound;
}

void game_player::set_sound(int v) {
    m_sound = v;
    // The switch has its own key and is saved at once, so it does not wait for a save point of the
    // document.
    engine::prefs().set_int("m_sound", v);
    engine::prefs().save();
}

void game_player::set_music(int v) {
    m_music = v;
    engine::prefs().set_int("m_music", v);
    engine::prefs().save();
}

void game_player::CopyBuffer(const std::string& text) {
    // An empty text leaves the clipboard as it was.
    if (!text.empty()) engine::device().set_clipboard(text);
}
