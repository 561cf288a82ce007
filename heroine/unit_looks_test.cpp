// Makeup on the head's material, pupils, the breast springs from the table, the fade and the flash.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/files/texture.h"
#include "heroine/test_heroine.h"

namespace {

// Exercises the looks of a model: makeup, pupils, breast springs, fade, flash and hair colour. The
// fixture builds a model with two heads and registers small textures and pupil materials under
// resource paths, each named by the path's last segment. It then lists those paths on the model,
// and the tests call a setter or step frames and read the result back from renderers, springs or
// the log. The makeup, pupil and hair tests run InitUnit before any setter, and the role has to be
// chosen before that.
std::shared_ptr<engine::Texture> texture(const std::string& path) {
    auto t = std::make_shared<engine::Texture>(path.substr(path.rfind('/') + 1), engine::Image(2, 2));
    engine::Resources::add<engine::Texture>(path, t);
    return t;
}

class UnitLooks : public test_heroine::HeroineTest {
  protected:
    UnitLooks() {
        write_script("test_girl", "<unit/>");
        girl = &make_model();
        // Role one's head carries its own material and one of another name before it.
        head = &girl->object().create_child("girl01_head");
        auto& skin = head->add_component<engine::SkinnedMeshRenderer>();
        shared_head = std::make_shared<engine::Material>("girl01_head (Instance)");
        // The lashes come first so that makeup written blindly to material 0 would show up as a
        // failure.
        skin.set_shared_materials({std::make_shared<engine::Material>("lashes"), shared_head});
        engine::SceneObject& other_head = girl->object().create_child("girl04_head");
        other_head.add_component<engine::SkinnedMeshRenderer>().set_shared_material(
            std::make_shared<engine::Material>("girl04_head"));
        girl->m_mirel_head = head;
        girl->m_varra_head = &other_head;
        girl->m_mirel_face = head;
        girl->m_varra_face = &other_head;
        for (const char* name : {"lip01", "lip02"}) texture(std::string("makeup/girl01/") + name);
        texture("makeup/girl04/lip01");
        texture("makeup/girl01/eyebrow01");
        texture("makeup/girl01/eyeshadow01");
        // No texture is registered here for the last path, so the list also holds an entry with
        // nothing behind it.
        girl->m_mirel_LipGlossMaterials = {"makeup/girl01/lip01", "makeup/girl01/lip02",
                                           "makeup/girl01/missing"};
        girl->m_varra_LipGlossMaterials = {"makeup/girl04/lip01"};
        girl->m_mirel_eyebrowMaterials = {"makeup/girl01/eyebrow01"};
        girl->m_mirel_eyeShadow = {"makeup/girl01/eyeshadow01"};
        // Both eyes start on pupil01, so a later reading of pupil02 proves a change.
        for (const char* side : {"eye_L", "eye_R"}) {
            engine::SceneObject& eye = bones.at("Bip01 Head")->create_child(side);
            eye.add_component<engine::MeshRenderer>().set_shared_material(
                std::make_shared<engine::Material>("pupil01"));
            girl->m_mirel_eyes.emplace_back(&eye);
        }
        for (const char* name : {"pupil01", "pupil02"})
            engine::Resources::add<engine::Material>(std::string("materials/") + name,
                                                     std::make_shared<engine::Material>(name));
        girl->m_mirel_eye_materials = {"materials/pupil01", "materials/pupil02"};
    }

    // Index 1 skips the lashes. Going through materials() reads the head's own copies, which is
    // where makeup lands, and not the shared original.
    [[nodiscard]] engine::Material& head_material() const {
        return *head->get_component<engine::SkinnedMeshRenderer>()->materials()[1];
    }

    unit* girl = nullptr;
    engine::SceneObject* head = nullptr;
    // Kept so a test can check that the original stays free of makeup.
    std::shared_ptr<engine::Material> shared_head;
};

TEST_F(UnitLooks, MakeupTexturesGoOnTheHeadsOwnMaterial) {
    girl->InitUnit();
    girl->setLipGloss("lip02");
    girl->setEyeBrow("eyebrow01");
    girl->setEyeShadow("eyeshadow01");
    EXPECT_EQ(head_material().get_texture("_lips")->name(), "lip02");
    EXPECT_EQ(head_material().get_texture("_eyeBrow")->name(), "eyebrow01");
    EXPECT_EQ(head_material().get_texture("_eyeShadow")->name(), "eyeshadow01");
    EXPECT_FALSE(head->get_component<engine::SkinnedMeshRenderer>()->materials()[0]->has_property("_lips"));
    EXPECT_FALSE(shared_head->has_property("_lips"));  // her own copy took it

    // Each member looks in its own list only.
    girl->setLipGloss("eyebrow01");
    // The text must match the logged message letter for letter, odd capital included. The
    // eyebrow01 texture does exist, so the refusal comes from the lip list.
    EXPECT_TRUE(log().contains("No FInd Tex eyebrow01"));
    EXPECT_EQ(head_material().get_texture("_lips")->name(), "lip02");

    // The head's material is found by name, so renaming it makes the lookup fail. lip01 is a valid
    // texture, which leaves the material as the cause.
    head->get_component<engine::SkinnedMeshRenderer>()->materials()[1]->set_name("face");
    girl->setLipGloss("lip01");
    EXPECT_TRUE(log().contains("No Find Mat"));
}

TEST_F(UnitLooks, RoleTwoTakesItsOwnLists) {
    // Must precede InitUnit, which picks the head in use and hides the other according to the
    // role.
    game_player::_instance().role_name = "Varra";
    girl->InitUnit();
    EXPECT_EQ(girl->m_girl01head->name(), "girl04_head");
    EXPECT_FALSE(head->active_self());
    girl->setLipGloss("lip02");  // role one's only
    EXPECT_TRUE(log().contains("No FInd Tex lip02"));
    girl->setLipGloss("lip01");
    const auto& material = *girl->m_girl01head->get_component<engine::SkinnedMeshRenderer>()->materials()[0];
    // Both roles have a texture named lip01, so comparing names would pass with the wrong one;
    // this compares the texture object itself.
    EXPECT_EQ(material.get_texture("_lips"), engine::Resources::load<engine::Texture>("makeup/girl04/lip01"));
}

TEST_F(UnitLooks, PupilsTakeTheMaterialOfTheirName) {
    girl->InitUnit();
    girl->set_mei_tong("pupil02");
    for (const auto& eye : girl->m_eyes)
        EXPECT_EQ(eye->get_component<engine::MeshRenderer>()->shared_material()->name(), "pupil02");
    // A name missing from the list leaves both eyes as they were.
    girl->set_mei_tong("pupil09");
    for (const auto& eye : girl->m_eyes)
        EXPECT_EQ(eye->get_component<engine::MeshRenderer>()->shared_material()->name(), "pupil02");
    EXPECT_EQ(girl->get_eye_mat("pupil01")->name(), "pupil01");
}

TEST_F(UnitLooks, BreastLevelsComeFromTheTableOnBothSprings) {
    // The shipped row 1: damping 0.2, elasticity 0.05, size 0.9, x 0.95, z 0.95.
    girl->set_breast_level(1);
    const SwayBone& left = *girl->m_l_breast_bone;
    const SwayBone& right = *girl->m_r_breast_bone;
    EXPECT_EQ(left.m_add_sacle, engine::Vec3(0.9f));
    EXPECT_EQ(right.m_add_sacle, engine::Vec3(0.9f));
    EXPECT_EQ(left.m_add_angle, engine::Vec3(0.95f, 0, 0.95f));
    // The x angle is mirrored on the right side, while z keeps its sign.
    EXPECT_EQ(right.m_add_angle, engine::Vec3(-0.95f, 0, 0.95f));
    EXPECT_FLOAT_EQ(left.m_Damping, 0.2f);
    EXPECT_FLOAT_EQ(right.m_Elasticity, 0.05f);
    EXPECT_EQ(girl->get_breast_level(), 1);

    // Levels outside the table are ignored: the stored level and the springs both stay at row 1.
    for (const int level : {-1, 70}) {
        girl->set_breast_level(level);
        EXPECT_EQ(girl->get_breast_level(), 1);
        EXPECT_EQ(left.m_add_angle, engine::Vec3(0.95f, 0, 0.95f));
    }
}

TEST_F(UnitLooks, TheFadeSwitchesChildRenderersAndEndsFullyShown) {
    engine::SceneObject& body = girl->object().create_child("girl01_body");
    auto& skin = body.add_component<engine::SkinnedMeshRenderer>();
    skin.set_shared_material(std::make_shared<engine::Material>("skin"));
    girl->m_alpha = 0;
    girl->m_target_alpha = 0;
    girl->alpha(false);
    EXPECT_FALSE(skin.enabled());

    girl->m_target_alpha = 1;
    step();  // 5 a second at 0.02 s a frame
    EXPECT_NEAR(girl->m_alpha, 0.1f, 1e-6);
    EXPECT_TRUE(skin.enabled());
    EXPECT_NEAR(skin.material().get_float("_alpha"), 0.1f, 1e-6);
    // Ten more frames would bring 0.1 to 1.1, so this also checks that the fade stops at its
    // target.
    step(10);
    EXPECT_FLOAT_EQ(girl->m_alpha, 1);
    EXPECT_FLOAT_EQ(skin.material().get_float("_alpha"), 1);

    // Fading out with scaling shrinks her across, not in height.
    girl->m_base_scale = 1;
    girl->m_target_alpha = 0;
    // One direct call fades by one frame, from 1 to 0.9, and x follows as base scale 1 times 0.9.
    girl->alpha(true);
    EXPECT_NEAR(girl->transform().local_scale().x, 0.9f, 1e-6);
    EXPECT_FLOAT_EQ(girl->transform().local_scale().y, 1);
}

TEST_F(UnitLooks, TheFlashCountsDownToZero) {
    engine::SceneObject& body = girl->object().create_child("girl01_body");
    auto& skin = body.add_component<engine::SkinnedMeshRenderer>();
    skin.set_shared_material(std::make_shared<engine::Material>("skin"));
    girl->m_while = 0.5f;
    // The flash loses 0.02 a frame, so ten frames take 0.5 to 0.3.
    step(10);
    EXPECT_NEAR(skin.material().get_float("_while"), 0.3f, 1e-5);
    // Zero is reached after 15 of these frames; the rest check that the value does not go
    // negative.
    step(30);
    EXPECT_FLOAT_EQ(girl->m_while, 0);
    EXPECT_FLOAT_EQ(skin.material().get_float("_while"), 0);
}

TEST_F(UnitLooks, HairColoursAreRGBTextsOrNothing) {
    girl->InitUnit();
    const auto& material = girl->m_hairs[0]->get_component<engine::MeshRenderer>()->material();
    // The fields are red, green, blue and alpha from 0 to 255, stored as fractions: 30 becomes
    // about 0.118 and 128 about 0.502.
    girl->set_hair_color("10,20,30,128", 1);
    EXPECT_NEAR(material.color().b, 30.0 / 255, 1e-6);
    EXPECT_NEAR(material.color().a, 128.0 / 255, 1e-6);
    // Wrong field counts, a value above 255, letters and a wrong separator are each refused. Blue
    // is enough to tell: taking "300,0,0" would make it 0, and "1,2,3,4,5" would make it 3/255.
    for (const char* bad : {"", "10,20", "1,2,3,4,5", "300,0,0", "a,b,c", "1;2;3"}) {
        SCOPED_TRACE(bad);
        girl->set_hair_color(bad, 1);
        EXPECT_NEAR(material.color().b, 30.0 / 255, 1e-6);
    }
}

}  // namespace
