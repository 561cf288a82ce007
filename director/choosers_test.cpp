// The story's choosers: the call popup and the three-way chooser answer the director's bus keys, and
// the head-gesture chooser reads nods and shakes from the head's angles.

#include "director/come_phone_gui.h"
#include "director/select_vehicle_gui.h"
#include "director/select_y_n.h"
#include "director/test_director.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_components.h"

namespace {

// Shared by all choosers: they are driven by bus messages or clicks, and their answer is read back
// as the script they ask the director to play.
class ChoosersTest : public director_testing::DirectorTest {
  protected:
    ChoosersTest() { engine::register_ui_components(); }

    // The script references of the "play_director" messages delivered since the last call.
    std::vector<std::string> played() {
        // Looking at the messages uses them up, so a call whose result is thrown away clears the
        // record for the next check.
        std::vector<std::string> refs;
        for (const auto& m : delivered()) {
            if (m->m_type == "play_director") refs.push_back(m->m_string.at(0) + "," + m->m_string.at(1));
        }
        return refs;
    }
    void post(const std::string& key, std::vector<std::string> args) {
        auto m = std::make_shared<s_message>(key);
        m->m_string = std::move(args);
        cmessage_center::post(std::move(m));
        // The chooser has reacted by the time this returns, so tests can check its state on the
        // next line.
        step(2);
    }
};

TEST_F(ChoosersTest, TheCallPopupShowsTheCallerAndAnsweringPlaysTheCallsScriptOnce) {
    engine::SceneObject& popup = make_object("come_phone");
    engine::UILabel& name = make_object("name", &popup).add_component<engine::UILabel>();
    come_phone_gui& call = popup.add_component<come_phone_gui>();
    // The label is connected before the first step, so the popup has it when it starts.
    call.m_name = engine::Ref<engine::UILabel>(&name);
    step();
    EXPECT_FALSE(popup.active_self());  // waiting for a call, on the bus

    // The first text is the caller's name and the third the script to play on answering, written
    // as two parts with a comma; the answer passes the parts on as separate texts.
    post("come_phone", {"小雪", "", "phone_1,answer"});
    EXPECT_TRUE(popup.active_self());
    EXPECT_EQ(name.text(), "小雪");
    call.click();
    EXPECT_FALSE(popup.active_self());
    EXPECT_EQ(played(), std::vector<std::string>{"phone_1,answer"});

    post("come_phone", {"小雪"});  // a call without a script only hides when answered
    call.click();
    EXPECT_FALSE(popup.active_self());
    // The script of the call before must not be kept: a second "phone_1,answer" would show up
    // here.
    EXPECT_TRUE(played().empty());
}

// The message brings three scripts. "select_1" picks the second and "select_2" the third; the two
// other names tried, "other" and "0", fall back to the first.
TEST_F(ChoosersTest, TheVehicleChooserPlaysTheScriptOfTheButtonChosen) {
    engine::SceneObject& chooser = make_object("select_vehicle");
    for (const char* child : {"0", "1", "2", "select_1", "select_2", "other"}) make_object(child, &chooser);
    select_vehicle_gui& vehicles = chooser.add_component<select_vehicle_gui>();
    step();
    const struct {
        const char* button;
        const char* script;
    } cases[] = {{"select_2", "car,c"}, {"select_1", "bike,b"}, {"other", "bus,a"}, {"0", "bus,a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Sent again for each button, because a choice hides the chooser.
        post("select_vehicle", {"bus,a", "bike,b", "car,c"});
        EXPECT_TRUE(chooser.active_self());
        vehicles.click(chooser.find_child(c.button));
        EXPECT_FALSE(chooser.active_self());
        EXPECT_EQ(played(), std::vector<std::string>{c.script});
    }
}

// Adds a head that the tests turn by hand and a chooser that watches it, with one script for yes
// and one for no.
class HeadGestureTest : public ChoosersTest {
  protected:
    HeadGestureTest() {
        head = &make_object("head");
        chooser_object = &make_object("select_y_n");
        // Kept inactive while the component is added and filled in, so the head and both answers
        // are in place when it is first shown.
        chooser_object->set_active(false);
        chooser = &chooser_object->add_component<select_y_n>();
        chooser->m_head = head->ref();
        chooser->m_yes_director = "yn,yes";
        chooser->m_no_director = "yn,no";
        chooser_object->set_active(true);
        step();
    }
    // One sample a tenth of a second: the head turned to (pitch, yaw) and held there.
    void sample(float pitch, float yaw) {
        // Pitch, the nod, is the turn about x and yaw, the shake, the turn about y. The pose is
        // set before time moves, so the chooser's next reading sees it.
        head->transform().set_local_euler_angles(engine::Vec3(pitch, yaw, 0));
        advance_seconds(select_y_n::kSample);
    }

    engine::SceneObject* head = nullptr;
    engine::SceneObject* chooser_object = nullptr;
    select_y_n* chooser = nullptr;
};

// Nods swing by 10 degrees and shakes by 24, from 12 to -12. The cases without an answer each
// break one condition: swings held for 0.6 seconds, swings of 2 degrees, and pitch and yaw moving
// equally.
TEST_F(HeadGestureTest, ThreeQuickSwingsAnswerAndSlowSmallOrDiagonalOnesDoNot) {
    const struct {
        const char* what;
        std::vector<std::pair<float, float>> samples;  // (pitch, yaw) per tenth of a second
        const char* answer;                            // "" for none
    } cases[] = {
        {"a nod twice over", {{10, 0}, {0, 0}, {10, 0}, {0, 0}, {10, 0}, {0, 0}}, "yn,yes"},
        {"a shake twice over", {{0, 12}, {0, -12}, {0, 12}, {0, -12}, {0, 12}, {0, -12}}, "yn,no"},
        {"nods 0.6 s apart",
         {{10, 0},
          {10, 0},
          {10, 0},
          {10, 0},
          {10, 0},
          {10, 0},
          {0, 0},
          {0, 0},
          {0, 0},
          {0, 0},
          {0, 0},
          {0, 0},
          {10, 0},
          {10, 0},
          {10, 0},
          {10, 0},
          {10, 0},
          {10, 0},
          {0, 0}},
         ""},
        {"a jitter of two degrees", {{2, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 0}}, ""},
        {"a diagonal", {{10, 10}, {0, 0}, {10, 10}, {0, 0}, {10, 10}, {0, 0}, {10, 10}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a still head on a fresh showing.
        head->transform().set_local_euler_angles(engine::Vec3(0, 0, 0));
        // After an answer the chooser ignores everything until it hides, so without a new showing
        // the shake could not be answered after the nod. The stored angle is cleared in between,
        // so no case starts from the last one's pose.
        chooser_object->set_active(false);
        chooser->m_start_head_angle = {};
        chooser_object->set_active(true);
        // Two readings with the head at rest before the first movement.
        advance_seconds(0.2);
        (void)played();
        for (const auto& [pitch, yaw] : c.samples) sample(pitch, yaw);
        const auto answers = played();
        // Compares the whole list, so a gesture that goes on after its answer must not answer
        // twice, and a case without an answer fails on any script.
        EXPECT_EQ(answers, *c.answer ? std::vector<std::string>{c.answer} : std::vector<std::string>{});
    }
}

TEST_F(HeadGestureTest, ATapAnswersAtOnceAndNothingElseCountsUntilTheChooserHides) {
    engine::SceneObject& yes = make_object("yes", chooser_object);
    chooser->click(&yes);
    EXPECT_EQ(played(), std::vector<std::string>{"yn,yes"});
    chooser->click(&yes);  // a second tap, or a gesture, in the next two seconds does nothing
    // The same six samples that count as a nod in the test above, so it is the earlier tap that
    // keeps them from answering. They take 0.6 seconds, less than the hiding delay, so the chooser
    // is still on show afterwards.
    for (int i = 0; i < 6; ++i) sample(i % 2 ? 0.0f : 10.0f, 0);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(chooser_object->active_self());
    advance_seconds(select_y_n::kHideAfter);
    EXPECT_FALSE(chooser_object->active_self());
}

// The story's "select_text_y_n" hands the chooser its two answers and shows it.
TEST_F(HeadGestureTest, TheStorysQuestionSetsTheAnswersAndShowsTheChooser) {
    director& d = make_director();
    // Hidden first, so that finding it active later proves that the command showed it.
    chooser_object->set_active(false);
    d.m_select_y_n = chooser_object->ref();
    const std::vector<std::string_view> answers = {"date,go", "date,stay"};
    s_command ask("select_text_y_n", answers);
    d.msg(ask);
    step();
    EXPECT_TRUE(chooser_object->active_self());
    // The first answer is yes and the second no; both replace the "yn" scripts the fixture had
    // set.
    EXPECT_EQ(chooser->m_yes_director, "date,go");
    EXPECT_EQ(chooser->m_no_director, "date,stay");
    engine::SceneObject& no = make_object("no", chooser_object);
    (void)played();
    // Goes one step past the fields: the tap has to play the script the story gave.
    chooser->click(&no);
    EXPECT_EQ(played(), std::vector<std::string>{"date,stay"});
}

}  // namespace
