// The unit's script reading on the model, its set-up and its bus messages.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "heroine/heroine_neighbours.h"
#include "heroine/test_heroine.h"

namespace {

// The hat and the bow share the type "acc" but hang on different bones, so a test can tell by the
// parent bone which of them a model wears. The pyjamas are of type "body" and go on beside either.
// The hat alone is a default part, and the name_height of 1 lies below the least height of 2.3.
const char* const k_script = R"(<unit name_height="1">
  <default_part name="hat"/>
  <default_clip name="anim/ready"/>
  <actions name="idle"><atcion type="anim" name="a" time="0"/></actions>
  <part name="hat"><mesh type="acc" bone="Bip01 Head" pack="unit/hat"/></part>
  <part name="bow"><mesh type="acc" bone="Bip01 Spine1" pack="unit/bow"/></part>
  <part name="pyjamas"><mesh type="body" bone="" pack="unit/pyjamas" part="pyjamas_mesh"/></part>
</unit>)";

// The constructor lays out the script and the three parts for the first run. A test that calls
// restart_run() in a loop starts the bus and writes its files again itself.
class UnitTest : public test_heroine::HeroineTest {
  protected:
    UnitTest() {
        write_script("test_girl", k_script);
        add_static_part("hat");
        add_static_part("bow");
        add_skinned_part("pyjamas", {"Bip01 Spine1"});
    }
};

TEST_F(UnitTest, TheFirstFrameReadsTheScriptOnce) {
    unit& girl = make_model();
    // Making the model reads nothing yet; the script arrives with the first step, so the checks on
    // its contents come after it.
    EXPECT_EQ(girl.script(), nullptr);
    step();
    ASSERT_NE(girl.script(), nullptr);
    ASSERT_EQ(girl.m_parts.size(), 1u);
    EXPECT_EQ(girl.m_parts[0].type, "acc");
    EXPECT_EQ(girl.m_default_clips, (std::vector<std::string>{"anim/ready"}));
    ASSERT_EQ(girl.m_actions.size(), 1u);
    EXPECT_FLOAT_EQ(girl.m_name_height, 2.3f);  // raised to the least height
    // k_script has no accept attribute, so the accept point falls back to the bone Bip01 Spine1.
    EXPECT_EQ(girl.m_accept.get(), bones.at("Bip01 Spine1"));

    // Read once: a changed file is not read again.
    write_script("test_girl", "<unit><actions name=\"a\"/><actions name=\"b\"/></unit>");
    // The new file holds two actions, so a count still at 1 shows that neither this direct call
    // nor the next frame took it in.
    girl.load_xml();
    step();
    EXPECT_EQ(girl.m_actions.size(), 1u);
}

TEST_F(UnitTest, RootAttributesFollowTheirRules) {
    struct Case {
        const char* root;
        float scale, name_height;
        const char* accept;  // the accept point's name
        float speed;
    };
    // A given name_height is multiplied by the scale and then raised to at least 2.3: 2 at scale 2
    // gives 4, 1 at scale 1 gives 2.3. Left out, it stays at 1 and is not raised. A missing accept
    // falls back to Bip01 Spine1, while an empty or unknown one gives no accept point. The last
    // row needs the x delimiter because its text contains the )" that would end a plain raw
    // string.
    const Case cases[] = {
        {R"(name_height="3")", 1, 3, "Bip01 Spine1", 2},
        {R"(name_height="2" speed="5")", 2, 4, "Bip01 Spine1", 5},
        {R"(name_height="1")", 1, 2.3f, "Bip01 Spine1", 2},
        {"", 1, 1, "Bip01 Spine1", 2},
        {R"(accept="Bip01 Head")", 1, 1, "Bip01 Head", 2},
        {R"(accept="nowhere")", 1, 1, "", 2},
        {R"(accept="")", 1, 1, "", 2},
        // The default parts are on by then, so it may name one of their objects.
        {R"x(accept="hat(Clone)")x", 1, 1, "hat(Clone)", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        // A model reads its script once, so every row gets a fresh run with its own file and
        // model.
        restart_run();
        start_bus();
        write_script(
            "test_girl",
            std::string("<unit ") + c.root +
                R"(><default_part name="hat"/><part name="hat"><mesh type="acc" bone="Bip01 Head" pack="unit/hat"/></part></unit>)");
        add_static_part("hat");
        unit& girl = make_model();
        // The scale has to be set before load_xml(), which works the height out from it.
        girl.m_scale = c.scale;
        girl.load_xml();
        EXPECT_FLOAT_EQ(girl.m_name_height, c.name_height);
        EXPECT_FLOAT_EQ(girl.m_move_speed, c.speed);
        // The table writes "no accept point" as an empty name, so a null pointer is compared as
        // "".
        EXPECT_EQ(girl.m_accept ? girl.m_accept->name() : "", c.accept);
    }
}

TEST_F(UnitTest, WithoutABoneNamedSpine1TheAcceptPointIsTheRoot) {
    write_script("plain", "<unit/>");
    engine::SceneObject& root = make_object("figure");
    auto& figure = root.add_component<unit>();
    figure.m_config = "plain";
    figure.load_xml();
    // The figure is a bare object, so the fallback bone cannot be found and the model's own object
    // serves instead.
    EXPECT_EQ(figure.m_accept.get(), &root);
}

TEST_F(UnitTest, AMissingScriptIsReportedOnceAndLeavesNothingToWear) {
    unit& girl = make_model("girl01", "nobody");
    // Three frames but one report: a failed read counts as done and is not tried again on the next
    // frame.
    step(3);
    EXPECT_EQ(log().count("角色脚本错误unit_config/nobody"), 1);
    // Changing a part without a script logs a line of its own and wears nothing.
    girl.change_part("hat");
    EXPECT_TRUE(log().contains("无角色脚本"));
    EXPECT_TRUE(girl.m_parts.empty());
}

TEST_F(UnitTest, AModelWithoutAScriptNameReadsNothing) {
    unit& girl = make_model("girl01", "");
    step();
    // An empty script name is a valid state, unlike a name whose file is missing: the part calls
    // pass without the no-script line.
    girl.change_part("hat");
    girl.remove_part_name("hat");
    EXPECT_EQ(girl.script(), nullptr);
    EXPECT_FALSE(log().contains("无角色脚本"));
}

TEST_F(UnitTest, BrokenXmlIsReportedAndNotUsed) {
    // The text breaks off inside an attribute, after a complete default_part. The hat is still not
    // worn, so nothing from a half-read script takes effect.
    write_script("test_girl", "<unit><default_part name=\"hat\"/><part name=");
    unit& girl = make_model();
    step();
    EXPECT_TRUE(girl.m_parts.empty());
    EXPECT_TRUE(log().contains("unit script unit_config/test_girl"));
}

TEST_F(UnitTest, PartMessagesReachTheModelsThatAreActive) {
    unit& girl = make_model();
    unit& small = make_model("player_m");
    // InitUnit() puts a model on the bus, so both calls come before the first post.
    girl.InitUnit();
    small.InitUnit();
    step();
    auto item = std::make_shared<s_t_item>();
    // "item_part" carries an item and names the part by its res; the other part messages here
    // carry the part's name in m_string.
    item->res = "pyjamas";
    auto message = std::make_shared<s_message>("item_part");
    message->m_object.emplace_back(item);
    cmessage_center::post(message);
    step(2);
    // Both models put it on, each from its own script.
    EXPECT_EQ(girl.m_parts.size(), 2u);
    EXPECT_EQ(small.m_parts.size(), 2u);

    // "part" is the heroine's alone, and only while she is active; "remove_part" reaches her anyway.
    auto part = std::make_shared<s_message>("part");
    part->m_string = {"bow"};
    cmessage_center::post(part);
    step(2);
    // Being of the same type, the bow has replaced her hat and stands at the back of her list,
    // behind the pyjamas. The small model did not heed the message and still has its hat at the
    // front.
    EXPECT_EQ(girl.m_parts.back().obj->parent()->name(), "Bip01 Spine1");
    EXPECT_EQ(small.m_parts.front().obj->parent()->name(), "Bip01 Head");

    // While she is inactive the hat message must not reach her, but the pyjamas must still come
    // off: two parts become one on both models.
    girl.object().set_active(false);
    auto autonomy = std::make_shared<s_message>("Autonomy_item_part");
    autonomy->m_string = {"hat"};
    cmessage_center::post(autonomy);
    auto remove = std::make_shared<s_message>("remove_part");
    remove->m_string = {"pyjamas"};
    cmessage_center::post(remove);
    step(2);
    EXPECT_EQ(girl.m_parts.size(), 1u);  // the bow, put on before
    EXPECT_EQ(girl.m_parts[0].type, "acc");
    EXPECT_EQ(small.m_parts.size(), 1u);
}

TEST_F(UnitTest, TheStartSetsUpOnlyOnceANewGameHasItsStage) {
    for (const bool stage : {false, true}) {
        SCOPED_TRACE(stage);
        restart_run();
        start_bus();
        write_script("test_girl", k_script);
        add_static_part("hat");
        if (stage) engine::prefs().set_int("NewTrainGameInitValue", 1);
        unit& girl = make_model();
        girl.m_effect_objects.emplace_back(&girl.object().create_child("effect"));
        engine::SceneObject& frame = girl.object().create_child("xuankuang");
        step();
        // Without the key the start leaves the frame and the effect showing; with the key at 1 the
        // set-up hides both.
        EXPECT_EQ(frame.active_self(), !stage);
        EXPECT_EQ(girl.m_effect_objects[0]->active_self(), !stage);
        // Only a model that was set up is on the bus.
        auto part = std::make_shared<s_message>("part");
        part->m_string = {"bow"};
        cmessage_center::post(part);
        step(2);
        // In the first round she keeps the hat from her default parts, so reading the script does
        // not depend on the set-up; only the bus does.
        EXPECT_EQ(girl.m_parts.back().obj->parent()->name(), stage ? "Bip01 Spine1" : "Bip01 Head");
    }
}

// The director as units reach it, counting what they ask.
struct counting_director final : unit_director {
    int dressed = 0, left = 0;
    void unit_started(unit&) override {}
    void unit_destroyed(unit&) override { ++left; }
    void dressOnAllCloth(unit&) override { ++dressed; }
};
// The link is given a plain function, which cannot carry an object with it, so the director it
// returns is a global. A test that reads the counts clears it first.
counting_director g_director;
unit_director* counting() {
    return &g_director;
}

TEST_F(UnitTest, ABrokenSkinToneDoesNotEndTheSetUp) {
    const neighbour_link<unit_director>::test_plug plugged(heroine_neighbours::director, &counting);
    g_director = {};
    for (const char* stored : {"", "pale", "0.8"}) {
        SCOPED_TRACE(stored);
        restart_run();
        start_bus();
        // The stored text must be in place before InitUnit(), which applies it during the set-up.
        game_player::_instance().set_value_string("skin_color", stored, true);
        write_script("test_girl", k_script);
        unit& girl = make_model();
        engine::SceneObject& head = girl.object().create_child("girl01_head");
        auto& skin = head.add_component<engine::SkinnedMeshRenderer>();
        auto material = std::make_shared<engine::Material>("girl01_head");
        // The tone starts at 1, so 1 afterwards means that the stored text was not applied: "" and
        // "pale" leave it alone, "0.8" replaces it.
        material->set_float("_Tex_Power", 1);
        skin.set_shared_material(material);
        girl.m_mirel_face_editor_head = &head;
        girl.InitUnit();
        EXPECT_FLOAT_EQ(skin.material().get_float("_Tex_Power"), std::string(stored) == "0.8" ? 0.8f : 1.0f);
        // The test does not assign this pointer; the set-up has to fill it in, even when the tone
        // could not be read.
        EXPECT_EQ(girl.m_gril_face_editor_head.get(), &head);
    }
    // Each set-up went on to her stored outfit.
    EXPECT_EQ(g_director.dressed, 3);
    EXPECT_TRUE(log().contains("stored skin colour \"pale\" is not a number"));
}

// A set-up fades her in from nothing: a second one in the same room entry would fade her out again.
TEST_F(UnitTest, SheIsSetUpOncePerRoomEntryAndRole) {
    engine::prefs().set_int("NewTrainGameInitValue", 4);
    game_player::_instance().role_name = "Mirel";
    unit& girl = make_model();
    girl.InitUnit();  // the room brings her in
    // Her own start falls within these frames and must not begin the fade again, or alpha would
    // not have settled at 1.
    step(30);         // her own start, and the fade-in
    ASSERT_FLOAT_EQ(girl.m_alpha, 1);
    girl.InitUnit();  // the day starts
    EXPECT_FLOAT_EQ(girl.m_alpha, 1) << "set up twice";

    game_player::_instance().role_name = "Varra";  // the heroine choice
    // The room is the same as before; the changed role name is enough to make this call a full
    // set-up.
    girl.InitUnit();
    EXPECT_LT(girl.m_alpha, 0.5f) << "another role is set up anew";
    step(30);

    // Kept across a scene change, she is set up again in the room she enters, once.
    engine::dont_destroy_on_load(girl.object());
    engine::Engine::current().scenes().request_change(std::make_unique<engine::Scene>("next"));
    step();
    girl.InitUnit();
    EXPECT_LT(girl.m_alpha, 0.5f);
    step(30);
    girl.InitUnit();
    EXPECT_FLOAT_EQ(girl.m_alpha, 1);
}

TEST_F(UnitTest, TheHubsHairColourReachesTheHeroine) {
    EXPECT_EQ(unit::heroine(), nullptr);
    unit& girl = make_model();
    ASSERT_EQ(unit::heroine(), &girl);
    // The channels come as 0 to 255 and the material holds 0 to 1: 200 becomes about 0.784 and 120
    // about 0.471.
    girl.set_hair_colour("255,200,120");
    for (const auto& hair : girl.m_hairs) {
        const engine::Color c = hair->get_component<engine::MeshRenderer>()->material().color();
        EXPECT_NEAR(c.r, 1, 1e-6);
        EXPECT_NEAR(c.g, 200.0 / 255, 1e-6);
        EXPECT_NEAR(c.b, 120.0 / 255, 1e-6);
    }
}

TEST_F(UnitTest, SheAnswersActionsUntilDestroyedAndTakesHerLabelsWithHer) {
    const neighbour_link<unit_director>::test_plug plugged(heroine_neighbours::director, &counting);
    g_director = {};
    unit& girl = make_model();
    girl.InitUnit();
    // The labels are not created as children of hers, so they would outlive her unless she
    // destroys them herself.
    girl.m_show_name = &make_object("name_label");
    girl.m_mini_hp_pro = &make_object("hp_label");
    girl.m_attack_line = {&make_object("line")};
    step();

    auto action = std::make_shared<s_message>("action");
    action->m_string = {"idle"};
    auto skin = std::make_shared<s_message>("update_skin_color");
    skin->m_string = {"0.7"};
    cmessage_center::post(action);
    cmessage_center::post(skin);
    // This message carries no string; it must neither fail nor disturb the 0.7 that the message
    // before it brought.
    cmessage_center::post(std::make_shared<s_message>("set_skin_color"));
    step(2);
    EXPECT_EQ(girl.m_action_name, "idle");
    EXPECT_EQ(girl.m_bIsUpdateSkin, "0.7");

    engine::destroy(&girl.object());
    step();
    EXPECT_EQ(g_director.left, 1);
    for (const char* label : {"name_label", "hp_label", "line"})
        EXPECT_EQ(engine::find_object(label), nullptr);
}

}  // namespace
