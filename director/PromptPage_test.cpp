// The guide's page: the new-game stage on "New_BieGuide_Over" and "StartGame", the speech box's
// typewriter and its continue area per stage, and learning texts that wait for the room screen and
// reveal their button after her voice.

#include "director/PromptPage.h"

#include <optional>

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/timer.h"
#include "director/director_neighbours.h"
#include "director/test_director.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/typewriter_effect.h"
#include "engine/ui/ui_components.h"

namespace director_testing {
namespace {

// The new-game stage lives in the preferences under this key. A missing key is a case of its own,
// a game not yet set up, so the helpers below treat it apart from any number.
constexpr const char* kStage = "NewTrainGameInitValue";

// The room screen, the day and the shop as the page sees them, with what it asked of them.
struct room_stand_in final : prompt_room, story_room, room_view {
    // With these defaults covered() is false, so a learning text may take over unless a test says
    // otherwise.
    bool hud_active = true, a_page_open = false, hud_shown = true;
    std::vector<std::string> calls;

    bool main_panel_active() const override { return hud_active; }
    // The room screen's rule: a page open over the hidden HUD, or the HUD folded away.
    bool covered() const override { return (!hud_active && a_page_open) || !hud_shown; }
    // The flag changes along with the record, so later answers follow what the page did: after it
    // hides the room screen while a page is open, covered() turns true.
    void show_main_panel(bool on) override {
        hud_active = on;
        calls.push_back(on ? "show room screen" : "hide room screen");
    }
    // The calls a test checks are written down in order, in one list shared with
    // show_main_panel(), so a test can compare both what was asked and in which order.
    void PlayerNideDirector() override { calls.push_back("PlayerNideDirector"); }
    void OpenShopGUI() override { calls.push_back("OpenShopGUI"); }
    void StartTimeUpdate() override { calls.push_back("StartTimeUpdate"); }

    // The interfaces require these, but they leave no trace in `calls`: an empty list does not
    // prove that none of them ran.
    void maskOut() override {}
    void maskIn() override {}
    void AddSuperReward(engine::Vec3) override {}
    void OnClickSuperGood() override {}
    void ShowjumpGui() override {}
    void InstantiateReward(engine::SceneObject&, int, int) override {}
    void FeelGetTips(engine::SceneObject&, int) override {}
};

// The plugged lambdas capture nothing, so they reach the current test's room through this pointer.
// It is set before the page is made and cleared in TearDown().
room_stand_in* g_room = nullptr;

// Builds the page with the smallest object tree it can work on. Tests drive it through click() or
// post(), then read three things: the objects' active flags and labels, the stored stage and
// clock, and the calls noted by `room`.
class GuidePage : public DirectorTest {
  protected:
    // The order matters: the neighbours and the hub must be there before the step that starts the
    // page, because the page registers with the bus at its start. The references are filled before
    // that step as well.
    void SetUp() override {
        engine::register_ui_components();
        room = {};
        g_room = &room;
        director_neighbours::prompt.plug([]() -> prompt_room* { return g_room; });
        director_neighbours::room.plug([]() -> story_room* { return g_room; });
        director_neighbours::room_screen.plug([]() -> room_view* { return g_room; });
        make_hub();
        engine::SceneObject& root = make_object("prompt");
        page = &root.add_component<PromptPage>();
        engine::SceneObject& box = root.create_child("SpeakBox");
        page->m_SpeakBox = &box;
        page->m_Speak = &box.create_child("text");
        // Only the label is added here. The typewriter effect is left out on purpose of the checks
        // below: it has to appear once a line is typed.
        page->m_Speak->add_component<engine::UILabel>();
        page->m_EventButton = &box.create_child("bt_share");
        page->m_HideBoxButton = &box.create_child("hide_gui");
        page->m_SkipButton = &box.create_child("skip");
        page->m_SkipButton->add_component<engine::UIBoxCollider>();
        box.set_active(false);
        engine::SceneObject& panel = root.create_child("speakGui");
        page->speakGui = &panel;
        // The page reaches the panel's parts by child name, so these names and the nesting of
        // "Label" under "name_back" have to match what it looks up.
        panel.create_child("text").add_component<engine::UILabel>();
        panel.create_child("name_back").create_child("Label").add_component<engine::UILabel>();
        panel.create_child("StartGame");
        panel.create_child("StartHelp");
        panel.set_active(false);
        // This name replaces "{0}" in her lines and fills the panel's name label, so the expected
        // texts below contain "Mirel".
        game_player::_instance().role_name = "Mirel";
        step();
        // Drops whatever was delivered during the set-up, so a test's first look at the messages
        // holds only its own.
        delivered();
    }
    void TearDown() override {
        // The room is a member of the fixture and dies with it, so the neighbours are unplugged
        // before the next test builds its own.
        director_neighbours::prompt.plug(nullptr);
        director_neighbours::room.plug(nullptr);
        director_neighbours::room_screen.plug(nullptr);
        g_room = nullptr;
    }

    // Sends a message the way scripts do, over the bus, and steps once so that the page has
    // handled it when this returns. That step also moves time on by a frame, which the typing
    // checks have to allow for.
    void post(std::string key, std::vector<std::string> texts = {}, std::vector<bool> flags = {}) {
        auto m = std::make_shared<s_message>(std::move(key));
        m->m_string = std::move(texts);
        m->m_bools = std::move(flags);
        cmessage_center::post(std::move(m));
        step();
    }
    // Without a value the key is deleted rather than set to 0, since the page treats a missing
    // stage differently from a stored one.
    void set_stage(std::optional<int> stage) {
        if (stage) {
            engine::prefs().set_int(kStage, *stage);
        } else {
            engine::prefs().delete_key(kStage);
        }
    }
    std::optional<int> stage() {
        // Asks for the key first, so that a missing stage comes back as no value and cannot be
        // mistaken for a stored number.
        if (!engine::prefs().has_key(kStage)) return std::nullopt;
        return engine::prefs().get_int(kStage);
    }
    // The scripts asked for since the last call.
    std::vector<std::string> scripts() {
        // Takes all delivered messages and keeps just the script requests, as "file,part" style
        // pairs joined by a comma. The others are gone afterwards, so a test that wants them must
        // call delivered() itself.
        std::vector<std::string> out;
        for (const auto& m : delivered()) {
            if (m->m_type == "play_director") out.push_back(m->m_string.at(0) + "," + m->m_string.at(1));
        }
        return out;
    }
    engine::SceneObject& panel_child(const char* name) { return *page->speakGui->find_child(name); }
    // Null until the page has typed its first line, so a test asserts it before use.
    engine::TypewriterEffect* typing() { return page->m_Speak->get_component<engine::TypewriterEffect>(); }
    engine::UIBoxCollider& skip_area() { return *page->m_SkipButton->get_component<engine::UIBoxCollider>(); }

    room_stand_in room;
    PromptPage* page = nullptr;
};

// The stage moves in two cases only: none becomes 1 and 2 becomes 3. Stages 1, 3 and 4 stay as
// they are, so a repeated message cannot push the game further.
TEST_F(GuidePage, TheGuidesEndSetsUpANewGameOrClosesTheOpeningsGuideOnly) {
    struct stage_case {
        std::optional<int> before, after;
    };
    for (const stage_case c : {stage_case{std::nullopt, 1}, stage_case{1, 1}, stage_case{2, 3},
                               stage_case{3, 3}, stage_case{4, 4}}) {
        SCOPED_TRACE(c.before.value_or(-1));
        set_stage(c.before);
        // A marker that differs from the set-up's clock: 100 must survive in the four cases that
        // have a stage, while the first run overwrites it with 23400, which is 6.5 hours of 3600
        // seconds.
        engine::prefs().set_int("game_time", 100);
        post("New_BieGuide_Over");
        EXPECT_EQ(stage(), c.after);
        // Only the first run's set-up moves the clock to 06:30 and hands out the starter items.
        EXPECT_EQ(engine::prefs().get_int("game_time"), c.before ? 100 : 23400);
    }
    // Checked after all five cases: a count of 1 shows that the four later messages handed out
    // nothing more.
    EXPECT_EQ(game_player::_instance().get_item_num_json("600005"), 1);
}

// The expected clock is 25500 seconds: 7 x 3600 + 5 x 60, or 07:05.
TEST_F(GuidePage, TheFirstStartGameAtStageThreePlaysTheSecondPartAt0705AndOnlyOnce) {
    set_stage(3);
    page->speakGui->set_active(true);
    // Read before the click, and no step runs in between, so the time the page stores can be
    // compared exactly.
    const std::string clicked_at = std::to_string(timer::now());
    page->click(&panel_child("StartGame"));
    EXPECT_EQ(scripts(), std::vector<std::string>{"game,kaichang2"});
    EXPECT_EQ(stage(), 4);
    EXPECT_EQ(engine::prefs().get_int("game_time"), PromptPage::kSecondPartTime);
    EXPECT_EQ(engine::prefs().get_string("world_time"), clicked_at);
    EXPECT_FALSE(page->speakGui->active_self());
    // The script takes over here, so the room screen must not be shown as it is for other clicks.
    EXPECT_TRUE(room.calls.empty());

    // Clicked again: the room screen comes back, the opening does not play twice.
    set_stage(3);
    // The stage was put back to 3, so the only thing that can stop a second run is isStart, still
    // true from the first click.
    page->speakGui->set_active(true);
    page->click(&panel_child("StartGame"));
    EXPECT_TRUE(scripts().empty());
    EXPECT_EQ(stage(), 3);
    EXPECT_FALSE(page->speakGui->active_self());
    EXPECT_EQ(room.calls, std::vector<std::string>{"show room screen"});
}

// Without a stage the click sets isStart and does nothing else: the panel stays open. At 2 and 4
// the panel closes and the room screen shows, with no script and no change of stage.
TEST_F(GuidePage, AFirstStartGameAtAnotherStageShowsTheRoomAndWithoutAStageOnlyMarksTheStart) {
    struct click_case {
        std::optional<int> stage;
        bool panel_after;
        std::vector<std::string> calls;
    };
    for (const auto& c : {click_case{std::nullopt, true, {}}, click_case{2, false, {"show room screen"}},
                          click_case{4, false, {"show room screen"}}}) {
        SCOPED_TRACE(c.stage.value_or(-1));
        // One page serves all cases, so the mark is taken back each time; otherwise only the first
        // case would test a first click.
        page->isStart = false;
        room.calls.clear();
        set_stage(c.stage);
        page->speakGui->set_active(true);
        page->click(&panel_child("StartGame"));
        EXPECT_TRUE(page->isStart);
        EXPECT_TRUE(scripts().empty());
        EXPECT_EQ(stage(), c.stage);
        EXPECT_EQ(page->speakGui->active_self(), c.panel_after);
        EXPECT_EQ(room.calls, c.calls);
    }
}

TEST_F(GuidePage, AnOutfitBoughtInHerFreeTimeMakesTheNextStartGameRestartTheDayOnce) {
    set_stage(4);
    page->click(&panel_child("StartGame"));
    // The first click used up isStart and showed the room screen. Clearing that record leaves just
    // the two clicks after the purchase.
    room.calls.clear();
    post("Update_Upgrade_Prompt");
    page->click(&panel_child("StartGame"));
    page->click(&panel_child("StartGame"));
    // The click after the purchase restarts the day and uses up the mark; the one after it is an
    // ordinary click again and shows the room screen.
    EXPECT_EQ(room.calls, (std::vector<std::string>{"StartTimeUpdate", "show room screen"}));
}

TEST_F(GuidePage, ALineIsTypedAtThirtyCharactersASecondWithHerName) {
    post("Update_Speak_text", {"kaichang_03"});
    EXPECT_TRUE(page->m_SpeakBox->active_self());
    ASSERT_NE(typing(), nullptr);
    EXPECT_EQ(typing()->chars_per_second(), PromptPage::kCharsPerSecond);
    EXPECT_EQ(typing()->full_text(), "Hello, I'm Mirel. Let's live here together from today.");
    auto shown = [&] { return page->m_Speak->get_component<engine::UILabel>()->text(); };
    advance_seconds(0.5);
    // Half a second at 30 characters a second gives 15; one character either way allows for the
    // frames the time is cut into.
    EXPECT_NEAR(static_cast<double>(shown().size()), 15, 1) << shown();
    advance_seconds(2);
    // The line has 54 characters and needs 1.8 seconds, so it is complete after the 2.5 seconds
    // that have passed.
    EXPECT_EQ(shown(), typing()->full_text());

    // A hint keeps "{0}" as written and starts typing from the first character again.
    post("Update_Speak_Demand", {"kaichang_03"});
    EXPECT_EQ(typing()->full_text(), "Hello, I'm {0}. Let's live here together from today.");
    // The old line was fully shown, so a short text here proves the restart. Up to two characters
    // may already be there from the step inside post().
    EXPECT_LE(shown().size(), 2u) << shown();
}

// The cases run in order on one page, and the last depends on it: the hint at stage 4 sets the
// button's area, and the tutorial line after it must leave that in place.
TEST_F(GuidePage, TheContinueAreaCoversTheScreenDuringTheTutorialAndIsItsButtonForAHint) {
    struct area_case {
        const char* message;
        std::optional<int> stage;
        engine::Vec3 size;
    };
    const engine::Vec3 screen = PromptPage::kTutorialAreaSize, button = PromptPage::kHintAreaSize;
    // From stage 4 a tutorial line keeps the area of the hint before it.
    for (const auto& c :
         {area_case{"Update_Speak_text", std::nullopt, screen}, area_case{"Update_Speak_Demand", 1, button},
          area_case{"Update_Speak_text", 3, screen}, area_case{"Update_Speak_Demand", 4, button},
          area_case{"Update_Speak_text", 4, button}}) {
        SCOPED_TRACE(std::string(c.message) + " at " + std::to_string(c.stage.value_or(-1)));
        set_stage(c.stage);
        post(c.message, {"guide_01"});
        EXPECT_EQ(skip_area().size(), c.size);
        // The centre has to change together with the size, so the expected centre is picked by the
        // expected size.
        EXPECT_EQ(skip_area().centre(),
                  c.size == screen ? PromptPage::kTutorialAreaCentre : PromptPage::kHintAreaCentre);
    }
}

TEST_F(GuidePage, AHintShowsTheShopButtonUnlessFlaggedAndATutorialLineNever) {
    post("Update_Speak_Demand", {"waltman_hint01"});
    EXPECT_TRUE(page->m_EventButton->active_self());
    EXPECT_TRUE(page->m_HideBoxButton->active_self());
    post("Update_Speak_Demand", {"gift_notice01"}, {true});
    EXPECT_FALSE(page->m_EventButton->active_self());
    // Brings the shop button back first, so that the next check shows the tutorial line hiding it
    // and not a leftover from the flagged hint.
    post("Update_Speak_Demand", {"waltman_hint01"});
    post("Update_Speak_text", {"guide_01"});
    EXPECT_FALSE(page->m_EventButton->active_self());

    // click() is called directly, so it does not matter that the button is hidden at this point.
    page->click(page->m_EventButton.get());
    EXPECT_FALSE(page->m_SpeakBox->active_self());
    // The hide button has to be switched off itself: active_self() ignores the parent, so hiding
    // the box alone would not pass.
    EXPECT_FALSE(page->m_HideBoxButton->active_self());
    EXPECT_EQ(room.calls, std::vector<std::string>{"OpenShopGUI"});
    post("Update_Speak_Demand", {"waltman_hint01"});
    page->click(page->m_HideBoxButton.get());
    EXPECT_FALSE(page->m_SpeakBox->active_self());
    EXPECT_FALSE(page->m_HideBoxButton->active_self());
    // Empties the record, so that exactly one message, the continue button's, can be heard next.
    delivered();
    page->click(page->m_SkipButton.get());
    const auto heard = delivered();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->m_type, "learn_next");
}

// A text is taken when covered() is false or the panel is already open. The second case has no HUD
// but no page either, so it is taken; the third adds the open page and is refused; the fifth is
// covered, yet taken because the panel is on show.
TEST_F(GuidePage, ALearningTextWaitsForTheRoomScreenAndRevealsItsButtonTwoSecondsAfterTheVoice) {
    struct gate_case {
        bool hud_active, page_open, hud_shown, panel_shown, taken;
    };
    for (const gate_case c :
         {gate_case{true, false, true, false, true}, gate_case{false, false, true, false, true},
          gate_case{false, true, true, false, false}, gate_case{true, true, false, false, false},
          gate_case{false, true, false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.hud_active << c.page_open << c.hud_shown << c.panel_shown);
        room.hud_active = c.hud_active;
        room.a_page_open = c.page_open;
        room.hud_shown = c.hud_shown;
        page->speakGui->set_active(c.panel_shown);
        // Serves as the probe: a text that is taken hides this button, while a refused one leaves
        // it on.
        panel_child("StartHelp").set_active(true);
        post("show_learn_text", {"0", "kaichang_06", "", "0", "1"});
        EXPECT_EQ(!panel_child("StartHelp").active_self(), c.taken);
        EXPECT_EQ(page->speakGui->active_self(), c.taken || c.panel_shown);
    }

    // Taken with the panel: her name and her line, the room screen hidden, "StartGame" 2 s after the
    // voice (she has none here).
    EXPECT_EQ(panel_child("name_back").find_child("Label")->get_component<engine::UILabel>()->text(),
              "Mirel");
    EXPECT_EQ(panel_child("text").get_component<engine::UILabel>()->text(),
              "Tap “Start” to spend the first day with her.");
    // The loop ends on a case that was taken, so its state is what these checks read.
    EXPECT_EQ(room.calls.back(), "hide room screen");
    EXPECT_FALSE(panel_child("StartGame").active_self());
    // 1.9 and then 2.1 seconds close in on the two-second delay from both sides.
    advance_seconds(1.9);
    EXPECT_FALSE(panel_child("StartGame").active_self());
    advance_seconds(0.2);
    EXPECT_TRUE(panel_child("StartGame").active_self());
}

// A fourth text without a fifth leaves the line as it was, but still hides both buttons and
// reveals the message's own one after the delay.
TEST_F(GuidePage, FourArgumentsChangeOnlyTheButtonsAndALearningTextCancelsTheClockRestart) {
    page->speakGui->set_active(true);
    panel_child("StartGame").set_active(true);
    panel_child("StartHelp").set_active(false);
    panel_child("text").get_component<engine::UILabel>()->set_text("before");
    post("show_helplearn_text", {"0", "kaichang_06", "", "0"});
    EXPECT_FALSE(panel_child("StartGame").active_self());
    EXPECT_FALSE(panel_child("StartHelp").active_self());
    EXPECT_EQ(panel_child("text").get_component<engine::UILabel>()->text(), "before");
    advance_seconds(2.1);
    EXPECT_TRUE(panel_child("StartHelp").active_self());

    post("Show_MainGUI");
    advance_seconds(0.5);
    post("show_learn_text", {"0", "kaichang_06", ""});
    advance_seconds(1);
    // The streamed front() is evaluated only if the check fails, and then the list has an entry.
    // An empty list also shows that these shorter texts did not hide the room screen.
    EXPECT_TRUE(room.calls.empty()) << room.calls.front();
    post("Show_MainGUI");
    // The same message without a learning text after it does restart the clock within 1.1 seconds,
    // so the silence before was the cancelled task and not a longer delay.
    advance_seconds(1.1);
    EXPECT_EQ(room.calls, std::vector<std::string>{"StartTimeUpdate"});

    // Too few texts: nothing changes.
    panel_child("StartHelp").set_active(true);
    // One text short of the minimum: the probe button stays on and the log says why.
    post("show_learn_text", {"0", "kaichang_06"});
    EXPECT_TRUE(panel_child("StartHelp").active_self());
    EXPECT_TRUE(log().contains("needs a text key and a voice"));
}

TEST_F(GuidePage, StartHelpStartsTheDayAndTheBoxMovesOnlyToAWholePosition) {
    page->speakGui->set_active(true);
    page->click(&panel_child("StartHelp"));
    EXPECT_FALSE(page->speakGui->active_self());
    EXPECT_EQ(room.calls, std::vector<std::string>{"PlayerNideDirector"});

    post("Update_Speak_Position", {"10,20,0"});
    EXPECT_EQ(page->m_SpeakBox->transform().local_position(), engine::Vec3(10, 20, 0));
    // Two numbers are not a position, so the box stays at 10,20,0 instead of taking over part of
    // it.
    post("Update_Speak_Position", {"30,40"});
    EXPECT_EQ(page->m_SpeakBox->transform().local_position(), engine::Vec3(10, 20, 0));
    post("Open_SpeakBox");
    EXPECT_TRUE(page->m_SpeakBox->active_self());
    // Opening the box also puts it back at the origin, which undoes the move made above.
    EXPECT_EQ(page->m_SpeakBox->transform().local_position(), engine::Vec3(0, 0, 0));
}

}  // namespace
}  // namespace director_testing
