// Player values (named ints and texts) and owned items.
//
// In local mode, the one the game runs in, every player value is a preference key of its own and each
// write flushes the store. Server mode keeps them in the record's maps, which travel in the save
// document; its writes need the save flag and the system hub.

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"

namespace {

// The shape of this key is a contract with stored data: count_key(7) gives "item_7_num", and
// delect_item spells the same name out by hand because its id is already text. Change one without
// the other and deleting misses the count; change both and counts stored earlier are no longer
// found.
std::string count_key(int id) {
    return fmt::format("item_{}_num", id);
}
std::string text_key(int id) {
    return fmt::format("item_{}_v0", id);
}

void store_int(const std::string& key, int value) {
    engine::prefs().set_int(key, value);
    engine::prefs().save();
}

}  // namespace

bool game_player::has_value(const std::string& key) const {
    if (!server_mode()) return engine::prefs().has_key(key);
    // A key may sit in either map, since ints and texts are kept apart, so both are asked.
    return m_config_int.contains(key) || m_config_string.contains(key);
}

// Gives -1 for a missing key, which a stored -1 looks just like; has_value tells the two apart.
int game_player::get_value_int(const std::string& key) const {
    if (!server_mode()) return engine::prefs().get_int(key, -1);
    const int* value = m_config_int.find(key);
    return value ? *value : -1;
}

std::string game_player::get_value_string(const std::string& key) const {
    if (!server_mode()) return engine::prefs().get_string(key);
    const std::string* value = m_config_string.find(key);
    return value ? *value : std::string();
}

void game_player::set_value_int(const std::string& key, int value, bool save) {
    // The Google Play build keeps its ints in the store whatever the mode.
    if (!server_mode() || game_data::_instance().m_distribution_channel == channel_android_google) {
        // The save flag is not consulted on this path, so a write with save set to false still
        // reaches the store.
        store_int(key, value);
    } else if (save && sys::exists()) {
        // In server mode a write without the flag or without the hub is dropped silently, and the
        // old value stays readable.
        m_config_int.set(key, value);
    }
}

void game_player::set_value_string(const std::string& key, const std::string& value, bool save) {
    // Texts have no channel exception, unlike ints: in server mode they go to the map on every
    // channel.
    if (!server_mode()) {
        engine::prefs().set_string(key, value);
        engine::prefs().save();
    } else if (save && sys::exists()) {
        m_config_string.set(key, value);
    }
}

void game_player::remove_value(const std::string& key) {
    if (!server_mode()) {
        engine::prefs().delete_key(key);
        return;
    }
    m_config_int.erase(key);
    m_config_string.erase(key);
}

void game_player::delect_value(const std::string& key) {
    if (!server_mode()) {
        if (engine::prefs().has_key(key)) engine::prefs().delete_key(key);
        return;
    }
    m_config_string.erase(key);
}

int game_player::get_dtype_int(int id) const {
    const int value = get_value_int(fmt::format("dtypei{}", id));
    // Zero and negative values read as -1, so a stored 0 cannot be told from a value that was
    // never set.
    return value > 0 ? value : -1;
}

std::string game_player::get_dtype_string(int id) const {
    return get_value_string(fmt::format("dtypes{}", id));
}

void game_player::set_dtype_int(int id, int value) {
    set_value_int(fmt::format("dtypei{}", id), value, true);
}

void game_player::set_dtype_string(int id, const std::string& value) {
    set_value_string(fmt::format("dtypes{}", id), value, true);
}

std::string game_player::GetCharacterName() const {
    return get_value_string("CharacterName");
}

void game_player::SetCharacterName(const std::string& name) {
    set_value_string("CharacterName", name, true);
}

int game_player::get_viplv() {
    // A missing level comes back as -1 and is clamped to 0, while a stored 15 becomes 10. Each
    // call also refreshes m_vipLv, so that field is only as recent as the last call or other write
    // to it.
    m_vipLv = std::clamp(get_value_int("vip_lv"), 0, 10);
    return m_vipLv;
}

void game_player::set_item_v0(int id, const std::string& value) {
    set_value_string(text_key(id), value, true);
    save();
}

std::string game_player::get_item_v0(int id) const {
    return get_value_string(text_key(id));
}

int game_player::get_item_num_json(const std::string& id) const {
    const int* count = m_config_item.find(id);
    return count ? *count : -1;
}

void game_player::set_value_item_json(const std::string& id, int n, bool /*save*/) {
    // A count of zero or less removes the entry, so this method leaves no zero counts in the map
    // and get_item_num_json answers -1 for a used-up item.
    if (n <= 0) {
        m_config_item.erase(id);
    } else {
        m_config_item.set(id, n);
    }
}

// Writes the count twice, to the item map and to the count key. With n at 0 the two differ: the
// map entry goes, while the key holds 0.
void game_player::set_item_num(int id, int n) {
    set_value_item_json(std::to_string(id), n);
    set_value_int(count_key(id), n, true);
}

void game_player::add_item(int id, int n) {
    const int owned = get_item_num_json(std::to_string(id));
    // The -1 for "no entry" must not enter the sum: adding 2 to an item not owned has to give 2,
    // not 1.
    set_item_num(id, owned >= 0 ? sum_of(owned, n) : n);
}

// Changes the map alone, so the count key keeps whatever it held; add_item is the one that writes
// both.
void game_player::add_item_json(int id, int n) {
    const std::string key = std::to_string(id);
    const int owned = get_item_num_json(key);
    set_value_item_json(key, owned >= 0 ? sum_of(owned, n) : n);
}

void game_player::delect_item(const std::string& id) {
    delect_value("item_" + id + "_num");
}

std::string game_player::get_item_cost_show(int id, int need) const {
    const int owned = get_item_num_json(std::to_string(id));
    // The red tag goes in only when the item falls short: 1 owned of 3 needed gives
    // "[00ff00]3/[ff0000]1", and 3 of 3 stays green.
    return fmt::format("[00ff00]{}/{}{}", need, owned < need ? "[ff0000]" : "", owned);
}

void game_player::remove_possess_list(int id) {
    // Erases the first match only, so {4, 5, 4} without a 4 becomes {5, 4}. An id that is not
    // listed changes nothing.
    const auto found = std::find(m_not_possess_list.begin(), m_not_possess_list.end(), id);
    if (found != m_not_possess_list.end()) m_not_possess_list.erase(found);
}

int game_player::random_dress_part() const {
    if (m_not_possess_list.empty()) return 0;
    // The size is passed as the upper bound, so the index is in range only as long as range_int
    // leaves that bound out. The empty list has returned 0 before this point.
    const int at = engine::random().range_int(0, static_cast<int>(m_not_possess_list.size()));
    return m_not_possess_list[static_cast<std::size_t>(at)];
}

// An item row's player values: the record keeps them.
std::string s_t_item::get_player_v0() const {
    return game_player::_instance().get_item_v0(id);
}

int s_t_item::get_player_num() const {
    return game_player::_instance().get_item_num(std::to_string(id));
}
