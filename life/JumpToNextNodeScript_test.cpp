// The skip dialog on the repository's tables: its prices, its countdown, and its one payment, which
// ends the slot or takes nothing (too few diamonds, nothing left of the slot, no day), also across a
// restart.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/label.h"
#include "life/JumpToNextNodeScript.h"
#include "life/test_day.h"

namespace {

constexpr int kStudySlot = 5;  // 08:30 to 11:30
constexpr int kLunchSlot = 6;

TEST(SkipPrice, GrowsInThreeBandsAndIsNeverBelowNothing) {
    struct band {
        int seconds, price;
    };
    // 300 s costs 16, not 15, because the single-precision product lands just above 15 and is
    // rounded up. 3570 s gives 90 + 0.12 x 590 = 160.8, so 161; 7200 s gives 234 + 0.07 x 600 =
    // 276.
    for (const band b : {band{900, 45}, band{300, 16}, band{3570, 161}, band{3600, 162}, band{7200, 276},
                         band{86400, 2124}, band{2, 0}, band{0, 0}, band{-600, 0}}) {
        EXPECT_EQ(JumpToNextNodeScript::price_of(b.seconds), b.price) << b.seconds << " s";
    }
}

class SkipTest : public test_day::DayTest {
  protected:
    SkipTest() {
        // 10:00 lies inside the study slot, an hour and a half before its end.
        clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
        returning_player(4);
        player().set_dia(500);
        make_day(false);
        dialog = &make_dialog();
        // GameOrder comes half a second after the manager's awake, and the time left reads 0 until
        // normal play has begun. The three seconds also move the clock to 10:00:03, which the
        // expected times build on.
        run_for(3, 0.1f);
        (void)scripts_requested();
    }

    JumpToNextNodeScript& make_dialog() {
        engine::SceneObject& root = make_object("skip_time");
        JumpToNextNodeScript& d = root.add_component<JumpToNextNodeScript>();
        engine::SceneObject& gui = make_object("gui", &root);
        // Hidden from the start, so only openDialog can bring it up.
        gui.set_active(false);
        d.m_gui = gui.ref();
        auto label = [&](const char* name) {
            return engine::Ref<engine::UILabel>(&make_object(name, &gui).add_component<engine::UILabel>());
        };
        d.m_hade_1 = label("title");
        d.m_time_1 = label("hours");
        d.m_time_2 = label("minutes");
        d.m_time_3 = label("seconds");
        d.m_des = label("price");
        d.m_des2 = label("des");
        return d;
    }
    [[nodiscard]] std::string shown_left() const {
        return dialog->m_time_1->text() + ":" + dialog->m_time_2->text() + ":" + dialog->m_time_3->text();
    }
    // click looks at the object's name alone, so a bare object stands for the button.
    void press(const char* name) {
        engine::SceneObject& button = make_object(name);
        dialog->click(&button);
    }
    // Reads the saved document instead of the player in memory, so it shows what a restart would
    // find.
    [[nodiscard]] int stored_dia() const {
        return nlohmann::json::parse(store().get_string(game_player::kSaveKey)).at("m_dia").get<int>();
    }
    [[nodiscard]] int slot() const { return store().get_int(day_keys::now_task_id); }
    // The first string of each delivered message of this type, in order; a message without strings
    // counts as an empty one.
    std::vector<std::string> heard(const char* type) {
        std::vector<std::string> out;
        for (const auto& m : delivered()) {
            if (m->m_type == type) out.push_back(m->m_string.empty() ? "" : m->m_string.at(0));
        }
        return out;
    }

    JumpToNextNodeScript* dialog = nullptr;
};

TEST_F(SkipTest, TheDialogCountsTheSlotDownASecondASecondAtItsPrice) {
    dialog->openDialog();
    ASSERT_TRUE(dialog->m_gui->active_self());
    // 11:30 is second 41400 of the day and the clock stands at 36003, which leaves 5397 s, or
    // 1:29:57.
    EXPECT_EQ(dialog->remaining, 41400 - 36003);
    EXPECT_EQ(shown_left(), "01:29:57");
    EXPECT_EQ(dialog->m_des->text(), "234") << "90 + 0.12 x (1799 - 600), rounded up";
    EXPECT_EQ(dialog->m_hade_1->text(), "跳过日程");
    run_for(3, 0.1f);
    EXPECT_EQ(shown_left(), "01:29:54");
}

TEST_F(SkipTest, OkPaysOnceAndTheNextSlotBeginsAlsoAfterARestart) {
    dialog->openDialog();
    run_for(1, 0.1f);
    // remaining still holds the 5397 s of the opening, but "ok" counts again a second later: 5396
    // s, q = 1798, 90 + 0.12 x 1198 = 233.76, so 234.
    const int price = JumpToNextNodeScript::price_of(dialog->remaining - 1);
    press("ok");
    EXPECT_FALSE(dialog->m_gui->active_self());
    EXPECT_EQ(player().get_dia(), 500 - price);
    EXPECT_EQ(stored_dia(), 500 - price) << "saved with the skip";
    EXPECT_EQ(slot(), kLunchSlot);
    EXPECT_TRUE(store().has_key(day_keys::skipped_slot));
    step();
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"schedule,lunch"}));
    EXPECT_EQ(count("UpdateDia"), 1);

    // Ten minutes later the clock is still before 11:30, inside the study's hours, so only the
    // stored skip can keep lunch as the slot.
    quit_and_come_back(600);
    EXPECT_EQ(player().get_dia(), 500 - price) << "paid once";
    EXPECT_EQ(slot(), kLunchSlot) << "the slot stays skipped";
}

TEST_F(SkipTest, TooFewDiamondsTakeNothing) {
    // Less than the 234 that the rest of the slot costs.
    player().set_dia(100);
    dialog->openDialog();
    press("ok");
    EXPECT_EQ(player().get_dia(), 100);
    EXPECT_EQ(slot(), kStudySlot);
    EXPECT_FALSE(store().has_key(day_keys::skipped_slot));
    EXPECT_EQ(heard("Show_Main_m_gui").size(), 1u) << "the shortage told, and the room screen back";
}

TEST_F(SkipTest, ASlotThatIsOverHasNothingToSkipAndNothingIsTaken) {
    ManagerCtrl::_instance->StopTimeUpdate();  // a scene holds the ticks past the study's end
    // 36003 + 5600 = 41603, which is 203 s past the slot's end.
    clock().advance_seconds(5600);
    dialog->openDialog();
    EXPECT_FALSE(dialog->m_gui->active_self());
    press("ok");
    EXPECT_EQ(player().get_dia(), 500);
    // One refusal comes from opening the dialog, the other from "ok", which counts again by
    // itself.
    EXPECT_EQ(heard("prompt_dialog_box"), (std::vector<std::string>{"当前日程已经结束，没有可以跳过的了。",
                                                                    "当前日程已经结束，没有可以跳过的了。"}));
    EXPECT_FALSE(store().has_key(day_keys::skipped_slot));
}

TEST_F(SkipTest, WithoutADayThereIsNothingToSkip) {
    engine::destroy(&ManagerCtrl::_instance->object());
    step();
    // Without a manager the time left is 0, so the opening and the payment both end in their
    // refusals.
    dialog->openDialog();
    press("ok");
    EXPECT_EQ(player().get_dia(), 500);
}

}  // namespace
