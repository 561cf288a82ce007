#include "core/game_player.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "core/boot_start.h"
#include "core/game_data.h"
#include "core/table_cells.h"
#include "core/timer.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/run_local.h"

namespace {

// The hair, outfit and shoes a new game wears, by dress slot, and the items it starts with.
constexpr int kStarterHair = 30013;
constexpr int kStarterOutfit = 1000009;
constexpr int kStarterShoes = 600006;
constexpr int kStarterItems[] = {1000009, 10007, 1000010, 600005, 600006, 60010};

}  // namespace

game_player& game_player::_instance() {
    static engine::RunLocal<game_player> record;
    if (game_player* p = record.get_if()) return *p;
    // Stored before loading, so code that asks for the record while it loads gets this one.
    game_player& p = record.get();
    p.load();
    return p;
}

void game_player::load() {
    engine::PrefStore& store = engine::prefs();
    if (store.has_key(kLaunchCountKey)) {
        engine::log("old User");
        load_local_game();
    } else {
        engine::log("new User");
        create_new_game();
    }
    if (store.has_key("m_ver")) m_ver = store.get_int("m_ver");
    if (store.has_key("m_sound")) m_sound = store.get_int("m_sound");
    if (store.has_key("m_music")) m_music = store.get_int("m_music");
}

void game_player::load_local_game() {
    engine::PrefStore& store = engine::prefs();
    m_count = store.get_int(kLaunchCountKey) + 1;
    store.set_int(kLaunchCountKey, m_count);
    engine::logf("count:{}", m_count);
    if (store.has_key(kGoldKey)) m_gold = store.get_int(kGoldKey);

    const bool migrating = store.has_key("m_dia");
    if (migrating) LocalToServer();
    if (store.has_key(kSaveKey)) LoadGameData(store.get_string(kSaveKey));
    if (migrating) {
        // The legacy keys go with the writing of the record they became, in one transaction.
        engine::PrefBatch migration(store);
        write_save_document();
        drop_legacy_keys();
    }
}

bool game_player::wipe_all_but_version() {
    engine::PrefStore& store = engine::prefs();
    const std::string version = store.get_string(IOSDesStart::kVersionKey);
    store.delete_all();
    if (version.empty()) return false;
    store.set_string(IOSDesStart::kVersionKey, version);
    return true;
}

void game_player::create_new_game() {
    engine::PrefStore& store = engine::prefs();
    // The wipe and the new game's keys are one transaction: a kill leaves the old game or the new one.
    engine::PrefBatch new_game(store);
    // A new game started on a loaded record must not carry the old game's progress into it.
    reset_progress();

    const bool version_kept = wipe_all_but_version();
    engine::log("ClearGameData");
    store.set_string("localFile", ",example");
    if (version_kept) store.save();

    set_value_int("sz_3", kStarterHair, true);
    set_value_int("sz_1", kStarterOutfit, true);
    set_value_int("sz_6", kStarterShoes, true);
    // The starter hairstyle has no colour of its own: she keeps the one her card shows until the
    // player gives her another (a blue once stored here dyed her hair the moment colours showed).
    set_item_v0(kStarterHair, "");
    set_value_string(kSkinColourKey, "1", true);
    set_value_int("lens", 1, true);
    set_value_int("breast_level", 3, true);

    // The document is written here, before the starter items and attributes exist.
    set_dia(500);
    for (const int id : kStarterItems) m_config_item.set(std::to_string(id), 1);
    set_default_attributes();

    if (!server_mode()) store.set_int(kLaunchCountKey, 1);
    engine::log("NewGame");
}

void game_player::reset_progress() {
    const game_player fresh;
    m_gold = fresh.m_gold;
    m_level = fresh.m_level;
    m_exp = fresh.m_exp;
    m_dia = fresh.m_dia;
    m_eGoodFeeling = fresh.m_eGoodFeeling;
    m_G_day = fresh.m_G_day;
    E_Index = fresh.E_Index;
    m_memory_index = fresh.m_memory_index;
    m_memory_append_index = fresh.m_memory_append_index;
    role_name = fresh.role_name;
    m_collection_config_int = fresh.m_collection_config_int;
    m_collectionTime_config_int = fresh.m_collectionTime_config_int;
    m_feedback_int = fresh.m_feedback_int;
    m_attribute_int = fresh.m_attribute_int;
    m_config_item = fresh.m_config_item;
    m_config_int = fresh.m_config_int;
    m_config_string = fresh.m_config_string;
    m_collect_dia_list = fresh.m_collect_dia_list;
    m_collect_fell_list = fresh.m_collect_fell_list;
    m_legacy_keys.clear();
}

std::string game_player::LocalToServer() {
    engine::PrefStore& store = engine::prefs();
    game_data& data = game_data::_instance();

    for (const s_t_value& album : data.get_t_Album()) {
        const std::string key = "collection" + album.key;
        if (store.has_key(key)) {
            m_collection_config_int.set(album.key, 1);
            m_legacy_keys.push_back(key);
        }
        if (store.has_key(key + "_time")) {
            m_collectionTime_config_int.set(album.key, 1);
            m_legacy_keys.push_back(key + "_time");
        }
    }
    // The legacy count keys stay: they are also the player values of the counts.
    for (int y = 0; y < data.m_dbc_item.get_y(); ++y) {
        const std::optional<int> id = parse_table_integer<int>(data.m_dbc_item.get(0, y));
        if (!id) continue;
        const std::string key = fmt::format("item_{}_num", *id);
        if (store.has_key(key) && store.get_int(key) > 0)
            m_config_item.set(std::to_string(*id), store.get_int(key));
    }
    for (int y = 0; y < data.m_dbc_compose.get_y(); ++y) {
        const std::optional<int> id = parse_table_integer<int>(data.m_dbc_compose.get(0, y));
        if (!id) continue;
        const std::string key = fmt::format("Behavior_{}_num", *id);
        if (store.has_key(key) && store.get_int(key) > 0)
            m_feedback_int.set(std::to_string(*id), store.get_int(key));
    }
    m_dia = store.get_int("m_dia");
    m_G_day = store.get_int("DaysOfGameOperation");
    m_eGoodFeeling = store.get_int("TrainValueGoodFeeling");
    E_Index = store.get_int("E_Index");
    m_legacy_keys.push_back("m_dia");
    return Collecting_Data();
}

void game_player::drop_legacy_keys() {
    engine::PrefStore& store = engine::prefs();
    for (const std::string& key : m_legacy_keys) store.delete_key(key);
    m_legacy_keys.clear();
}

void game_player::write_save_document() const {
    // One transaction: a kill leaves the document and the own keys of the same moment, or neither.
    engine::PrefBatch save_point(engine::prefs());
    write_own_keys();
    engine::prefs().set_string(kSaveKey, Collecting_Data());
}

void game_player::save() {
    engine::PrefBatch batch(engine::prefs());
    write_own_keys();
    engine::prefs().save();
}

void game_player::write_own_keys() const {
    engine::PrefStore& store = engine::prefs();
    store.set_int("m_ver", m_ver);
    store.set_int("m_sound", m_sound);
    store.set_int("m_music", m_music);
    store.set_int("m_level", m_level);
    store.set_int("m_exp", m_exp);
    store.set_int(kGoldKey, m_gold);
}

void game_player::NewGameInitValue(const std::string& /*name*/) {
    engine::PrefStore& store = engine::prefs();
    if (store.has_key(kNewGameStageKey)) return;
    store.set_string("world_time", std::to_string(timer::now()));
    store.set_int("game_time", 23400);
    SetLastGameTime();
    store.set_int(kNewGameStageKey, 1);
    store.save();
    for (const int id : kStarterItems) set_item_num(id, 1);
}

std::string game_player::SetLastGameTime() {
    const engine::DateTime now = engine::device_clock().local_now();
    std::string text =
        fmt::format("{}/{}/{}/{}/{}/{}", now.year, now.month, now.day, now.hour, now.minute, now.second);
    engine::prefs().set_string("LastGmaeTime", text);
    engine::prefs().save();
    return text;
}

std::string game_player::GetLastGmaeTime() {
    if (!engine::prefs().has_key("LastGmaeTime")) return SetLastGameTime();
    return engine::prefs().get_string("LastGmaeTime");
}

void game_player::set_ver(int ver) {
    m_ver = ver;
    engine::prefs().set_int("m_ver", ver);
    engine::prefs().save();
}

bool game_player::server_mode() const {
    return game_data::_instance().m_server_mode != 0;
}

int game_player::sum_of(long long a, long long b) {
    const long long sum = a + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
