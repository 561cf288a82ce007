// Units through the director: made by a script, moved, turned, played and dressed, the heroine's
// model kept and built anew, and units leaving the registry when they go.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "director/test_director.h"
#include "engine/anim/animation.h"
#include "engine/files/resources.h"
#include "engine/scene/prefab.h"
#include "heroine/test_heroine.h"
#include "heroine/unit.h"

namespace director_testing {
namespace {

// Both keys hold the value 0, at 0 and 1 seconds, so the clip has a length but moves nothing, and
// the positions measured in the tests come from the commands alone. Looping keeps it playing past
// its first second.
std::shared_ptr<engine::AnimationClip> still_clip(const char* name) {
    auto made = std::make_shared<engine::AnimationClip>(name);
    made->add_curve({"Bip01", "", "position.y",
                     engine::interpolated_curve({{0, 0}, {1, 0}}, engine::Interpolation::linear)});
    made->set_wrap_mode(engine::WrapMode::Loop);
    return made;
}

class Units : public DirectorTest {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(writable() / "unit_config");
        // Describes the action "wave", which names the clip "wave" at time 0 and "stand" at time
        // 1. The unit finds it through m_config, so the file name and that value must agree.
        std::ofstream(writable() / "unit_config" / "figure.xml") << R"(<unit>
          <actions name="wave"><atcion type="anim" name="wave" time="0"/><atcion type="anim" name="stand" time="1"/></actions>
        </unit>)";
        auto root = engine::SceneObject::create_detached("figure");
        test_heroine::make_bones(*root, test_heroine::skeleton());
        root->add_component<unit>().m_config = "figure";
        auto& clips = root->add_component<engine::Animation>();
        // Off, so that a clip plays only when a command or an action asks for it.
        clips.play_automatically = false;
        for (const char* name : {"stand", "wave", "girl01_stand01"}) clips.add_clip(still_clip(name));
        figure = std::make_shared<engine::Prefab>("figure", std::move(root));
        engine::Resources::add<engine::Prefab>("test/figure", figure);
        d = &make_director();
        // Gives the scripts a registered object to use as a parent.
        registered(*d, "seat");
    }
    // The lambda reads the instance when it is called, since this member is built before SetUp
    // makes the director.
    neighbour_link<unit_director>::test_plug m_units{
        heroine_neighbours::director, []() -> unit_director* { return director::_instance.get(); }};

    // Each call writes a file of its own, "units1", then "units2", so a second script never reuses
    // the name of the first. A failed ASSERT leaves only this helper, and the calling test runs
    // on.
    void play(const std::string& commands) {
        write_script("units" + std::to_string(++scripts), "<s>" + commands + "</s>");
        ASSERT_TRUE(d->play_director("units" + std::to_string(scripts), "s", true, true)) << errors();
    }

    std::shared_ptr<engine::Prefab> figure;
    director* d = nullptr;
    int scripts = 0;
};

TEST_F(Units, AScriptMakesAUnitMovesTurnsAndPlaysItAndTheRegistryLetsItGo) {
    play(R"(<director type="add_unit" v0="test/figure" v1="mm" v2="1,0,2,90"/>
            <director type="unit_pos" v0="mm" v1="1,0,2"/>
            <director type="unit_moveto" v0="mm" v1="1" v2="3,0,2"/>
            <director type="unit_pos" v0="mm" v1="3,0,2"/>
            <director type="unit_angle" v0="mm" v1="180"/>
            <director type="unit_anim" v0="mm" v1="stand" v2="0.5" v3="1"/>
            <director type="unit_action" v0="mm" v1="wave"/>
            <director type="wait" v0="2"/>
            <director type="unit_lookat" v0="mm" v1="0.5"/>)");
    step();
    // Looked up in the scene, because the unit is not in the director's registry until it has
    // started, one step later.
    engine::SceneObject* made = find("mm");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), engine::Vec3(1, 0, 2));
    EXPECT_NEAR(made->transform().euler_angles().y, 90, 1e-3);
    step();  // it starts, enters the registry, and the script holds it where it stands
    ASSERT_EQ(d->get_unit("mm"), made);
    unit& mm = *made->get_component<unit>();
    EXPECT_EQ(mm.m_target_pos, engine::Vec3(1, 0, 2));

    step(1, 0.25f);  // the walk starts
    // Already the end of the walk, although the figure has hardly left: unit_moveto sets it when
    // the tween begins.
    EXPECT_EQ(mm.m_start_pos, engine::Vec3(3, 0, 2));
    step(1, 0.25f);
    // From x 1 to x 3 in one second: after 0.25 seconds that is 1 + 2 * 0.25 = 1.5.
    EXPECT_NEAR(made->transform().position().x, 1.5f, 0.05f);  // a quarter of the way
    advance_seconds(1);
    EXPECT_NEAR(made->transform().position().x, 3, 1e-3);
    // A yaw of 180 turns the forward direction from z 1 to z -1.
    EXPECT_NEAR(made->transform().forward().z, -1, 1e-3);  // turned to face back
    EXPECT_EQ(mm.m_play_anim, "stand");
    EXPECT_EQ(mm.m_action_name, "wave");
    EXPECT_TRUE(made->get_component<engine::Animation>()->is_playing("wave"));
    // Carries the script past its wait of 2 seconds; unit_lookat comes after that wait, and the
    // empty m_directors shows that the script has ended.
    advance_seconds(2);
    EXPECT_FLOAT_EQ(mm.m_lookat_weight, 0.5f);
    EXPECT_TRUE(d->m_directors.empty());

    // The unit has to leave m_units by itself when its object goes.
    engine::destroy_now(made);
    step();
    EXPECT_TRUE(d->m_units.empty());
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u) << errors();
}

TEST_F(Units, AHeroineMadeByAScriptWearsThePreviewThenTheSavedLookThenTheEverydayOutfit) {
    game_player& player = game_player::_instance();
    // The player is one shared instance, so slots filled earlier would change the outfit.
    for (const char* slot : {"sz_1", "sz_3", "sz_5", "sz_6", "sz_10"}) player.remove_value(slot);
    player.set_value_int("sz_3", 30013, true);   // hair 13
    player.set_value_int("sz_6", 600005, true);  // shoes 27
    // Slot sz_6 is both saved and previewed: 600005 would give shoes27, but the preview's 600006
    // wins and gives shoes28.
    d->m_dic_DressPreview = {{"sz_1", "1000011"}, {"sz_6", "600006"}, {"fs", "255,200,120"}};
    // The name "girl01" is what gets this figure dressed; its model is the ordinary test one.
    play(R"(<director type="add_unit" v0="test/figure" v1="girl01" v2="0,0,0,0" v3="seat"/>)");
    step();
    unit& girl = *find("girl01")->get_component<unit>();
    EXPECT_EQ(girl.object().parent(), d->get_object("seat"));
    // The preview's body and shoes, the saved hair, and the everyday accessory and glasses.
    EXPECT_EQ(girl.m_default_parts,
              (std::vector<std::string>{"body34", "hair13", "ACC00", "shoes28", "glass00"}));
    // The preview is used up by one dressing.
    EXPECT_TRUE(d->m_dic_DressPreview.empty());

    girl.clear_default_parts();
    // With the preview gone, sz_6 falls back to the saved shoes27, and the empty slots add
    // nothing.
    d->dressOnAllCloth(girl);  // only the slots that are stored
    EXPECT_EQ(girl.m_default_parts, (std::vector<std::string>{"hair13", "shoes27"}));
    player.set_value_int("sz_1", 999999, true);  // an item that does not exist
    girl.clear_default_parts();
    d->dressOnAllCloth(girl);
    // A stored slot whose item is unknown still gets a part, here body33, while a slot with
    // nothing stored stays bare.
    EXPECT_EQ(girl.m_default_parts, (std::vector<std::string>{"body33", "hair13", "shoes27"}));
}

TEST_F(Units, TheHeroinesModelIsMadeOnceAndBuiltAnewEachTime) {
    // The path has to equal kHeroineModel; with any other, each add_unit would make a new object.
    play(R"(<director type="add_unit" v0="unit/girl01_prefab/girl01" v1="girl01" v2="0,0,0,180"/>
            <director type="guide"/>
            <director type="add_unit" v0="unit/girl01_prefab/girl01" v1="girl01" v2="1,0,1,0"/>)");
    step();
    engine::SceneObject* girl = d->m_girl.get();
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(girl->is_dont_destroy_on_load());
    EXPECT_TRUE(girl->active_self());
    step(2);
    EXPECT_EQ(d->m_girl.get(), girl);
    // The place given by the second add_unit, reached by the same object as before.
    EXPECT_EQ(girl->transform().position(), engine::Vec3(1, 0, 1));
    // The clip that heroine_model fades to each time she is added.
    EXPECT_TRUE(girl->get_component<engine::Animation>()->is_playing("Take 001"));
}

TEST_F(Units, CommandsOnUnitsThatAreNotThereDoNothingAndALinkMissIsReported) {
    play(R"(<director type="unit_pos" v0="nobody" v1="1,0,0"/>
            <director type="unit_action" v0="nobody" v1="wave"/>
            <director type="unit_link" v0="nobody" v1="seat"/>
            <director type="girl01PlayStandby"/>)");
    // The script runs to its end although none of its commands finds its unit.
    EXPECT_EQ(run_to_end(*d), 4);
    EXPECT_EQ(log().count(engine::LogKind::Error, "ERROR!!!!!!!!  director's <unit_link> --nobodyis null"),
              1u);
    // Together with the count above, this shows that unit_link gave the only error and the other
    // three commands stayed silent.
    EXPECT_EQ(log().count(engine::LogKind::Error), 1u) << errors();
}

}  // namespace
}  // namespace director_testing
