/*
 * Runs head_mode, face_mode and control_data through a stepping test engine and checks what they
 * leave in object positions, in the track and on disk. The head tests share one scene built by
 * pad(), which also points the fixture's `point` and `look` at the new marker and look-at object.
 * Input is queued first and takes effect in a later step, so the order of queueing and stepping
 * decides which pointer position a sample holds. Tracks are written under the writable folder, and
 * one test loads its file back after restarting the run.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "heroine/control_data.h"
#include "heroine/motion_modes.h"

namespace {

using engine::Vec3;

class MotionTest : public engine::testing::EngineTest {
  protected:
    // A camera a metre in front of a pad of 300 x 300 units (a metre across) in the root's space, the
    // marker and the head's look-at object, and the head mode over them.
    head_mode& pad() {
        engine::SceneObject& cam = make_object("camera");
        cam.set_tag("MainCamera");
        cam.transform().set_position({0, 0, -1});
        cam.add_component<engine::Camera>();
        engine::SceneObject& root = make_object("root");
        root.transform().set_local_scale(Vec3(1.0f / 300));
        engine::SceneObject& board = make_object("pad", &root);
        board.add_component<engine::BoxCollider>().set_size({300, 300, 1});
        engine::SceneObject& marker = make_object("marker", &root);
        // This object has no parent, so its local position is also its world position: half a unit
        // behind the pad, seen from the camera.
        look = &make_object("look");
        look->transform().set_position({0, 0, 0.5f});
        auto& mode = make_object("mode").add_component<head_mode>();
        mode.m_root = &root;
        mode.m_point = &marker;
        mode.m_box_collider = board.get_component<engine::BoxCollider>();
        mode.m_head_lookat = look;
        point = &marker;
        // A step passes before the mode is handed out, so a test's first call comes after the new
        // objects have had a frame.
        step(1);
        return mode;
    }
    // The screen point `right` and `up` of the screen's width from its centre.
    static engine::Vec2 screen_at(float right, float up) {
        // Each offset scales with its own axis: on an 800 x 600 screen, screen_at(0.1f, 0.05f)
        // gives (480, 330).
        const float w = float(engine::device().screen_width()), h = float(engine::device().screen_height());
        return {w / 2 + right * w, h / 2 + up * h};
    }
    // Both stay null until pad() runs, and each call to pad() points them at that call's objects.
    engine::SceneObject* point = nullptr;
    engine::SceneObject* look = nullptr;
};

TEST_F(MotionTest, ATrackIsTwentyFourBytesASampleAndItsFilesAreReadSafely) {
    control_data track;
    // Writing index 2 of an empty track makes it three samples long, and 3 x 24 bytes gives the 72
    // checked below.
    track.set_value(2, 1, 2, 3);
    EXPECT_EQ(track.getLength(), 3);
    EXPECT_EQ(track.get_value(9), Vec3(0.0f));
    EXPECT_EQ(track.getLength(), 3) << "reading past the end does not lengthen the track";
    const auto file = writable() / "three.track";
    ASSERT_TRUE(track.save(file));
    EXPECT_EQ(std::filesystem::file_size(file), 72u);

    auto bytes = *engine::read_file_bytes(file);
    bytes.push_back(7);  // a stray byte: no whole sample
    ASSERT_TRUE(engine::write_file_atomic(writable() / "73.track", bytes));
    control_data back;
    ASSERT_TRUE(back.load(writable() / "73.track"));
    // 73 bytes hold three whole samples and one byte over, which is dropped without failing the
    // load.
    EXPECT_EQ(back.getLength(), 3);
    EXPECT_EQ(back.get_value(2), Vec3(1, 2, 3));

    // An empty track writes nothing and leaves the old file.
    control_data empty;
    EXPECT_FALSE(empty.save(file));
    EXPECT_EQ(std::filesystem::file_size(file), 72u);
    EXPECT_FALSE(back.load(writable() / "missing.track"));
    ASSERT_TRUE(engine::write_file_atomic(writable() / "empty.track", std::vector<std::uint8_t>{}));
    EXPECT_FALSE(back.load(writable() / "empty.track"));
    // `back` still holds the three samples of its one good load, so neither failed load cleared
    // it.
    EXPECT_EQ(back.getLength(), 3) << "unchanged";

    // Values no recording makes are refused whole.
    auto bad = control_data::encode({{1, 2, 3}, {std::nanf(""), 0, 0}});
    // encode() lets the NaN through, so it is load() that has to turn the file down, although its
    // first sample is valid.
    ASSERT_TRUE(engine::write_file_atomic(writable() / "nan.track", bad));
    EXPECT_FALSE(back.load(writable() / "nan.track"));
    EXPECT_TRUE(log().contains("not a recording"));
    // The size is a whole number of samples, one more than kMaxSamples, so it is the upper limit
    // that is tested here and not a partial sample.
    std::vector<std::uint8_t> huge((control_data::kMaxSamples + 1) * control_data::kSampleBytes);
    EXPECT_FALSE(control_data::decode(huge));
    EXPECT_EQ(back.getLength(), 3);
}

TEST_F(MotionTest, AFingerPathRecordedSavedAndLoadedAfterARestartReplaysAndHoldsAtItsEnd) {
    head_mode& mode = pad();
    mode.initActData();
    mode.actReset(true);
    // Held and dragged across the pad: one sample a physics step.
    engine::input().queue_mouse_move(screen_at(0, 0));
    engine::input().queue_mouse_button(0, true);
    std::vector<Vec3> path;
    for (int i = 1; i <= 10; ++i) {
        step(1);
        path.push_back(point->transform().local_position());
        // Queued after the step, this move shows in the next one: pass i samples the offset of
        // pass i - 1, from 0 in the first pass to 0.09 of the width in the tenth.
        engine::input().queue_mouse_move(screen_at(0.01f * float(i), 0.005f * float(i)));
    }
    engine::input().queue_mouse_button(0, false);
    step(1);
    // The length is read back because the step that releases the button may add a sample to the
    // ten held ones; the checks below count with this value.
    const int recorded = mode.track().getLength();
    ASSERT_GE(recorded, 10);
    // In the root's space 20 units are 20/300, about 0.067 of a world unit.
    EXPECT_GT(point->transform().local_position().x, 20.0f) << "the marker followed the finger";
    EXPECT_GT(look->transform().local_position().x, 0.0f) << "and the head's target followed the marker";
    mode.writeData("motion/head.track");
    EXPECT_EQ(std::filesystem::file_size(writable() / "motion" / "head.track"),
              std::size_t(recorded) * control_data::kSampleBytes);
    // Copied by value before the restart, so the later comparisons do not depend on the first
    // run's mode.
    const std::vector<Vec3> saved = mode.track().m_values;

    restart_run();
    head_mode& again = pad();
    again.loadData("motion/head.track");
    ASSERT_EQ(again.track().m_values, saved);
    again.actReset(true);
    std::vector<Vec3> replayed;
    for (int i = 0; i < recorded; ++i) {
        // No input is queued in this run, so the marker's movement comes from the loaded track
        // alone.
        step(1);
        replayed.push_back(point->transform().local_position());
    }
    EXPECT_EQ(replayed, saved);
    step(5);  // past the end: it holds the last place
    // Five further steps neither move the counter past the sample count nor append samples, so
    // saving again below gives a file of the same size.
    EXPECT_EQ(again.step_number(), recorded);
    EXPECT_EQ(point->transform().local_position(), saved.back());
    EXPECT_EQ(again.track().getLength(), recorded);
    again.writeData("motion/head.track");
    EXPECT_EQ(std::filesystem::file_size(writable() / "motion" / "head.track"),
              std::size_t(recorded) * control_data::kSampleBytes);
    // Names that leave the writable folder are refused.
    again.writeData("../outside.track");
    // "../outside.track" would land in the writable folder's parent, so that is where the test
    // looks.
    EXPECT_FALSE(std::filesystem::exists(writable().parent_path() / "outside.track"));
}

TEST_F(MotionTest, PauseKeepsTheStepAndStopRewinds) {
    head_mode& mode = pad();
    mode.loadData("none.track");
    mode.initActData();
    // track() gives read-only access, hence the cast. Each sample's x equals its index, so the
    // marker's x tells which sample was played last.
    for (int i = 0; i < 6; ++i) const_cast<control_data&>(mode.track()).set_value(i, float(i), 0, 0);
    mode.actReset(true);
    step(3);
    mode.actPause();
    step(3);
    // Three steps play samples 0, 1 and 2 and leave the counter at 3; the paused steps do not move
    // it, so the next step after actContinue() plays sample 3.
    EXPECT_EQ(mode.step_number(), 3);
    mode.actContinue();
    step(1);
    EXPECT_EQ(point->transform().local_position().x, 3.0f);
    mode.actStop();
    mode.actContinue();
    step(1);
    // Without the rewind in actStop() this step would have played sample 4 and given x = 4.
    EXPECT_EQ(point->transform().local_position().x, 0.0f);
}

TEST_F(MotionTest, TheFaceModeLaysItsIconsOnACircleAndPicksTheNearest) {
    engine::SceneObject& root = make_object("root");
    engine::SceneObject& marker = make_object("marker", &root);
    std::vector<engine::Ref<engine::SceneObject>> icons;
    for (int i = 0; i < 8; ++i) icons.emplace_back(&make_object("icon" + std::to_string(i), &root));
    auto& mode = make_object("mode").add_component<face_mode>();
    mode.m_root = &root;
    mode.m_point = &marker;
    mode.m_faces = icons;
    step(1);
    // 220 x sin(67.5°) is about 203.25.
    EXPECT_NEAR(icons[2]->transform().local_position().x, std::sin(67.5f * engine::deg2rad) * 220, 1e-3f);
    EXPECT_EQ(mode.chosen(), 0) << "all 220 away: the first";
    // At 0.9 of the icon's position the marker is 198 from the centre and 22 from icon 5.
    marker.transform().set_local_position(icons[5]->transform().local_position() * 0.9f);
    step(1);
    EXPECT_EQ(mode.chosen(), 5);
    EXPECT_EQ(icons[5]->transform().local_scale(), Vec3(1.2f));
    // Icon 0 was the choice one step earlier, so this also shows that an icon that is no longer
    // chosen has the plain scale.
    EXPECT_EQ(icons[0]->transform().local_scale(), Vec3(1.0f));
}

}  // namespace
