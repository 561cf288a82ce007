// Putting parts on and taking them off: skinned pieces bound to the model's own skeleton, the bones
// they bring, static pieces on bones, built-in hair, and what a change of one slot leaves alone.

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/scene/engine.h"
#include "heroine/test_heroine.h"

namespace {

using test_heroine::bone_spec;

const char* const k_script = R"(<unit>
  <part name="dress"><mesh type="body" bone="" pack="unit/dress" part="dress_mesh" bone_root_name="Bip01/Bip01 Pelvis"/></part>
  <part name="pyjamas"><mesh type="body" bone="" pack="unit/pyjamas" part="pyjamas_mesh"/></part>
  <part name="shoes"><mesh type="xz" bone="" pack="unit/shoes" part="shoes_mesh" shoe_add_height="0.01" shoe_add_rot1="5"/></part>
  <part name="hat"><mesh type="acc" bone="Bip01 Head" pack="unit/hat"/></part>
  <part name="bow"><mesh type="acc" bone="Bip01 Tail" pack="unit/bow"/></part>
  <part name="bare"><mesh type="body" bone="" pack="unit/dress" part=""/></part>
  <part name="hair13"><mesh type="hair" bone="Bip01 Head" pack="hair13"/></part>
  <part name="both_hair"><mesh type="hair" bone="Bip01 Head" pack="hair13,hair21"/></part>
  <part name="short"><mesh type="hair" bone="Bip01 Head" pack="hair2"/></part>
  <part name="set"><mesh type="xz" bone="" pack="unit/shoes" part="shoes_mesh" shoe_add_height="0.02"/></part>
  <part name="set"><mesh type="acc" bone="Bip01 Head" pack="unit/hat"/></part>
  <part name="broken"><mesh type="xz" bone="" pack="unit/shoes" part="shoes_mesh" shoe_add_height="high"/><mesh type="acc" bone="Bip01 Head" pack="unit/hat"/></part>
</unit>)";

class UnitParts : public test_heroine::HeroineTest {
  protected:
    UnitParts() {
        write_script("test_girl", k_script);
        // The dress brings two skirt bones under the pelvis; the first carries a chain, the second a
        // sway bone.
        auto dress = add_skinned_part(
            "dress", {"Bip01 Pelvis", "Bip01 Spine1", "skirt_1", "Bip01 Head"},
            {{"skirt_1", "Bip01 Pelvis", {0, -0.1f, 0.1f}}, {"skirt_2", "skirt_1", {0, -0.1f, 0}}});
        engine::SceneObject& template_root = const_cast<engine::SceneObject&>(dress->root());
        engine::SceneObject* skirt = template_root.find("Bip01/Bip01 Pelvis/skirt_1");
        auto& chain = skirt->add_component<SmoothJoint>();
        chain.RootObj = skirt;
        skirt->find_child("skirt_2")->add_component<SwayBone>();
        add_skinned_part("pyjamas", {"Bip01 Spine1"});
        add_skinned_part("shoes", {"Bip01 L Foot", "Bip01 R Foot"});
        add_static_part("hat");
        add_static_part("bow");
        model = &make_model();
        step();
    }

    [[nodiscard]] const s_part* worn(const std::string& type) const {
        for (const auto& p : model->m_parts)
            if (p.type == type) return &p;
        return nullptr;
    }

    unit* model = nullptr;
};

// The skinned piece's vertices in world space as drawn now.
std::vector<engine::Vec3> drawn(const engine::SkinnedMeshRenderer& skin) {
    engine::Mesh baked;
    skin.bake_mesh(baked);
    std::vector<engine::Vec3> out;
    for (const auto& v : baked.vertices()) out.push_back(skin.transform().transform_point(v));
    return out;
}

TEST_F(UnitParts, ASkinnedPieceFollowsTheModelsBonesByName) {
    model->change_part("dress");
    const s_part* dress = worn("body");
    ASSERT_NE(dress, nullptr);
    ASSERT_TRUE(dress->obj);
    EXPECT_EQ(dress->obj->name(), "body");
    EXPECT_EQ(dress->obj->parent(), &model->object());
    const auto* skin = dress->obj->get_component<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones.size(), 4u);
    EXPECT_EQ(skin->bones[0].get(), &bones.at("Bip01 Pelvis")->transform());
    EXPECT_EQ(skin->bones[1].get(), &bones.at("Bip01 Spine1")->transform());
    EXPECT_EQ(skin->bones[3].get(), &bones.at("Bip01 Head")->transform());
    EXPECT_EQ(skin->root_bone.get(), &bones.at("Bip01 Pelvis")->transform());
    EXPECT_FALSE(skin->receive_shadows);
    EXPECT_TRUE(skin->update_when_offscreen);
    EXPECT_EQ(skin->shared_material()->name(), "dress_mat");

    const auto before = drawn(*skin);
    bones.at("Bip01 Spine1")->transform().set_local_position({0, 0.15f, 1});
    const auto after = drawn(*skin);
    EXPECT_NEAR(after[1].z - before[1].z, 1, 1e-4);  // on the moved bone
    EXPECT_NEAR(after[3].z - before[3].z, 1, 1e-4);  // on a bone below it
    EXPECT_NEAR(after[0].z, before[0].z, 1e-4);      // on the pelvis above it
}

TEST_F(UnitParts, MissingBonesAreCopiedWithTheModelsColliders) {
    model->change_part("dress");
    const s_part* dress = worn("body");
    ASSERT_NE(dress, nullptr);
    engine::SceneObject* skirt = bones.at("Bip01 Pelvis")->find_child("skirt_1");
    ASSERT_NE(skirt, nullptr);
    ASSERT_NE(skirt->find_child("skirt_2"), nullptr);
    // The copy (with its subtree) is recorded once; its child came with it and is not copied again.
    ASSERT_EQ(dress->bones.size(), 1u);
    EXPECT_EQ(dress->bones[0].get(), skirt);

    const auto* chain = skirt->get_component<SmoothJoint>();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->Centroid.get(), &model->object());
    ASSERT_EQ(chain->CollList.size(), 2u);
    EXPECT_EQ(chain->CollList[1]->ThisNumber, 1);
    EXPECT_EQ(chain->RootObj.get(), skirt);  // refs inside the copy point into it
    const auto* sway = skirt->find_child("skirt_2")->get_component<SwayBone>();
    ASSERT_NE(sway, nullptr);
    ASSERT_EQ(sway->m_Colliders.size(), 1u);
    EXPECT_EQ(sway->m_Colliders[0].get(), bones.at("Bip01 Spine")->get_component<SwayBoneCollider>());

    // The piece's skin takes the copied bone.
    const auto* skin = dress->obj->get_component<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->bones[2].get(), &skirt->transform());
}

TEST_F(UnitParts, ABoneTheModelLacksKeepsItsPlaceInTheBoneList) {
    add_skinned_part("tail", {"Bip01 Pelvis", "Bip01 Tail", "Bip01 Head"});
    write_script(
        "tail_girl",
        R"(<unit><part name="tail"><mesh type="body" bone="" pack="unit/tail" part="tail_mesh"/></part></unit>)");
    unit& other = make_model("other", "tail_girl");
    other.change_part("tail");
    ASSERT_EQ(other.m_parts.size(), 1u);
    const auto* skin = other.m_parts[0].obj->get_component<engine::SkinnedMeshRenderer>();
    ASSERT_EQ(skin->bones.size(), 3u);
    EXPECT_FALSE(skin->bones[1]);
    EXPECT_EQ(skin->bones[2].get(), &bones.at("Bip01 Head")->transform());
    EXPECT_TRUE(log().contains("the model has no bone Bip01 Tail"));
}

TEST_F(UnitParts, ChildrenOfTheModelsBonesAreCopiedOnlyWhenMissing) {
    // The model's head has "hair13" and "hair21"; the part's head has "hair13" and "ribbon".
    auto cap = add_skinned_part("cap", {"Bip01 Head"});
    engine::SceneObject& head = *const_cast<engine::SceneObject&>(cap->root())
                                     .find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Head");
    head.create_child("hair13");
    head.create_child("ribbon").create_child("knot");
    write_script(
        "cap_girl",
        R"(<unit><part name="cap"><mesh type="hat" bone="" pack="unit/cap" part="cap_mesh"/></part></unit>)");
    unit& other = make_model("other", "cap_girl");
    other.change_part("cap");
    engine::SceneObject* model_head = bones.at("Bip01 Head");
    std::vector<std::string> names;
    for (const auto& c : model_head->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"hair13", "hair21", "hat"}));
    ASSERT_EQ(other.m_parts[0].bones.size(), 1u);
    EXPECT_EQ(other.m_parts[0].bones[0]->find_child("knot")->name(), "knot");

    other.remove_part("hat");
    step();
    EXPECT_EQ(model_head->child_count(), 2u);  // the ribbon went with the piece, the hair stayed
}

TEST_F(UnitParts, ChangingASlotReplacesOnlyWhatWasPutOnForIt) {
    engine::SceneObject& own_body = model->object().create_child("girl01_body");
    model->change_part("dress");
    model->change_part("shoes");
    model->change_part("hat");
    const engine::Ref<engine::SceneObject> old_piece = worn("body")->obj;
    const engine::Ref<engine::SceneObject> old_skirt = worn("body")->bones[0];
    const engine::Ref<engine::SceneObject> shoes = worn("xz")->obj;
    const engine::Ref<engine::SceneObject> hat = worn("acc")->obj;

    model->change_part("pyjamas");
    // The old piece and its bones leave every lookup at once and are freed at the frame's end.
    EXPECT_FALSE(old_piece->active_self());
    EXPECT_EQ(model->get_bone("skirt_1"), nullptr);
    step();
    EXPECT_FALSE(old_piece);
    EXPECT_FALSE(old_skirt);
    EXPECT_TRUE(shoes);
    EXPECT_TRUE(hat);
    ASSERT_EQ(model->m_parts.size(), 3u);
    EXPECT_EQ(model->m_parts[2].type, "body");
    // Objects of hers whose names merely hold a slot's name stay hers.
    EXPECT_TRUE(own_body.active_self());
    model->remove_part("hair");
    step();
    EXPECT_NE(model->get_bone("hair13"), nullptr);
    EXPECT_NE(model->get_bone("girl01_body"), nullptr);
}

TEST_F(UnitParts, StaticPiecesHangOnTheirBone) {
    model->change_part("hat");
    const s_part* hat = worn("acc");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->obj->parent(), bones.at("Bip01 Head"));
    EXPECT_EQ(hat->obj->transform().local_position(), engine::Vec3(0.0f));
    EXPECT_FALSE(hat->obj->get_component<engine::MeshRenderer>()->receive_shadows);
    EXPECT_TRUE(hat->bones.empty());

    // A piece whose bone she lacks leaves the worn one on.
    model->change_part("bow");
    step();
    EXPECT_TRUE(log().contains("找到不到骨骼Bip01 Tail"));
    ASSERT_NE(worn("acc"), nullptr);
    EXPECT_TRUE(worn("acc")->obj);
    EXPECT_EQ(model->m_parts.size(), 1u);
}

TEST_F(UnitParts, HairEntriesShowTheBuiltInHairTheirPackNames) {
    engine::SceneObject& hair13 = *model->m_hairs[0];
    engine::SceneObject& hair21 = *model->m_hairs[1];
    model->change_part("hair13");
    EXPECT_TRUE(hair13.active_self());
    EXPECT_FALSE(hair21.active_self());
    model->change_part("both_hair");
    EXPECT_TRUE(hair13.active_self());
    EXPECT_TRUE(hair21.active_self());
    model->change_part("short");  // "hair2" names neither
    EXPECT_FALSE(hair13.active_self());
    EXPECT_FALSE(hair21.active_self());
    // Names are found in the pack as text, so a name inside another shows with it.
    hair21.set_name("hair1");
    model->change_part("hair13");
    EXPECT_TRUE(hair21.active_self());
    EXPECT_TRUE(model->m_parts.empty());
}

TEST_F(UnitParts, EveryPartOfTheNameIsPutOnAndShoeValuesAreKept) {
    model->change_part("set");
    EXPECT_NE(worn("xz"), nullptr);
    EXPECT_NE(worn("acc"), nullptr);
    EXPECT_FLOAT_EQ(model->m_shoe_add_height, 0.02f);
    EXPECT_FLOAT_EQ(model->m_shoe_add_rot1, 0);

    // A shoe value that is not a number ends that change at its entry; what was on stays.
    model->remove_part("acc");
    model->change_part("broken");
    EXPECT_EQ(worn("acc"), nullptr);
    EXPECT_NE(worn("xz"), nullptr);
    EXPECT_FLOAT_EQ(model->m_shoe_add_height, 0.02f);
    EXPECT_TRUE(log().contains("shoe_add_height=\"high\" is not a number"));
}

TEST_F(UnitParts, AnEntryWithoutAPartOnlyTakesItsSlotOff) {
    model->change_part("dress");
    model->change_part("bare");
    EXPECT_EQ(worn("body"), nullptr);
    model->change_part("dress");
    model->remove_part_name("bare");
    EXPECT_EQ(worn("body"), nullptr);
}

TEST_F(UnitParts, QueuedPartsGoOnInTheNextFrameAndReplaceTheScriptsDefaults) {
    write_script("queued", R"(<unit><default_part name="dress"/>
        <part name="dress"><mesh type="body" bone="" pack="unit/dress" part="dress_mesh"/></part>
        <part name="hat"><mesh type="acc" bone="Bip01 Head" pack="unit/hat"/></part></unit>)");
    unit& other = make_model("other", "queued");
    other.add_default_parts("hat");
    EXPECT_TRUE(other.m_parts.empty());
    step();  // the first frame reads the script, which puts on the queue instead of its defaults
    ASSERT_EQ(other.m_parts.size(), 1u);
    EXPECT_EQ(other.m_parts[0].type, "acc");
    EXPECT_TRUE(other.m_default_parts.empty());

    other.add_default_parts("dress");
    step();
    EXPECT_EQ(other.m_parts.size(), 2u);
}

TEST_F(UnitParts, LookupsSeeActiveObjectsOnly) {
    EXPECT_EQ(model->get_bone("girl01"), &model->object());
    EXPECT_EQ(model->get_bone("Bip01 Head"), bones.at("Bip01 Head"));
    bones.at("Bip01 Head")->set_active(false);
    EXPECT_EQ(model->get_bone("Bip01 Head"), nullptr);
    engine::SceneObject& named_accept = model->object().create_child("accept");
    model->m_accept = bones.at("Bip01 Spine1");
    EXPECT_EQ(model->get_bone("accept"), bones.at("Bip01 Spine1"));
    EXPECT_NE(model->get_bone("accept"), &named_accept);
}

TEST_F(UnitParts, ShoesLiftAndTipTheAnimatedPoseOnlyWhileAClipPlays) {
    // A clip that holds the pelvis at 0.9 m and the toes straight, every frame.
    auto clip = std::make_shared<engine::AnimationClip>("stand");
    clip->add_curve({"Bip01/Bip01 Pelvis", "", "position.y", engine::AnimationCurve::constant(0, 1, 0.9f)});
    for (const char* toe :
         {"Bip01/Bip01 Pelvis/Bip01 L Foot/Bip01 L Toe0", "Bip01/Bip01 Pelvis/Bip01 R Foot/Bip01 R Toe0"})
        clip->add_curve({toe, "", "rotation.z", engine::AnimationCurve::constant(0, 1, 0)});
    clip->set_wrap_mode(engine::WrapMode::Loop);
    auto& animation = model->object().add_component<engine::Animation>();
    animation.add_clip(clip);
    animation.play("stand");
    model->change_part("shoes");
    step(3);
    engine::Transform& pelvis = bones.at("Bip01 Pelvis")->transform();
    engine::Transform& toe = bones.at("Bip01 L Toe0")->transform();
    EXPECT_NEAR(pelvis.local_position().y, 0.91f, 1e-5);  // not piling up frame after frame
    EXPECT_NEAR(toe.local_euler_angles().z, 5, 1e-3);
    EXPECT_NEAR(bones.at("Bip01 L Foot")->transform().local_euler_angles().z, 0, 1e-3);  // rot0 is 0
    // The toes' scale is no clip's: the addition holds instead of growing.
    model->m_shoe_add_scale = 0.1f;
    step(3);
    EXPECT_NEAR(toe.local_scale().z, 1.1f, 1e-5);

    animation.stop();
    pelvis.set_local_position({0, 0.9f, 0});
    step(2);
    EXPECT_FLOAT_EQ(pelvis.local_position().y, 0.9f);

    // Without all five shoe bones nothing moves.
    animation.play("stand");
    model->m_shoe_add_bones.pop_back();
    step(2);
    EXPECT_FLOAT_EQ(pelvis.local_position().y, 0.9f);
}

}  // namespace
