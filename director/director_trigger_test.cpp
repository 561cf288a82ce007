// Triggers: a click on a scene collider through the pointer plays a script once, until a script or the
// bus opens the trigger again; named triggers of the director play through the bus.

#include "director/director_trigger.h"

#include <gtest/gtest.h>

#include "director/test_director.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace director_testing {
namespace {

// Each test starts with an open trigger on "front_door" that refers to "room,door", and a marker
// whose position shows which script played last.
class Triggers : public DirectorTest {
  protected:
    void SetUp() override {
        // The scripts leave different marks: door gives 1 and window gives 2.
        write_script("room", R"(
          <door><director type="object_pos" v0="m" v1="1,0,0"/></door>
          <window><director type="object_pos" v0="m" v1="2,0,0"/></window>
          <setup><director type="register_trigger" v0="bell" v1="room window"/></setup>)");
        d = &make_director();
        marker = &registered(*d, "m");
        engine::SceneObject& eye = make_object("eye");
        eye.set_tag("MainCamera");
        // Pulled back along z so that the door shows in the middle of the screen, where click_door
        // aims.
        eye.transform().set_position({0, 0, -10});
        eye.add_component<engine::Camera>();
        door = &make_object("front_door");
        box = &door->add_component<engine::BoxCollider>();
        trigger = &door->add_component<director_trigger>();
        trigger->m_director = "room,door";
        // Lets the trigger's start run, which joins the bus and registers the door before a test
        // begins.
        step();
    }
    // A click at the middle of the screen, where the door stands, and the frames for the bus to
    // carry the request and the director to play it.
    void click_door() {
        engine::input().queue_click({640, 360});
        step(3);
    }
    void post(std::string key, std::vector<std::string> strings = {}) {
        auto m = std::make_shared<s_message>(std::move(key));
        m->m_string = std::move(strings);
        cmessage_center::post(std::move(m));
        step();
    }

    director* d = nullptr;
    engine::SceneObject* marker = nullptr;
    engine::SceneObject* door = nullptr;
    engine::BoxCollider* box = nullptr;
    director_trigger* trigger = nullptr;
};

TEST_F(Triggers, AClickPlaysTheScriptOnceUntilTheTriggerIsOpenedAgain) {
    EXPECT_EQ(d->get_object("front_door"), door);
    click_door();
    EXPECT_EQ(mark(*marker), 1.0f);
    EXPECT_FALSE(box->enabled());

    // Back to 0, so that a second play of the door script would show as 1 again.
    marker->transform().set_local_position({0, 0, 0});
    click_door();  // closed: the click reaches nothing
    EXPECT_EQ(mark(*marker), 0.0f);

    // The name differs, so the handler returns before it touches the collider or the reference.
    post("open_director_trigger", {"back_door", "room,window"});  // another trigger's name
    EXPECT_FALSE(box->enabled());
    post("open_director_trigger", {"front_door", "room,window"});
    EXPECT_TRUE(box->enabled());
    click_door();
    // A mark of 2 shows that the reference in the message replaced "room,door".
    EXPECT_EQ(mark(*marker), 2.0f);

    post("open_director_alltrigger");
    EXPECT_TRUE(box->enabled());
    post("close_director_trigger", {"front_door"});
    EXPECT_FALSE(box->enabled());
    // Opened again first, so that the closed box below is the work of the second message and not
    // of the one before.
    post("open_director_alltrigger");
    post("close_director_alltrigger");
    EXPECT_FALSE(box->enabled());
}

TEST_F(Triggers, AnEmptyReferenceOnlyClosesAndATriggerWithoutDirectorStandsAside) {
    trigger->m_director.clear();
    click_door();
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(mark(*marker), 0.0f);

    // The bus is started but no director is made, so start takes its early return.
    restart_run();
    start_bus();
    engine::SceneObject& lone = make_object("lone");
    auto& lone_box = lone.add_component<engine::SphereCollider>();
    auto& lone_trigger = lone.add_component<director_trigger>();
    step();
    EXPECT_FALSE(lone_trigger.enabled());
    // start disables only the component; the collider keeps its state.
    EXPECT_TRUE(lone_box.enabled());
}

TEST_F(Triggers, NamedTriggersPlayThroughTheBusOnceAndAreForgottenTogether) {
    ASSERT_TRUE(d->play_director("room", "setup", true, true));
    step();
    // Entered by hand beside "bell", to show that playing one trigger drops the others as well.
    d->m_trigger["other"] = "room door";
    post("trigger_director", {"nobody"});
    // An unknown name plays nothing and clears nothing: "bell" and "other" are both still there.
    EXPECT_EQ(d->m_trigger.size(), 2u);
    post("trigger_director", {"bell"});
    step();
    // "bell" stands for "room window", which moves the marker to 2.
    EXPECT_EQ(mark(*marker), 2.0f);
    EXPECT_TRUE(d->m_trigger.empty());

    // The mark is 2 at this point, so the 1 expected below can only come from the door script
    // named here.
    d->m_skip = "room,door";
    post("skip");
    step();
    EXPECT_EQ(mark(*marker), 1.0f);
    EXPECT_TRUE(d->m_skip.empty());
}

TEST_F(Triggers, DestroyingATriggerTakesItsObjectOutOfTheRegistry) {
    // A Ref reads as null once its object is destroyed, while the plain pointer door could not be
    // compared safely for that.
    const engine::Ref<engine::SceneObject> gone(door);
    // Only the component is destroyed here, yet the object is expected to go too: on_destroy
    // passes it to the director's remove_object.
    engine::destroy_now(trigger);
    step();
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(d->get_object("front_door"), nullptr);
}

}  // namespace
}  // namespace director_testing
