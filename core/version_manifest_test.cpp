// The version manifest: which attributes reach the data store, and which are refused.

#include "core/version_manifest.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/device/device.h"
#include "engine/testing/engine_test.h"

namespace {

using ManifestTest = engine::testing::EngineTest;

TEST_F(ManifestTest, AppliesTheAttributesItFinds) {
    const auto m = version_manifest::read(
        R"(<ver review="0" androidZhifu="1" free="2" sale="0.5" KeyCodeUrl="https://gifts.example/libao"
                taobao_url1="https://shop.example/1" taobao_Image="http://shop.example/p.png" toutiao_ads="4"
                orvix_ads="3" Vungle_ads="1" Facebook_ads="2" Google_ads="5">
             <value key="k" v0="a" v1="b" v2="c" review="1"/>
           </ver>)");
    ASSERT_TRUE(m);
    game_data& data = game_data::_instance();
    m->apply(data);
    EXPECT_EQ(data.m_review, 0);
    EXPECT_EQ(data.m_androidZhifu, 1);
    EXPECT_EQ(data.m_free, 2);
    EXPECT_FLOAT_EQ(data.m_sale, 0.5f);
    EXPECT_EQ(data.m_KeyCodeUrl, "https://gifts.example/libao");
    EXPECT_EQ(data.m_taobao_url1, "https://shop.example/1");
    EXPECT_EQ(data.m_taobao_url2, "");
    EXPECT_EQ(data.m_taobao_image, "http://shop.example/p.png");
    EXPECT_EQ(data.m_ads_orvix, 3);
    EXPECT_EQ(data.m_ads_toutiao, 4);
    EXPECT_EQ(data.m_ads_vungle, 1);
    EXPECT_EQ(data.m_ads_facebook, 2);
    EXPECT_EQ(data.m_ads_google, 5);
}

// Each row: the root's attributes, and whether the store's value changes from its default.
TEST_F(ManifestTest, RefusedValuesLeaveTheDefault) {
    struct Case {
        const char* attributes;
        bool review_kept, sale_kept, key_code_kept, orvix_kept;
    };
    const Case cases[] = {
        {R"(review="x")", true, true, true, true},
        {R"(review="1.5")", true, true, true, true},
        {R"(sale="0")", true, true, true, true},
        {R"(sale="-0.5")", true, true, true, true},
        {R"(sale="25")", true, true, true, true},
        {R"(sale="nan")", true, true, true, true},
        {R"(sale="0.8")", true, false, true, true},
        {R"(KeyCodeUrl="file:///etc/passwd")", true, true, true, true},
        {R"x(KeyCodeUrl="javascript:alert(1)")x", true, true, true, true},
        {R"(KeyCodeUrl="")", true, true, true, true},
        {R"(orvix_ads="0")", true, true, true, true},
        {R"(orvix_ads=" 00 ")", true, true, true, true},
        {R"(orvix_ads="-2")", true, true, true, true},
        {R"(orvix_ads="3")", true, true, true, false},
        {R"(review=" 0 ")", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        restart_run();
        game_data& data = game_data::_instance();
        const std::string key_code = data.m_KeyCodeUrl;
        const auto m = version_manifest::read(std::string("<ver ") + c.attributes + "/>");
        ASSERT_TRUE(m);
        EXPECT_GT(m->orvix_ads.value_or(1), 0);
        m->apply(data);
        EXPECT_EQ(data.m_review == 1, c.review_kept);
        EXPECT_EQ(data.m_sale == 1.0f, c.sale_kept);
        EXPECT_EQ(data.m_KeyCodeUrl == key_code, c.key_code_kept);
        EXPECT_EQ(data.m_ads_orvix == 0, c.orvix_kept);
    }
}

TEST_F(ManifestTest, AdvertAddressesAreReadForTheLoader) {
    const auto m = version_manifest::read(
        R"(<ver advertImage_url="http://127.0.0.1:1/a.png" advert_url="ftp://example/x"/>)");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->advertImage_url, "http://127.0.0.1:1/a.png");
    EXPECT_FALSE(m->advert_url);
}

// Relative addresses name files beside the manifest; nothing climbs out of its folder.
TEST_F(ManifestTest, RelativeAddressesAreReadAgainstTheContentFolder) {
    const std::string folder = "file:///game/data/streaming/oss/";
    const auto m = version_manifest::read(
        R"(<ver advertImage_url="advert_cn.png" taobao_Image="shop/p.png" advert_url="../escape.html" KeyCodeUrl="/libao"/>)",
        folder);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->advertImage_url, folder + "advert_cn.png");
    EXPECT_EQ(m->taobao_Image, folder + "shop/p.png");
    EXPECT_FALSE(m->advert_url);
    EXPECT_FALSE(m->KeyCodeUrl);
    // Without a folder there is nothing to read them against.
    EXPECT_FALSE(version_manifest::read(R"(<ver advertImage_url="advert_cn.png"/>)")->advertImage_url);
}

// A value carrying a line feed and a terminal escape is logged as one harmless line.
TEST_F(ManifestTest, RefusedValuesCannotForgeLogLines) {
    const auto m = version_manifest::read("<ver review=\"1&#10;error: FORGED LINE&#27;[2J\"/>");
    ASSERT_TRUE(m);
    ASSERT_EQ(log().lines().size(), 1u);
    const std::string& line = log().lines()[0].text;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_NE(line.find("1\\nerror: FORGED LINE\\x1b[2J"), std::string::npos) << line;
}

TEST_F(ManifestTest, UnreadableRepliesGiveNothing) {
    for (const char* text :
         {"", "<ver review=\"0\"", "<version review=\"0\"/>", "not xml at all", "<?xml version=\"1.0\"?>"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(version_manifest::read(text));
    }
    // A byte-order mark and a declaration are fine.
    EXPECT_TRUE(version_manifest::read("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><ver/>"));
}

TEST_F(ManifestTest, AddressFollowsTheLanguage) {
    const std::string folder = "http://127.0.0.1:9/oss/";
    std::filesystem::create_directories(writable());
    { std::ofstream(writable() / "settings.json") << R"({"version_folder_url": ")" << folder << R"("})"; }
    const struct {
        engine::SystemLanguage language;
        const char* file;
    } cases[] = {
        {engine::SystemLanguage::ChineseSimplified, "version_cn5.xml"},
        {engine::SystemLanguage::Chinese, "version_cn5.xml"},
        {engine::SystemLanguage::ChineseTraditional, "version_eng5.xml"},
        {engine::SystemLanguage::English, "version_eng5.xml"},
    };
    for (const auto& c : cases) {
        restart_run();
        engine::device().set_language(c.language);
        EXPECT_EQ(version_manifest::address(game_data::_instance()), folder + c.file);
    }
}

}  // namespace
