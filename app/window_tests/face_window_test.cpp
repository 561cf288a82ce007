// The heroine's face in the window, close up: her mouth at rest, then open as her voice line plays and
// her lips follow it. Runs on a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "engine/anim/animation.h"
#include "engine/anim/look_at_ik.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/face.h"
#include "heroine/unit.h"

namespace {

class FaceWindowTest : public GameWindowTest {
  protected:
    // The main camera a hand's breadth from her face, looking at it.
    void close_up(const unit& girl) {
        engine::SceneObject* head = girl.get_bone("Bip01 Head");
        ASSERT_NE(head, nullptr);
        auto& camera = find("camera_root/Main Camera")->transform();
        const engine::Vec3 face_centre = head->transform().position() + engine::Vec3(0, 0.08f, 0);
        engine::Vec3 towards = camera.position() - face_centre;
        towards.y = 0;
        camera.set_position(face_centre + engine::normalize(towards) * 0.31f);
        camera.look_at(face_centre);
        find("camera_root/Main Camera/Camera")->get_component<engine::Camera>()->near_clip_plane = 0.05f;
    }
    static int pixels_changed(const engine::Image& a, const engine::Image& b) {
        int changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                changed += !engine::testing::near(a.get_pixel(x, y), b.get_pixel(x, y), 24);
        return changed;
    }
};

TEST_F(FaceWindowTest, HerMouthOpensWithHerVoice) {
    open_scene("roomyj");
    set_aside_heroine_choice();
    frames(60);
    unit* girl = unit::heroine();
    ASSERT_NE(girl, nullptr);
    face* f = girl->m_girl_face.get();
    ASSERT_NE(f, nullptr);
    auto* skin = f->m_face->get_component<engine::SkinnedMeshRenderer>();
    const int mouth = f->m_mouth_open;
    // Eyes open and still, so the two pictures differ by the mouth alone.
    play("post lock_blink\n", 2);
    f->m_eye_random_bool = false;
    // She holds still, so the two pictures are taken of the same pose whenever the vowel falls.
    for (auto* clips : girl->object().get_components<engine::Animation>()) clips->set_enabled(false);
    if (auto* gaze = girl->object().get_component<engine::LookAtIK>()) gaze->set_enabled(false);
    close_up(*girl);
    frames(150);  // her hair settles once she stops
    EXPECT_LT(skin->get_blend_shape_weight(mouth), 2);
    const engine::Image closed = engine::capture_screen();
    engine::testing::expect_close_to_reference(closed, "app/window_tests/face_closed_reference.png");

    // The voice plays in real time and the frames may be slow here, so the line is said again when it
    // ends before a wide-open vowel fell on a frame.
    EXPECT_GT(f->girlBroadcast("sound/voice/girl01_happy"), 3.0f);
    int waited = 0;
    while (skin->get_blend_shape_weight(mouth) < 35 && waited < 600) {
        frames(1);
        ++waited;
        if (!f->m_source || !f->m_source->is_playing()) f->girlBroadcast("sound/voice/girl01_happy");
    }
    ASSERT_LT(waited, 600) << "her mouth never opened with her voice";
    const engine::Image open = engine::capture_screen();
    engine::testing::expect_close_to_reference(open, "app/window_tests/face_open_reference.png");
    EXPECT_GT(pixels_changed(closed, open), 150);
}

}  // namespace
