// The heroine the build makes: her template loads whole through the store's bundle lookup, her unit
// finds everything it is given, and every part of her catalogue goes on bound to her skeleton.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/anim/animation.h"
#include "engine/anim/look_at_ik.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "heroine/expression.h"
#include "heroine/face.h"
#include "heroine/head_look.h"
#include "heroine/heroine_components.h"
#include "heroine/test_heroine.h"

namespace {

// The types are registered in the constructor, before a test can instantiate a template that names
// them.
class HeroineContent : public test_heroine::HeroineTest {
  protected:
    HeroineContent() { register_heroine_and_what_she_is_made_of(); }

    // Loads her template and returns the unit on a fresh copy, before InitUnit, so a test can look
    // at what the template alone provides.
    unit& spawn() {
        const auto prefab =
            game_data::_instance().get_asset_res<engine::Prefab>("unit/girl01_prefab/girl01", "unit", "");
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(prefab, nullptr);
        engine::SceneObject& girl = engine::instantiate(*prefab);
        girl.set_name("girl01");
        auto* u = girl.get_component<unit>();
        EXPECT_NE(u, nullptr);
        return *u;
    }
};

TEST_F(HeroineContent, HerTemplateGivesTheUnitEverythingItLooksFor) {
    unit& girl = spawn();
    // Checked straight after the spawn, so an error here comes from loading or instantiating and
    // not from InitUnit.
    for (const auto& line : log().lines()) EXPECT_NE(line.kind, engine::LogKind::Error) << line.text;
    EXPECT_EQ(girl.m_config, "girl01");
    EXPECT_EQ(girl.m_joint_colliders.size(), 8u);
    for (const auto& c : girl.m_joint_colliders) EXPECT_TRUE(c);
    EXPECT_EQ(girl.m_shoe_add_bones.size(), 5u);
    for (const auto& b : girl.m_shoe_add_bones) EXPECT_TRUE(b);
    for (const auto* list :
         {&girl.m_mirel_hairs, &girl.m_varra_hairs, &girl.m_mirel_eyes, &girl.m_effect_objects}) {
        // Without this an empty list would pass the loop below unnoticed.
        EXPECT_FALSE(list->empty());
        for (const auto& o : *list) EXPECT_TRUE(o);
    }
    EXPECT_TRUE(girl.m_l_breast_bone);
    EXPECT_TRUE(girl.m_r_breast_bone);
    EXPECT_EQ(girl.m_mirel_head->name(), "girl01_head");
    EXPECT_EQ(girl.m_varra_head->name(), "girl04_head");

    // From here on the checks concern the initialised unit; those above looked at the references
    // the template brings.
    girl.InitUnit();
    EXPECT_EQ(girl.m_eyebrowMaterials.size(), 3u);
    EXPECT_EQ(girl.m_eye_materials.size(), 6u);
    girl.setLipGloss("lip02");
    girl.set_mei_tong("pupil03");
    for (const auto& line : log().lines()) EXPECT_FALSE(line.text.starts_with("No F")) << line.text;
}

TEST_F(HeroineContent, EachRoleWearsHerOwnHairThroughEveryHairstyle) {
    struct Case {
        const char* role;
        const char* hairstyle;
        const char* shown;
    };
    // Mirel shows the hairstyle she is given, while Varra keeps varra_hair whichever of the two is
    // asked for.
    for (const Case c : {Case{"Mirel", "hair13", "hair13"}, Case{"Mirel", "hair21", "hair21"},
                         Case{"Varra", "hair13", "varra_hair"}, Case{"Varra", "hair21", "varra_hair"}}) {
        SCOPED_TRACE(std::string(c.role) + " " + c.hairstyle);
        // The role is set before the girl is made, so that spawn and InitUnit already see it.
        game_player::_instance().role_name = c.role;
        unit& girl = spawn();
        girl.InitUnit();
        girl.change_part(c.hairstyle, 0);
        std::set<std::string> shown;
        for (const char* hair : {"hair13", "hair21", "varra_hair"}) {
            const engine::SceneObject* o = girl.object().find(hair);
            ASSERT_NE(o, nullptr);
            // Reads the object's own switch, so an inactive parent would not hide a hair that was
            // left on.
            if (o->active_self()) shown.insert(hair);
        }
        // Comparing whole sets catches a second hair left on as well as the right one missing.
        EXPECT_EQ(shown, std::set<std::string>{c.shown});
        // Removed, with a step for it to take effect, so the next case does not run beside this
        // girl.
        engine::destroy(&girl.object());
        step(1);
    }
    // The role lives in a shared instance that outlasts this loop, so it is put back for whatever
    // runs next.
    game_player::_instance().role_name = "Mirel";
}

TEST_F(HeroineContent, SheWearsHerDefaultOutfitFromHerOwnScript) {
    unit& girl = spawn();
    girl.InitUnit();
    step(2);
    std::vector<std::string> slots;
    for (const auto& p : girl.m_parts) slots.push_back(p.type);
    // The order counts too: the body piece is first, which the dress lookup below relies on.
    EXPECT_EQ(slots, (std::vector<std::string>{"body", "xz"}));
    EXPECT_TRUE(girl.get_bone("hair13")->active_self());
    EXPECT_FALSE(girl.m_hairs[1]->active_self());
    // The dress's skirt panels came with their chains, given her colliders.
    const s_part& dress = girl.m_parts[0];
    EXPECT_EQ(dress.bones.size(), 8u);
    const auto* chain = dress.bones[0]->get_component<SmoothJoint>();
    ASSERT_NE(chain, nullptr);
    // The chain has to refer to this very copy of her, not to an object from the part's template.
    EXPECT_EQ(chain->Centroid.get(), &girl.object());
    // She has eight joint colliders of her own, so the list must hold more than those.
    EXPECT_GT(chain->CollList.size(), 8u);
    EXPECT_FALSE(log().contains("the model has no bone"));
}

TEST_F(HeroineContent, EveryPartOfHerCatalogueGoesOn) {
    unit& girl = spawn();
    girl.InitUnit();
    step();
    for (const char* part : {"body00", "body13", "body32", "body34", "body35", "shoes00", "shoes10",
                             "shoes27", "ACC00", "ACC12", "glass00", "hair21"}) {
        SCOPED_TRACE(part);
        // Cleared for each part, so that a complaint is charged to the part being put on and not
        // to an earlier one.
        log().clear();
        girl.change_part(part);
        step();
        // Stricter than the error checks elsewhere: a warning fails here as well.
        for (const auto& line : log().lines()) EXPECT_EQ(line.kind, engine::LogKind::Info) << line.text;
    }
    std::vector<std::string> slots;
    for (const auto& p : girl.m_parts) slots.push_back(p.type);
    // Twelve parts leave four entries, since a new piece takes the place of the earlier one in its
    // slot: the five body parts end as a single body.
    EXPECT_EQ(slots, (std::vector<std::string>{"body", "xz", "acc", "glass"}));
}

// What the shop sells her to wear, outfits of each slot and shoes, puts on its part.
TEST_F(HeroineContent, EveryOutfitAndShoeTheShopSellsGoesOn) {
    unit& girl = spawn();
    girl.InitUnit();
    step();
    for (const int type : {1, 40, 50, 6}) {
        const std::vector<int>* ids = game_data::_instance().get_itemList(type);
        // A missing list stops the test, since it is dereferenced next.
        ASSERT_NE(ids, nullptr) << type;
        for (const int id : *ids) {
            const auto row = game_data::_instance().get_t_item(id);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->res);
            log().clear();
            girl.change_part(row->res);
            step();
            for (const auto& line : log().lines()) EXPECT_EQ(line.kind, engine::LogKind::Info) << line.text;
            // The piece worn is drawn in the part's own material.
            const bool worn = std::any_of(girl.m_parts.begin(), girl.m_parts.end(), [&](const s_part& p) {
                const auto* skin = p.obj ? p.obj->get_component<engine::SkinnedMeshRenderer>() : nullptr;
                return skin && !skin->shared_materials().empty() && skin->shared_materials()[0] &&
                       skin->shared_materials()[0]->name() == row->res;
            });
            EXPECT_TRUE(worn);
        }
    }
}

TEST_F(HeroineContent, TheSmallFiguresWearWhatTheirScriptsSay) {
    struct Case {
        const char* name;
        std::vector<std::string> slots;
    };
    // The second figure is expected to wear nothing at all, so its empty list is a requirement and
    // not a gap in the table.
    for (const Case& c : {Case{"mm", {"body", "xz"}}, Case{"player_m", {}}}) {
        SCOPED_TRACE(c.name);
        log().clear();
        const auto prefab =
            game_data::_instance().get_asset_res<engine::Prefab>(std::string("unit/") + c.name, "unit", "");
        ASSERT_NE(prefab, nullptr);
        engine::SceneObject& figure = engine::instantiate(*prefab);
        figure.set_name(c.name);
        unit* model = figure.get_component<unit>();
        ASSERT_NE(model, nullptr);
        // The scale is read before InitUnit, so it has to come from the template.
        EXPECT_LT(figure.transform().local_scale().y, 0.7f);
        model->InitUnit();
        step(2);
        std::vector<std::string> slots;
        for (const auto& p : model->m_parts) slots.push_back(p.type);
        EXPECT_EQ(slots, c.slots);
        // Holds for both figures: even the one without worn pieces must have actions.
        EXPECT_FALSE(model->m_actions.empty());
        for (const auto& line : log().lines()) EXPECT_NE(line.kind, engine::LogKind::Error) << line.text;
    }
}

TEST_F(HeroineContent, HerActionsPlayClipsSheHasAndHerGazeIsWired) {
    unit& girl = spawn();
    girl.InitUnit();
    step(2);
    const auto* clips = girl.object().get_component<engine::Animation>();
    ASSERT_NE(clips, nullptr);
    ASSERT_FALSE(girl.m_actions.empty());
    // Walks all steps of all action sets and checks those that play a clip. The name is the step's
    // first string; at() throws if there is none, which fails the test instead of reading past the
    // end.
    for (const s_action_set& set : girl.m_actions)
        for (const s_action& step : set.m_actions)
            if (step.m_type == "anim") EXPECT_TRUE(clips->has(step.m_string.at(0))) << set.m_name;
    const auto* solver = girl.object().get_component<engine::LookAtIK>();
    ASSERT_NE(solver, nullptr);
    EXPECT_EQ(solver->head->object().name(), "Bip01 Head");
    ASSERT_EQ(solver->eyes.size(), 1u);
    const auto* gaze = girl.object().get_component<head_look>();
    ASSERT_NE(gaze, nullptr);
    // The solver's single eye is the object whose rotation head_look hands to the two real eyes in
    // types 2 and 3. Were they different objects, the eyes would not follow the solver.
    EXPECT_EQ(gaze->m_eye_look.get(), &solver->eyes[0]->object());
    ASSERT_EQ(gaze->m_eyes.size(), 2u);
    for (const auto& eye : gaze->m_eyes) EXPECT_TRUE(eye);
}

}  // namespace

// Her face from the build: the role's head face reads the game's face script without a fault, and a
// spoken voice line opens her mouth.
TEST_F(HeroineContent, HerFaceReadsItsScriptAndSpeaks) {
    unit& girl = spawn();
    girl.InitUnit();
    // Must hold before the reference below is taken from it.
    ASSERT_TRUE(girl.m_girl_face);
    face& f = *girl.m_girl_face;
    step();
    // Looks for the word in lines of any kind, so even an informational line that mentions the
    // face fails.
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find("face"), std::string::npos) << line.text;
    EXPECT_EQ(f.m_blend_count, 14);
    for (const char* key : {"src", "a", "o", "e", "i"}) EXPECT_TRUE(f.m_speak_datas.count(key)) << key;
    for (const char* name : {"girl01_smile", "girl01_smile02"})
        EXPECT_TRUE(f.m_newexpression_datas.count(name)) << name;
    // The text is given before the voice line starts, and the log is checked in between for sounds
    // it could not place.
    f.set_speak_text("ni hao, wo shi ni de shi you");
    EXPECT_FALSE(log().contains("not speak add:"));
    EXPECT_GT(f.girlBroadcast("sound/voice/guide_01"), 3);
    float widest = 0;
    // The mouth opens and closes while she speaks, so one sample could fall on a closed moment.
    // The widest opening over 150 steps is kept and has to pass 20.
    for (int n = 0; n < 150; ++n) {
        step();
        widest = std::max(
            widest,
            f.m_face->get_component<engine::SkinnedMeshRenderer>()->get_blend_shape_weight(f.m_mouth_open));
    }
    EXPECT_GT(widest, 20);
}

// The little double's mesh-morph mouth: its five shapes set up, and "face_ex_name" morphs it.
TEST_F(HeroineContent, TheLittleDoublesMouthMorphs) {
    const auto prefab = game_data::_instance().get_asset_res<engine::Prefab>("unit/mm_prefab/mm", "unit", "");
    ASSERT_NE(prefab, nullptr);
    engine::SceneObject& mm = engine::instantiate(*prefab);
    step();
    expression* mouth = nullptr;
    // Runs through all expressions below her and keeps the last; it stays null if there are none,
    // which the next check catches.
    for (auto* e : mm.get_components_in_children<expression>()) mouth = e;
    ASSERT_NE(mouth, nullptr);
    ASSERT_NE(mouth->working_mesh(), nullptr);
    EXPECT_FALSE(log().contains("MeshMorpher"));
    // A copy of the vertices, because the morph changes the working mesh and a reference would
    // change along with it.
    const std::vector<engine::Vec3> rest = mouth->working_mesh()->vertices();
    auto smile = std::make_shared<s_message>("face_ex_name");
    smile->m_string = {"smile"};
    cmessage_center::post(smile);
    // Thirty steps give the blend time to finish; m_lerp at 1 below shows that it did.
    step(30);
    EXPECT_EQ(mouth->m_dst_id, 1);
    EXPECT_FLOAT_EQ(mouth->m_lerp, 1);
    // The index and the blend value could be right with the mesh untouched; this shows that the
    // vertices really moved.
    EXPECT_NE(mouth->working_mesh()->vertices(), rest);
    for (const auto& line : log().lines()) EXPECT_NE(line.kind, engine::LogKind::Error) << line.text;
}

// Every voice line the game's scripts name is a clip of the build.
TEST_F(HeroineContent, EveryVoiceTheScriptsNameIsThere) {
    // A name ends at the first character that is not a letter, digit or underscore, so from
    // sound/voice/guide_01.x the match is sound/voice/guide_01.
    const std::regex named("sound/voice/[A-Za-z0-9_]+");
    // A set, so a voice named in several scripts is loaded and counted once.
    std::set<std::string> voices;
    // Covers the files directly in this folder; the iterator does not descend into subfolders.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(ROOMLIFE_SOURCE_DIR) /
                                                                "data/streaming/config")) {
        std::ifstream in(file.path());
        // The extra parentheses around the first iterator keep the compiler from reading this line
        // as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The iterators refer to text and named without copying them, so both have to live as long
        // as the loop.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator();
             ++it)
            voices.insert(it->str());
    }
    // A floor on the count: if the pattern or folder stopped matching, the loop below would have
    // nothing to check and would pass.
    EXPECT_GE(voices.size(), 75u);
    for (const auto& voice : voices) {
        const auto clip = engine::Resources::load<engine::AudioClip>(voice);
        ASSERT_TRUE(clip) << voice;
        // Loading alone is not enough; an empty or cut-off clip would fail here.
        EXPECT_GT(clip->length(), 0.5) << voice;
    }
}
