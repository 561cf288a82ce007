/*
 * Checks what animation clips hold after being read from JSON, how play time maps into them, and
 * which bad input costs one entry and which the whole clip. Clip text goes through parse, which
 * runs the asset loader on bytes in memory, while the last test loads a real file by way of a
 * bundle. Quaternion curves are also built directly, with evaluate as the reference that batched
 * and cursor-driven sampling must match bit for bit.
 */
#include "engine/anim/animation_clip.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/asset_bundle.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/testing/play_times.h"

namespace engine {
namespace {

// Gives the loader the name "walk", which the tests later look for in the clip and in its log
// lines. The path is only a label here: the bytes come from the text. A refused clip comes back as
// null.
std::shared_ptr<AnimationClip> parse(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const std::filesystem::path path = "walk.anim.json";
    return AnimationClip::asset_loader().load(bytes, {"walk", path});
}

TEST(AnimationClip, ReadsCurvesEventsAndLength) {
    auto clip = parse(R"({"wrap": "loop",
        "curves": [{"path": "hips/spine", "property": "rotation.x", "keys": [[0, 0], [0.6, 15, 1, -1], [1.2, 0]]},
                   {"path": "face", "component": "SkinnedMeshRenderer", "property": "blend_shape.smile",
                    "keys": [[0, 0], [0.5, 100, 0, "inf"]]}],
        "events": [{"time": 0.9, "function": "OnStep", "value": "right"},
                   {"time": 0.3, "function": "OnStep", "value": "left"},
                   {"time": 1.0, "function": "Blink"}]})");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "walk");
    EXPECT_EQ(clip->wrap_mode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(clip->length(), 1.2f);  // no "length": the last key
    ASSERT_EQ(clip->curves().size(), 2u);
    EXPECT_EQ(clip->curves()[0].path, "hips/spine");
    EXPECT_EQ(clip->curves()[0].component, "");
    EXPECT_FLOAT_EQ(clip->curves()[0].curve.evaluate(0.6f), 15.0f);
    EXPECT_EQ(clip->curves()[1].component, "SkinnedMeshRenderer");
    // The last key is at 0.5, so 0.7 lies past the end and the curve holds 100. The tangent in
    // that key is the string "inf" because JSON has no number for infinity.
    EXPECT_FLOAT_EQ(clip->curves()[1].curve.evaluate(0.7f), 100.0f);
    ASSERT_EQ(clip->events().size(), 3u);
    EXPECT_EQ(clip->events()[0].value, Value("left"));  // kept in time order
    EXPECT_EQ(clip->events()[1].value, Value("right"));
    // Blink was written without a value, so its event carries an empty one.
    EXPECT_EQ(clip->events()[2].value, Value());
}

TEST(AnimationClip, LocalTimeFollowsTheWrapMode) {
    struct Case {
        const char* wrap;
        float play, local;
    };
    // Every clip here is 2 seconds long. Ping-pong repeats every 4 seconds: 2.5 is half a second
    // into the way back, giving 2 - 0.5 = 1.5, and 4.5 is half a second into the next round,
    // giving 0.5. A loop at exactly 4.0 is back at 0, not at its end.
    const Case cases[] = {
        {"once", 2.5f, 2.0f}, {"once", -1.0f, 0.0f},     {"clamp_forever", 7.0f, 2.0f}, {"loop", 2.5f, 0.5f},
        {"loop", 4.0f, 0.0f}, {"ping_pong", 2.5f, 1.5f}, {"ping_pong", 4.5f, 0.5f},
    };
    for (const Case& c : cases) {
        auto clip = parse(std::string(R"({"length": 2, "wrap": ")") + c.wrap + "\"}");
        ASSERT_TRUE(clip) << c.wrap;
        EXPECT_NEAR(clip->local_time(c.play), c.local, 1e-5f) << c.wrap << " at " << c.play;
    }
    EXPECT_EQ(AnimationClip().local_time(3.0f), 0.0f);  // an empty clip stays at its start
}

TEST(AnimationClip, MalformedEntriesAreLeftOutWithOneLineEach) {
    set_log_to_stderr(false);
    LogCapture log;
    auto clip = parse(R"({"curves": [{"property": "position.y", "keys": [[0, 1], [1, 2]]},
                                      {"property": "position.x", "keys": [[0]]},
                                      {"keys": [[0, 1]]},
                                      {"property": "scale.x", "keys": [[-1, 1]]}],
                          "events": [{"time": "soon", "function": "OnStep"}, {"time": 0.5}]})");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->curves().size(), 1u);
    EXPECT_TRUE(clip->events().empty());
    // The five are a key with no value, a curve with no property, a key at a negative time, an
    // event whose time is text and an event with no function. The good position.y curve survives
    // beside them.
    EXPECT_EQ(log.count(LogKind::Error, "animation clip walk"), 5u);
    set_log_to_stderr(true);
}

TEST(AnimationClip, QuaternionTracksStepSlerpAndFollowCubicTangents) {
    const auto yaw = [](float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)); };
    // Turns the forward vector and reads its heading, so results lie between -180 and 180 degrees
    // and q and -q give the same answer.
    const auto yaw_of = [](Quat q) {
        const Vec3 f = rotate(q, vec3_forward);
        return std::atan2(f.x, f.z) * rad2deg;
    };
    // Keys 0 and 170 degrees: linear is the slerp (85 half way); stepped holds the first key.
    const std::vector<QuaternionKey> keys{{0, yaw(0)}, {1, yaw(170)}};
    EXPECT_NEAR(yaw_of(QuaternionCurve(keys, Interpolation::linear).evaluate(0.5f)), 85.0f, 0.01f);
    EXPECT_NEAR(yaw_of(QuaternionCurve(keys, Interpolation::step).evaluate(0.99f)), 0.0f, 0.01f);
    // 350 degrees the short way round from 0 is -10: the slerp never swings the long way.
    EXPECT_NEAR(yaw_of(QuaternionCurve({{0, yaw(0)}, {1, yaw(340)}}, Interpolation::linear).evaluate(0.5f)),
                -10.0f, 0.01f);
    // Cubic with zero tangents eases: a quarter of the way in time is less than a quarter of the turn.
    const float eased = yaw_of(QuaternionCurve(keys, Interpolation::cubic).evaluate(0.25f));
    // An even turn would have reached 42.5 degrees by now. The lower bound shows that the curve
    // has left its first key.
    EXPECT_GT(eased, 5.0f);
    EXPECT_LT(eased, 0.25f * 170.0f);

    // Sampled many at a time, the slerps' sines four lanes wide, every bit is as one at a time.
    std::vector<QuaternionCurve> curves;
    // The middle keys run from 10 to 110 degrees and the sample times from 0.3 to 1.55, so both
    // segments are covered. The sixth curve is stepped, to mix a value that needs no slerp into
    // the batch.
    for (int c = 0; c < 6; ++c)
        curves.emplace_back(
            std::vector<QuaternionKey>{{0, yaw(0)}, {1, yaw(20.0f * float(c) + 10)}, {2, yaw(-40)}},
            c == 5 ? Interpolation::step : Interpolation::linear);
    // Sized before sampling, because a pending slerp is finished into its slot later and the slots
    // must not move until then.
    std::vector<Quat> values(curves.size());
    std::vector<PendingSlerp> slerps(curves.size());
    std::size_t pending = 0;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        QuaternionCurve::Cursor cursor;
        // False means that the value still waits for finish_slerps, so the record is kept. On true
        // the value is already written and the next curve reuses the same record.
        if (!curves[c].sample(0.3f + 0.25f * float(c), cursor, values[c], slerps[pending])) ++pending;
    }
    ASSERT_EQ(pending, 5u);  // a block of four and one more
    finish_slerps({slerps.data(), pending});
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const Quat alone = curves[c].evaluate(0.3f + 0.25f * float(c));
        // Compares bytes, since == would let 0 and -0 pass as equal.
        EXPECT_EQ(std::memcmp(&values[c], &alone, sizeof alone), 0) << c;
    }

    // Through a kept cursor, every sample is every bit the fresh search's: keys uneven, two at one
    // time, two nearly the same (blended linearly), for each interpolation.
    for (Interpolation interpolation : {Interpolation::step, Interpolation::linear, Interpolation::cubic}) {
        std::vector<QuaternionKey> uneven{{0, yaw(10)},     {0.5f, yaw(60)}, {1, yaw(60.001f)},
                                          {1.5f, yaw(-30)}, {1.5f, yaw(5)},  {2, yaw(80)}};
        // These tangents bend the segments from 0.5 to 1 and from 1 to 1.5, so the cubic pass also
        // covers tangents that are not zero.
        uneven[1].out_tangent = uneven[3].in_tangent = {0.1f, 0.2f, -0.3f, 0.4f};
        const QuaternionCurve curve(uneven, interpolation);
        // One cursor serves all the play times of this curve, so whatever it remembers from one
        // sample is put to the test by the next.
        QuaternionCurve::Cursor cursor;
        for (float t : testing::play_times()) {
            Quat kept;
            PendingSlerp slerp;
            if (!curve.sample(t, cursor, kept, slerp)) finish_slerps({&slerp, 1});
            const Quat fresh = curve.evaluate(t);
            EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << int(interpolation) << " t=" << t;
        }
    }

    // Rotation keys are the time followed by x, y, z, w. The second key of the first track is 90
    // degrees about y, hence 45 at one second. The last two tracks are there to be left out.
    auto clip = parse(R"({"curves": [
        {"path": "neck", "property": "rotation", "interpolation": "linear", "keys": [[0, 0, 0, 0, 1], [2, 0, 0.7071068, 0, 0.7071068]]},
        {"path": "neck", "property": "position.y", "interpolation": "linear", "keys": [[0, 1], [2, 3]]},
        {"path": "neck", "property": "rotation", "interpolation": "cubic", "keys": [[0, 0, 0, 0, 1]]},
        {"path": "neck", "property": "rotation", "keys": [[0, 0, 0, 0, 0]]}]})");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    ASSERT_EQ(clip->rotations().size(),
              1u);  // a cubic key needs its tangents; a zero quaternion is no rotation
    EXPECT_NEAR(yaw_of(clip->rotations()[0].curve.evaluate(1)), 45.0f, 0.01f);
    EXPECT_FLOAT_EQ(clip->curves()[0].curve.evaluate(0.5f), 1.5f);  // a straight line
    // Both surviving tracks drive "neck" and so share one entry. Its rotation and its y axis each
    // give 0, the place of the track in rotations() and in curves().
    ASSERT_EQ(clip->transform_tracks().size(), 1u);
    EXPECT_EQ(clip->transform_tracks()[0].rotation, 0);
    EXPECT_EQ(clip->transform_tracks()[0].axes[1], 0);
}

// Faults in the clip as a whole refuse it, unlike a bad curve or event, which is just left out.
// 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38.
TEST(AnimationClip, UnreadableClipsAreRefused) {
    for (const char* text : {"", "[]", "{\"wrap\": \"sideways\"}", "{\"length\": -1}", "{\"length\": 1e39}",
                             "{\"curves\": {}}", "{\"events\": 3}"}) {
        EXPECT_FALSE(parse(text)) << text;
    }
}

TEST(AnimationClip, LoadsFromABundleByName) {
    TempFolder folder;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the bundle opens the folder.
    std::ofstream(folder / "idle.anim.json") << R"({"length": 3, "curves": []})";
    auto bundle = AssetBundle::open(folder.path());
    ASSERT_TRUE(bundle);
    auto clip = bundle->load<AnimationClip>("idle");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f);
}

}  // namespace
}  // namespace engine
