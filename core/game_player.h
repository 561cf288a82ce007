#pragma once
// game_player: the process-wide player record. Diamonds and coins, affection, owned items, attributes
// and needs, album state, chapter and errand progress, behaviour counters, idle-collection segments
// and the named player values.
//
// It persists in the preference store (engine::prefs()) three ways: the save document, one compact
// JSON text under "Gmae_data" written at the save points (diamonds set, affection gained, chapter or
// errand progress, and the direct writes of the shop and the day manager); the own keys of the scalar
// settings ("m_ver", "m_sound", "m_music", "m_level", "m_exp", "m_gold", "app_count"); and the player
// values, each under a key of its own, every write flushed at once.
//
// _instance() creates and loads the record on first use; it lives until the run is reset
// (engine::reset_run()). Files: game_player.cpp (creation, new game, migration, own keys),
// game_player_document.cpp (the save document), game_player_values.cpp (player values and items),
// game_player_currency.cpp (diamonds and coins, and the prompts and dialogs a shortage posts on the
// bus, cost_item's and ShowDialog's among them), game_player_progress.cpp
// (affection, progress, counters, attributes and needs), game_player_certification.cpp (the real-name
// record and the play-time limit), game_player_server.cpp (the account server's save requests).
// Main thread only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeAndNumder.h"
#include "core/ordered_map.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class SceneObject;
}
struct s_t_attribute;
struct s_t_item;

class game_player {
  public:
    // Preference key of the save document (spelled so).
    static constexpr const char* kSaveKey = "Gmae_data";
    // Where documents that cannot be read whole are kept, as numbered files in the writable folder
    // ("bad_saves/1.json", ...), the newest few.
    static constexpr const char* kBadSaveFolder = "bad_saves";
    static constexpr std::size_t kBadSaveCopies = 5;
    // A document larger than this is not read (and is kept as a bad copy): a real player's takes tens
    // of kilobytes, and reading tens of megabytes would cost seconds and a gigabyte.
    static constexpr std::size_t kMaxSaveDocumentBytes = 8u << 20;
    // Preference keys of the record that other files read or write too.
    static constexpr const char* kLaunchCountKey = "app_count";  // absent: a new player
    static constexpr const char* kGoldKey = "m_gold";
    // The new-game stage; absent until the tutorial ends.
    static constexpr const char* kNewGameStageKey = "NewTrainGameInitValue";
    static constexpr const char* kSkinColourKey = "skin_color";
    // Reward ids that are not items: diamonds and affection.
    static constexpr int kDiamondsReward = 6000001, kAffectionReward = 6000002;

    // A record with the initial values, not loaded. The game uses _instance(); tools and tests may
    // make their own.
    game_player() = default;

    // The record; created and loaded on first use.
    [[nodiscard]] static game_player& _instance();

    // --- Creation, new game and the save document (game_player.cpp, game_player_document.cpp) ---

    // A returning player (the key "app_count" exists) or a new game; then the sound settings.
    void load();
    void load_local_game();
    // Wipes the preference store (keeping "ver") and sets up a new game.
    void create_new_game();
    // Deletes every preference key but the data version (IOSDesStart::kVersionKey), which every wipe
    // keeps; true when there was one (it is back then).
    static bool wipe_all_but_version();
    // Takes the legacy keys into the record (in memory) and returns the save document text. The legacy
    // keys stay until drop_legacy_keys(), which load_local_game runs once the document is written.
    std::string LocalToServer();
    // The save document of the record, compact, members in their fixed order.
    [[nodiscard]] std::string Collecting_Data() const;
    // Restores the record from a save document; what cannot be read is skipped and logged, and the
    // text is then kept in kBadSaveFolder. An oversized document is not read at all. Always true.
    bool LoadGameData(const std::string& text);
    // Writes Collecting_Data() under kSaveKey, with the own keys, in one transaction: the save points
    // call it.
    void write_save_document() const;
    // Writes the own keys of the scalar fields and flushes the store.
    void save();
    // One-time values at the end of the tutorial; `name` is not used.
    void NewGameInitValue(const std::string& name);
    // Stores the device's local date-time as "y/M/d/H/m/s" (no padding) under "LastGmaeTime".
    std::string SetLastGameTime();
    std::string GetLastGmaeTime();
    [[nodiscard]] int get_ver() const { return m_ver; }
    void set_ver(int ver);

    // --- Player values and items (game_player_values.cpp; cost_item in game_player_currency.cpp) ---

    [[nodiscard]] bool has_value(const std::string& key) const;
    // -1 when absent.
    [[nodiscard]] int get_value_int(const std::string& key) const;
    // Empty when absent.
    [[nodiscard]] std::string get_value_string(const std::string& key) const;
    void set_value_int(const std::string& key, int value, bool save);
    void set_value_string(const std::string& key, const std::string& value, bool save);
    void remove_value(const std::string& key);
    void delect_value(const std::string& key);

    [[nodiscard]] int get_dtype_int(int id) const;
    [[nodiscard]] std::string get_dtype_string(int id) const;
    void set_dtype_int(int id, int value);
    void set_dtype_string(int id, const std::string& value);
    [[nodiscard]] std::string GetCharacterName() const;
    void SetCharacterName(const std::string& name);
    // "vip_lv" clamped to 0..10.
    int get_viplv();
    void set_item_v0(int id, const std::string& value);
    [[nodiscard]] std::string get_item_v0(int id) const;

    // Owned count, -1 when the item is not owned.
    [[nodiscard]] int get_item_num_json(const std::string& id) const;
    [[nodiscard]] int get_item_num(const std::string& id) const { return get_item_num_json(id); }
    // A count of 0 or less removes the item; `save` is not used.
    void set_value_item_json(const std::string& id, int n, bool save = true);
    // The item map and the player value "item_<id>_num".
    void set_item_num(int id, int n);
    void add_item(int id, int n);
    // The item map only.
    void add_item_json(int id, int n);
    // Takes n of the item, or offers the film (item 40002) or prompts "remind_01" and answers false.
    bool cost_item(int id, int n);
    void delect_item(const std::string& id);
    // "[00ff00]need/" then "[ff0000]" when short, then the owned count.
    [[nodiscard]] std::string get_item_cost_show(int id, int need) const;
    void remove_possess_list(int id);
    // 0 when every dress part is owned, else a random one that is not.
    [[nodiscard]] int random_dress_part() const;

    // --- Diamonds and coins (game_player_currency.cpp) ---

    [[nodiscard]] int get_dia() const { return m_dia; }
    // Negative amounts store 0; writes the save document.
    void set_dia(int n);
    void add_dia(int n);
    bool cost_dia(int n);
    bool cost_dia(int n, engine::Ref<engine::SceneObject> caller);
    bool cost_dia(int n, const std::string& ok_key, const std::string& no_key);
    // True when the diamonds cover `need`; otherwise offers a recharge (or only a prompt on channels
    // 5, 8 and 10). Empty keys are keys not given; the item row is not used.
    bool isDiaEnough(int need, engine::Ref<engine::SceneObject> caller = {}, const s_t_item* row = nullptr,
                     const std::string& ok_key = {}, const std::string& no_key = {});
    [[nodiscard]] int get_gold() const { return m_gold; }
    void set_gold(int n);
    void add_gold(int n);
    bool cost_gold(int n);
    // True when the coins cover n; otherwise offers the coin exchange (a prompt on channel 4).
    bool can_buy(int n);
    // Offers item 90002 (film) for coins.
    void bug_film();

    // --- Affection, progress, counters, attributes and needs (game_player_progress.cpp) ---

    [[nodiscard]] int GetGoodFeelingValue() const { return m_eGoodFeeling; }
    void SetGoodFeelingValue(int v);
    // A gain above 0 is added and saved.
    void AddGoodFeelingValue(int v);
    void AddGoodFeelingValueNotUpServer(int v);
    void AddMemoryIndex(int v);
    void AddMemoryAppendIndex(int v);
    [[nodiscard]] bool FindMemoryAppendIndex(int v) const;
    // Unlocks the extra chapter and pays its reward in one save point, so a stop in between leaves
    // neither. Nothing is paid for an id that is not above 0 or is unlocked already. What was paid
    // (GrantRewards), or nothing when the chapter was not unlocked now.
    std::optional<std::vector<std::pair<int, int>>> UnlockMemoryAppend(
        int id, const std::vector<std::pair<int, int>>& reward);
    // Unlocks an album picture on game day `day` and pays its diamonds in one save point, so a stop in
    // between leaves neither and a picture is paid once. False, paying nothing, when it is unlocked
    // already.
    bool UnlockAlbum(const std::string& key, int diamonds, int day);
    // Grants rewards in order: kDiamondsReward diamonds, kAffectionReward affection, any other id that
    // many of the item; an id without an item row is skipped (logged). Each grant saves. What was granted.
    std::vector<std::pair<int, int>> GrantRewards(const std::vector<std::pair<int, int>>& rewards);
    [[nodiscard]] int GetErrandIndex() const { return E_Index; }
    void SetErrandIndex(int v);
    [[nodiscard]] int Get_G_Day() const { return m_G_day; }
    void set_G_Day_value(int v) { m_G_day = v; }
    [[nodiscard]] int GetDay() const { return 0; }

    [[nodiscard]] int get_Behavior_num(const std::string& id) const;
    void set_Behavior_num(int id, int n);
    void add_Behavior_num(int id, int n);
    [[nodiscard]] int get_collection_int(const std::string& key) const;
    [[nodiscard]] int get_collectionTime_int(const std::string& key) const;
    // `save` is not used; nothing is written until the next save point.
    void set_collection_int(const std::string& key, int value, bool save = true);
    void set_collectionTime_int(const std::string& key, int value, bool save = true);
    void SetCollectList(std::vector<TimeAndNumder> dia, std::vector<TimeAndNumder> fell);
    [[nodiscard]] const std::vector<TimeAndNumder>& GetCollectDiaList() const { return m_collect_dia_list; }
    [[nodiscard]] const std::vector<TimeAndNumder>& GetCollectFellList() const { return m_collect_fell_list; }

    [[nodiscard]] ordered_map<int>& GetAttribute() { return m_attribute_int; }
    // 0 when absent.
    [[nodiscard]] int GetAttributeNum(const std::string& id) const;
    // True when health (need "23") is 20 or less.
    [[nodiscard]] bool GetHealthValue() const;
    // Whether the needs can pay every negative need column of attribute row `row_id`.
    [[nodiscard]] bool GetHealthValue(int row_id) const;
    void ChangeAttribute(int row_id);
    void ChangeAttribute(const s_t_attribute& row);
    // Attributes "1".."16" to 0 and needs "19".."26" to 100.
    void set_default_attributes();

    // --- Real-name record and play-time limit (game_player_certification.cpp). They keep to their own
    // preference keys, written at once in either storage mode. The ones that read or write those keys
    // are operations of the record, so the record exists (and a first launch has had its new game,
    // which wipes the store) before anything is stored. ---

    // Seconds of the day at which night begins after (above) and ends (below): 22:00 to 08:00.
    static constexpr int kNightEnd = 28800;
    static constexpr int kNightStart = 79199;
    // Daily allowance of a minor, on weekdays and on Saturday and Sunday.
    static constexpr int kWeekdayAllowance = 5400;
    static constexpr int kHolidayAllowance = 10800;

    // The real-name form was accepted ("isCertification" is 1).
    [[nodiscard]] bool IsCertification() const;
    void Certification();
    // Stores the number masked: every character but the birth date's becomes '*', so the stored text
    // keeps its length and the birth date its place, and nothing else of the number is kept.
    void SetCertificationCode(const std::string& number);
    // The stored (masked) number, empty when none; a number stored in the clear by an older build is
    // masked in the store on the way.
    [[nodiscard]] std::string GetCertificationCode();
    // Birth date yyyyMMdd of a 15- or 18-character number; a single space for any other length.
    [[nodiscard]] static std::string GetIDCard(const std::string& number);
    // Whether the birth date of the number is plausible: year 1950..2100 (15 characters: 50..99),
    // month and day 1..31.
    [[nodiscard]] static bool CheckIDCardAge(const std::string& number);
    // A stored number whose birth date is 18 years or more ago.
    [[nodiscard]] bool has_adult_record();
    // Day (yyyyMMdd) to which the time played belongs; stores today when absent.
    int GetLogineDay();
    void SetLogineDay();
    // Seconds played on that day, 0 when absent; a negative value is not stored.
    [[nodiscard]] int GetLogineTime() const;
    void SetLogineTime(int seconds);
    [[nodiscard]] static bool IsHoliday();
    // The daily allowance for today.
    [[nodiscard]] static int TimeLeft();
    // Between 22:00 and 08:00.
    [[nodiscard]] static bool IsSleepTime();
    // Whether a player who played this many seconds today may play now.
    [[nodiscard]] bool IsProvideTime(int played);
    // The play-time gate of the start-up: nothing when the player may enter, else the text of the
    // refusal. A later day than the stored one starts the time played again at 0 under today; a
    // device date before it stores today and refuses.
    [[nodiscard]] std::optional<std::string> play_time_refusal();

    // --- Account server requests (game_player_server.cpp). Addresses come from game_data; each is
    // refused, logged, when it is plain http to a host other than this machine. ---

    // Fetches the save document of user_id and token and takes it in when the reply's "result" is 0.
    engine::Task SignIn();
    // Sends the save document with the account's name and password ("update_data_again" on a failed
    // transfer, a dialog for an error reply).
    engine::Task UpdateDataToServer(std::string account, std::string password);
    // Sends a text as the account's data; the reply is only logged. An empty text sends nothing.
    engine::Task UpdateDataToServer(std::string text);

    // --- Sound, music and utilities (game_player_progress.cpp; ShowDialog in game_player_currency.cpp) ---

    // The stored sound switch (1 on).
    [[nodiscard]] int get_sound() const;
    void set_sound(int v);
    [[nodiscard]] int get_music() const { return m_music; }
    void set_music(int v);
    void CopyBuffer(const std::string& text);
    // One-button error dialog.
    void ShowDialog(const std::string& error_text);

    // --- Fields, in the game's order ---
    int m_ver = 1;
    int m_sound = 1;
    int m_music = 1;
    int m_level = 1;
    int m_exp = 0;
    int m_gold = 1500;
    int m_dia = 0;
    int m_eGoodFeeling = 0;
    int m_vipLv = 0;
    int m_count = 0;
    bool isStartGame = true;  // read by the day manager at start
    int m_G_day = 0;
    std::optional<std::string> user_id;
    std::optional<std::string> token;
    int E_Index = -1;
    int m_memory_index = 1;
    std::vector<int> m_memory_append_index;
    std::string role_name = "Mirel";
    ordered_map<int> m_collection_config_int;
    ordered_map<int> m_collectionTime_config_int;
    ordered_map<int> m_feedback_int;
    std::vector<int> m_not_possess_list;
    ordered_map<int> m_attribute_int;
    ordered_map<int> m_config_item;  // counts above 0 only
    ordered_map<int> m_config_int;   // player values in server mode
    ordered_map<std::string> m_config_string;
    std::vector<TimeAndNumder> m_collect_dia_list;
    std::vector<TimeAndNumder> m_collect_fell_list;

  private:
    // Back to the initial values of everything a save document holds, and coins, level and experience.
    void reset_progress();
    // The own keys of the scalar fields ("m_ver" .. "m_gold").
    void write_own_keys() const;
    // Keeps a document that could not be read whole; its name in the writable folder, or nothing.
    static std::optional<std::string> keep_bad_copy(const std::string& text);
    // "the text is kept in <path>" for the log.
    static std::string where_kept(const std::optional<std::string>& copy);
    // Deletes the legacy keys that LocalToServer took in ("m_dia" last, as it marks the migration).
    void drop_legacy_keys();
    [[nodiscard]] bool server_mode() const;
    // a + b, held at the ends of the int range (saves can hold any number).
    [[nodiscard]] static int sum_of(long long a, long long b);

    // Legacy album keys that LocalToServer found; dropped once the migrated document is written.
    std::vector<std::string> m_legacy_keys;
};
