/*
 * Pins down the behaviour of the store of tables, texts, settings and asset bundles by building
 * real stores over temporary folders and small fixture tables. Most cases follow one path: device,
 * folders and files are prepared first, then a store is constructed, which reads the settings,
 * then load_txt() brings in the tables, and lookups are compared with the fixtures. That order
 * matters, because a settings file written after construction or a table put after loading would
 * not reach the store under test. The device, folders, preferences and the shared instance are
 * process-wide state, while log captures count the messages that refused or missing input leaves
 * behind.
 */
#include "core/game_data.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/test_tables.h"
#include "core/timer.h"
#include "engine/files/asset_bundle.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/files/text_asset.h"
#include "engine/files/texture.h"
#include "engine/image/image.h"
#include "engine/net/url.h"
#include "engine/prefs/pref_store.h"
#include "engine/run.h"
#include "engine/scene/prefab.h"

namespace {

using engine::Platform;
using engine::SystemLanguage;
using engine::testing_files::write_text;
using test_tables::language_table;
using test_tables::put_table;
using test_tables::StoreTest;

// Language choice takes two steps, tested as a chain: adjust_system_language() may replace the
// device language according to platform and channel, then text_language_for() maps the result to a
// text column.
TEST(GameDataLanguage, ChoiceFollowsPlatformAndChannel) {
    struct Case {
        Platform platform;
        SystemLanguage device;
        e_distribution_channel channel;
        SystemLanguage adjusted;
        e_language texts;
    };
    // On iOS the channel decides which Chinese is used, whatever the device says: simplified
    // becomes traditional on the international channel, and traditional becomes simplified on the
    // Chinese one. Other languages pass through there. On Android the universal channel changes
    // nothing, and a language without a column of its own, such as French, ends at the English
    // texts.
    const Case cases[] = {
        {Platform::Android, SystemLanguage::ChineseTraditional, channel_android_universal,
         SystemLanguage::ChineseTraditional, e_language::Tranditional},
        {Platform::Android, SystemLanguage::Chinese, channel_android_universal, SystemLanguage::Chinese,
         e_language::Simplified},
        {Platform::Android, SystemLanguage::French, channel_android_universal, SystemLanguage::French,
         e_language::English},
        {Platform::Android, SystemLanguage::English, channel_android_banshu,
         SystemLanguage::ChineseSimplified, e_language::Simplified},
        {Platform::Android, SystemLanguage::ChineseTraditional, channel_ios_international,
         SystemLanguage::ChineseTraditional, e_language::Tranditional},
        {Platform::IPhonePlayer, SystemLanguage::ChineseSimplified, channel_ios_international,
         SystemLanguage::ChineseTraditional, e_language::Tranditional},
        {Platform::IPhonePlayer, SystemLanguage::ChineseTraditional, channel_ios_chinese,
         SystemLanguage::ChineseSimplified, e_language::Simplified},
        {Platform::IPhonePlayer, SystemLanguage::Chinese, channel_ios_chinese,
         SystemLanguage::ChineseSimplified, e_language::Simplified},
        {Platform::IPhonePlayer, SystemLanguage::Japanese, channel_ios_international,
         SystemLanguage::Japanese, e_language::English},
        // The banshu build forces simplified Chinese everywhere but on iOS.
        {Platform::IPhonePlayer, SystemLanguage::English, channel_android_banshu, SystemLanguage::English,
         e_language::English},
        {Platform::LinuxPlayer, SystemLanguage::German, channel_android_banshu,
         SystemLanguage::ChineseSimplified, e_language::Simplified},
    };
    for (const Case& c : cases) {
        const SystemLanguage adjusted = adjust_system_language(c.platform, c.device, c.channel);
        EXPECT_EQ(adjusted, c.adjusted) << engine::platform_name(c.platform) << " "
                                        << engine::language_name(c.device) << " " << c.channel;
        // The adjusted language is passed on, not the device's. An iPhone set to simplified
        // Chinese on the international channel must therefore give the traditional column; passing
        // c.device would hide a break between the two steps.
        EXPECT_EQ(text_language_for(adjusted), c.texts) << engine::language_name(adjusted);
    }
}

class GameDataTest : public StoreTest {
  protected:
    // A store whose text tables are the fixtures given; the other tables come from the shipped data.
    void load(game_data& store, const std::string& ui, const std::string& main_texts = language_table({})) {
        // The tables have to be put before load_txt(), which reads them. A test that needs a
        // special channel sets it on the store before calling this helper.
        put_table(store, "t_ui", ui);
        // Header-only tables stand in for the shipped texts here, and for t_main unless the test
        // gives one, so a key found in a lookup can only come from the fixture.
        put_table(store, "t_language_item", language_table({}));
        put_table(store, "t_main", main_texts);
        // Gives the explanation lookup one known key, which the ordinary text lookup must not
        // find.
        put_table(store, "t_colldec", language_table({{"rose", "一枝玫瑰", "A rose", "一枝玫瑰"}}));
        store.load_txt();
    }
};

TEST_F(GameDataTest, TextsComeFromTheColumnOfTheDeviceLanguage) {
    struct Case {
        SystemLanguage device;
        std::string want;
        std::string version_head;
        bool eng;
    };
    // Only simplified Chinese counts as not English here: a traditional device reads the
    // traditional texts, yet isEng() is true and the version head is version_eng. Korean has no
    // column and reads the English one.
    for (const Case& c : {Case{SystemLanguage::ChineseSimplified, "简", "version_cn", false},
                          Case{SystemLanguage::Chinese, "简", "version_cn", false},
                          Case{SystemLanguage::ChineseTraditional, "繁", "version_eng", true},
                          Case{SystemLanguage::English, "en", "version_eng", true},
                          Case{SystemLanguage::Korean, "en", "version_eng", true}}) {
        // Set before the store is constructed and loaded, and a new store is built for each case,
        // so no language chosen for the previous case can linger.
        engine::device().set_language(c.device);
        // Capturing starts ahead of the store, so messages written during construction and loading
        // are both seen.
        engine::LogCapture log;
        game_data store;
        // The cells of a row are key, simplified, English, traditional. For a traditional device
        // the lookup of "hello" must therefore return the last cell.
        load(store, language_table({{"hello", "简", "en", "繁"}}));
        EXPECT_EQ(store.get_t_language("hello"), c.want) << engine::language_name(c.device);
        EXPECT_EQ(store.getVersionHead(), c.version_head);
        EXPECT_EQ(store.isEng(), c.eng);
        // The platform's own language name goes to the log.
        EXPECT_TRUE(log.contains(engine::language_name(c.device)));
    }
}

TEST_F(GameDataTest, ChannelDecidesTheLanguageOnIos) {
    engine::device().set_platform(Platform::IPhonePlayer);
    engine::device().set_language(SystemLanguage::ChineseSimplified);
    game_data store;
    // The channel is changed after construction and before loading. The simplified device then
    // ends with traditional texts, which shows that the language is settled from the store's
    // channel at load time.
    store.m_distribution_channel = channel_ios_international;
    load(store, language_table({{"hello", "简", "en", "繁"}}));
    // Loading must leave the channel as it was set.
    EXPECT_EQ(store.m_distribution_channel, channel_ios_international);
    EXPECT_EQ(store.m_language, e_language::Tranditional);
    EXPECT_EQ(store.get_t_language("hello"), "繁");
}

TEST_F(GameDataTest, FirstTableAndRowHoldingAKeyWin) {
    game_data store;
    load(store,
         language_table({{"dup", "界面", "ui", "介面"},
                         {"dup", "第二行", "second", "第二行"},
                         {"only_ui", "甲", "a", "甲"}}),
         language_table({{"dup", "正文", "main", "正文"}, {"only_main", "乙", "b", "乙"}}));
    // Three rows hold "dup": two in t_ui and one in t_main. The first row of t_ui answers, so
    // neither a later row nor a later table may overwrite a key already taken in.
    EXPECT_EQ(store.get_t_language("dup"), "界面");
    // t_main still contributes the keys that t_ui lacks.
    EXPECT_EQ(store.get_t_language("only_main"), "乙");
    EXPECT_EQ(store.get_t_language("rose"), std::nullopt);  // explanations are a map of their own
    EXPECT_EQ(store.get_explain_language("rose"), "一枝玫瑰");
    EXPECT_EQ(store.get_explain_language("dup"), std::nullopt);
}

// language_text() always hands back a string, so a missing key becomes "", whereas
// get_t_language() on a store reports it as nullopt.
TEST_F(GameDataTest, TheOneTextLookupGivesEmptyForAMissingKeyAndLogsItOnce) {
    engine::device().set_language(SystemLanguage::ChineseSimplified);
    engine::LogCapture log;
    EXPECT_EQ(language_text("label_not_open"), "这里还没有开放，敬请期待。");
    EXPECT_EQ(language_text("no_such_key"), "") << "never the key itself";
    EXPECT_EQ(language_text("no_such_key"), "");
    // Two lookups of the same missing key leave one warning, which keeps a text asked for
    // repeatedly from flooding the log.
    EXPECT_EQ(log.count(engine::LogKind::Warning, "no_such_key"), 1u);
}

TEST_F(GameDataTest, TextCellsAreUnescaped) {
    game_data store;
    // The doubled backslashes belong to the C++ literals: the cell of "lines" holds a backslash
    // followed by the letter n, as a table file would.
    load(store, language_table({
                    {"lines", "第一行\\n第二行", "-", "-"},
                    {"marks", "上{nn}下", "-", "-"},
                    {"tab_and_slash", "a\\tb\\\\n", "-", "-"},
                    {"unicode", "\\u4f60\\u597D\\ud83d\\ude00", "-", "-"},
                    {"odd", "100\\% \\u12 end\\", "-", "-"},
                    {"empty", "", "-", "-"},
                }));
    struct Case {
        std::string key, want;
    };
    for (const Case& c :
         {Case{"lines", "第一行\n第二行"}, Case{"marks", "上\n下"}, Case{"tab_and_slash", "a\tb\\n"},
          Case{"unicode", "你好\xF0\x9F\x98\x80"}, Case{"odd", "100\\% \\u12 end\\"}, Case{"empty", "0"}}) {
        EXPECT_EQ(store.get_t_language(c.key), c.want) << c.key;
    }
    // A key that is not in the tables differs from one with an empty cell: nullopt here, "0"
    // there.
    EXPECT_EQ(store.get_t_language("never_written"), std::nullopt);
}

TEST_F(GameDataTest, EditRoleNamesKeepTheFirstKeyOfASlot) {
    game_data store;
    load(store,
         language_table({{"face_eye", "眼睛", "Eyes", "眼睛"}, {"face_nose", "鼻子", "Nose", "鼻子"}}));
    // What is registered is a text key, and the name lookup returns the text behind it. The second
    // key for slot 3 is ignored, while the _varra slots are separate, so slot 3 there can hold
    // face_nose.
    store.addEditRoles(3, "face_eye");
    store.addEditRoles(3, "face_nose");
    store.addEditRoles_varra(3, "face_nose");
    EXPECT_EQ(store.getEditRolesNameByID(3), "眼睛");
    EXPECT_EQ(store.getEditRolesNameByID_varra(3), "鼻子");
    EXPECT_EQ(store.getEditRolesNameByID(4), std::nullopt);
    EXPECT_EQ(store.getEditRolesNameByID_varra(4), std::nullopt);
}

TEST_F(GameDataTest, SettingsBuildTheEndpointsAndThePlayersFileOverridesThem) {
    {
        game_data store;
        EXPECT_EQ(store.m_distribution_channel, channel_android_universal);
        EXPECT_EQ(store.m_server_save_url, "http://127.0.0.1:10001/save");
        EXPECT_EQ(store.m_server_load_url, "http://127.0.0.1:10001/load");
        EXPECT_EQ(store.m_server_new_url, "http://127.0.0.1:10001/regsiter");
        EXPECT_EQ(store.m_server_code_url, "http://127.0.0.1:10001/code");
        EXPECT_EQ(store.m_KeyCodeUrl, "http://127.0.0.1:10002/libao");
        EXPECT_EQ(store.m_reg_url, "http://127.0.0.1:4300/");
        // Our own content folder, inside the read-only data folder.
        EXPECT_EQ(store.get_oss_url(), engine::file_url(engine::folders().streaming / "oss") + "/");
        EXPECT_EQ(store.m_AttentionURL, "");
        EXPECT_EQ(store.get_high_ver(), 5);
        EXPECT_EQ(store.m_review, 1);
        EXPECT_FLOAT_EQ(store.m_sale, 1.0f);
    }
    // Written after the first store has gone out of scope; the second store picks the file up in
    // its constructor, with no load_txt() needed.
    write_text(writable() / "settings.json", R"json({
        "distribution_channel": 3,
        "account_server_host": "game.example.test",
        "account_server_port": 4567,
        "gift_code_host": "evil.test/steal?",
        "registration_host": "",
        "version_folder_url": "https://cdn.example.test/roomlife/",
        "attention_url": "javascript:alert(1)"
    })json");
    engine::LogCapture log;
    game_data store;
    EXPECT_EQ(store.m_distribution_channel, channel_android_universal);  // not the player's to set
    // The scheme follows the host: the loopback default uses http, and the named host gets https
    // with the port from the file.
    EXPECT_EQ(store.m_server_save_url, "https://game.example.test:4567/save");
    EXPECT_EQ(store.m_sign_url, "https://game.example.test:4567/sign");
    // A refused value falls back to its default by itself, leaving the other values of the file in
    // force. The host given here carries a path and a question mark, so it is not a bare host
    // name.
    EXPECT_EQ(store.m_KeyCodeUrl, "http://127.0.0.1:10002/libao");
    EXPECT_EQ(store.m_reg_url, "");  // no host, no address
    EXPECT_EQ(store.get_oss_url(), "https://cdn.example.test/roomlife/");
    EXPECT_EQ(store.m_AttentionURL, "");
    // The three warnings are for the channel, the gift code host and the attention address. The
    // empty registration_host draws none, as it is a valid way to have no address.
    EXPECT_EQ(log.count(engine::LogKind::Warning, "settings"), 3u);
}

// The channel is the build's: its own file sets it, the player's is ignored (logged). Content folders
// are web folders or folders inside the read-only data folder.
TEST_F(GameDataTest, TheChannelBelongsToTheBuildAndFoldersStayInside) {
    engine::LogCapture log;
    // The first argument is the text of the build's file and the second that of the player's, so 6
    // stands and the player's 4 is dropped with one warning.
    const game_settings ours =
        game_settings::from(R"({"distribution_channel": 6})", R"({"distribution_channel": 4})");
    EXPECT_EQ(ours.distribution_channel, 6);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "belongs to the build"), 1u);
    // The build's own value is not taken blindly either: a 3 there yields 5.
    EXPECT_EQ(game_settings::from(R"({"distribution_channel": 3})", std::nullopt).distribution_channel, 5);
    // The entries are pasted into the JSON as they are, so "\"80\"" arrives as a string, not a
    // number. 0 and 65536 lie just outside the port range 1 to 65535, and 8.5 is not whole. Each
    // leaves port 10001 in place.
    for (const char* port : {"0", "65536", "\"80\"", "8.5"}) {
        SCOPED_TRACE(port);
        const game_settings s =
            game_settings::from(std::nullopt, std::string(R"({"account_server_port": )") + port + "}");
        EXPECT_EQ(s.account_url("/sign"), "http://127.0.0.1:10001/sign");
    }

    const struct {
        const char* folder;
        std::string address;
    } folders[] = {
        {"", ""},
        {"https://cdn.example.test/roomlife/", "https://cdn.example.test/roomlife/"},
        {"oss/", engine::file_url(engine::folders().streaming / "oss") + "/"},
        {"example/pose/", engine::file_url(engine::folders().streaming / "example/pose") + "/"},
    };
    // An empty folder stays empty and a web folder is kept as given. A relative one is placed
    // under the streaming folder and turned into a file address with a closing slash.
    for (const auto& f : folders) {
        SCOPED_TRACE(f.folder);
        const game_settings s =
            game_settings::from(std::nullopt, std::string(R"({"version_folder_url": ")") + f.folder + "\"}");
        EXPECT_EQ(s.content_folder(), f.address);
    }
    // These climb out of the data folder, start at the root, lack the closing slash ("oss" fails
    // where "oss/" passes) or use a scheme other than the web's. Unlike a refused port, a refused
    // folder gives an empty address, not the default one.
    for (const char* refused : {"../../etc/", "/etc/", "oss", "file:///etc/", "ftp://example.test/"}) {
        SCOPED_TRACE(refused);
        const game_settings s =
            game_settings::from(std::nullopt, std::string(R"({"version_folder_url": ")") + refused + "\"}");
        EXPECT_EQ(s.content_folder(), "");
    }
}

// The promo page's allow-list: host names only; a list with a path, a port or credentials is refused.
TEST_F(GameDataTest, ThePromoHostsAreHostNamesOnly) {
    EXPECT_EQ(game_settings::from(std::nullopt, R"({"promo_link_hosts": "shop.example.test,tb.cn"})")
                  .promo_link_hosts,
              "shop.example.test,tb.cn");
    // One bad entry empties the whole list, so no half-accepted list remains. The last case fails
    // on the space after its comma.
    for (const char* refused : {"shop.example.test/path", "a.test:8080", "me@a.test", "a.test, b.test"}) {
        SCOPED_TRACE(refused);
        const game_settings s =
            game_settings::from(std::nullopt, std::string(R"({"promo_link_hosts": ")") + refused + "\"}");
        EXPECT_EQ(s.promo_link_hosts, "");
    }
    { std::ofstream(writable() / "settings.json") << R"({"promo_link_hosts": "shop.example.test,,tb.cn"})"; }
    game_data store;
    // Blank entries are dropped when the list is split: the three parts between the commas give
    // two hosts.
    EXPECT_EQ(store.m_promo_hosts, (std::vector<std::string>{"shop.example.test", "tb.cn"}));
}

// A settings file of a gigabyte (sparse, so it costs no disk) is refused by its size, unread.
TEST_F(GameDataTest, AHugeSettingsFileIsNotRead) {
    { std::ofstream(writable() / "settings.json") << R"({"account_server_host": "game.example.test"})"; }
    // The file begins with a valid host setting, so reading even its beginning could show up in
    // the save address checked below. 1ull << 30 is 1,073,741,824 bytes, far over the limit of
    // 65,536.
    std::filesystem::resize_file(writable() / "settings.json", 1ull << 30);
    engine::LogCapture log;
    game_data store;
    EXPECT_EQ(store.m_server_save_url, "http://127.0.0.1:10001/save");
    EXPECT_EQ(log.count(engine::LogKind::Error, "holds more than 65536 bytes; not read"), 1u);
}

TEST_F(GameDataTest, BrokenSettingsFileKeepsTheDefaults) {
    // The JSON stops before its value. Text that cannot be parsed is one error for the file,
    // unlike the warning for each refused value in a readable one.
    write_text(writable() / "settings.json", "{\"distribution_channel\": ");
    engine::LogCapture log;
    game_data store;
    EXPECT_EQ(store.m_distribution_channel, channel_android_universal);
    EXPECT_EQ(store.m_server_save_url, "http://127.0.0.1:10001/save");
    EXPECT_EQ(log.count(engine::LogKind::Error, "settings"), 1u);
}

TEST_F(GameDataTest, TablesComeFromDownloadsThenTheConfigBundleThenBuiltInResources) {
    engine::TempFolder streaming;
    engine::set_folders({m_folders.resources, streaming.path(), writable()});
    write_text(streaming / "config" / "t_ui.txt", language_table({{"where", "只读", "read-only", "唯讀"}}));
    // The first two lines of a table are not data, so this one holds a single level. Finding five
    // levels later proves that the built-in table was read instead.
    write_text(streaming / "config" / "favor.txt", "level\texperience\n-\t-\n1\t0\n");
    write_text(writable() / "config" / "t_ui.txt", language_table({{"where", "可写", "writable", "可寫"}}));
    engine::LogCapture log;
    game_data store;
    // A table put into the store plays the part of a download and takes precedence over bundles
    // and built-in tables. Its one data row has the id 9.
    put_table(store, "t_Album", "id\tkey\tv0\tv1\tv2\tv3\n-\t-\t-\t-\t-\t-\n9\tdownloaded\t0\t0\t0\t0\n");
    store.load_txt();
    EXPECT_EQ(store.get_t_language("where"), "可写");  // the bundle in the writable folder
    // The read-only bundle is not consulted once the writable one opened: favor and t_item, missing
    // from the writable bundle, come from the built-in tables.
    EXPECT_EQ(store.get_level_list().size(), 5u);
    EXPECT_NE(store.get_t_item(1000009), nullptr);
    // Stops the test here when the count is wrong, because the next line indexes the first row.
    ASSERT_EQ(store.get_t_Album().size(), 1u);
    EXPECT_EQ(store.get_t_Album()[0].key, "downloaded");
    EXPECT_TRUE(log.contains("read online config:t_Album"));
    // The writable folder's bundle is the one opened and kept.
    const auto bundle = store.GetAssetBundle("config");
    ASSERT_NE(bundle, nullptr);
    // Both calls must return the same object: a bundle is opened once and then shared.
    EXPECT_EQ(bundle, store.get_AssetBundle("config"));
    EXPECT_EQ(bundle->folder(), std::filesystem::canonical(writable() / "config"));
    // get_AssetBundle() gives null for a name without a bundle, so callers have to check the
    // result.
    EXPECT_EQ(store.get_AssetBundle("never_opened"), nullptr);
    EXPECT_EQ(store.GetConfigTextAsset("nothing/t_ui"), nullptr);
}

TEST_F(GameDataTest, ItemIconsComeFromTheirBundle) {
    // A bundle the player's writable folder holds.
    std::filesystem::create_directories(writable() / "dress_icon");
    ASSERT_TRUE(engine::write_file_atomic(writable() / "dress_icon" / "body99.png",
                                          engine::encode_png(engine::Image(4, 2))));
    game_data store;
    // The part before the slash names the bundle and the rest the picture in it, without its
    // extension. The 4 by 2 image makes the width a check that this very file was decoded.
    const auto icon = store.GetItemIcon("dress_icon/body99");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 4);
    EXPECT_EQ(store.GetItemIcon("dress_icon/none"), nullptr);
    EXPECT_EQ(store.GetItemIcon("shoes_icon/body99"), nullptr);
}

TEST_F(GameDataTest, ObjectLookupsTryTheirBundleThenTheBuiltInResources) {
    engine::TempFolder resources, streaming;
    engine::set_folders({resources.path(), streaming.path(), writable()});
    write_text(resources / "ui" / "speak_text_1.prefab.json", R"({"name": "built_in"})");
    write_text(streaming / "unit" / "girl01.prefab.json", R"({"name": "from_bundle"})");
    write_text(streaming / "girl02.assetbundle" / "girl02.prefab.json", R"({"name": "own_bundle"})");
    write_text(resources / "unit" / "girl02.prefab.json", R"({"name": "girl02_built_in"})");
    std::filesystem::create_directories(streaming / "memory_pic");
    ASSERT_TRUE(engine::write_file_atomic(streaming / "memory_pic" / "memory_01.png",
                                          engine::encode_png(engine::Image(2, 2))));
    game_data store;

    // The prefab lies directly in the "unit" bundle, so only the last part of the path, "girl01",
    // is used to find it there; the folder in the middle does not matter.
    EXPECT_EQ(
        store.get_asset_res<engine::Prefab>("unit/girl01_prefab/girl01", "unit", ".prefab")->root().name(),
        "from_bundle");
    EXPECT_NE(store.get_asset_res<engine::Texture>("memory_pic/memory_01", "memory_pic", ".jpg"), nullptr);
    // Missing from the bundle: a template falls back to the built-in resources, a picture does not.
    EXPECT_EQ(store.get_asset_res<engine::Prefab>("ui/speak_text_1", "unit", "")->root().name(), "built_in");
    // Null for a picture is an ordinary result that callers must expect, whereas the template
    // above had a second place to be found.
    EXPECT_EQ(store.get_asset_res<engine::Texture>("memory_pic/none", "memory_pic", ".jpg"), nullptr);
    EXPECT_EQ(store.get_asset_res<engine::Prefab>("ui/none", "no_such_bundle", ""), nullptr);

    // A "<file>.assetbundle" bundle is used only once it is known; until then the built-in one is read.
    EXPECT_EQ(store.get_object_res<engine::Prefab>("unit/girl02")->root().name(), "girl02_built_in");
    // Opening the bundle by name is what makes it known. The same request that gave the built-in
    // girl02 a line earlier gives the bundle's copy from here on.
    EXPECT_NE(store.GetAssetBundle("girl02.assetbundle"), nullptr);
    EXPECT_EQ(store.get_object_res<engine::Prefab>("unit/girl02")->root().name(), "own_bundle");
    EXPECT_EQ(store.get_anim_res("ui/speak_text_1")->root().name(), "built_in");
    // The picture exists, but this lookup returns templates only, so it answers null.
    EXPECT_EQ(store.get_anim_res("memory_pic/memory_01"), nullptr);

    // A bundle recorded as failed is opened again from the read-only folder when it is asked for.
    EXPECT_EQ(store.get_AssetBundle("no_such_bundle"), nullptr);
    std::filesystem::create_directories(streaming / "no_such_bundle");
    EXPECT_NE(store.get_AssetBundle("no_such_bundle"), nullptr);

    // In the editor on Windows the bundles are skipped.
    engine::device().set_platform(Platform::WindowsEditor);
    game_data editor;
    // girl01 is present in the streaming bundle and absent from the built-in resources, so null
    // shows that the bundle was passed over. A new store is used because the first one already
    // holds opened bundles.
    EXPECT_EQ(editor.get_asset_res<engine::Prefab>("unit/girl01", "unit", ""), nullptr);
}

TEST_F(GameDataTest, BundlesTheGameDoesNotPackComeFromTheBuildsContent) {
    engine::TempFolder streaming, content;
    // The fourth folder is the build's content, whose bundles lie under its "streaming" subfolder.
    // "anim" exists only there, while "unit_config" exists in both places with different files.
    engine::set_folders({m_folders.resources, streaming.path(), writable(), content.path()});
    write_text(streaming / "unit_config" / "girl01.xml", "<unit/>");
    write_text(content / "streaming" / "unit_config" / "girl02.xml", "<unit/>");
    write_text(content / "streaming" / "anim" / "walk.prefab.json", R"({"name": "walk"})");
    game_data store;
    EXPECT_EQ(store.get_asset_res<engine::Prefab>("anim/walk", "anim", "")->root().name(), "walk");
    // A bundle is one folder: the game's own wins, the build's copy of the name is not mixed in.
    EXPECT_NE(store.GetConfigTextAsset("unit_config/girl01"), nullptr);
    EXPECT_EQ(store.GetConfigTextAsset("unit_config/girl02"), nullptr);
}

TEST_F(GameDataTest, LowVersionIsAPreference) {
    game_data store;
    EXPECT_EQ(store.get_low_ver(), 0);
    store.save_low_ver(3);
    EXPECT_EQ(store.get_low_ver(), 3);
    // The value is stored under the preference key "low_ver", so it outlives the store object that
    // wrote it.
    EXPECT_EQ(engine::prefs().get_int("low_ver"), 3);
}

TEST_F(GameDataTest, InstanceIsCreatedOnceAndLoadedAfterItIsStored) {
    // Unlike the local stores in the other tests, the shared one loads its tables itself on first
    // use; no load_txt() call is needed before the lookups below.
    game_data& first = game_data::_instance();
    EXPECT_EQ(&first, &game_data::_instance());
    EXPECT_FALSE(first.m_schedules.empty());
    // Attribute names are looked up while loading; they reach the same store's texts.
    ASSERT_FALSE(first.get_att_setint().empty());
    EXPECT_EQ(first.get_att_setint().front().name, "魅力");
    // The clock's time texts take their unit words from the store.
    EXPECT_EQ(timer::get_show_time(120000), "2分钟前");
    // Any value other than the default of 1 works as a marker: if the old store survived the
    // reset, 0.5 would be read back.
    first.m_sale = 0.5f;
    // Ends the run and with it the shared store. The reference `first` must not be used after this
    // line; the next _instance() call creates a fresh store.
    engine::reset_run();
    EXPECT_FLOAT_EQ(game_data::_instance().m_sale, 1.0f);
}

}  // namespace
