// The dialogue box: a line with its speaker, typewriter and delayed continue control; choices of two to
// four options, a shorter one after a longer one, the once-only affection bonus; and the speech
// bubbles' column.

#include "director/speak_gui_ex.h"

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "director/director_neighbours.h"
#include "director/speak_show_gui.h"
#include "director/test_director.h"
#include "engine/prefs/pref_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/typewriter_effect.h"
#include "engine/ui/ui_components.h"

namespace director_testing {
namespace {

// Stands in for the room and notes the calls the box makes, in order and as text, so a test can
// compare the whole sequence at once. The overrides with empty bodies leave no trace.
struct reward_calls final : story_room {
    std::vector<std::string> calls;
    void maskOut() override {}
    void maskIn() override {}
    void AddSuperReward(engine::Vec3) override {}
    void OnClickSuperGood() override {}
    void StartTimeUpdate() override { calls.push_back("StartTimeUpdate"); }
    void ShowjumpGui() override { calls.push_back("ShowjumpGui"); }
    void InstantiateReward(engine::SceneObject& parent, int dia, int feel) override {
        calls.push_back(fmt::format("reward {} {} {}", parent.name(), dia, feel));
    }
    void FeelGetTips(engine::SceneObject& parent, int feel) override {
        calls.push_back(fmt::format("tip {} + {}", parent.name(), feel));
    }
};

// Shared by the tests of this file and alive between them, which is why SetUp empties its list of
// calls.
reward_calls g_room;

// Builds a dialogue box by hand with the object names the box relies on, so a test can post
// messages and click buttons without a loaded scene.
class DialogueBox : public DirectorTest {
  protected:
    void SetUp() override {
        // Plugged in for one test at a time; TearDown takes it out again, so later tests do not
        // reach this room.
        director_neighbours::room.plug([]() -> story_room* { return &g_room; });
        g_room.calls.clear();
        make_hub();
        engine::SceneObject& root = make_object("speak");
        box = &root.add_component<speak_gui_ex>();
        engine::SceneObject& panel = root.create_child("text_panel");
        box->m_text_panel = &panel;
        box->m_Speaktext = &panel.create_child("line").add_component<engine::UILabel>();
        box->m_SpeakName = &panel.create_child("name").add_component<engine::UILabel>();
        // The name matters: click recognises the continue control by "skip", so this object can be
        // passed to it directly.
        box->m_skin = &root.create_child("skip");
        // The buttons' parent. click hands it to the room as the place for the reward, hence the
        // word "options" in the expected calls.
        options = &root.create_child("options");
        for (int i = 0; i < 4; ++i) {
            // Names "0" to "3" are what click parses to find the option.
            engine::SceneObject& button = options->create_child(std::to_string(i));
            button.add_component<engine::UISprite>();
            button.create_child("text").add_component<engine::UILabel>();
            button.set_active(false);
            box->m_selects.emplace_back(&button);
        }
        game_player::_instance().role_name = "Mirel";
        // The step lets the box start and join the bus. The messages gathered so far are then
        // dropped, so a test sees its own.
        step();
        delivered();
    }
    void TearDown() override { director_neighbours::room.plug(nullptr); }

    // Steps once after posting, so the box has handled the message when this returns.
    void post(std::string key, std::vector<std::string> texts) {
        auto m = std::make_shared<s_message>(std::move(key));
        m->m_string = std::move(texts);
        cmessage_center::post(std::move(m));
        step();
    }

    engine::SceneObject& button(int i) { return *box->m_selects[static_cast<std::size_t>(i)]; }
    // Reads each button's own flag, which does not depend on whether its parents are shown.
    std::vector<bool> shown() {
        std::vector<bool> out;
        for (const auto& b : box->m_selects) out.push_back(b->active_self());
        return out;
    }
    // Gives each key with its first argument. For "play_director" that is the file alone, so the
    // label does not appear here.
    std::vector<std::string> keys_heard() {
        std::vector<std::string> out;
        for (const auto& m : delivered())
            out.push_back(m->m_type + (m->m_string.empty() ? "" : " " + m->m_string[0]));
        return out;
    }

    speak_gui_ex* box = nullptr;
    engine::SceneObject* options = nullptr;
};

TEST_F(DialogueBox, ALineShowsItsSpeakerTypesOutAndRevealsTheContinueControlLate) {
    // Without a fourth text the delay is 2 s; the checks at 1.9 s and 2.1 s stand on either side
    // of it.
    post("show_memory_text", {"kaichang_03", "voice", "Name"});
    EXPECT_TRUE(box->object().active_self());
    EXPECT_EQ(box->m_SpeakName->text(), "Mirel");
    auto* typing = box->m_Speaktext->object().get_component<engine::TypewriterEffect>();
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(typing->full_text(), "Hello, I'm Mirel. Let's live here together from today.");
    EXPECT_TRUE(typing->is_active());
    EXPECT_FALSE(box->m_skin->active_self());
    advance_seconds(1.9);
    EXPECT_FALSE(box->m_skin->active_self());
    advance_seconds(0.2);
    EXPECT_TRUE(box->m_skin->active_self());

    // A later line with its own delay, spoken by the player.
    post("show_memory_text", {"kaichang_03", "voice", "speaker_me", "5"});
    EXPECT_EQ(box->m_SpeakName->text(), "Me");
    // The delay is now 5 s, checked at 4.8 s and again at 5.1 s.
    advance_seconds(4.8);
    EXPECT_FALSE(box->m_skin->active_self());
    advance_seconds(0.3);
    EXPECT_TRUE(box->m_skin->active_self());

    // Hidden before the delay ends, the control stays hidden.
    post("show_memory_text", {"kaichang_03", "voice", "Name"});
    post("hide_speak_text", {});
    // Longer than the default 2 s, so a reveal that had survived the hiding would show up here.
    advance_seconds(3);
    EXPECT_FALSE(box->m_skin->active_self());
    EXPECT_FALSE(box->m_text_panel->active_self());

    box->object().set_active(true);
    delivered();
    box->click(box->m_skin.get());  // "skip" continues
    EXPECT_EQ(keys_heard(), std::vector<std::string>{"learn_next"});
}

TEST_F(DialogueBox, AShorterChoiceHidesTheButtonsItDoesNotUse) {
    // Three options of four texts each. Empty tags and rewards of 0 keep reactions and bonuses
    // out, so a click should post "play_director" alone.
    post("select_text_3",
         {"memory_1_05", "f,a", "", "0", "memory_1_06", "f,b", "", "0", "memory_2_05", "f,c", "", "0"});
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(button(0).find_child("text")->get_component<engine::UILabel>()->text(),
              "Of course. I'll always be with you.");
    // Posted with no click in between, so button 2 is still on show from the longer choice and has
    // to be hidden by this one.
    post("select_text_2", {"memory_2_05", "f,c2", "", "0", "memory_2_06", "f,d2", "", "0"});
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(button(1).find_child("text")->get_component<engine::UILabel>()->text(),
              "Teach me to make your favourite snack.");
    delivered();
    box->click(&button(1));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(keys_heard(), std::vector<std::string>{"play_director f"});

    // A stale button of the longer choice has no option: nothing is played.
    box->click(&button(2));
    EXPECT_TRUE(keys_heard().empty());
    EXPECT_TRUE(log().contains("is no option"));
}

// Plays the same choice twice: the value, the preference and the room's calls must show one
// payment, while the reaction and the script come both times.
TEST_F(DialogueBox, TheBonusIsPaidOncePerScriptAndTheChoiceStillPlays) {
    const int before = game_player::_instance().m_eGoodFeeling;
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        post("select_text_2", {"memory_1_05", "memory_1,stay", "very satisfied", "3", "memory_1_06",
                               "memory_1,rest", "", "0"});
        // Drops what posting the choice left behind, so that front and back below are messages
        // caused by the click.
        delivered();
        box->click(&button(0));
        const auto heard = delivered();
        ASSERT_GE(heard.size(), 1u);
        // The reaction is posted before the script, so it is first and "play_director" last.
        EXPECT_EQ(heard.back()->m_type, "play_director");
        EXPECT_EQ(heard.back()->m_string, (std::vector<std::string>{"memory_1", "stay"}));
        EXPECT_EQ(heard.front()->m_type, "submitted_reaction");
    }
    EXPECT_EQ(game_player::_instance().m_eGoodFeeling, before + 3);
    EXPECT_EQ(engine::prefs().get_int("memory_1,stay", 0), 1);
    // One pair of calls for two rounds. The first ends in 0 because 3 / 5 is 0 in whole numbers;
    // the tip has the full 3.
    EXPECT_EQ(g_room.calls, (std::vector<std::string>{"reward options 0 0", "tip options + 3"}));

    // No bonus, no key.
    post("select_text_2", {"memory_1_05", "memory_1,stay", "", "3", "memory_1_06", "memory_1,rest", "", "0"});
    box->click(&button(1));
    EXPECT_FALSE(engine::prefs().has_key("memory_1,rest"));
}

TEST_F(DialogueBox, TheStoryEndingHandsTheRoomBack) {
    post("show_memory_text", {"kaichang_03", "voice", "Name"});
    post("end_memory_select", {});
    EXPECT_FALSE(box->object().active_self());
    // The order counts as well: the clock starts before the jump control is offered.
    EXPECT_EQ(g_room.calls, (std::vector<std::string>{"StartTimeUpdate", "ShowjumpGui"}));
}

// Sets up the panel of speech bubbles, which hides itself during the first step and so has to be
// shown again before a test can use it.
class Bubbles : public DirectorTest {
  protected:
    void SetUp() override {
        engine::register_ui_components();  // the bubble templates are widgets
        make_hub();
        panel = &make_object("bubbles").add_component<speak_show_gui>();
        step();
        EXPECT_FALSE(panel->object().active_self());
        panel->object().set_active(true);  // what shows the panel is not the panel's
    }
    speak_show_gui* panel = nullptr;
};

TEST_F(Bubbles, TheNewestStandsOnTopAndOlderOnesMoveDownAndFadeUpToSeven) {
    std::vector<engine::SceneObject*> made;
    // Nine bubbles go two beyond the limit of seven, so the test covers both the filling of the
    // column and the dropping of old ones.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        auto m = std::make_shared<s_message>("show_speak_text");
        // Odd numbers send "1" and even ones "0", so the two sides alternate. The text grows by a
        // letter each time, which gives every bubble a width of its own.
        m->m_string = {n % 2 ? "1" : "0", "Mirel", std::string(static_cast<std::size_t>(n), 'a')};
        cmessage_center::post(std::move(m));
        step();
        advance_seconds(0.4);  // the tweens end
        // Grows with n up to 7 and stays there: 8 and 9 still give 7.
        ASSERT_EQ(panel->m_lists.size(), std::min<std::size_t>(n, 7));
        made.push_back(panel->m_lists.back().get());
        engine::SceneObject& newest = *made.back();
        EXPECT_NEAR(newest.transform().local_scale().x, 1, 1e-4);
        auto* text = newest.find_child("text")->get_component<engine::UILabel>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), std::string(static_cast<std::size_t>(n), 'a'));
        const float w = text->printed_size().x;
        // Side "1" is placed by its right edge, so its x falls as the text gets wider; side "0"
        // starts at -280 for any width.
        EXPECT_NEAR(newest.transform().local_position().x, n % 2 ? 230 - w : -280, 1e-3);
        EXPECT_NEAR(newest.transform().local_position().y, 0, 1e-3);
        // The one below the newest went down by the newest's height plus 75 and lost a quarter.
        if (panel->m_lists.size() >= 2) {
            engine::SceneObject& older = *panel->m_lists[panel->m_lists.size() - 2];
            EXPECT_NEAR(older.transform().local_position().y, -75 - text->printed_size().y, 1e-3);
            EXPECT_NEAR(engine::TweenAlpha::target_of(older)->alpha(), 0.75f, 1e-4);
        }
    }
    // The first two were pushed out; the oldest left faded six times, to nothing.
    EXPECT_EQ(panel->m_lists.front().get(), made[2]);
    // Four fades of a quarter already reach 0, and the other two must not take it lower. Had each
    // fade multiplied by 0.75, six of them would leave about 0.18 and fail here.
    EXPECT_NEAR(engine::TweenAlpha::target_of(*made[2])->alpha(), 0, 1e-4);

    // Loading a scene must empty the column, though the panel itself is not destroyed.
    cmessage_center::post("load_scene");
    step(2);
    EXPECT_TRUE(panel->m_lists.empty());
}

}  // namespace
}  // namespace director_testing
