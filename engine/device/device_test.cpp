/*
 * Checks the language and platform tables, the environment settings, and the device both headless
 * and with a fake backend. Tests that depend on the environment use a fixture which clears the
 * variables involved, and log captures stand in for the messages a user would see. Most tests
 * build a Device of their own; only the run test goes through device() and the engine it shares.
 */
#include "engine/device/device.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

TEST(Language, LocaleTextsMapToLanguageKinds) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // Covers region, script, encoding, modifier and letter case. "zhx_CN" must not match on its
    // first two letters, and "_" splits into two empty parts, neither of which is a language.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_Hans_HK", SystemLanguage::ChineseSimplified},  // the script outranks the region
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"ZH_tw", SystemLanguage::ChineseTraditional},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB@euro", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"ja_JP", SystemLanguage::Japanese},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"sv_SE", SystemLanguage::Unknown},
        {"zhx_CN", SystemLanguage::Unknown},
        {"_", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(language_from_locale(c.locale), c.expected) << c.locale;
}

TEST(Language, NamesRoundTrip) {
    EXPECT_EQ(language_name(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    // A sample of the values, including Unknown, which has a name of its own and so survives the
    // trip.
    for (auto l : {SystemLanguage::Unknown, SystemLanguage::Chinese, SystemLanguage::ChineseSimplified,
                   SystemLanguage::English, SystemLanguage::Russian})
        EXPECT_EQ(language_from_name(language_name(l)), l);
    EXPECT_EQ(language_from_name("chinesesimplified"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(language_from_name("Klingon"), std::nullopt);
}

TEST(Platform, NamesRoundTrip) {
    for (auto p : {Platform::Android, Platform::IPhonePlayer, Platform::LinuxPlayer, Platform::WindowsEditor})
        EXPECT_EQ(platform_from_name(platform_name(p)), p);
    EXPECT_EQ(platform_from_name("iphoneplayer"), Platform::IPhonePlayer);
    EXPECT_EQ(platform_from_name("Symbian"), std::nullopt);
}

// Clears the variables before each test so the developer's own locale cannot decide the result,
// and after it so nothing set here reaches the next test. Stderr logging is off meanwhile, since
// some tests provoke errors on purpose.
class DeviceSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kVariables) unsetenv(name);
        set_log_to_stderr(false);
    }
    void TearDown() override {
        for (const char* name : kVariables) unsetenv(name);
        set_log_to_stderr(true);
    }
    static constexpr const char* kVariables[] = {"ROOMLIFE_PLATFORM", "ROOMLIFE_LANGUAGE", "LC_ALL",
                                                 "LC_MESSAGES", "LANG"};
};

TEST_F(DeviceSettings, DefaultsAreTheAndroidPhoneHeadless) {
    Device d;
    EXPECT_EQ(d.platform(), Platform::Android);
    EXPECT_EQ(d.language(), SystemLanguage::English);
    EXPECT_EQ(d.screen_width(), 1280);
    EXPECT_EQ(d.screen_height(), 720);
    EXPECT_FALSE(d.is_quit_requested());
    EXPECT_FALSE(d.motion().gyro_enabled);
}

// Each step adds a variable that outranks those already set, without removing them, so every
// expectation also shows that the weaker ones are ignored.
TEST_F(DeviceSettings, LanguageFollowsLocalePrecedenceAndTheSetting) {
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    // LC_MESSAGES wins over the English LANG.
    EXPECT_EQ(language_from_environment(), SystemLanguage::ChineseTraditional);
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(language_from_environment(), SystemLanguage::ChineseSimplified);
    setenv("ROOMLIFE_LANGUAGE", "zh", 1);
    EXPECT_EQ(language_from_environment(), SystemLanguage::Chinese);
    // Works only as a language name: read as a locale, "English" would give Unknown, because the
    // code in the table is "en".
    setenv("ROOMLIFE_LANGUAGE", "English", 1);
    EXPECT_EQ(Device().language(), SystemLanguage::English);
}

TEST_F(DeviceSettings, PlatformSettingIsReadAndAnUnknownOneLogged) {
    setenv("ROOMLIFE_PLATFORM", "IPhonePlayer", 1);
    EXPECT_EQ(Device().platform(), Platform::IPhonePlayer);
    setenv("ROOMLIFE_PLATFORM", "Gameboy", 1);
    // Must exist before the Device is built, because the constructor is what logs the unknown
    // name.
    LogCapture capture;
    EXPECT_EQ(Device().platform(), Platform::Android);
    EXPECT_TRUE(capture.contains("Gameboy"));
}

TEST(Device, OpensOnlyWebAddresses) {
    LogCapture capture;
    set_log_to_stderr(false);
    // No backend is set, so no browser starts, even on a desktop with a display.
    Device d;
    struct Case {
        const char* url;
        bool accepted;
    };
    // The refused ones include other schemes, a missing host, a space or line break inside the
    // address, text before the scheme, and no scheme at all.
    const Case cases[] = {
        {"https://example.com/page?a=1&b=2", true},
        {"HTTP://example.com", true},
        {"http://127.0.0.1:8080/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\n--help", false},
        {"-https://example.com", false},
        {"example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(d.open_url(c.url), c.accepted) << c.url;
    // Accepted addresses are kept in order and exactly as given, so the upper-case scheme stays.
    EXPECT_EQ(d.opened_urls(), (std::vector<std::string>{"https://example.com/page?a=1&b=2",
                                                         "HTTP://example.com", "http://127.0.0.1:8080/x"}));
    EXPECT_TRUE(capture.contains("open_url: https://example.com/page?a=1&b=2"));
    // Twelve cases less the three accepted ones.
    EXPECT_EQ(capture.count(LogKind::Warning, "refused"), 9u);
    set_log_to_stderr(true);
}

// Puts brackets round clipboard text so a test can tell that it went through the backend: "abc"
// comes back as "[abc]". A resolution is only recorded, never reported back through set_screen.
class FakeBackend : public DeviceBackend {
  public:
    void apply_resolution(int width, int height, bool) override { applied = {width, height}; }
    std::string clipboard_text() override { return text; }
    void set_clipboard_text(const std::string& t) override { text = "[" + t + "]"; }
    std::pair<int, int> applied{};
    std::string text;
};

TEST_F(DeviceSettings, EveryRunHasAFreshDevice) {
    // The second pass starts from a device that reset_run() left behind rather than the first of
    // the process, and must behave the same.
    for (int run = 0; run < 2; ++run) {
        device().set_language(SystemLanguage::Korean);
        device().set_platform(Platform::LinuxPlayer);
        device().set_clipboard("code");
        // Comes before set_backend, so the address is recorded without starting a browser.
        ASSERT_TRUE(device().open_url("https://example.com/"));
        device().motion().gyro_enabled = true;
        device().set_backend(std::make_shared<FakeBackend>());
        device().request_quit();
        // The request lives in the engine, not in the device.
        EXPECT_TRUE(Engine::current().quit_requested());
        // Ends the run; each device() call below reaches the new run's device, with the settings
        // read again from the cleared environment.
        reset_run();
        EXPECT_FALSE(device().is_quit_requested());
        EXPECT_EQ(device().language(), SystemLanguage::English);
        EXPECT_EQ(device().platform(), Platform::Android);
        EXPECT_EQ(device().clipboard(), "");
        EXPECT_TRUE(device().opened_urls().empty());
        EXPECT_FALSE(device().motion().gyro_enabled);
    }
}

TEST(Device, ClipboardAndResolutionGoToTheBackendWhenThereIsOne) {
    Device d;
    d.set_clipboard("headless");
    EXPECT_EQ(d.clipboard(), "headless");
    // Without a backend the new size takes effect within the call.
    d.set_resolution(640, 360, true);
    EXPECT_EQ(d.screen_width(), 640);
    EXPECT_EQ(d.screen_height(), 360);

    auto backend = std::make_shared<FakeBackend>();
    // The test keeps its own shared pointer so it can look at what the backend was given.
    d.set_backend(backend);
    d.set_clipboard("abc");
    EXPECT_EQ(d.clipboard(), "[abc]");
    d.set_resolution(800, 600, false);
    EXPECT_EQ(backend->applied, (std::pair<int, int>{800, 600}));
    // Still the headless size from above: with a backend, set_resolution only passes the request
    // on.
    EXPECT_EQ(d.screen_width(), 640);  // until the backend reports the new size
}

}  // namespace
}  // namespace engine
