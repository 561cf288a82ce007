// The system hub: singleton rule, game speed, scene-change requests, bus keys, utilities and the
// example design files.

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/Loading.h"
#include "core/core_neighbours.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/test_hub.h"
#include "core/timer.h"
#include "engine/device/device.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"

namespace {

using test_hub::HubTest;

// Checks the hub outside its sounds and play-time count, mostly by calling it or posting to the
// bus and then reading what the bus delivers. A message posted in one step is heard in a later
// one, so tests of a reply collect deliveries twice. The keys of what was heard are compared in
// order, which also catches extra messages. The last tests start the hub several times over the
// same writable folder to see which example files are copied and listed again.
std::vector<std::string> keys_of(const std::vector<std::shared_ptr<s_message>>& messages) {
    std::vector<std::string> keys;
    for (const auto& m : messages) keys.push_back(m->m_type);
    return keys;
}

// Binary mode keeps the bytes unchanged for comparison. A file that cannot be opened reads as
// empty text, so two missing files would compare equal; check that the copy exists where that
// matters.
std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The later hub gives way: it removes its whole object, not just its component, and _instance
// keeps pointing at the first.
TEST_F(HubTest, ASecondHubDestroysItsOwnObject) {
    sys& first = make_hub("first");
    first.m_game_speed = 2;
    make_object("second").add_component<sys>();
    step();
    EXPECT_FLOAT_EQ(time().time_scale(), 2);  // the doomed one does not set its own speed
    EXPECT_EQ(engine::find_object("second"), nullptr);
    EXPECT_EQ(sys::_instance.get(), &first);
    EXPECT_TRUE(engine::device().never_sleep());
    // About 1706.67. The float literals matter, because whole-number division would make 1280 /
    // 720 equal 1 and the result 960.
    EXPECT_FLOAT_EQ(first.m_phoneViewWid, 1280.0f / 720.0f * 960.0f);
}

// Once the first hub is destroyed, _instance tests false, which lets the next hub claim it rather
// than destroy itself.
TEST_F(HubTest, AReloadedHubTakesThePlaceOfADestroyedOne) {
    engine::destroy(&make_hub("first").object());
    step();
    EXPECT_FALSE(sys::_instance);
    sys& second = make_hub("second");
    EXPECT_EQ(sys::_instance.get(), &second);
}

TEST_F(HubTest, TheFrameStepAppliesTheGameSpeedAndSpeedUpLastsOneFrame) {
    sys& hub = make_hub();
    hub.m_game_speed = 2;
    step();
    EXPECT_FLOAT_EQ(time().time_scale(), 2);

    auto speed_up = std::make_shared<s_message>("speed_up");
    speed_up->m_string.push_back("3");
    // Called directly instead of through the bus, so the scale of 3 can be seen before the next
    // frame step puts m_game_speed, still 2, back.
    hub.message(speed_up);
    EXPECT_FLOAT_EQ(time().time_scale(), 3);
    EXPECT_TRUE(log().contains("GameSpeedScale::3"));
    step();
    EXPECT_FLOAT_EQ(time().time_scale(), 2);
}

// Messages posted during loading are kept, not dropped: the same one arrives once the flag is
// cleared.
TEST_F(HubTest, TheBusHoldsWhileTheHubIsLoading) {
    sys& hub = make_hub();
    hub.m_is_loading = true;
    cmessage_center::post("held");
    EXPECT_TRUE(delivered().empty());
    hub.m_is_loading = false;
    EXPECT_EQ(keys_of(delivered()), std::vector<std::string>{"held"});
}

// load_scene changes no scene itself. It remembers the name in m_load_name and posts two messages,
// in this order, with the name in the second; the active scene is still the old one afterwards.
TEST_F(HubTest, LoadSceneOnlyPostsTheRequest) {
    sys& hub = make_hub();
    hub.load_scene("roomyj");
    const auto heard = delivered();
    ASSERT_EQ(keys_of(heard), (std::vector<std::string>{"load_scene", "set_map_seleted"}));
    EXPECT_EQ(heard[1]->m_string, std::vector<std::string>{"roomyj"});
    EXPECT_EQ(hub.m_load_name, "roomyj");
    EXPECT_EQ(engine::active_scene().name(), "Untitled");
}

TEST_F(HubTest, LoadSceneOfTheActiveSceneOrWhileLoadingReleasesResourcesLater) {
    sys& hub = make_hub();
    for (bool loading : {false, true}) {
        SCOPED_TRACE(loading);
        hub.m_is_loading = loading;
        // Two separate reasons to refuse: in the first round the name is that of the active scene,
        // in the second a load is already running. Neither may post a scene request or leave a
        // name in m_load_name.
        hub.load_scene(loading ? "roomyj" : "Untitled");
        hub.m_is_loading = false;  // let the bus deliver
        EXPECT_TRUE(delivered().empty());
        advance_seconds(0.12);
        EXPECT_TRUE(m_heard->messages.empty());
        advance_seconds(0.12);
        // The exchange also empties the list, so the second round does not find the first round's
        // message.
        EXPECT_EQ(keys_of(std::exchange(m_heard->messages, {})),
                  std::vector<std::string>{"resources_release"});
        EXPECT_TRUE(hub.m_load_name.empty());
    }
}

// A version with text in it is put back after the wipe. Otherwise the store must end with no keys
// at all, not with an empty "ver" entry.
TEST_F(HubTest, DelectKeepsOnlyTheVersion) {
    sys& hub = make_hub();
    for (const char* ver : {"5", ""}) {
        SCOPED_TRACE(ver);
        engine::PrefStore& store = engine::prefs();
        store.set_string("ver", ver);
        store.set_int("m_gold", 10);
        store.set_string("Gmae_data", "{}");
        // The log runs on across both rounds, so the two expected lines are counted from here.
        const std::size_t logged = log().count("ClearGameData");
        hub.message(std::make_shared<s_message>("delect"));
        EXPECT_EQ(store.keys(), *ver ? std::vector<std::string>{"ver"} : std::vector<std::string>{});
        if (*ver) {
            EXPECT_EQ(store.get_string("ver"), ver);
        }
        EXPECT_EQ(log().count("ClearGameData") - logged, 2u);
    }
}

// The hub compares the player's coins with the price in the item's row. 1500 covers it and 0 does
// not; the accepted request passes on the very same row.
TEST_F(HubTest, BuyTheItemPostsTheShopRequestOnlyWhenTheCoinsCoverIt) {
    make_hub();
    auto row = game_data::_instance().get_t_item(91001);
    ASSERT_TRUE(row);
    for (int gold : {1500, 0}) {
        SCOPED_TRACE(gold);
        game_player::_instance().m_gold = gold;
        auto buy = std::make_shared<s_message>("buy_the_item");
        buy->m_object.emplace_back(row);
        cmessage_center::post(buy);
        delivered();  // the hub answers in this step; its own post arrives in the next
        const auto heard = delivered();
        const auto keys = keys_of(heard);
        if (gold > 0) {
            ASSERT_EQ(keys, std::vector<std::string>{"buy_item"});
            EXPECT_EQ(heard[0]->m_object.at(0).row<s_t_item>(), row);
        } else {
            // Looks only for the absence of buy_item, so another message sent on refusal does not
            // fail the test.
            EXPECT_EQ(std::count(keys.begin(), keys.end(), "buy_item"), 0);
        }
    }
}

TEST_F(HubTest, CloseGameAsksToQuit) {
    make_hub();
    // The key's spelling is part of the contract: the play-time quit dialog posts the same text
    // from its OK button, so changing it in one place would leave that button without effect.
    cmessage_center::post("colse_game");
    delivered();
    EXPECT_TRUE(engine::device().is_quit_requested());
}

TEST_F(HubTest, GameCenterCallbackStoresTheStampAndHidesTheOverlay) {
    sys& hub = make_hub();
    auto& overlay_root = make_object("loading");
    auto& gui = make_object("gui", &overlay_root);
    auto& overlay = overlay_root.add_component<Loading>();
    // The callback hides this child through m_gui, not the object that carries Loading, so the
    // checks read the child's own active flag.
    overlay.m_gui = gui.ref();
    struct Case {
        const char* text;
        const char* key;
    };
    // Each known result stores the time under its own key and hides the overlay. An unknown text
    // is only logged: nothing is stored and the overlay stays.
    for (const Case& c : {Case{"saved", "zelk_iCloudSavedTimeSpan"},
                          Case{"save_failed", "zelk_localSavedTimeSpan"}, Case{"other", nullptr}}) {
        SCOPED_TRACE(c.text);
        // The store and the overlay are reset for each case; otherwise the last case would find
        // the key and the hidden overlay left by the ones before.
        engine::prefs().delete_all();
        gui.set_active(true);
        // The method is looked up by its name as text, so renaming it would still compile and fail
        // only here, where one receiver is expected.
        EXPECT_EQ(hub.object().send_message("gamecenter_callback", std::string(c.text)), 1);
        EXPECT_TRUE(log().contains(std::string("————————sys——————") + c.text));
        if (c.key) {
            EXPECT_EQ(engine::prefs().get_string(c.key), std::to_string(timer::now()));
            EXPECT_FALSE(gui.active_self());
        } else {
            EXPECT_TRUE(engine::prefs().keys().empty());
            EXPECT_TRUE(gui.active_self());
        }
    }
}

TEST_F(HubTest, PlatformPathsFollowThePlatform) {
    const std::string data = engine::folders().streaming.parent_path().string();
    struct Case {
        engine::Platform platform;
        std::string expected;
    };
    // The path is built from the parent of the streaming folder, in a form that depends on the
    // platform. The two desktop players listed last get an empty string, which callers must be
    // ready for.
    for (const Case& c :
         {Case{engine::Platform::Android, "jar:file:///" + data + "!/assets/a/b.txt"},
          Case{engine::Platform::IPhonePlayer, "file://" + data + "/Rawa/b.txt"},
          Case{engine::Platform::WindowsEditor, "file://" + data + "/StreamingAssets/a/b.txt"},
          Case{engine::Platform::LinuxPlayer, ""}, Case{engine::Platform::OSXPlayer, ""}}) {
        SCOPED_TRACE(engine::platform_name(c.platform));
        engine::device().set_platform(c.platform);
        EXPECT_EQ(sys::get_platform_path("a/b.txt"), c.expected);
    }
    // This one ends in a slash, so a relative name can be appended directly.
    EXPECT_EQ(sys::getStreamingPath_for_www(), engine::folders().streaming.string() + "/");
}

TEST_F(HubTest, RemoveChildDestroysOrGivesBackToThePool) {
    // Static because the local Pool class below cannot use the function's automatic variables. It
    // outlives the test body, hence the clear.
    static std::vector<std::string> given_back;
    given_back.clear();
    auto& parent = make_object("parent");
    for (const char* name : {"icon", "other", "icon"}) make_object(name, &parent);

    // Removes every child with that name, not just the first: two of three go and "other" stays.
    sys::remove_child(&parent, "icon");  // no pool: destroyed, and said so
    step();
    EXPECT_EQ(parent.child_count(), 1u);
    EXPECT_TRUE(log().contains("no object pool"));

    for (const char* name : {"icon", "icon"}) make_object(name, &parent);
    {
        // Only notes the names and leaves the objects where they are, so the icons are still under
        // the parent for the removal without a name further down.
        struct Pool final : core_object_pool {
            void take_back(engine::SceneObject& o) override { given_back.push_back(o.name()); }
        };
        // Static so that the lambda can return its address without a capture.
        static Pool pool;
        const neighbour_link<core_object_pool>::test_plug plugged(
            core_neighbours::object_pool, []() -> core_object_pool* { return &pool; });
        sys::remove_child(&parent, "icon");
    }
    EXPECT_EQ(given_back, (std::vector<std::string>{"icon", "icon"}));

    // Without a name, all children go. A null parent is accepted by both forms and does nothing.
    sys::remove_child(&parent);
    sys::remove_child(nullptr);
    sys::remove_child(nullptr, "icon");
    step();
    EXPECT_EQ(parent.child_count(), 0u);
}

// The leaf's own flag stays set when its parent is switched off, so is_show has to check every
// ancestor as well. Null counts as not shown.
TEST_F(HubTest, IsShowNeedsEveryAncestorActiveItself) {
    auto& root = make_object("root");
    auto& middle = make_object("middle", &root);
    auto& leaf = make_object("leaf", &middle);
    EXPECT_TRUE(sys::is_show(&leaf));
    middle.set_active(false);
    EXPECT_FALSE(sys::is_show(&leaf));
    EXPECT_FALSE(sys::is_show(nullptr));
}

// Calls are counted, so several users can share the marker: the count goes 1, 2, 1, 0 and the
// marker is hidden only at 0.
TEST_F(HubTest, LookAtShowCountsItsMarker) {
    sys& hub = make_hub();
    auto& marker = make_object("marker");
    hub.m_show_select = marker.ref();
    hub.look_at_show(1);
    hub.look_at_show(1);
    hub.look_at_show(-1);
    EXPECT_TRUE(marker.active_self());
    hub.look_at_show(-1);
    EXPECT_FALSE(marker.active_self());
}

TEST_F(HubTest, DelayFuncCallsBackAfterScaledTimeUnlessItsOwnerGoes) {
    auto& owner = make_object("owner").add_component<test_hub::Heard>();
    auto& doomed = make_object("doomed").add_component<test_hub::Heard>();
    int calls = 0;
    owner.start_task(sys::DelayFunc(0.5f, [&] { ++calls; }));
    // Adds 100 so that a callback outliving its owner would show as 101, not as a plausible small
    // count.
    doomed.start_task(sys::DelayFunc(0.5f, [&] { calls += 100; }));
    // An empty callback must be tolerated when its time is up, which happens within this test.
    owner.start_task(sys::DelayFunc(0.1f, nullptr));
    engine::destroy(&doomed.object());
    // No hub is made here, since its frame step would overwrite the scale with its own game speed.
    // At scale 2, 0.2 s counts as 0.4 and is too early; 0.3 s counts as 0.6 and passes the 0.5
    // asked for.
    time().set_time_scale(2);
    advance_seconds(0.2);
    EXPECT_EQ(calls, 0);
    advance_seconds(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(HubTest, ShakeCamPostsItsAmount) {
    make_hub();
    sys::shake_cam(0.5f);
    const auto heard = delivered();
    ASSERT_EQ(keys_of(heard), std::vector<std::string>{"shake_cam"});
    EXPECT_EQ(heard[0]->m_floats, std::vector<float>{0.5f});
}

// Example design files: copied once from the read-only data folder and listed at once.
class HubExamples : public HubTest {
  protected:
    // Stands in for the design lists and records each entry in call order, so repeated listings
    // show up as extra entries.
    struct Lists final : core_design_lists {
        void addFileList(int type, const std::string& name) override { listed.emplace_back(type, name); }
        static core_design_lists* get() {
            static Lists lists;
            return &lists;
        }
    };
    // Shared by the whole class and not reset by restart_run, which lets a test see what a second
    // start adds. Each test has to clear it first.
    static inline std::vector<std::pair<int, std::string>> listed;
    // Plugged in while the fixture is built, so the lists are there before the test body makes a
    // hub, which adds its entries at once.
    neighbour_link<core_design_lists>::test_plug m_lists{core_neighbours::design_lists, &Lists::get};
};

TEST_F(HubExamples, AreCopiedAndListedOnceAcrossTwoStarts) {
    listed.clear();
    make_hub();
    const std::vector<std::pair<int, std::string>> both{{eFileType_SING, "Example"},
                                                        {eFileType_POSE, "Default"}};
    // Checked before any step: the entries are added while the hub is being made, whereas the
    // files are looked for only after a step.
    EXPECT_EQ(listed, both);
    step();
    const auto& streaming = engine::folders().streaming;
    for (const char* file : {"bodyX", "bodyY", "eye", "face", "head", "Param", "Pose", "Sound"}) {
        SCOPED_TRACE(file);
        const auto copied = writable() / "sing" / "Example" / file;
        ASSERT_TRUE(std::filesystem::exists(copied));
        EXPECT_EQ(file_text(copied), file_text(streaming / "example" / "sing" / "Example" / file));
    }
    EXPECT_EQ(file_text(writable() / "pose" / "Default"),
              file_text(streaming / "example" / "pose" / "Default"));
    EXPECT_TRUE(log().contains("导入默认声音"));
    EXPECT_TRUE(log().contains("导入默认动作"));

    restart_run();
    start_bus();
    // Drops the first start's import lines, so the check below, whose text is the common beginning
    // of both, sees only the second start.
    log().clear();
    make_hub();
    step();
    EXPECT_EQ(listed, both);  // nothing more
    EXPECT_FALSE(log().contains("导入默认"));

    // A deleted default pose comes back at the next start.
    std::filesystem::remove(writable() / "pose" / "Default");
    restart_run();
    start_bus();
    make_hub();
    step();
    EXPECT_TRUE(std::filesystem::exists(writable() / "pose" / "Default"));
    // The list grows from two entries to three: the pose alone is added again, as the song's files
    // are still in place.
    EXPECT_EQ(listed.back(), (std::pair<int, std::string>{eFileType_POSE, "Default"}));
}

TEST_F(HubExamples, AFailedCopyWritesNothingAndIsTriedAgainNextStart) {
    listed.clear();
    engine::TempFolder empty;
    const engine::Folders saved = engine::folders();
    // Only the source folder is swapped for an empty one; the writable folder stays, so the next
    // start meets what this one left.
    engine::set_folders({saved.resources, empty.path(), saved.writable});
    make_hub();
    step();
    // Both entries are listed even though the copy fails.
    EXPECT_EQ(listed.size(), 2u);
    // is_empty throws for a path that does not exist, so these lines also show that the target
    // folders were created.
    EXPECT_TRUE(std::filesystem::is_empty(writable() / "sing" / "Example"));
    EXPECT_TRUE(std::filesystem::is_empty(writable() / "pose"));

    engine::set_folders(saved);
    restart_run();
    start_bus();
    make_hub();
    step();
    // Two entries from each start: with the files still missing, the second start lists and copies
    // both examples again.
    EXPECT_EQ(listed.size(), 4u);
    EXPECT_TRUE(std::filesystem::exists(writable() / "sing" / "Example" / "Sound"));
}

// Uses the plain fixture, which plugs in no lists. The hub must still start, and it logs the entry
// it could not add.
TEST_F(HubTest, ExamplesWithoutDesignListsAreLogged) {
    make_hub();
    EXPECT_TRUE(log().contains("no design file lists to add \"Example\""));
}

}  // namespace
