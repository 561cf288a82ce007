// The start-up through the real scenes: the boot scene, the loader scene "AndroidStart" with the local
// servers (or none), the manifest and advert, the real-name form and the play-time gate, and the held
// room scene that opens only when the gate allows it.

#include "core/GameLoad.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "core/core_components.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "devserver/dev_server.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_components.h"

namespace {

using namespace std::chrono_literals;

// Characters 7 to 14 hold the birth date: 110101 19900405 1234. On the fixture's day, 11 March
// 2026, this player is 35.
constexpr const char* kAdultNumber = "110101199004051234";  // born 5 April 1990
// Born 20120506, so 13 years old on the fixture's day and subject to the play-time rules.
constexpr const char* kMinorNumber = "110101201205061234";  // born 6 May 2012

// Runs the loader in its real scenes under a clock the test sets. A case first writes its
// settings, channel, clock and stored record, then calls start_loader, then looks at objects by
// their paths below the loader. The cases that go through a table call restart_run for each row,
// so a row begins with a new run.
class LoaderTest : public engine::testing::EngineTest {
  protected:
    LoaderTest() {
        // A fixed weekday afternoon: the gate depends on hour and weekday, so with the real date
        // the results would change from day to day.
        clock().set_local(engine::DateTime::make(2026, 3, 11, 15, 0, 0));  // a Wednesday
        // The component types are registered before any scene is loaded, because the scenes name
        // their components by type.
        engine::register_scene_components();
        engine::register_audio_components();
        engine::register_render_components();
        engine::register_tween_components();
        engine::register_ui_components();
        register_core_components();
        // Most cases start with no content folder, so the form comes at once.
        write_settings(R"({"version_folder_url": ""})");
    }

    // The player's settings for this case; the run must be restarted (or not begun) to take them.
    void write_settings(const std::string& json) { std::ofstream(writable() / "settings.json") << json; }
    // The build's channel, which no settings file of the player can change.
    static void set_channel(int channel) {
        // The cast lets the tables and loops of the cases carry channels as plain integers.
        game_data::_instance().m_distribution_channel = static_cast<e_distribution_channel>(channel);
    }
    // Must come before start_loader, which reads the manifest from the folder written here. An
    // assertion that fails in this helper ends only the helper, not the case that called it.
    void use_server(int channel = 5) {
        m_server = std::make_unique<devserver::DevServer>();
        // Port 0 lets the system pick a free port; content_folder() is asked afterwards, so the
        // settings hold the address really in use.
        ASSERT_TRUE(m_server->bind(0));
        m_server->start();
        write_settings(R"({"version_folder_url": ")" + m_server->content_folder() + R"("})");
        set_channel(channel);
    }

    // The loader scene, started, with its start-up fetch finished (or given up).
    GameLoad& start_loader() {
        // The fetch is polled in game time, so the two frames that bring the loader up are
        // followed by half a second of frames. A slow reply may still be on its way after that,
        // which is why cases with a server go on with wait_for.
        EXPECT_TRUE(engine::load_scene("AndroidStart"));
        step(2);
        GameLoad* loader = GameLoad::_instance.get();
        EXPECT_NE(loader, nullptr);
        settle();
        return *loader;
    }

    // Frames of game time, with real time for the local server to answer in between.
    void settle(double seconds = 0.5) {
        // The quotient is cut to whole frames, so the time run can fall short of the request by
        // less than one frame.
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            step();
            // Game time can run much faster than real time; without this pause the frames would be
            // over before the server's thread had answered.
            std::this_thread::sleep_for(1ms);
        }
    }
    // Frames until the predicate holds (at most 5 s of real time).
    bool wait_for(const std::function<bool()>& holds) {
        // The limit is in real time, but each turn also runs a frame, so game timers such as the 2
        // s before the gate go on while a case waits.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!holds() && std::chrono::steady_clock::now() < end) {
            step();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more after the loop, so a condition met by the very last frame still counts.
        return holds();
    }

    engine::SceneObject* loader_part(const std::string& path) {
        // Paths start at the loader's own object, which is kept across scene changes, so they
        // still work once the room scene is active. Without a loader the answer is null.
        return GameLoad::_instance ? GameLoad::_instance->object().find(path) : nullptr;
    }
    bool shown(const std::string& path) {
        const engine::SceneObject* o = loader_part(path);
        // True only if the object exists and all its parents are active too: the form counts as
        // shown only while the certification panel around it is. A path that finds nothing reads
        // as not shown.
        return o && o->active_in_hierarchy();
    }
    // Reads the label even while the box is hidden, so cases that care whether the player sees the
    // text check shown(kMessage) as well.
    std::string message() {
        const engine::SceneObject* o = loader_part(GameLoad::kMessageLabel);
        return o ? o->get_component<engine::UILabel>()->text() : "";
    }
    engine::UIInput& input(const char* path) { return *loader_part(path)->get_component<engine::UIInput>(); }
    // Goes through the button component of the scene's object, so the case also covers how the
    // scene ties that button to the loader.
    void press(const std::string& path) {
        engine::SceneObject* o = loader_part(path);
        ASSERT_NE(o, nullptr) << path;
        o->get_component<engine::UIButton>()->click();
    }
    // Fills both inputs, whatever they held, and submits with the form's own button rather than by
    // calling PlayerCertification.
    void submit_form(const std::string& name, const std::string& number) {
        input(GameLoad::kNameInput).set_value(name);
        input(GameLoad::kNumberInput).set_value(number);
        press("certification_panel/certification/ok");
    }
    [[nodiscard]] std::string active_scene() { return engine().scenes().active_scene().name(); }

    // A real-name record as the form leaves it, and the time played on a day.
    static void certify(const char* number, int day, int played) {
        engine::PrefStore& store = engine::prefs();
        store.set_int("app_count", 1);
        store.set_int("isCertification", 1);
        // Only the birth date stays readable: of 110101199004051234 the places 6 to 13, counted
        // from 0, are copied, which gives ******19900405****. The number must therefore have at
        // least 14 characters.
        std::string masked(std::string_view(number).size(), '*');
        for (int i = 6; i < 14; ++i) masked[i] = number[i];
        store.set_string("CertificationCode", masked);
        store.set_int("GetLogineDay", day);
        store.set_int("GetLogineTime", played);
    }

    // Null in cases that run without a server. The fixture owns it, so it goes on answering until
    // the case ends or resets it.
    std::unique_ptr<devserver::DevServer> m_server;
};

TEST_F(LoaderTest, WithoutTheNetworkTheFormShowsAtOnce) {
    // No content folder at all, then one where nobody listens.
    for (const bool server_down : {false, true}) {
        SCOPED_TRACE(server_down ? "server down" : "no content folder");
        if (server_down) write_settings(R"({"version_folder_url": "http://127.0.0.1:9/oss/"})");
        // The settings are written before the restart, since only a new run takes them.
        restart_run();
        start_loader();
        ASSERT_TRUE(wait_for([&] { return shown(GameLoad::kForm); }));
        // Review 1 and sale 1.0 are what the data store holds before any manifest, so they show
        // that none was applied.
        EXPECT_EQ(game_data::_instance().m_review, 1);
        EXPECT_FLOAT_EQ(game_data::_instance().m_sale, 1.0f);
        EXPECT_FALSE(shown("advert_panel"));
        EXPECT_FALSE(shown("advert_video"));
        EXPECT_FALSE(shown("waiting"));
        // The room scene is loading in the background all the while; the form being open must not
        // let it activate.
        EXPECT_EQ(active_scene(), "AndroidStart");
    }
}

TEST_F(LoaderTest, ManifestSwitchesAndTheAdvertPicture) {
    use_server();
    GameLoad& loader = start_loader();
    ASSERT_TRUE(wait_for([&] { return shown("advert_panel"); }));
    // Review 0 and sale 0.8 differ from the store's starting 1 and 1.0, so these checks can pass
    // only if the served manifest was applied.
    EXPECT_EQ(game_data::_instance().m_review, 0);
    EXPECT_FLOAT_EQ(game_data::_instance().m_sale, 0.8f);
    EXPECT_EQ(game_data::_instance().m_ads_orvix, 3);
    EXPECT_EQ(loader.m_advert_url, m_server->content_folder() + "download.html");
    ASSERT_TRUE(loader.m_advertImage->main_texture());
    EXPECT_EQ(loader.m_advertImage->main_texture()->width(), 800);
    // The form waits for the advert: it may not open behind the picture.
    EXPECT_FALSE(shown(GameLoad::kCertificationPanel));

    // Touching the picture opens the link and keeps the advert; closing it goes on to the form.
    press("advert_panel/Texture");
    ASSERT_FALSE(engine::device().opened_urls().empty());
    // The address opened must be the one taken from the manifest, and the advert has to stay up,
    // since only its close button goes on.
    EXPECT_EQ(engine::device().opened_urls().back(), loader.m_advert_url);
    EXPECT_TRUE(shown("advert_panel"));
    press("advert_panel/close_advert");
    EXPECT_FALSE(shown("advert_panel"));
    EXPECT_TRUE(shown(GameLoad::kForm));
}

// With no settings of the player's own, the game reads its own content folder in the read-only data
// folder: its switches (out of review) and its advert picture, then the form.
TEST_F(LoaderTest, OurOwnManifestGivesItsSwitchesAndAdvert) {
    for (const auto language : {engine::SystemLanguage::ChineseSimplified, engine::SystemLanguage::English}) {
        SCOPED_TRACE(engine::language_name(language));
        // The fixture's constructor wrote a settings file with an empty folder; it has to go
        // before the restart for the game to fall back on its own content folder.
        std::filesystem::remove(writable() / "settings.json");
        restart_run();
        // Set before the loader starts, because the language decides which advert picture the
        // start-up asks for.
        engine::device().set_language(language);
        GameLoad& loader = start_loader();
        ASSERT_TRUE(wait_for([&] { return shown("advert_panel"); }));
        // This is the check that proves the manifest was read, as the store starts with 1. The
        // sale of 1.0 below equals the starting value and would hold without a manifest too.
        EXPECT_EQ(game_data::_instance().m_review, 0);
        EXPECT_FLOAT_EQ(game_data::_instance().m_sale, 1.0f);
        ASSERT_TRUE(loader.m_advertImage->main_texture());
        EXPECT_EQ(loader.m_advertImage->main_texture()->width(), 800);
        EXPECT_TRUE(loader.m_image_url.starts_with("file://"));
        // Only the end of the address is compared, because the data folder in front of it depends
        // on where the test runs.
        EXPECT_TRUE(loader.m_image_url.ends_with(
            language == engine::SystemLanguage::English ? "oss/advert_en.png" : "oss/advert_cn.png"));
        EXPECT_EQ(loader.m_advert_url, "");  // no web page to open from a local folder
        EXPECT_FALSE(shown(GameLoad::kCertificationPanel));
        press("advert_panel/close_advert");
        EXPECT_TRUE(shown(GameLoad::kForm));
    }
}

// The manifest is served here as well, but this channel does not take its advert addresses:
// m_image_url stays empty, and an empty address selects the video panel.
TEST_F(LoaderTest, ChannelsWithoutAdvertPicturesShowTheVideoPanel) {
    use_server(channel_ios_international);
    GameLoad& loader = start_loader();
    ASSERT_TRUE(wait_for([&] { return shown("advert_video"); }));
    EXPECT_TRUE(loader.m_image_url.empty());
    EXPECT_FALSE(shown("advert_panel"));
    press("advert_video/close_advert");
    EXPECT_FALSE(shown("advert_video"));
    EXPECT_TRUE(shown(GameLoad::kForm));
}

TEST_F(LoaderTest, AnUnreadableOrOversizedManifestIsAFailedFetch) {
    // The filler alone is kMaxTextReply characters long, so with the tag around it the reply is
    // just over the limit although it is well formed.
    const std::string oversized =
        "<ver review=\"0\" note=\"" + std::string(GameLoad::kMaxTextReply, 'x') + "\"/>";
    // The first text lacks its closing "/>". Both say review 0, so a loader that accepted either
    // would fail the check for review 1 below.
    for (const std::string& manifest : {std::string("<ver review=\"0\" sale=\"0.5\""), oversized}) {
        SCOPED_TRACE(manifest.size());
        // The old server is shut down before the restart, and use_server then makes a new one with
        // a new address in the settings.
        m_server.reset();
        restart_run();
        use_server();
        // Replaces the manifest before the loader starts, so its first fetch already gets the bad
        // text.
        m_server->set_manifest(manifest);
        start_loader();
        ASSERT_TRUE(wait_for([&] { return shown(GameLoad::kForm); }));
        EXPECT_EQ(game_data::_instance().m_review, 1);
        EXPECT_FALSE(shown("advert_panel"));
    }
    // 262144 is kMaxTextReply, 256 times 1024. The log line shows that the second text failed for
    // its size and not in the parser.
    EXPECT_TRUE(log().contains("reply larger than 262144 bytes"));
}

// Two channels keep the indicator after the manifest and two lose it, so neither always hiding nor
// always keeping it would pass.
TEST_F(LoaderTest, BusyIndicatorStaysForChannelsWithTheirOwnLogin) {
    const struct {
        int channel;
        bool stays;
    } cases[] = {{channel_android_universal, false},
                 {channel_android_wuKong, true},
                 {channel_android_dangle, true},
                 {channel_android_google, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        m_server.reset();
        restart_run();
        use_server(c.channel);
        start_loader();
        // The indicator is judged only after the manifest is in; looked at earlier, it could still
        // be up on a channel that is about to hide it.
        ASSERT_TRUE(wait_for([&] { return GameLoad::_instance->m_version_www.has_value(); }));
        settle(0.2);
        EXPECT_EQ(shown("waiting"), c.stays);
    }
}

TEST_F(LoaderTest, NoNetworkButtonGoesOnOnlyOnGooglePlay) {
    // The second channel is the counter-example: there the same button must leave the notice open
    // and the form closed.
    for (const int channel : {channel_android_google, channel_android_universal}) {
        SCOPED_TRACE(channel);
        restart_run();
        // Comes after the restart and before the loader starts, so the start-up already sees this
        // channel.
        set_channel(channel);
        GameLoad& loader = start_loader();
        // The notice is up and the form not yet, as after a notice fetch.
        loader.show_gonggao();
        // With no content folder the form is already open. It is hidden here so that seeing it
        // after the press proves that the button opened it.
        loader_part(GameLoad::kCertificationPanel)->set_active(false);
        press("notice/no_network");
        EXPECT_EQ(shown("notice"), channel != channel_android_google);
        EXPECT_EQ(shown(GameLoad::kForm), channel == channel_android_google);
    }
}

TEST_F(LoaderTest, TheFormAcceptsAnAdultAndTheRoomOpens) {
    GameLoad& loader = start_loader();
    // Needs no wait: without a content folder the fetch has failed by the time start_loader
    // returns.
    ASSERT_TRUE(shown(GameLoad::kForm));
    submit_form("张三", kAdultNumber);
    EXPECT_EQ(message(), "认证成功");
    EXPECT_TRUE(shown(GameLoad::kMessage));
    EXPECT_EQ(engine::prefs().get_int("isCertification"), 1);
    // Only the masked form of the number may reach the stored settings: the eight digits of the
    // birth date stay, the first six and last four become stars.
    EXPECT_EQ(engine::prefs().get_string("CertificationCode"), "******19900405****");
    EXPECT_EQ(input(GameLoad::kNumberInput).value(), "");  // the number leaves the screen
    EXPECT_FALSE(loader.admitted());
    // Just past the 2 s between acceptance and the gate; the check before it shows that the player
    // was not let in earlier.
    advance_seconds(2.1);
    EXPECT_TRUE(loader.admitted());
    // Being admitted only releases the held scene; the change to it takes further frames, hence
    // the wait.
    ASSERT_TRUE(wait_for([&] { return active_scene() == GameLoad::kRoomScene; }));
    // The loader stays for the channel logins; its panels are out of the way.
    ASSERT_TRUE(GameLoad::_instance);
    EXPECT_FALSE(shown(GameLoad::kCertificationPanel));
}

// A first start as a new player makes it, with nothing made beforehand: the form, the room and its
// play-time check, then the room's first use of the record, and the next start.
TEST_F(LoaderTest, AFirstStartKeepsWhatTheFormStored) {
    engine::use_player_prefs();
    start_loader();
    ASSERT_TRUE(shown(GameLoad::kForm));
    // A minor on purpose: on a Wednesday at 15:00 with nothing played the gate admits, and the
    // room then has play time to record.
    submit_form("李四", kMinorNumber);
    advance_seconds(2.1);
    ASSERT_TRUE(wait_for([&] { return active_scene() == GameLoad::kRoomScene; }));
    // Lets the room run long enough to store play time. The check below asks for at least 32, a
    // lower bound, so it does not hang on the exact frame of the last store.
    advance_seconds(40);

    game_player& player = game_player::_instance();
    EXPECT_TRUE(player.IsCertification());
    EXPECT_EQ(player.GetCertificationCode(), "******20120506****");
    EXPECT_GE(player.GetLogineTime(), 32);
    EXPECT_EQ(player.GetLogineDay(), 20260311);
    EXPECT_EQ(log().count("ClearGameData"), 1u);

    // Kept to compare with the next start: on the same day the stored time may grow but must not
    // begin again from 0.
    const int played = player.GetLogineTime();
    restart_run();
    engine::use_player_prefs();
    GameLoad& loader = start_loader();
    // With the record stored, the start-up skips the form and goes straight to the gate, which has
    // already admitted the player when start_loader returns.
    EXPECT_FALSE(shown(GameLoad::kForm));
    EXPECT_TRUE(loader.admitted());
    EXPECT_GE(engine::prefs().get_int("GetLogineTime"), played);
    EXPECT_EQ(log().count("ClearGameData"), 1u);
}

TEST_F(LoaderTest, TheFormRefusesBadRecords) {
    // Each row breaks one thing only: the first two pair a bad name with a good number, the others
    // a good name with a bad number. A row that is accepted thus points to the check that let it
    // through.
    const struct {
        const char* name;
        const char* number;
    } cases[] = {
        {"张", kAdultNumber},            // one character
        {"++", kAdultNumber},            // not a name
        {"张三", "110101199013051234"},  // month 13
        {"张三", "11010119900405123"},   // 17 characters
        {"张三", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.number);
        restart_run();
        start_loader();
        submit_form(c.name, c.number);
        EXPECT_EQ(message(), "认证失败");
        EXPECT_EQ(input(GameLoad::kNameInput).value(), "");
        EXPECT_EQ(input(GameLoad::kNumberInput).value(), "");
        EXPECT_TRUE(shown(GameLoad::kForm));
        // A refusal must store nothing; otherwise the next start would take the player for one
        // with a record and skip the form.
        EXPECT_FALSE(engine::prefs().has_key("isCertification"));
        // The message closes after 3 s; the form stays.
        advance_seconds(3.1);
        EXPECT_FALSE(shown(GameLoad::kMessage));
        EXPECT_TRUE(shown(GameLoad::kForm));
    }
}

// The form and its back page replace each other: after each press exactly one of the two is shown.
TEST_F(LoaderTest, TheFormsBackPageSwitches) {
    start_loader();
    press("certification_panel/certification/back");
    EXPECT_TRUE(shown(GameLoad::kBackPage));
    EXPECT_FALSE(shown(GameLoad::kForm));
    press("certification_panel/back_/return");
    EXPECT_FALSE(shown(GameLoad::kBackPage));
    EXPECT_TRUE(shown(GameLoad::kForm));
}

// A certified player at the gate: the hour, the weekday and the stored day decide.
TEST_F(LoaderTest, ThePlayTimeGate) {
    // The rows differ in few values so that each isolates a rule. 5400 played is refused on a
    // Wednesday, admitted on a Saturday, and set to 0 when the stored day 20260311 is older than
    // the clock's 12 March. A clock at 10 March, behind the stored day, is refused but still
    // stores 20260310 and keeps the 100 played.
    const struct {
        const char* what;
        engine::DateTime now;
        const char* number;
        // A day as one number, year, month and day in a row: 11 March 2026 is 20260311. Later days
        // thus compare greater.
        int stored_day;
        int played;
        const char* refusal;  // null: admitted
        // What the settings must hold after the gate has run, whether it admitted or refused.
        int played_after;
        int day_after;
    } cases[] = {
        {"adult at night", engine::DateTime::make(2026, 3, 11, 23, 0, 0), kAdultNumber, 20260311, 9000,
         nullptr, 9000, 20260311},
        {"minor at night", engine::DateTime::make(2026, 3, 11, 23, 0, 0), kMinorNumber, 20260311, 0,
         "fcm_notice01", 0, 20260311},
        {"minor on a new day", engine::DateTime::make(2026, 3, 12, 10, 0, 0), kMinorNumber, 20260311, 5400,
         nullptr, 0, 20260312},
        {"minor out of time on a weekday", engine::DateTime::make(2026, 3, 11, 15, 0, 0), kMinorNumber,
         20260311, 5400, "fcm_notice05", 5400, 20260311},
        {"minor on Saturday", engine::DateTime::make(2026, 3, 14, 15, 0, 0), kMinorNumber, 20260314, 5400,
         nullptr, 5400, 20260314},
        {"date set back", engine::DateTime::make(2026, 3, 10, 15, 0, 0), kMinorNumber, 20260311, 100,
         "日期有误", 100, 20260310},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock and the stored record are both set before start_loader, because a player with
        // a record meets the gate during the start-up itself.
        clock().set_local(c.now);
        restart_run();
        certify(c.number, c.stored_day, c.played);
        GameLoad& loader = start_loader();
        // All rows have a record, so the form may not appear, not even for a refused player; the
        // message box alone opens on its panel.
        EXPECT_FALSE(shown(GameLoad::kForm));
        if (c.refusal) {
            // A refusal that begins with "fcm_" is a key of the language table, and the box must
            // show the text behind it; any other refusal is the text itself. A key without a text
            // becomes "?", which makes the comparison fail instead of reading an empty optional.
            const std::string text = std::string(c.refusal).starts_with("fcm_")
                                         ? game_data::_instance().get_t_language(c.refusal).value_or("?")
                                         : c.refusal;
            EXPECT_EQ(message(), text);
            EXPECT_TRUE(shown(GameLoad::kMessage));
            EXPECT_FALSE(loader.admitted());
            // A further second of frames shows that the room scene is really held and not merely
            // slow to open.
            settle(1.0);
            EXPECT_EQ(active_scene(), "AndroidStart");
        } else {
            EXPECT_TRUE(loader.admitted());
            EXPECT_TRUE(wait_for([&] { return active_scene() == GameLoad::kRoomScene; }));
        }
        EXPECT_EQ(engine::prefs().get_int("GetLogineTime"), c.played_after);
        EXPECT_EQ(engine::prefs().get_int("GetLogineDay"), c.day_after);
    }
}

TEST_F(LoaderTest, TheNoticeAndItsQrPicture) {
    use_server();
    GameLoad& loader = start_loader();
    // The notice fetches its QR picture only when the review switch is 0 or less, so the manifest
    // must be applied first. Started earlier, the notice would open without the picture and the
    // wait below would run out.
    ASSERT_TRUE(wait_for([&] { return game_data::_instance().m_review == 0; }));
    loader.start_task(loader.gonggao());
    // A failed picture would leave this object switched off, so seeing it means that the text and
    // the picture have both been dealt with.
    ASSERT_TRUE(wait_for([&] { return shown("notice/qr"); }));
    EXPECT_TRUE(shown("notice"));
    EXPECT_NE(game_data::_instance().m_gonggao.find("RoomLife"), std::string::npos);
    // The label must carry exactly the stored text, which the check above found to be the fetched
    // one.
    EXPECT_EQ(loader_part("notice/des")->get_component<engine::UILabel>()->text(),
              game_data::_instance().m_gonggao);
    ASSERT_TRUE(loader.m_qrImage->main_texture());

    // Closing it goes on to the form.
    press("notice/close_notice");
    EXPECT_FALSE(shown("notice"));
    EXPECT_TRUE(shown(GameLoad::kForm));
}

TEST_F(LoaderTest, TheKeyPanelOpensAndCloses) {
    start_loader();
    // With no manifest the review switch is still 1, so the notice opens within this call and its
    // key button can be pressed at once.
    GameLoad::_instance->show_gonggao();
    press("notice/key_button");
    EXPECT_TRUE(shown("key_panel"));
    press("key_panel/close_key_panel");
    EXPECT_FALSE(shown("key_panel"));
}

TEST_F(LoaderTest, TheBootSceneLoadsTheLoader) {
    // Android after 0.5 s; iOS at once when this data version was unpacked, else after unpacking.
    const struct {
        // Each row is checked twice: after "before" seconds the boot scene must still be active,
        // after "after" more the loader's scene. For Android 0.4 and then 0.2 more put the 0.5 s
        // delay between the two looks.
        engine::Platform platform;
        // The data version stored by an earlier unpacking; null stores none. Only "5" matches, so
        // "4" has to wait like a first start.
        const char* ver;
        double before, after;
    } cases[] = {{engine::Platform::Android, nullptr, 0.4, 0.2},
                 {engine::Platform::IPhonePlayer, "5", 0.0, 0.05},
                 {engine::Platform::IPhonePlayer, nullptr, 0.4, 0.2},
                 {engine::Platform::IPhonePlayer, "4", 0.4, 0.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::platform_name(c.platform)) + " " + (c.ver ? c.ver : "-"));
        restart_run();
        engine::device().set_platform(c.platform);
        if (c.ver) engine::prefs().set_string("ver", c.ver);
        ASSERT_TRUE(engine::load_scene(0));
        step();
        EXPECT_EQ(active_scene(), "boot");
        advance_seconds(c.before);
        // The row with 0.0 may change scene at once, so it has no later moment at which boot must
        // still be active.
        if (c.before > 0) {
            EXPECT_EQ(active_scene(), "boot");
        }
        advance_seconds(c.after);
        // A few extra frames let the requested scene finish its change before the name is read.
        step(3);
        EXPECT_EQ(active_scene(), "AndroidStart");
        if (c.platform == engine::Platform::IPhonePlayer) {
            // Holds for all the iOS rows: a missing or older version must have been replaced by
            // "5", so the next start need not unpack again.
            EXPECT_EQ(engine::prefs().get_string("ver"), "5");
        }
    }
}

}  // namespace
