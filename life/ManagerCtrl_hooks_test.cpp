// What the day manager does with an activity, a need script, the mood, a wished meal and a new game
// day, and how it pauses and resumes the schedule around scenes that take over the room.

#include <gtest/gtest.h>

#include "engine/log.h"
#include "life/test_day.h"

namespace {

using test_day::DayTest;

// Each test starts on a running day at stage 4, past the opening, with the start-up scripts and
// calls already taken out, so it sees only what it causes itself.
class HooksTest : public DayTest {
  protected:
    HooksTest() {
        returning_player(4);
        manager = &make_day();
        run_for(3, 0.1f);  // the normal start has played and dressed the night's activity
        (void)scripts_requested();
        calls.clear();
    }

    // The bus messages of a key delivered since the last look, as their first strings.
    std::vector<std::string> heard(const std::string& key) {
        // Empties the whole list, including messages of other keys. A test that needs two keys
        // from the same step has to walk the list itself, as the yoga test does.
        std::vector<std::string> out;
        for (const auto& m : std::exchange(m_heard->messages, {})) {
            if (m->m_type == key) out.push_back(m->m_string.empty() ? "" : m->m_string.front());
        }
        return out;
    }

    // A row with a fixed id and only the fields the manager reads here. The default need of 0
    // stands for an activity without a room object.
    static s_t_schedule activity(const std::string& script, int type, int dress, int need = 0) {
        s_t_schedule row;
        row.m_id = 42;
        row.m_action = script;
        row.m_type = type;
        row.m_dress_type = dress;
        row.m_need_id_0 = need;
        return row;
    }

    ManagerCtrl* manager = nullptr;
};

// Follows one activity along its timeline: keys at once, messages on the next step, body parts and
// the removal of old props after 1 s, the outfit 0.8 s later.
TEST_F(HooksTest, AnActivityPlaysItsScriptKeepsItsKeysAndDressesHerAfterHerUnderwear) {
    engine::SceneObject& prop = make_object("a script's prop");
    make_director().m_temp_objects.emplace_back(&prop);
    manager->m_now_task.m_id = 7;
    manager->GameUpdateBehaviour("schedule,yoga", activity("schedule,yoga", 11, 50, 300001));
    // Checked before any step: the keys are written inside the call, not by a delayed task.
    EXPECT_EQ(store().get_string(day_keys::now_action_name), "schedule,yoga");
    EXPECT_EQ(store().get_int(day_keys::now_task_id), 7);
    EXPECT_EQ(store().get_int(day_keys::now_schedule_type), 11);
    step();
    std::vector<std::string> scripts, hidden;
    // Scripts and hidden objects are gathered in one pass, because taking the messages empties the
    // list.
    for (const auto& m : std::exchange(m_heard->messages, {})) {
        // A script name travels as two strings, so they are joined again to compare with the name
        // that was passed in.
        if (m->m_type == "play_director") scripts.push_back(m->m_string.at(0) + "," + m->m_string.at(1));
        if (m->m_type == "Hide_Scene_Object") hidden.push_back(m->m_string.at(0));
    }
    EXPECT_EQ(scripts, (std::vector<std::string>{"schedule,yoga"}));
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(hidden.back(), "300001") << "after any activity before it";
    const std::vector<std::string> before = worn();
    // Stops just short of the 1 s delay, to show that nothing has changed yet.
    run_for(0.95, 0.05f);
    EXPECT_EQ(worn(), before);
    EXPECT_TRUE(prop.active_self()) << "the last scene's props stay a moment";
    run_for(0.1, 0.05f);
    // These are the pieces that the parts body00 and ACC00 put on.
    EXPECT_EQ(worn(), (std::vector<std::string>{"nk", "acc"})) << "her underwear first";
    // HideHelpGUI comes from the call itself, UpdatePage only after the body step, so the order is
    // part of the check.
    EXPECT_EQ(calls, (std::vector<std::string>{"HideHelpGUI", "UpdatePage"}));
    EXPECT_TRUE(outfit_pieces().empty());
    step();
    EXPECT_TRUE(director::_instance->m_temp_objects.empty()) << "the props are gone";
    run_for(0.8, 0.05f);
    EXPECT_EQ(outfit_pieces(), (std::vector<std::string>{"body32", "hair13"}))
        << "then the outfit of slot 50";
    EXPECT_EQ(store().get_int(day_keys::now_dress_type), 50);
    // The next activity needs no room object: the one the yoga hid comes back.
    manager->GameUpdateBehaviour("schedule,rest", activity("schedule,rest", 11, 50));
    // One step is enough: the message for the room object is posted at once and does not wait for
    // the outfit.
    step();
    hidden.clear();
    for (const auto& m : std::exchange(m_heard->messages, {}))
        if (m->m_type == "Hide_Scene_Object") hidden.push_back(m->m_string.at(0));
    EXPECT_EQ(hidden, (std::vector<std::string>{"0"}));
}

// One row of the outfit table: the activity's type and slot, the slot stored beforehand, and what
// must be worn and stored afterwards.
struct dress_case {
    const char* what;
    int type, dress;
    int stored_dress;                 // -1: none stored
    std::vector<std::string> pieces;  // what the outfit choice puts on
    int now_dress;                    // -1: none stored after
};

// The cases run from the strongest rule to the weakest. In the second, the stored slot 50 loses to
// the row's type and is overwritten with 1; in the third it is used and stays. In the last,
// dressing by the task's type must not create the key.
TEST_F(HooksTest, TheOutfitComesFromTheFirstRuleThatHolds) {
    const dress_case cases[] = {
        {"the row's outfit slot", 4, 40, 1, {"body13"}, 40},
        {"any type: her everyday outfit", 2, 0, 50, {"body33", "hair13"}, 1},
        {"no type: the outfit she has on", 0, 0, 50, {"body32", "hair13"}, 50},
        {"nothing at all: by the slot's type (7: slot 40)", 0, 0, -1, {"body13"}, -1},
    };
    for (const dress_case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)outfit_pieces();
        // The key has to be removed for -1, since the manager asks whether it exists and not what
        // it holds.
        if (c.stored_dress >= 0)
            store().set_int(day_keys::now_dress_type, c.stored_dress);
        else
            store().delete_key(day_keys::now_dress_type);
        // Only the last case gets as far as this type; the others are decided earlier.
        manager->m_now_task.m_type = {7, 0, 0};
        manager->GameUpdateBehaviour("schedule,x", activity("schedule,x", c.type, c.dress));
        // Longer than the 1.8 s until the outfit, so no case leaves a dressing task behind for the
        // next one.
        run_for(2, 0.1f);
        EXPECT_EQ(outfit_pieces(), c.pieces);
        if (c.now_dress >= 0)
            EXPECT_EQ(store().get_int(day_keys::now_dress_type), c.now_dress);
        else
            EXPECT_FALSE(store().has_key(day_keys::now_dress_type));
    }
}

// The name has no second part after a comma, so no script is requested and the earlier action name
// must survive.
TEST_F(HooksTest, WithoutAScriptNothingIsRecorded) {
    store().set_string(day_keys::now_action_name, "schedule,before");
    engine::LogCapture log;
    manager->GameUpdateBehaviour("schedule", activity("schedule", 5, 0));
    step();
    EXPECT_TRUE(scripts_requested().empty());
    EXPECT_EQ(store().get_string(day_keys::now_action_name), "schedule,before");
    EXPECT_TRUE(log.contains("没有动画脚本"));
}

// The second request arrives at 3 s, before the first retry at 4 s, and takes its place. Its own
// retries fall at about 7, 11 and 15 s. The room is freed at 12 s, so the one at 15 s plays,
// within the last 4.1 s run.
TEST_F(HooksTest, ANeedScriptWaitsForTheRoomScreenAndOnlyTheLatestStaysPending) {
    room_busy(true);
    manager->PlayerNideDirector("need,hungry", activity("schedule,x", 5, 0));
    run_for(3, 0.1f);
    manager->PlayerNideDirector("need,dirty", activity("schedule,x", 3, 0));
    run_for(9, 0.1f);
    EXPECT_TRUE(scripts_requested().empty());
    room_busy(false);
    run_for(4.1, 0.1f);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"need,dirty"}));
    // The row is remembered only when the script gets past the busy check, so this is the second
    // request's type.
    EXPECT_EQ(manager->m_s_t_schedule.m_type, 3);
    (void)outfit_pieces();
    // The script played about a second ago, so the outfit is still due and falls within these 2 s.
    run_for(2, 0.1f);
    EXPECT_EQ(outfit_pieces(), (std::vector<std::string>{"body13"}))
        << "need outfits go by the activity's type";

    // An activity start drops a waiting need script.
    room_busy(true);
    manager->PlayerNideDirector("need,hungry", activity("schedule,x", 5, 0));
    room_busy(false);
    // The room is free again by now, so a surviving retry would play within the 10 s below and
    // show up as a second script.
    manager->GameUpdateBehaviour("schedule,study", activity("schedule,study", 2, 1));
    run_for(10, 0.1f);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,study"}));
}

// The need script and the row's own action differ on purpose: the replay must request
// "schedule,lunch" and not "need,hungry".
TEST_F(HooksTest, ReplayingTheNeedActivityPlaysItAgainAndShowsTheRoom) {
    manager->PlayerNideDirector("need,hungry", activity("schedule,lunch", 5, 0));
    // Set to false so that only the replay can account for the true value checked below.
    day_engine->isStart = false;
    run_for(2, 0.1f);
    (void)scripts_requested();
    calls.clear();
    manager->PlayerNideDirector();
    // Just past the 1 s after which the main panel is shown.
    run_for(1.1, 0.1f);
    EXPECT_TRUE(day_engine->isStart);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,lunch"}));
    EXPECT_EQ(count("show_main_panel"), 1);
}

// Seven o'clock itself already counts. The activity's script is still requested first; the opening
// follows with the body step 1 s later, moves the stage on to 2 and leaves the tick paused.
TEST_F(HooksTest, StageOneLeavesTheDayForTheOpeningFromSeven) {
    store().set_int(day_keys::stage, 1);
    clock().set_local(engine::DateTime::make(2026, 3, 14, 7, 0, 0));
    manager->GameUpdateBehaviour("schedule,wash", activity("schedule,wash", 4, 1));
    run_for(1.1, 0.1f);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,wash", "game,kaichang"}));
    EXPECT_EQ(store().get_int(day_keys::stage), 2);
    EXPECT_FALSE(day_engine->is_invoking("time_update"));
}

TEST_F(HooksTest, MoodSteps) {
    struct mood_case {
        int mood, value, after;
    };
    // Covers the cap (8 and 5 give 10), the floor (1 and -1 stay at 1), the single step down for 0
    // and for -7, and starting moods outside 1 to 10, which are pulled back into the range.
    for (const mood_case c : {mood_case{8, 5, 10}, mood_case{1, -1, 1}, mood_case{5, 0, 4},
                              mood_case{5, -7, 4}, mood_case{15, 1, 10}, mood_case{-3, -1, 1}}) {
        manager->mood_num = c.mood;
        manager->MoodCalculation(c.value);
        EXPECT_EQ(manager->mood_num, c.after) << c.mood << " by " << c.value;
        EXPECT_EQ(store().get_int(day_keys::mood), c.after);
        EXPECT_EQ(reward_layer().m_MoodMagnification, c.after) << "the collection earns by her mood";
    }
    // Two of the cases end at 10: 8 with 5, and 15 with 1.
    EXPECT_EQ(count("UpdateMoodItem 10"), 2);

    // The same slot again, as another row object: nothing changes.
    s_t_task same = manager->m_now_task;
    const std::string kept = same.m_action;
    // Only the text differs, so if NowTask compared more than the id, this change would be taken
    // over.
    same.m_action = "another row of the same id";
    manager->NowTask(same);
    EXPECT_EQ(manager->m_now_task.m_action, kept);
}

// One row of the wish table: the stored wishes, the meals on offer, and the meal eaten, the wishes
// left and the mood expected from a start at 5.
struct wish_case {
    const char* wishes;
    std::vector<int> offered;  // the candidates' first casts
    int eaten;                 // 0: none
    const char* still_wished;
    int mood;
};

// With one of two wishes met the mood rises by 2, with the last one by 3. The second case offers
// both and expects the later wish to be eaten. The last two have no match or no wish and must
// change nothing.
TEST_F(HooksTest, WishedMeals) {
    const wish_case cases[] = {
        {"200001/210001", {210001}, 210001, "200001", 7},
        {"200001/210001", {200001, 210001}, 210001, "200001", 7},
        {"210001", {200001, 210001}, 210001, "", 8},
        {"200001/210001", {240001}, 0, "200001/210001", 5},
        {"", {210001}, 0, "", 5},
    };
    for (const wish_case& c : cases) {
        SCOPED_TRACE(c.wishes);
        store().set_string(day_keys::wish_food, c.wishes);
        store().delete_key(day_keys::super_rewards);
        manager->mood_num = 5;
        // Two of each, so that exactly one left shows that a single item was spent.
        for (int id : {200001, 210001, 240001}) player().set_item_num(id, 2);
        std::vector<s_t_schedule> candidates;
        for (int id : c.offered) {
            candidates.push_back(activity("schedule,meal", 5, 0));
            candidates.back().m_cast_id_0 = id;
        }
        // EnjoyFood does not use its first argument; the candidates alone decide.
        const s_t_schedule eaten = manager->EnjoyFood(5, candidates);
        EXPECT_EQ(eaten.m_cast_id_0, c.eaten);
        EXPECT_EQ(store().get_string(day_keys::wish_food), c.still_wished);
        EXPECT_EQ(manager->mood_num, c.mood);
        if (c.eaten != 0) {
            EXPECT_EQ(player().get_item_num_json(std::to_string(c.eaten)), 1);
            // The key was deleted before the call, so the count starts at 1.
            EXPECT_EQ(store().get_int(day_keys::super_rewards), 1);
        } else {
            EXPECT_FALSE(store().has_key(day_keys::super_rewards));
        }
    }
}

// Each daily key starts with a value that must go. The gift and super reward keys disappear, while
// the video count stays as a stored 0.
TEST_F(HooksTest, ANewGameDayResetsTheDailyKeys) {
    store().set_int(day_keys::days, 3);
    store().set_int(day_keys::todays_gift, 1);
    store().set_int(day_keys::super_rewards, 2);
    store().set_int(day_keys::ad_views_today, 4);
    manager->GameRuntimeDsy();
    EXPECT_EQ(store().get_int(day_keys::days), 4);
    EXPECT_FALSE(store().has_key(day_keys::todays_gift));
    EXPECT_FALSE(store().has_key(day_keys::super_rewards));
    EXPECT_EQ(store().get_int(day_keys::ad_views_today), 0) << "the day's first video is yet to come";
    EXPECT_EQ(count("CurrentTime"), 1) << "the day's food wish";
    step();
    EXPECT_EQ(heard("show_nextDay_gui").size(), 1u);
    // A store without a day count must begin at day 1.
    store().delete_key(day_keys::days);
    manager->GameRuntimeDsy();
    EXPECT_EQ(store().get_int(day_keys::days), 1);
}

TEST_F(HooksTest, PagesPauseAndResumeTheTick) {
    ASSERT_TRUE(day_engine->is_invoking("time_update"));
    manager->StopTimeUpdate2();
    EXPECT_FALSE(day_engine->is_invoking("time_update"));
    manager->InitGameUpdate();
    manager->InitGameUpdate();  // a second start keeps one tick
    // One tick adds 20 to the stored time, so a doubled tick after the second start would show as
    // 40.
    const int stored = store().get_int(day_keys::game_time);
    // The extra 0.05 s makes sure the 20 s tick has fired; a following one is still far off.
    run_for(20.05, 0.05f);
    EXPECT_EQ(store().get_int(day_keys::game_time), stored + 20) << "one tick in 20 s, not two";

    calls.clear();
    engine::SceneObject& prop = make_object("a script's prop");
    make_director().m_temp_objects.emplace_back(&prop);
    manager->StopTimeUpdate();
    // Just past the 0.9 s after which StopTimeUpdate clears the props.
    run_for(0.95, 0.05f);
    EXPECT_TRUE(director::_instance->m_temp_objects.empty()) << "the story's props go";
    EXPECT_FALSE(day_engine->is_invoking("time_update"));
    manager->StartTimeUpdate();
    EXPECT_TRUE(day_engine->is_invoking("time_update"));
    run_for(1.05, 0.05f);
    EXPECT_EQ(count("OpenMainVive"), 1);
}

// The scene's script is requested at once and the tick paused. The clothes change at 1.7 s, body
// parts and outfit together, and ending the scene restarts the tick and opens the main view 1 s
// later.
TEST_F(HooksTest, TheGiftSceneDressesHerInHerOwnOutfitAndGivesTheDayBack) {
    manager->StartGiftsBehavior();
    step();
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"Start_Hostel,GiveGift"}));
    EXPECT_FALSE(day_engine->is_invoking("time_update"));
    (void)outfit_pieces();
    run_for(1.8, 0.05f);
    EXPECT_EQ(worn(), (std::vector<std::string>{"nk", "acc"}));
    EXPECT_EQ(outfit_pieces(), (std::vector<std::string>{"body33", "shoes28", "hair13"}))
        << "her everyday outfit";
    manager->EndGiftsBehavior();
    EXPECT_TRUE(day_engine->is_invoking("time_update"));
    run_for(1.05, 0.05f);
    EXPECT_EQ(count("OpenMainVive"), 1);
}

TEST_F(HooksTest, TheDebugStepperPlaysEachRowThenOnlyPauses) {
    const std::size_t rows = day_engine->m_schedules.size();
    // The calls follow each other without any time passing: each requests its script at once,
    // while the outfits wait in delayed tasks.
    for (std::size_t i = 0; i < rows; ++i) manager->tempNext();
    step();
    // One script per row, so every row of this day has a script that can be played.
    EXPECT_EQ(scripts_requested().size(), rows);
    EXPECT_FALSE(day_engine->is_invoking("time_update"));
    // Brings the tick back, so that the next call has something to pause even though no rows are
    // left.
    manager->tempRun();
    EXPECT_TRUE(day_engine->is_invoking("time_update"));
    step();
    (void)scripts_requested();
    manager->tempNext();
    step();
    EXPECT_TRUE(scripts_requested().empty());
    EXPECT_FALSE(day_engine->is_invoking("time_update"));
}

// Both the heroine and the outfit choice are removed. The activities must still run, and each
// missing piece is noted once, not once per activity.
TEST_F(HooksTest, WithoutTheHeroineTheDayGoesOnAndSaysSoOnce) {
    engine::destroy(&unit::heroine()->object());
    engine::destroy(&DressUpBehavior::_instance->object());
    step();
    engine::LogCapture log;
    // Three activities in a row queue three separate dressing sequences, so each missing piece is
    // met three times.
    for (int i = 0; i < 3; ++i) manager->GameUpdateBehaviour("schedule,x", activity("schedule,x", 2, 50));
    run_for(2, 0.1f);
    EXPECT_EQ(store().get_int(day_keys::now_dress_type), 50) << "what she would wear is still recorded";
    int notes = 0;
    // Each matching line adds one; the two expected are one for the heroine and one for the outfit
    // choice.
    for (const auto& line : log.lines()) notes += line.text.starts_with("ManagerCtrl: no ");
    EXPECT_EQ(notes, 2);
}

}  // namespace
