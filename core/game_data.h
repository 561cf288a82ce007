#pragma once
// game_data: the process-wide store of what the game is configured with: the configuration tables and
// their row caches (game_data_tables.cpp), the language texts, asset-bundle lookups (game_data_assets.cpp),
// the addresses of the game's servers and the distribution channel (from the settings file,
// game_settings.h) and the remote switches the version manifest overrides at start-up.
//
// Created on first use through _instance() and kept for the run, which owns it (engine::RunLocal), so
// the next run starts with a fresh one. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/dbc.h"
#include "core/table_rows.h"
#include "engine/device/language.h"
#include "engine/device/platform.h"

namespace engine {
class AssetBundle;
class AudioClip;
class Prefab;
class TextAsset;
class Texture;
}  // namespace engine

// The store build the game was made for. There is no value 3.
enum e_distribution_channel : std::int32_t {
    channel_ios_chinese = 0,
    channel_ios_international = 1,
    channel_android_baofeng = 2,
    channel_android_banshu = 4,
    channel_android_universal = 5,
    channel_android_google = 6,
    channel_android_wuKong = 7,
    channel_android_wandoujia = 8,
    channel_android_yijie = 9,
    channel_android_dangle = 10,
};

// Language of all texts; the value is also the offset of the text column after column 2.
enum class e_language : std::int32_t { Simplified = 0, Tranditional = 2, English = 1 };

// The platform's language as the game sees it: on iOS any Chinese becomes simplified (traditional on
// the international iOS build); elsewhere the "banshu" build forces simplified Chinese.
[[nodiscard]] engine::SystemLanguage adjust_system_language(engine::Platform platform,
                                                            engine::SystemLanguage language,
                                                            e_distribution_channel channel);
// The language of the texts for an adjusted system language.
[[nodiscard]] e_language text_language_for(engine::SystemLanguage language);

class game_data {
  public:
    game_data();
    ~game_data();
    game_data(const game_data&) = delete;
    game_data& operator=(const game_data&) = delete;

    // The store, created and loaded on first use.
    [[nodiscard]] static game_data& _instance();

    [[nodiscard]] int get_high_ver() const { return m_high_ver; }
    // The preference "low_ver", 0 when absent; saving it flushes the preference store.
    [[nodiscard]] int get_low_ver() const;
    void save_low_ver(int ver);
    [[nodiscard]] const std::string& get_oss_url() const { return m_oss_url; }

    // Language.
    [[nodiscard]] engine::SystemLanguage GetSystemLanguage() const;
    [[nodiscard]] bool isEng() const;
    [[nodiscard]] std::string getVersionHead() const;
    // User text for a text key; nothing when no language table holds the key. Most callers want
    // language_text (below).
    [[nodiscard]] std::optional<std::string> get_t_language(const std::string& id);
    // Explanation text for a key; nothing when the explanation table does not hold it.
    [[nodiscard]] std::optional<std::string> get_explain_language(const std::string& id);

    // Face-shape slot names of the first and second heroine; the first registration of a slot wins.
    void addEditRoles(int id, const std::string& name);
    void addEditRoles_varra(int id, const std::string& name);
    [[nodiscard]] std::optional<std::string> getEditRolesNameByID(int id);
    [[nodiscard]] std::optional<std::string> getEditRolesNameByID_varra(int id);

    // Assets. A path's bundle part is the text before its first "/", its file part the text after its last.
    [[nodiscard]] std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& asset);
    [[nodiscard]] std::shared_ptr<engine::AssetBundle> get_AssetBundle(const std::string& name);
    [[nodiscard]] std::shared_ptr<engine::TextAsset> GetConfigTextAsset(const std::string& asset);
    [[nodiscard]] std::shared_ptr<engine::Texture> GetItemIcon(const std::string& asset);
    // The asset named by the file part of `name` in bundle `asset` (opened once from the read-only data
    // folder); failing that, for object templates only, get_object_res of `name`. `ex`, a file ending,
    // is not used. Asset is one of Prefab, Texture, AudioClip, TextAsset.
    template <class Asset>
    [[nodiscard]] std::shared_ptr<Asset> get_asset_res(const std::string& name, const std::string& asset,
                                                       const std::string& ex);
    // From the bundle "<file part>.assetbundle" when that bundle is known, else the built-in resource.
    template <class Asset>
    [[nodiscard]] std::shared_ptr<Asset> get_object_res(const std::string& name);
    // The object template `name` from get_object_res, or nothing.
    [[nodiscard]] std::shared_ptr<engine::Prefab> get_anim_res(const std::string& name);

    // Loads the kept tables and converts the schedule, task and need-attribute tables (at creation).
    void load_txt();

    // Table lookups; nothing (null) where a row is missing unless stated.
    [[nodiscard]] std::shared_ptr<s_t_item> get_t_item(int id);
    [[nodiscard]] std::shared_ptr<s_t_breast> get_t_breast(int id);
    [[nodiscard]] std::shared_ptr<s_t_compose> get_t_compose(int id);
    // Never null: a missing chapter gives (and caches) a record of zeros and "0" texts.
    [[nodiscard]] std::shared_ptr<s_t_memory> get_t_memory(int id);
    [[nodiscard]] std::shared_ptr<s_t_memory> get_t_memory_append(int id);
    [[nodiscard]] int get_t_memory_append_length() const { return m_dbc_memory_append.get_y(); }
    [[nodiscard]] const std::vector<int>& get_memoryLenght();
    [[nodiscard]] const std::vector<int>& get_composeLenght();
    [[nodiscard]] const std::vector<s_t_value>& get_t_Album();
    // Levels sorted by the affection they need.
    [[nodiscard]] const std::vector<s_t_level>& get_level_list();
    [[nodiscard]] const std::vector<s_t_StartBehavior>& get_StartBehaviorLenght();
    [[nodiscard]] std::shared_ptr<s_t_attribute> get_t_attribute(int id);
    [[nodiscard]] const std::vector<s_t_attribute_seting>& get_att_setint() const { return att_setint; }
    [[nodiscard]] const s_t_attribute_seting* get_att_setint_item(int type) const;
    [[nodiscard]] std::shared_ptr<s_t_Block> Get_t_Block(int level);
    // Item ids of a type: those marked new (is_new 1) in reverse table order, then the rest in table order.
    [[nodiscard]] const std::vector<int>* get_itemList(int type);

    // Account of the signed-in player (set at sign-in); the password is held in memory only.
    std::string g_sAccount;
    std::string g_sPassword;
    std::string g_sCode;
    std::vector<std::string> m_users;
    bool m_weihu = false;
    std::string m_weihu_text;
    int m_test = 0;
    // Remote switches of the version manifest.
    int m_free = 0;
    int m_review = 1;  // 1: review mode
    int m_androidZhifu = 0;
    float m_sale = 1.0f;  // price multiplier; below 1 the shop shows a sale
    std::string m_gonggao;
    std::string m_AttentionURL;
    std::string m_photo_folder;  // the player's folder for photos; empty: the desktop's pictures folder
    bool m_new_player = true;
    bool m_re_login = false;
    bool m_is_login = false;
    bool m_start_game = false;
    std::string m_server_save_url;
    std::string m_server_load_url;
    std::string m_server_new_url;
    std::string m_server_code_url;
    // The payment and analytics settings of the build (game_settings.h).
    std::string m_sign_url;   // the order-signing endpoint "/sign" on the account server's host
    std::string m_order_url;  // where it tells an order's state ("/order")
    // Where this machine's stand-in payer takes the money of a signed order ("/pay" of the local server,
    // which stands in for the payment service too).
    std::string m_pay_url;
    std::string m_sign_public_key;
    std::string m_analytics_key_taptap;
    std::string m_analytics_key;
    std::string m_appsflyer_dev_key;
    std::string m_rating_url;  // the app's store page, "{0}" standing for the package id
    std::string m_package_id;
    std::string m_rating_url_taptap;
    std::string m_taobao_image;
    std::string m_taobao_url1;
    std::string m_taobao_url2;
    std::string m_taobao_url3;
    std::vector<std::string> m_promo_hosts;  // the settings' promo_link_hosts
    int m_ads_orvix = 0;
    int m_ads_toutiao = 0;
    int m_ads_vungle = 0;
    int m_ads_facebook = 0;
    int m_ads_google = 0;
    int m_shadow = 0;
    int m_lens = 1;
    std::string m_reg_url;
    std::string m_web_url;
    std::uint64_t m_random = 0;
    std::string m_new_high_name;
    std::string m_old_high_name;
    e_distribution_channel m_distribution_channel = channel_android_universal;
    int m_server_mode = 0;  // 0: the player record lives in the preference store
    e_language m_language = e_language::Simplified;

    dbc m_dbc_item;
    dbc m_dbc_breast;
    dbc m_dbc_language_ui;
    dbc m_dbc_language_item;
    dbc m_dbc_language_memory;
    dbc m_dbc_language_explain;
    dbc m_dbc_memory;
    dbc m_dbc_memory_append;
    dbc m_dbc_compose;
    dbc m_dbc_Album;
    dbc m_dbc_level;

    std::vector<s_t_task> m_tasks;
    std::vector<s_t_schedule> m_schedules;
    std::map<int, std::vector<int>> m_dicItems;
    std::vector<s_t_value> m_Album;
    // Downloaded tables by lower-case name; the table reader looks here before any file.
    std::map<std::string, s_t_config_dat> m_config_dat;
    std::map<int, s_t_tarot> m_divinations;
    std::map<int, std::shared_ptr<s_t_memory>> m_s_memory;
    std::map<int, std::shared_ptr<s_t_memory>> m_s_memory_append;
    std::vector<int> m_dicmemory;
    std::map<int, std::shared_ptr<s_t_Block>> t_blockrewards;
    std::map<int, std::shared_ptr<s_t_compose>> m_s_compose;
    std::vector<int> m_compose;
    std::vector<s_t_level> m_level_list;
    std::vector<s_t_StartBehavior> m_StartBehavior;

    bool m_gameCenterIsLogin = false;
    std::string m_KeyCodeUrl;
    float m_killTimer_price = 0.1f;
    std::map<int, std::string> m_dicEditRoles;
    std::map<int, std::string> m_dicEditRoles_varra;

  private:
    void apply_settings();
    void load_table(dbc& table, const std::string& name, int index);
    // The asset named by the file part of `asset` in the bundle named by its bundle part.
    template <class Asset>
    std::shared_ptr<Asset> load_from_bundle(const std::string& asset);
    void fill_text_map(std::map<std::string, std::string>& map,
                       std::initializer_list<const dbc*> tables) const;

    std::string m_sdn_url;
    std::string m_oss_url;
    static constexpr int m_high_ver = 5;

    dbc m_dbc_StartBehavior;
    dbc m_dbc_Attribute;
    dbc _dbc_director;

    std::map<int, std::shared_ptr<s_t_item>> m_items;
    std::map<int, std::shared_ptr<s_t_breast>> m_breasts;
    std::map<int, std::shared_ptr<s_t_attribute>> m_attributes;
    std::vector<s_t_attribute_seting> att_setint;

    std::map<std::string, std::string> m_languages_s;
    std::map<std::string, std::string> m_languages_explain;
    std::set<std::string> m_missing_texts;  // keys language_text found in no table, logged once
    friend std::string language_text(const std::string& key);
    // Bundles by name; a null entry records a bundle that failed to open.
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> m_assets;
};

// The player's text for a text key, from the language tables; a key that no table holds gives an empty
// text (the table fault is logged once per key), never the key itself.
[[nodiscard]] std::string language_text(const std::string& key);
