// The dance show: a dance item's reference starts its script and swaps the controls; the script's
// "dance_end", or the player's break-off once the screen is black, puts her, the camera, the music,
// the props and the controls back; the other buttons reach the shop's offer; every press is announced.

#include "director/AppearPage.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "director/director_neighbours.h"
#include "director/test_director.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/ui_components.h"

namespace director_testing {
namespace {

// The room as the show sees it: the fade holds its callback until the test lets the screen go black.
struct room_stand_in final : dance_room {
    // Calls are kept in order, so a test can check the sequence as well as the calls themselves.
    std::vector<std::string> calls;
    std::function<void()> covered;
    void maskIn(std::function<void()> done) override {
        calls.push_back("maskIn");
        // Holding the callback instead of running it lets a test look at the state between the
        // press and the black screen.
        covered = std::move(done);
    }
    void maskOut() override { calls.push_back("maskOut"); }
    void resetCam() override { calls.push_back("resetCam"); }
    void Primaryclothing(engine::SceneObject*) override { calls.push_back("Primaryclothing"); }
};

// The plug's lambda captures nothing, so it can reach the fixture's room only through a global.
room_stand_in* g_room = nullptr;

class DanceShow : public DirectorTest {
  protected:
    void SetUp() override {
        engine::register_ui_components();
        g_room = &room;
        d = &make_director();
        // The wait keeps the script running while a test ends the dance itself, so the script's
        // own "dance_end" is not what the checks see.
        write_script("dance", R"(<show><director type="wait" v0="30"/><director type="dance_end"/></show>)");
        normal = &make_object("normal");
        dancing = &make_object("dancing");
        // Starts hidden as in the room, so finding it shown proves that playDance swapped the
        // controls.
        dancing->set_active(false);
        engine::SceneObject& page_object = make_object("appear");
        page = &page_object.add_component<AppearPage>();
        page->m_gui = normal->ref();
        page->m_danceGUI = dancing->ref();
        slider = &make_object("height").add_component<engine::UISlider>();
        page->m_hegSlider = engine::Ref<engine::UISlider>(slider);
        step();
    }
    void TearDown() override { g_room = nullptr; }
    // Empty args match the key with whatever strings it carries; otherwise the whole string list
    // has to be equal.
    bool posted(const char* key, std::vector<std::string> args = {}) {
        for (const auto& m : delivered()) {
            if (m->m_type == key && (args.empty() || m->m_string == args)) return true;
        }
        return false;
    }
    // click looks only at the object's name, so a bare object with the button's name stands for
    // the button.
    void press(const char* name) { page->click(&make_object(name)); }

    room_stand_in room;
    // Declared after room and so destroyed before it: the link is unplugged while the room still
    // exists.
    neighbour_link<dance_room>::test_plug plug{director_neighbours::dance,
                                               []() -> dance_room* { return g_room; }};
    director* d = nullptr;
    AppearPage* page = nullptr;
    engine::UISlider* slider = nullptr;
    engine::SceneObject* normal = nullptr;
    engine::SceneObject* dancing = nullptr;
};

TEST_F(DanceShow, ADanceItemPlaysItsScriptWithTheDanceControlsAndItsEndGivesTheRoomBack) {
    // A registered prop that starts shown, so that hide_object has something to act on.
    engine::SceneObject& pole = registered(*d, "Pole");
    page->play_dance("dance,show");
    EXPECT_TRUE(posted("play_director", {"dance", "show"}));
    EXPECT_FALSE(normal->active_self());
    EXPECT_TRUE(dancing->active_self());
    step(2);
    // The script must really be running here, or the end below would prove nothing.
    ASSERT_FALSE(d->m_directors.empty());
    // Moved away from 0.85, so the value checked later can only come from danceEnd.
    slider->set_value(0.3f);

    s_command end("dance_end");
    // The command goes straight to the director, as if the script had reached its last step.
    d->msg(end);
    EXPECT_TRUE(normal->active_self());
    EXPECT_FALSE(dancing->active_self());
    EXPECT_FALSE(pole.active_self());
    EXPECT_FLOAT_EQ(slider->value(), AppearPage::kSliderAfterDance);
    // No "maskIn" here, since only a break-off fades out first; the camera is reset before the
    // screen is uncovered.
    EXPECT_EQ(room.calls, (std::vector<std::string>{"resetCam", "maskOut"}));
}

TEST_F(DanceShow, AReferenceWithoutAScriptStillShowsTheDanceControlsUntilTheEnd) {
    page->playDance("nocomma");
    EXPECT_FALSE(posted("play_director"));
    EXPECT_TRUE(dancing->active_self());
    page->danceEnd();  // "Pole" is not registered: nothing to hide, nothing goes wrong
    EXPECT_TRUE(normal->active_self());
    EXPECT_EQ(errors(), "");
}

TEST_F(DanceShow, BreakingOffEndsTheDanceAndItsScriptOnceTheScreenIsBlack) {
    page->play_dance("dance,show");
    step(2);
    ASSERT_FALSE(d->m_directors.empty());
    press("bt_break");
    EXPECT_TRUE(posted("Click_Any_Button"));
    // The press alone only asks for the fade; "resetCam" and "maskOut" have to wait for the
    // callback.
    EXPECT_EQ(room.calls, (std::vector<std::string>{"maskIn"}));
    EXPECT_TRUE(dancing->active_self()) << "not before the screen is black";
    // Calling an empty std::function would throw, so the test stops here if the fade was given
    // none.
    ASSERT_TRUE(room.covered);
    room.covered();
    EXPECT_TRUE(d->m_directors.empty()) << "she does not dance on";
    EXPECT_TRUE(normal->active_self());
    EXPECT_FALSE(dancing->active_self());
    // The full order of a break-off: cover, reset the camera, uncover.
    EXPECT_EQ(room.calls, (std::vector<std::string>{"maskIn", "resetCam", "maskOut"}));
}

TEST_F(DanceShow, TheOtherButtonsReachTheShopsOfferAndHideTheControls) {
    press("bt_FBAD");
    EXPECT_EQ(room.calls, (std::vector<std::string>{"Primaryclothing"}));
    press("bt_ar");
    EXPECT_FALSE(normal->active_self());
    // A name that no branch knows still goes through click without harm.
    press("anything");
    EXPECT_TRUE(posted("Click_Any_Button"));
}

}  // namespace
}  // namespace director_testing
