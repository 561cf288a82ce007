// Objects in the director's registry: made by scripts, registered by scene components, moved and
// destroyed, and entries whose objects have gone.

#include <gtest/gtest.h>

#include "director/director_object.h"
#include "director/test_director.h"
#include "engine/files/resources.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_queries.h"
#include "heroine/unit.h"

namespace director_testing {
namespace {

// Fixture with one director and a template "test/cube", a cube with a child "lid". Commands go in
// through play as a real script, so they run at the pace the director gives them.
class Objects : public DirectorTest {
  protected:
    void SetUp() override {
        auto root = engine::SceneObject::create_detached("cube");
        root->create_child("lid");
        // Held here: a made object lets unused assets go, and this one exists nowhere else.
        cube = std::make_shared<engine::Prefab>("cube", std::move(root));
        engine::Resources::add<engine::Prefab>("test/cube", cube);
        d = &make_director();
    }
    // The counter is raised in the first line and read again in the second, so both name the same
    // script and each play gets a new one. ASSERT_TRUE leaves only this helper on failure; the
    // calling test goes on.
    void play(const std::string& commands) {
        write_script("objects" + std::to_string(++scripts), "<s>" + commands + "</s>");
        ASSERT_TRUE(d->play_director("objects" + std::to_string(scripts), "s", true, true)) << errors();
    }
    std::shared_ptr<engine::Prefab> cube;
    director* d = nullptr;
    int scripts = 0;
};

// The script moves on by one command a frame. Frame 1 makes the first box, guide takes frame 2
// while that box registers, frame 3 makes the second box and frame 4 turns it, by which time it is
// registered too.
TEST_F(Objects, AMadeObjectIsPlacedAndRegisteredInTheNextFrameAndItsNameIsReused) {
    play(R"(<director type="add_object" v0="test/cube" v1="box" v2="1,2,3" v3="0,90,0" v4="2,2,2"/>
            <director type="guide"/>
            <director type="add_object_item" v0="test/cube" v1="box" v2="4,0,0" v3="0,0,0"/>
            <director type="object_angle" v0="box" v1="45"/>)");
    step();
    engine::SceneObject* first = find("box");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().local_position(), engine::Vec3(1, 2, 3));
    EXPECT_NEAR(first->transform().local_euler_angles().y, 90, 1e-3);
    EXPECT_EQ(first->transform().local_scale(), engine::Vec3(2, 2, 2));
    EXPECT_EQ(d->get_object("box"), nullptr);  // its registration starts with it, next frame
    step();
    EXPECT_EQ(d->get_object("box"), first);
    // A Ref reads as null once its object is destroyed, which the raw pointer `first` could not
    // show.
    const engine::Ref<engine::SceneObject> earlier(first);
    step(2);  // the second one replaces it, and is the one the angle reaches
    EXPECT_EQ(earlier, nullptr);
    engine::SceneObject* second = d->get_object("box");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().local_position(), engine::Vec3(4, 0, 0));
    EXPECT_NEAR(second->transform().local_euler_angles().y, 45, 1e-3);
    // One box is left but there are two entries, because replacing an object by name does not take
    // the old one off this list.
    EXPECT_EQ(d->m_temp_objects.size(), 2u);

    d->remove_TempObject();
    step();
    EXPECT_EQ(d->get_object("box"), nullptr);
    EXPECT_TRUE(d->m_objects.empty());
    std::vector<std::string> keys;
    for (const auto& heard : delivered()) {
        keys.push_back(heard->m_type);
        if (heard->m_type == "face_name") {
            EXPECT_EQ(heard->m_string, std::vector<std::string>{"girl01_smile02"});
        }
    }
    // The exact list matters: a further key from the script or from the clean-up would fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{"unlock_blink", "face_name"}));
}

// mark reads back the x that object_pos wrote. Frame 1 sets the first lamp to 1; after it is
// destroyed, frames 2 to 4 set the second to 2, hide it and set it to 3, so a hidden object is
// still found by name.
TEST_F(Objects, AnObjectDestroyedMidScriptIsPassedOverByLaterCommands) {
    engine::SceneObject& lamp = make_object("lamp");
    lamp.add_component<director_object>();
    step();
    ASSERT_EQ(d->get_object("lamp"), &lamp);
    play(R"(<director type="object_pos" v0="lamp" v1="1,0,0"/>
            <director type="object_pos" v0="lamp" v1="2,0,0"/>
            <director type="hide_object" v0="lamp"/>
            <director type="object_pos" v0="lamp" v1="3,0,0"/>)");
    step();
    EXPECT_EQ(mark(lamp), 1.0f);
    engine::destroy_now(&lamp);
    // A second lamp registered later: the dead first entry is skipped and this one found.
    engine::SceneObject& spare = registered(*d, "lamp");
    EXPECT_EQ(d->get_object("lamp"), &spare);
    step(3);
    EXPECT_EQ(mark(spare), 3.0f);
    EXPECT_FALSE(spare.active_self());
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u) << errors();
}

// Five objects are registered: three chairs, a table and one destroyed behind the registry's back.
// Removing "chair" has to leave the table's entry alone, so the dead entry goes as well although
// its name was not asked for.
TEST_F(Objects, RemoveByNameDestroysEveryObjectOfThatNameAndDropsDeadEntries) {
    std::vector<engine::Ref<engine::SceneObject>> chairs;
    for (int i = 0; i < 3; ++i) chairs.emplace_back(&registered(*d, "chair"));
    engine::SceneObject& table = registered(*d, "table");
    engine::SceneObject& gone = registered(*d, "gone");
    engine::destroy_now(&gone);
    d->remove_object("chair");
    step();
    for (const auto& chair : chairs) EXPECT_EQ(chair, nullptr);
    ASSERT_EQ(d->m_objects.size(), 1u);
    EXPECT_EQ(d->m_objects[0].get(), &table);
}

TEST_F(Objects, RegistrationComponentsKeepTheirObjectsAndShowOrHideThem) {
    engine::SceneObject& pole = make_object("Pole");
    pole.transform().set_local_position({5, 5, 5});
    // Set before the first step, because start reads m_active once, when it runs.
    pole.add_component<director_object>().m_active = false;
    engine::SceneObject& holder = make_object("holder");
    auto& list = holder.add_component<director_objects>();
    engine::SceneObject& cup = make_object("cup");
    engine::SceneObject& plate = make_object("plate");
    list.m_objects = {&cup, &plate};
    step();
    EXPECT_EQ(d->get_object("Pole"), &pole);
    EXPECT_FALSE(pole.active_self());
    EXPECT_EQ(d->get_object("plate"), &plate);

    // The pole is shown without a position, the cup with one, and the plate with two numbers,
    // which does nothing. The link still works, as the plate was registered by the holder's list.
    play(R"(<director type="show_object" v0="Pole"/>
            <director type="show_object" v0="cup" v1="1,2,3"/>
            <director type="show_object" v0="plate" v1="1,2"/>
            <director type="object_link" v0="cup" v1="plate"/>)");
    step(4);
    EXPECT_TRUE(pole.active_self());
    EXPECT_EQ(pole.transform().local_position(), engine::Vec3(0, 0, 0));  // the pole goes home
    EXPECT_EQ(cup.transform().local_position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(cup.parent(), &plate);

    const engine::Ref<engine::SceneObject> cup_ref(&cup), plate_ref(&plate);
    // The holder's list takes cup and plate with it, while the pole, registered by its own
    // component, stays.
    engine::destroy_now(&holder);
    step();
    EXPECT_EQ(cup_ref, nullptr);
    EXPECT_EQ(plate_ref, nullptr);
    EXPECT_EQ(d->get_object("Pole"), &pole);
}

TEST_F(Objects, MovesTweenTheLocalPositionAndUnlinkingMissesAreReported) {
    engine::SceneObject& cart = registered(*d, "cart");
    engine::SceneObject& rail = registered(*d, "rail");
    cart.set_parent(&rail);
    play(R"(<director type="object_moveto" v0="cart" v1="1" v2="4,0,0"/>
            <director type="wait" v0="2"/>
            <director type="object_unlink" v0="cart"/>
            <director type="object_unlink" v0="ghost"/>
            <director type="object_pos" v0="cart" v1="1,2"/>)");
    // The tween begins in this frame and its half second does not count. The next 0.25 s of the 1
    // s move brings x to 4 * 0.25 = 1.
    step(1, 0.5f);
    step(1, 0.25f);
    EXPECT_NEAR(mark(cart), 1.0f, 1e-4);  // a quarter of the way after a quarter of its second
    // Three seconds outlast the two of the wait, so the unlinks and the last object_pos have run
    // too. That one has a vector of two numbers, so x stays at 4.
    advance_seconds(3);
    EXPECT_EQ(mark(cart), 4.0f);
    EXPECT_EQ(cart.parent(), nullptr);
    EXPECT_EQ(log().count(engine::LogKind::Error, "director's <object_unlink> --ghostis null"), 1u);
    // Arguments are counted from 0: #0 is the object's name and #1 the faulty vector.
    EXPECT_EQ(log().count(engine::LogKind::Error, "\"object_pos\" argument #1"), 1u);
}

TEST_F(Objects, BusKeysPlaceObjectsSwitchCamerasAndKeepThePreview) {
    engine::SceneObject& door = registered(*d, "door");
    engine::SceneObject& left = make_object("cam_left");
    engine::SceneObject& right = make_object("cam_right");
    d->m_vr_cams = {&left, &right};
    // Posts straight to the bus with no script in between. Strings and ints travel in separate
    // lists, so a handler that needs pairs matches them by index.
    const auto post = [](std::string key, std::vector<std::string> strings, std::vector<int> ints = {}) {
        auto m = std::make_shared<s_message>(std::move(key));
        m->m_string = std::move(strings);
        m->m_ints = std::move(ints);
        cmessage_center::post(std::move(m));
    };
    post("set_object_angle", {"door", "30"});
    post("set_object_pos", {"door", "1,2,3"});
    post("show_vr_cam", {"cam_right"});
    post("add_preview_dress", {"sz_1", "xw"}, {10001, 2});
    step(2);
    EXPECT_NEAR(door.transform().local_euler_angles().y, 30, 1e-3);
    EXPECT_EQ(door.transform().local_position(), engine::Vec3(1, 2, 3));
    EXPECT_FALSE(left.active_self());
    EXPECT_TRUE(right.active_self());
    // String i goes with int i, and the int is kept as text: "sz_1" with 10001, "xw" with 2.
    EXPECT_EQ(d->m_dic_DressPreview, (std::map<std::string, std::string>{{"sz_1", "10001"}, {"xw", "2"}}));
}

// The room brings the heroine in before any script asks for her: add_unit keeps that one.
TEST_F(Objects, AddingTheHeroinesModelTakesTheHeroineAlreadyInTheRoom) {
    // Her unit component and her name are in place before the script runs, which is what add_unit
    // has to recognise.
    engine::SceneObject& girl = make_object("girl01");
    girl.add_component<unit>();
    play(R"(<director type="add_unit" v0="unit/girl01_prefab/girl01" v1="girl01" v2="1,0,2,90"/>)");
    step();
    EXPECT_EQ(d->m_girl.get(), &girl);
    // A second copy of the model would make this 2.
    EXPECT_EQ(engine::find_components<unit>().size(), 1u);
    EXPECT_TRUE(girl.active_self());
    EXPECT_EQ(girl.transform().position(), engine::Vec3(1, 0, 2));
    EXPECT_TRUE(girl.is_dont_destroy_on_load());
}

}  // namespace
}  // namespace director_testing
