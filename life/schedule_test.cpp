// How the schedule engine chooses and commits an activity, on small tables of the case's own: the
// fallback types and free time, the player's choice, the health check, wished and plain meals, what
// an activity uses up and produces, and tables that break the rules without hanging the day.

#include <gtest/gtest.h>

#include "engine/log.h"
#include "life/schedule_windows.h"
#include "life/test_day.h"
#include "life/watchdog.h"

namespace {

constexpr int kSlot = 5;
constexpr int kOwned = 200001;     // a sandwich, which the cases give her
constexpr int kNotOwned = 300001;  // the yoga mat, which they do not

s_t_schedule act(int id, int type, std::string script = "") {
    s_t_schedule row;
    row.m_id = id;
    row.m_type = type;
    row.m_action = script.empty() ? "schedule,act" + std::to_string(id) : std::move(script);
    return row;
}

s_t_task slot(std::vector<int> types, std::string need = "0") {
    s_t_task t;
    t.m_id = kSlot;
    t.m_action = "task_name_5";
    t.m_need_action = std::move(need);
    t.m_type = std::move(types);
    t.m_start_time = 0;
    t.m_end_time = 86400;
    return t;
}

class ScheduleTest : public test_day::DayTest {
  protected:
    ScheduleTest() {
        returning_player(4);
        player().set_item_num(kOwned, 3);
        manager = &make_day();
        run_for(1, 0.1f);  // the normal start has run on the real tables
        (void)scripts_requested();
    }

    void use(std::vector<s_t_task> tasks, std::vector<s_t_schedule> rows) {
        day_engine->m_tasks = std::move(tasks);
        day_engine->m_schedules = std::move(rows);
        day_engine->m_now_schedule = {};
        day_engine->isStart = true;
        store().set_int(day_keys::now_task_id, 9999);
    }

    // One choice for the slot at noon, as a tick makes it.
    bool choose() {
        day_engine->get_task(43200);
        day_engine->m_task_index = 1;
        day_engine->IsNeed = false;
        return day_engine->time_action(43200, first_type(day_engine->m_now_task));
    }

    [[nodiscard]] int chosen() const { return day_engine->m_now_schedule.m_id; }

    ManagerCtrl* manager = nullptr;
};

TEST_F(ScheduleTest, BlockedTypesFallBackToThePlayersFreeChoiceAtAMoodPointEach) {
    s_t_schedule wash = act(1, 4), sleep = act(2, 7), relax = act(3, 11), chosen_by_player = act(4, 11);
    wash.m_need_id_0 = kNotOwned;
    sleep.m_need_id_0 = kNotOwned;
    use({slot({4, 7, 0}, "need,hungry")}, {wash, sleep, relax, chosen_by_player});
    player().set_dtype_int(kSlot, 4);
    manager->mood_num = 5;
    ASSERT_TRUE(choose());
    EXPECT_EQ(chosen(), 4);
    EXPECT_EQ(manager->mood_num, 3);
    EXPECT_FALSE(day_engine->IsNeed) << "committing the free activity clears the slot's need";

    // Played by a tick: the activity, and no need script.
    use({slot({4, 7, 0}, "need,hungry")}, {wash, sleep, relax, chosen_by_player});
    day_engine->time_update();
    step();
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,act4"}));
}

TEST_F(ScheduleTest, AFreeChoiceShePaysWithRestPlaysTheTiredScriptOnTheSameTick) {
    s_t_schedule wash = act(1, 4), nap = act(2, 3), run = act(3, 11);
    wash.m_need_id_0 = kNotOwned;
    nap.m_rest_mark = 1;
    run.m_attribute_id = 12;  // shopping costs 15 energy
    use({slot({4, 0, 0}, "need,hungry")}, {wash, nap, run});
    player().set_dtype_int(kSlot, 3);
    player().m_attribute_int.set("19", 5);
    day_engine->time_update();
    step();
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,act2", schedule::kTiredScript}));
    EXPECT_FALSE(day_engine->isStart) << "later activities are committed without being played";
}

TEST_F(ScheduleTest, HealthCheckMakesHerRestWithoutUsingAnything) {
    s_t_schedule clean = act(1, 3), nap = act(2, 3);
    clean.m_cast_id_0 = kOwned;
    clean.m_cast_num_0 = 1;
    nap.m_need_id_0 = kNotOwned;  // a rest row needs nothing to be chosen as a rest
    nap.m_rest_mark = 1;
    use({slot({3, 0, 0})}, {clean, nap});
    player().m_attribute_int.set("23", 20);
    ASSERT_TRUE(choose());
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(player().get_item_num_json(std::to_string(kOwned)), 3);
    EXPECT_EQ(day_engine->need_schedules, std::optional<std::string>(schedule::kTiredScript));

    player().m_attribute_int.set("23", 21);
    ASSERT_TRUE(choose());
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(player().get_item_num_json(std::to_string(kOwned)), 2);
}

TEST_F(ScheduleTest, AWishedFoodIsEatenOnceAndPlainMealsSkipTheWishOnlyOnes) {
    s_t_schedule sandwich = act(1, 5), milk = act(2, 5), wish_only = act(1000133, 5), home = act(3, 5);
    sandwich.m_cast_id_0 = kOwned;
    sandwich.m_cast_num_0 = 1;
    milk.m_cast_id_0 = 210001;
    milk.m_cast_num_0 = 1;
    home.m_cast_id_0 = 2000001;
    home.m_cast_num_0 = 1;
    use({slot({5, 0, 0})}, {sandwich, milk, wish_only, home});
    player().set_item_num(210001, 1);
    store().set_string(day_keys::wish_food, "210001");
    ASSERT_TRUE(choose());
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(player().get_item_num_json("210001"), -1) << "one milk, used up by the wish, not twice";
    EXPECT_EQ(store().get_string(day_keys::wish_food), "");
    EXPECT_EQ(store().get_int(day_keys::super_rewards), 1) << "a super reward for the wish";

    for (int draw = 0; draw < 40; ++draw) {
        player().set_item_num(kOwned, 3);
        ASSERT_TRUE(choose());
        EXPECT_NE(chosen(), 1000133);
    }
    // Two wish-only meals alone: one stays on offer.
    use({slot({5, 0, 0})}, {act(1000133, 5), act(1000116, 5)});
    ASSERT_TRUE(choose());
    EXPECT_EQ(chosen(), 1000116);
}

TEST_F(ScheduleTest, CommittingUsesUpCastsButNeverTheBasicFoodAndDrawsTheProduct) {
    s_t_schedule cook = act(1, 2);
    cook.m_cast_id_0 = kOwned;
    cook.m_cast_num_0 = 2;
    cook.m_cast_id_1 = 2000001;
    cook.m_cast_num_1 = 1;
    cook.m_cast_id_2 = 2100001;
    cook.m_cast_num_2 = 1;
    cook.m_produce_id = 230001;
    cook.m_produce_probability = 100;
    cook.m_attribute_id = 1;
    use({slot({2, 0, 0})}, {cook});
    const int hunger = player().GetAttributeNum("20");
    ASSERT_TRUE(choose());
    EXPECT_EQ(player().get_item_num_json(std::to_string(kOwned)), 1);
    EXPECT_EQ(player().get_item_num_json("2000001"), 50);
    EXPECT_EQ(player().get_item_num_json("2100001"), 50);
    EXPECT_EQ(store().get_int(day_keys::produce), 230001);
    EXPECT_EQ(player().get_Behavior_num("230001"), 1);
    EXPECT_EQ(player().GetAttributeNum("20"), std::min(hunger + 40, 100));
    // Two owned are not enough for two more.
    ASSERT_TRUE(choose());
    EXPECT_NE(chosen(), 1);
}

struct broken_table {
    const char* what;
    std::vector<s_t_task> tasks;
    std::vector<s_t_schedule> rows;
    int health;
    int activity;        // what she ends up doing; 0: she idles
    const char* played;  // the script the ticks request, or none
};

TEST_F(ScheduleTest, BrokenTablesNeverHangTheDay) {
    s_t_schedule blocked4 = act(1, 4), blocked7 = act(2, 7), blocked9 = act(3, 9), rest = act(4, 3),
                 no_script = act(5, 11, ",");
    for (s_t_schedule* row : {&blocked4, &blocked7, &blocked9}) row->m_need_id_0 = kNotOwned;
    rest.m_rest_mark = 1;
    s_t_schedule silent_rest = rest;
    silent_rest.m_action.clear();
    s_t_schedule empty_free = act(6, 11);
    empty_free.m_action.clear();
    const broken_table cases[] = {
        {"three blocked types and no free time",
         {slot({4, 7, 9}, "need,hungry")},
         {blocked4, blocked7, blocked9, rest},
         100,
         4,
         "schedule,act4"},
        {"no free time and no rest", {slot({4, 7, 0})}, {blocked4, blocked7}, 100, 0, nullptr},
        {"free time without a script", {slot({11, 0, 0})}, {empty_free, rest}, 100, 4, "schedule,act4"},
        {"no script anywhere", {slot({11, 0, 0})}, {empty_free, silent_rest}, 100, 0, nullptr},
        {"worn out without a rest activity", {slot({11, 0, 0})}, {act(7, 11)}, 10, 0, nullptr},
    };
    for (const broken_table& c : cases) {
        SCOPED_TRACE(c.what);
        use(c.tasks, c.rows);
        player().m_attribute_int.set("23", c.health);
        engine::LogCapture log;
        within_seconds(10, [&] {
            for (int tick = 0; tick < 50; ++tick) day_engine->time_update();
        });
        step();
        EXPECT_EQ(chosen(), c.activity);
        const std::vector<std::string> scripts = scripts_requested();
        if (c.played) {
            ASSERT_FALSE(scripts.empty());
            EXPECT_EQ(scripts.front(), c.played);
            EXPECT_EQ(std::count(scripts.begin(), scripts.end(), c.played), 1)
                << "played once, when the slot began";
        } else {
            EXPECT_TRUE(std::none_of(scripts.begin(), scripts.end(),
                                     [](const std::string& s) { return s.starts_with("schedule,"); }));
        }
        int warnings = 0;
        for (const auto& line : log.lines())
            warnings += line.kind == engine::LogKind::Warning && line.text.starts_with("schedule:");
        EXPECT_LE(warnings, 1);
    }
}

}  // namespace
