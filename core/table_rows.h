#pragma once
// Row records of the configuration tables: one record per row, named after the game's s_t_ classes,
// with the readers that build them from a table row (table_cells.h). They are plain data: the store
// (game_data.h) decides when rows are read, puts in the language texts a record names, and caches the
// records. The few operations of a record that need the store or the player record are defined beside
// those (s_t_item's prices in game_data_tables.cpp, its player values in game_player_values.cpp).
//
// All row records live here so the whole catalogue of table columns reads in one place.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class table_row;

// A map from id to count (or value) that keeps the table's column order when enumerated.
using s_t_id_counts = std::vector<std::pair<int, int>>;

// One item (table "t_item", 29 columns).
struct s_t_item {
    int id = 0;
    std::string name;  // language text of `text` (the store puts it in); empty when the key has none
    std::string text;  // language key of the name
    int type = 0;
    int type_ex = 0;
    int goods = 0;
    int is_new = 0;
    int is_lock = 0;
    std::string icon;
    std::string res;
    std::string des;
    std::string local_value;
    std::string value_0, value_1, value_2;
    int source = 0;  // 4 coins, 5 diamonds, 0 not sold
    std::string value_ex_0, value_ex_1, value_ex_2, value_ex_3;
    int item_repeatedly = 0;
    int item_repeatedly_num = 0;
    int dia_cost = 0;
    int index = 0;
    int isSexy = 0;
    int showProbability = 0;
    int showLevel = 0;
    int resDuration = 0;
    int ClothingType = 0;
    std::string BuyAfteraPlay;
    int m_attribute_id = 0;

    // The diamond price for diamond items that have one, else the base price times the sale multiplier.
    [[nodiscard]] int get_cost() const;
    void set_cost(int value) { cost = value; }
    // The base price, or the struck-through base price and the sale price while a sale is on.
    [[nodiscard]] std::string get_cost_show() const;
    // The player's stored text for this item (a hair colour, for example) and how many they own (-1: none).
    [[nodiscard]] std::string get_player_v0() const;
    [[nodiscard]] int get_player_num() const;

    [[nodiscard]] static s_t_item read(const table_row& row);

  private:
    int cost = 0;
};

// Spring settings of one breast size (table "t_breast").
struct s_t_breast {
    int id = 0;
    float damping = 0, elasticity = 0, size = 0, x = 0, z = 0;

    [[nodiscard]] static s_t_breast read(const table_row& row);
};

// A generic keyed row; one album picture of "t_Album", or a value of the version manifest.
struct s_t_value {
    int id = 0;
    std::string key;
    std::string value_0, value_1, value_2;
    int value_3 = 0;

    [[nodiscard]] static s_t_value read(const table_row& row);
};

// One chapter (tables "memory" and "memory_append"); the maps a table does not fill stay absent.
struct s_t_memory {
    int m_id = 0;
    int m_islock = 0;
    std::string m_godFeel;
    std::string m_icon;
    std::string m_slogan;
    std::string m_UnlockExplan;
    std::string m_lockExplan;
    std::string m_playSctrpt;
    std::string m_errandid;
    std::optional<s_t_id_counts> UnlockItem;
    std::optional<s_t_id_counts> UnlockStatic;
    std::optional<s_t_id_counts> RewardItem;

    [[nodiscard]] static s_t_memory read_main(const table_row& row);
    [[nodiscard]] static s_t_memory read_append(const table_row& row);
};

// One recipe (table "combination").
struct s_t_compose {
    int id = 0;
    std::string key;
    int tag = 0;
    int demand_0 = 0, value_0 = 0, demand_1 = 0, value_1 = 0, demand_2 = 0, value_2 = 0;
    int demand_3 = 0, value_3 = 0, demand_4 = 0, value_4 = 0, demand_5 = 0, value_5 = 0;
    float odds = 0;
    std::string playBehavior;
    int behaviorTime = 0;
    std::string luckType;

    [[nodiscard]] static s_t_compose read(const table_row& row);
};

// One affection level (table "favor"); also the comparer of levels by experience.
struct s_t_level {
    int level = 0;
    int experience = 0;
    std::string PlayScript;
    int item_ID1 = 0, item_ID2 = 0, item_ID3 = 0, item_ID4 = 0, item_ID5 = 0;

    s_t_level() = default;
    s_t_level(int level_, int experience_) : level(level_), experience(experience_) {}
    // -1, 0 or 1 as x needs less, as much or more affection than y.
    [[nodiscard]] static int Compare(const s_t_level& x, const s_t_level& y);

    [[nodiscard]] static s_t_level read(const table_row& row);
};

// One start behaviour (table "start_action"); equal when the ids are.
struct s_t_StartBehavior {
    int id = 0;
    int needValue = 0;
    int tag = 0;
    std::string behavior;

    s_t_StartBehavior() = default;
    s_t_StartBehavior(int id_, int needValue_, int tag_, std::string behavior_)
        : id(id_), needValue(needValue_), tag(tag_), behavior(std::move(behavior_)) {}
    bool operator==(const s_t_StartBehavior& other) const { return id == other.id; }

    [[nodiscard]] static s_t_StartBehavior read(const table_row& row);
};

// One schedule activity (table "director", 29 columns); hours are fractional.
struct s_t_schedule {
    int m_id = 0;
    std::string m_name;
    std::string m_icon;
    std::string m_action;  // script reference
    int m_type = 0;
    float m_start_time = 0, m_end_time = 0;
    int m_need_id_0 = 0, m_need_id_1 = 0, m_need_id_2 = 0, m_need_id_3 = 0;
    int m_cast_id_0 = 0, m_cast_num_0 = 0, m_cast_id_1 = 0, m_cast_num_1 = 0, m_cast_id_2 = 0,
        m_cast_num_2 = 0;
    int m_cast_id_3 = 0, m_cast_num_3 = 0, m_cast_id_4 = 0, m_cast_num_4 = 0, m_cast_id_5 = 0,
        m_cast_num_5 = 0;
    int m_produce_id = 0;
    int m_produce_probability = 0;
    std::string m_showname;
    int m_dress_type = 0;
    int m_attribute_id = 0;
    int m_rest_mark = 0;

    [[nodiscard]] static s_t_schedule read(const table_row& row);
};

// One change of the heroine's needs (table "t_attribute").
struct s_t_attribute {
    int m_id = 0;
    int m_type0 = 0, m_value0 = 0, m_type1 = 0, m_value1 = 0, m_type2 = 0, m_value2 = 0;
    int m_energy = 0, m_hunger = 0, m_dirty = 0, m_thirsty = 0, m_health = 0, m_mood = 0, m_milieu = 0,
        m_feel = 0;

    [[nodiscard]] static s_t_attribute read(const table_row& row);
};

// One daily task (table "task"); times are seconds since midnight.
struct s_t_task {
    int m_id = 0;
    std::string m_action;
    std::string m_need_action;
    std::vector<int> m_type;
    std::int32_t m_start_time = 0;
    std::int32_t m_end_time = 0;

    [[nodiscard]] static s_t_task read(const table_row& row);
};

// One need attribute (table "t_attribute_index").
struct s_t_attribute_seting {
    int id = 0;
    int attribute = 0;
    std::string name;      // language text of `name_key` (the store puts it in); empty when it has none
    std::string name_key;  // column 3
    int init_value = 0;
    int type = 0;

    [[nodiscard]] static s_t_attribute_seting read(const table_row& row);
};

// One reward of the match-3 game (table "t_blockrewards").
struct s_t_Block {
    int m_id = 0, m_level = 0, m_start_num = 0, m_end_end = 0;
    int m_item_id = 0, m_item_num = 0, m_item_id1 = 0, m_item_num1 = 0;
    float m_double = 0;

    [[nodiscard]] static s_t_Block read(const table_row& row);
};

// A downloaded table; the table reader consults the store's map of them before any file.
struct s_t_config_dat {
    std::string m_name;
    std::vector<std::uint8_t> m_data;
};

// A divination card; no table fills it.
struct s_t_tarot {
    int m_id = 0;
    std::string m_title, m_puzzle, m_solver, m_luckyDegree, m_color, m_wealth, m_career, m_healthy;
    int m_luv = 0;
};

struct s_t_errand {
    int id = 0;
    std::string key;
    int tag = 0;
};

struct s_t_language {
    std::string id;
    std::vector<std::string> languages;
};

template <>
struct std::hash<s_t_StartBehavior> {
    std::size_t operator()(const s_t_StartBehavior& b) const noexcept { return std::hash<int>{}(b.id); }
};
