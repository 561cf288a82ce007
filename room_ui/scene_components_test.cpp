// The scenes' small components: the shake and its end, the self-hiding countdown that runs once, the
// flickering light's cycle, the ambient light, the ground shadow (under a linked object, or under her
// model wherever the director lists it) and the hanging follower, the
// collision reporter's keys, the delayed sounds reading the sound switch when enabled, and the
// background music playing each type's own music without touching the player's music switch; the
// frame animator's sheet cells and its last frame kept or looped; the atlas rectangle's four shares on
// the sheet's shared material; the render-texture blit copying its picture through its material into
// its camera's target only.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/test_hub.h"
#include "director/director.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/material_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_draw.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/test_atlas.h"
#include "room_ui/BGMManager.h"
#include "room_ui/ScaleTexcoord.h"
#include "room_ui/room_ui_components.h"
#include "room_ui/scene_effects.h"
#include "room_ui/scene_motion.h"
#include "room_ui/texture_anim.h"
#include "room_ui/ui_post_render.h"

namespace {

// Registers the component types before each test body, since gtest builds a fresh fixture per
// test. The helper shake_ui() only posts its message; the shake sees it when the centre delivers,
// so every use is followed by a step().
class SceneComponents : public test_hub::HubTest {
  protected:
    SceneComponents() { room_ui::register_room_ui_components(); }
    void shake_ui(float amplitude) {
        auto m = std::make_shared<s_message>("shake_ui");
        m->m_floats = {amplitude};
        cmessage_center::post(std::move(m));
    }
};

// The amplitude falls by 3 a second, so a frame of 0.05 s takes 0.15 off it. The first shake goes
// from 0.3 to 0.15 in its first frame and to about 0 in its second.
TEST_F(SceneComponents, AShakeRunsOutAndASecondOneStartsAgain) {
    shake& s = make_object("panel").add_component<shake>();
    // This frame runs start(), where the shake joins the message centre, so that it is listening
    // before the first post.
    step();
    shake_ui(0.3f);
    step(1, 0.05f);  // delivered, and one frame shaken
    EXPECT_GT(s.m_shake, 0.0f);
    step(1, 0.05f);
    shake_ui(0.6f);
    step(1, 0.05f);
    // The new amplitude replaces what was left instead of adding to it: 0.6 less one frame's 0.15
    // leaves 0.45. The tolerance covers float rounding.
    EXPECT_NEAR(s.m_shake, 0.6f - 3 * 0.05f, 1e-4f) << "the second restarts with its own amplitude";
    // From 0.45 the shake needs three frames, or a fourth if rounding leaves a trace, so five are
    // enough to reach the frame that puts the object back.
    step(5, 0.05f);
    EXPECT_LE(s.m_shake, 0.0f);
    EXPECT_EQ(s.transform().local_position(), engine::Vec3(0)) << "back in place";
}

// The quarter-second steps are exact in binary: 0.5 goes to 0.25 and then to exactly 0, and the
// object hides because hide_time takes zero as run out.
TEST_F(SceneComponents, TheSelfHidingObjectHidesOnceInTheFrameItsTimeRunsOut) {
    engine::SceneObject& o = make_object("tip");
    o.add_component<hide_time>().m_time = 0.5f;
    step(1, 0.25f);
    EXPECT_TRUE(o.active_self());
    step(1, 0.25f);
    EXPECT_FALSE(o.active_self());
    // The spent m_time stays at 0 and update() returns at once on that, so four more frames leave
    // the object shown.
    o.set_active(true);
    step(4, 0.25f);
    EXPECT_TRUE(o.active_self()) << "showing it again does not count again";
}

// The gradient runs from red at 0 to blue at 1. Five frames of 0.1 s at the default speed bring
// m_time to 0.5, where red has fallen to about half.
TEST_F(SceneComponents, TheLightRunsThroughItsGradientOnceASecondAtSpeedOne) {
    engine::SceneObject& o = make_object("lamp");
    auto& light = o.add_component<engine::Light>();
    auto& flicker = o.add_component<light_flicker>();
    flicker.m_color.set_keys({{0, engine::Color{1, 0, 0, 1}}, {1, engine::Color{0, 0, 1, 1}}});
    step(5, 0.1f);
    EXPECT_NEAR(light.color.r, 0.5f, 0.05f);
    step(8, 0.1f);
    // Thirteen frames have now run. Rounding decides whether the tenth or the eleventh first
    // passes 1 and restarts the count, so m_time ends near 0.3 or 0.2, and the bound of 0.5
    // accepts both.
    EXPECT_LT(flicker.m_time, 0.5f) << "past the end it starts over";
    auto& ambient = o.add_component<SetEnvironmentLighting>();
    ambient.m_color = engine::Color{0.3f, 0.25f, 0.2f, 1};
    // The component reads m_color only in on_enable(), so the object is switched off and on to
    // apply the colour set after it was added.
    o.set_active(false);
    o.set_active(true);
    EXPECT_EQ(engine::render_settings().ambient_light, ambient.m_color);
}

// The shadow takes x and z from its root and keeps its own height: a root at (1, 1.2, -2) over a
// shadow at 0.01 gives (1, 0.01, -2). The lamp is the hook's position plus the offset, so its
// height is 2 - 0.5 = 1.5.
TEST_F(SceneComponents, TheShadowStaysOnTheGroundUnderItsRootAndTheFollowerHangsBelow) {
    engine::SceneObject& root = make_object("girl");
    engine::SceneObject& ground = make_object("shadow");
    ground.transform().set_position({0, 0.01f, 0});
    // The root is linked directly and m_unit stays empty, so this shadow does not ask the director
    // for anyone.
    ground.add_component<shadow>().m_root = root.ref();
    engine::SceneObject& hook = make_object("hook");
    engine::SceneObject& lamp = make_object("lamp");
    auto& attach = make_object("rope").add_component<Attach>();
    attach.ropeEnd = hook.ref();
    attach.bear = lamp.ref();
    attach.offset = {0, -0.5f, 0};
    root.transform().set_position({1, 1.2f, -2});
    hook.transform().set_position({0.5f, 2, 0});
    step();
    EXPECT_EQ(ground.transform().position(), engine::Vec3(1, 0.01f, -2));
    EXPECT_EQ(lamp.transform().position(), engine::Vec3(0.5f, 1.5f, 0));
}

// Follows one shadow through two models of the same name, one after the other. It covers waiting,
// appearing, walking, being switched off and being destroyed, and the second pass shows that the
// name is looked up again once the first model is gone.
TEST_F(SceneComponents, TheShadowFindsHerModelInTheDirectorsListAndHerNextOneWhenItIsGone) {
    make_hub();
    director& story = make_object("director").add_component<director>();
    engine::SceneObject& ground = make_object("ground_shadow");
    ground.transform().set_position({0, 0.01f, 0});
    auto& blob = ground.add_component<engine::MeshRenderer>();
    ground.add_component<shadow>().m_unit = "girl01";
    // The director lists nobody yet. With no root the shadow's update() switches the renderer off
    // and returns before it moves anything, which is why the position below is unchanged.
    step();
    EXPECT_EQ(ground.transform().position(), engine::Vec3(0, 0.01f, 0)) << "before she comes it waits";
    EXPECT_FALSE(blob.enabled()) << "no shadow without her";

    for (const engine::Vec3 at : {engine::Vec3(1, 0.4f, -2), engine::Vec3(-0.5f, 0, 3)}) {
        SCOPED_TRACE(testing::Message() << "her model at " << at.x << ", " << at.z);
        engine::SceneObject& her = make_object("girl01");
        // The shadow asks the director by name, so her model has to be listed there; making an
        // object called "girl01" is not what links them.
        story.add_unit(her);
        her.transform().set_position(at);
        step();
        EXPECT_EQ(ground.transform().position(), engine::Vec3(at.x, 0.01f, at.z));
        her.transform().set_position(at + engine::Vec3(0.5f, 0, 0));  // walking to her activity
        step();
        EXPECT_EQ(ground.transform().position(), engine::Vec3(at.x + 0.5f, 0.01f, at.z));
        EXPECT_TRUE(blob.enabled());
        // An inactive model keeps the link but hides the blob, because the shadow goes by
        // active_in_hierarchy() and not just by whether a root is set.
        her.set_active(false);  // out on an errand, or waiting to be placed
        step();
        EXPECT_FALSE(blob.enabled());
        // Destroying the model empties the shadow's reference. That lets the next pass find the
        // second "girl01", as a lookup happens only while m_root is empty.
        engine::destroy(&her);
        step();
        EXPECT_FALSE(blob.enabled()) << "her model gone";
    }
}

// Calls the two handlers directly, without any physics contact, so only the keys and the number of
// attached objects are checked, not which collider the exit message carries.
TEST_F(SceneComponents, TheCollisionReporterPostsTheObjectsNameAndExitWithTheLeaver) {
    auto& reporter = make_object("bell").add_component<trigger_collide>();
    engine::SceneObject& ball = make_object("ball");
    reporter.touched(&ball);
    reporter.left(&ball);
    const auto heard = delivered();
    std::vector<std::string> keys;
    // Other messages may be delivered in the same batch, so just those with the object's name in
    // their key are kept. Comparing whole vectors also fixes the order, touch before leave, and
    // rules out duplicates.
    for (const auto& m : heard)
        if (m->m_type.find("bell") != std::string::npos) keys.push_back(m->m_type);
    EXPECT_EQ(keys, (std::vector<std::string>{"bell", "exit_bell"}));
    for (const auto& m : heard) {
        if (m->m_type == "bell") EXPECT_TRUE(m->m_object.empty());
        if (m->m_type == "exit_bell") EXPECT_EQ(m->m_object.size(), 1u);
    }
}

// Runs once with the switch off and once with it on, and flips it during the delay each time. The
// value at the moment of enabling must decide, so a sound starts only in the second pass.
TEST_F(SceneComponents, DelayedSoundsReadTheSoundSwitchWhenEnabled) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        game_player::_instance().set_sound(on ? 1 : 0);
        engine::SceneObject& o = make_object(on ? "chime_on" : "chime_off");
        // The object is off while its lists are filled, because play_sound goes through them in
        // on_enable(); switching it on afterwards starts the delays with everything in place.
        o.set_active(false);
        auto& sounds = o.add_component<play_sound>();
        sounds.m_clips = {"Music/Night"};
        sounds.m_delays = {0.5f};
        o.set_active(true);
        game_player::_instance().set_sound(on ? 0 : 1);  // switched during the delay: no matter
        step(1, 0.25f);
        EXPECT_EQ(o.get_component<engine::AudioSource>(), nullptr) << "not before its delay";
        // This brings the time to 0.75 s, past the 0.5 s delay. The source is still there to be
        // found, since it is kept for the clip's length and one second more.
        step(2, 0.25f);
        EXPECT_EQ(o.get_component<engine::AudioSource>() != nullptr, on);
    }
}

// Asks for two types in turn and recognises each by a part of its clip's name: "Normal" for
// DayTime and "Night" for Night. The music switch is set to 1 first, so the last check can tell
// whether playing has changed it.
TEST_F(SceneComponents, TheBackgroundMusicPlaysEachTypesOwnMusicAndLeavesTheSwitchAlone) {
    sys& hub = make_hub();
    game_player::_instance().set_music(1);
    BGMManager& bgm = make_object("bgm").add_component<BGMManager>();
    step();
    // Reads the clip from the hub's music source and gives an empty string when there is no source
    // or clip, so a missing one fails the name check instead of dereferencing null.
    const auto playing = [&] {
        engine::AudioSource* music = hub.m_play_mus.get();
        return music && music->clip() ? music->clip()->name() : std::string();
    };
    bgm.PlayBGMSound(BGMType::DayTime, true);
    EXPECT_NE(playing().find("Normal"), std::string::npos) << playing();
    bgm.PlayBGMSound(BGMType::Night, true);
    EXPECT_NE(playing().find("Night"), std::string::npos) << playing();
    EXPECT_EQ(bgm.NowState, BGMType::Night);
    EXPECT_EQ(game_player::_instance().get_music(), 1) << "the player's switch stays as they set it";
}

// Each case gives the sheet as columns and rows, and the call turns them into cell sizes: 4 x 1 on
// 256 x 64 pixels makes cells of 64 x 64. The offsets are fractions of the sheet, so the columns
// begin at 0, 0.25, 0.5 and 0.75.
TEST_F(SceneComponents, TheFrameAnimatorCutsASheetIntoItsCellsOnly) {
    struct sheet {
        float columns, rows;
        // The last frame's number, counted from 0 and included: 2 gives three cells of the 4 x 4
        // sheet. A number past the sheet's end, such as 7 with four cells, gives just the cells
        // there are.
        int max_index;
        std::vector<engine::Vec2> cells;
    };
    // Cells start at the sheet's near edges; its far edges (offset 1.0) would show the first cell again.
    for (const sheet& c : {sheet{4, 1, 7, {{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}}},
                           sheet{2, 2, 7, {{0, 0}, {0, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}}},
                           sheet{4, 4, 2, {{0, 0}, {0, 0.25f}, {0, 0.5f}}}}) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " up to frame " << c.max_index);
        EXPECT_EQ(texture_anim::sheet_cells(256, 64, 256 / c.columns, 64 / c.rows, c.max_index), c.cells);
    }
}

// Four columns and one row give a cell scale of (0.25, 1). With a frame every 0.25 s, four calls
// lead through 1, 2 and 3, after which the looping animation returns to 0 and the other stays on 3
// at offset 0.75.
TEST_F(SceneComponents, TheFrameAnimatorStepsOnItsMaterialAndStopsOnItsLastFrameUnlessItLoops) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        engine::SceneObject& o = make_object("spot");
        auto& renderer = o.add_component<engine::MeshRenderer>();
        renderer.material().set_main_texture(
            std::make_shared<engine::Texture>("sheet", engine::Image(256, 64)));
        auto& anim = o.add_component<texture_anim>();
        anim.m_cut_width = 4;
        anim.m_cut_height = 1;
        anim.m_anim_num = 3;
        anim.m_dur = 0.25f;
        anim.m_loop = loop;
        step();
        const auto offset = [&] {
            return renderer.material().texture_offset(engine::Material::main_texture_name);
        };
        EXPECT_EQ(renderer.material().texture_scale(engine::Material::main_texture_name),
                  engine::Vec2(0.25f, 1));
        EXPECT_EQ(offset(), engine::Vec2(0)) << "frame 0 is how the material starts";
        step(1, 0.25f);
        EXPECT_EQ(offset(), engine::Vec2(0.25f, 0)) << "the first call shows frame 1";
        // Three more calls after frame 1: the looping pass shows 2, 3 and 0, while the single pass
        // reaches 3 on the second of them and stays there.
        step(3, 0.25f);
        EXPECT_EQ(offset(), loop ? engine::Vec2(0) : engine::Vec2(0.75f, 0));
        o.set_active(false);
        step(4, 0.25f);
        EXPECT_EQ(anim.m_anim_cur, loop ? 0 : 3) << "switched off, it stops";
        // The next pass makes another object called "spot", so this one is destroyed and given a
        // frame to go.
        engine::destroy(&o);
        step();
    }
}

// The shares are fractions of the 64 x 32 sheet. The corner is 16 / 64 wide and 8 / 32 high, both
// 0.25, and starts at 48 / 64 = 0.75. Atlas rectangles count from the top but texture coordinates
// from the bottom, so its top edge is 1.
TEST_F(SceneComponents, TheAtlasRectangleShowsItsSpriteOnTheSheetsMaterialAndTheLastWriterWins) {
    // A 64 x 32 sheet: "left" its left half, "corner" the 16 x 8 pixels at its top right.
    engine::testing::install_test_atlas(writable() / "res", "icons", engine::Image(64, 32),
                                        R"({"sprites": [{"name": "left", "rect": [0, 0, 32, 32]},
                                                        {"name": "corner", "rect": [48, 0, 16, 8]}]})");
    auto sheet = std::make_shared<engine::Material>("icons", engine::atlas_rect_shader);
    // ScaleTexcoord is added last, after the sprite has its name and the renderer its material.
    // The corner's shares are checked before any frame has run, so they must be there as soon as
    // the component is added.
    const auto show = [&](const std::string& name, const std::string& sprite) -> ScaleTexcoord& {
        engine::SceneObject& o = make_object(name);
        auto& s = o.add_component<engine::UISprite>();
        s.set_atlas("icons");
        s.set_sprite_name(sprite);
        o.add_component<engine::MeshRenderer>().set_shared_material(sheet);
        return o.add_component<ScaleTexcoord>();
    };
    const ScaleTexcoord& corner = show("corner_icon", "corner");
    EXPECT_EQ(corner.wr, 0.25f);
    EXPECT_EQ(corner.hr, 0.25f);
    EXPECT_EQ(corner.offX, 0.75f);
    EXPECT_EQ(corner.offY, 1.0f) << "its top edge, from the bottom";
    step();
    // The drawn offset is the sprite's bottom edge: offY less the height, 1 - 0.25 = 0.75.
    EXPECT_EQ(engine::material_draw(sheet.get()).main_uv, (engine::Vec4{0.25f, 0.25f, 0.75f, 0.75f}));

    show("left_icon", "left");
    step();
    // The left half is 32 / 64 = 0.5 wide and the full 32 / 32 high, so its offset is 0 across and
    // 1 - 1 = 0 up.
    EXPECT_EQ(engine::material_draw(sheet.get()).main_uv, (engine::Vec4{0.5f, 1, 0, 0}))
        << "one material for the sheet: the later sprite holds it";

    // This object has an atlas but no sprite name, so there is no rectangle to take. It must log
    // one error naming the object and leave the shared material with the left icon's values.
    engine::SceneObject& lost = make_object("lost_icon");
    lost.add_component<engine::UISprite>().set_atlas("icons");
    lost.add_component<engine::MeshRenderer>().set_shared_material(sheet);
    lost.add_component<ScaleTexcoord>();
    step();
    EXPECT_EQ(log().count(engine::LogKind::Error, "ScaleTexcoord: \"lost_icon\""), 1u);
    EXPECT_EQ(engine::material_draw(sheet.get()).main_uv, (engine::Vec4{0.5f, 1, 0, 0})) << "left alone";
}

// Goes through the blit's life on one camera: set up from resource names, idle without a target,
// copying into one, and switched off. After that each of the two resources is missing in turn.
TEST_F(SceneComponents, TheBlitCopiesItsPictureThroughItsMaterialOnlyIntoItsCamerasTarget) {
    const auto frame_picture = std::make_shared<engine::Texture>("frame", engine::Image(4, 4));
    // The picture and the material are registered under the names that the blit's string fields
    // will give, so they can be found without files on disk.
    engine::Resources::add<engine::Texture>("textures/frame", frame_picture);
    const auto see_through = std::make_shared<engine::Material>("frame");
    see_through->set_color(engine::Color{1, 0.5f, 0.5f, 1});
    see_through->set_float("_Mode", 3);
    engine::Resources::add<engine::Material>("materials/frame", see_through);
    engine::SceneObject& second = make_object("ui_camera");
    auto& ui_cam = second.add_component<engine::Camera>();
    ui_cam.field_of_view = 30;
    ui_cam.set_enabled(false);  // linked, not drawn: the frame's one view is the blit's camera's
    engine::SceneObject& o = make_object("photo_camera");
    auto& camera = o.add_component<engine::Camera>();
    camera.field_of_view = 45;
    auto& blit = o.add_component<ui_post_render>();
    blit.m_textrue = "textures/frame";
    blit.m_mat = "materials/frame";
    // The linked camera starts at a field of view of 30 and the blit's own at 45, so finding 45 on
    // the linked one after a frame shows which way the value was copied.
    blit.m_ui_cam = engine::Ref<engine::Camera>(&ui_cam);
    step();
    EXPECT_EQ(blit.m_rect, (engine::Vec4{0, 0, 1024, 1024}));
    EXPECT_EQ(ui_cam.field_of_view, 45.0f);

    // Builds the frame as the renderer would receive it and returns the blits of its single view.
    // With no view it returns an empty list, so a failed count does not go on to index an empty
    // vector.
    const auto blits = [] {
        engine::SceneFrame frame;
        engine::build_scene_frame(frame);
        EXPECT_EQ(frame.views.size(), 1u);
        return frame.views.empty() ? std::vector<engine::TextureBlit>{} : frame.views[0].blits;
    };
    EXPECT_TRUE(blits().empty()) << "drawing to the screen, it copies nothing";
    camera.target_texture = std::make_shared<engine::RenderTexture>(64, 64);
    const auto copied = blits();
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].source, frame_picture);
    EXPECT_EQ(copied[0].material.colour, see_through->color());
    EXPECT_TRUE(copied[0].material.blended) << "laid over the camera's picture";
    blit.set_enabled(false);
    EXPECT_TRUE(blits().empty()) << "switched off, it is off its camera's list";
    // The helper expects exactly one view, so this camera is switched off before the loop adds its
    // own.
    o.set_active(false);

    struct Case {
        const char* texture;
        const char* material;
        const char* logged;
    };
    // Each case has one resource that exists and one that does not, so the expected error can only
    // come from the missing one.
    for (const Case& c : {Case{"textures/none", "materials/frame", "no texture \"textures/none\""},
                          Case{"textures/frame", "materials/none", "no material \"materials/none\""}}) {
        SCOPED_TRACE(c.logged);
        engine::SceneObject& lost = make_object("lost_camera");
        // The camera draws into a target, so an empty list below comes from the missing resource
        // and not from drawing to the screen.
        lost.add_component<engine::Camera>().target_texture = camera.target_texture;
        auto& missing = lost.add_component<ui_post_render>();
        missing.m_textrue = c.texture;
        missing.m_mat = c.material;
        // Three frames give the blit time to repeat itself; the count of 1 shows that the error is
        // not logged every frame.
        step(3);
        EXPECT_EQ(log().count(engine::LogKind::Error, c.logged), 1u) << "said once";
        EXPECT_TRUE(blits().empty());
        // Gone before the next case, which adds another camera and still expects a single view.
        engine::destroy(&lost);
        step();
    }
}

}  // namespace
