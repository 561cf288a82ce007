// The face component over simulated physics steps: its script, expressions easing in, blinking and
// its pauses, locked blinking, saccades, the mixing rules, the spoken line and the mouth from a voice.

#include "heroine/face.h"

#include <cmath>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "heroine/test_heroine.h"

namespace {

constexpr float kStep = 0.02f;
const std::vector<std::string> kShapes = {"MouthOpen", "mouth_a", "mouth_o", "mouth_e",
                                          "mouth_i",   "blink",   "smile"};
enum shape { open, a, o, e, i, lid, smile };

constexpr const char* kScript = R"(<faces type="src a o e i ni hao">
  <speak_indexs><index name="MouthOpen"/><index name="mouth_a"/><index name="mouth_o"/></speak_indexs>
  <blink_indexs><index name="blink"/></blink_indexs>
  <speak type="src" tooth="0"/>
  <speak type="a ni" tooth="-9"><blend name="MouthOpen" value="100"/><blend name="mouth_a" value="80"/></speak>
  <speak type="o hao"><blend name="MouthOpen" value="80"/><blend name="mouth_o" value="90"/></speak>
  <speak type="e i"><blend name="MouthOpen" value="60"/></speak>
  <expression type="girl01_smile" tooth="4"><blend name="smile" value="70"/><blend name="MouthOpen" value="30"/></expression>
  <expression type="girl01_smile02"><blend name="smile" value="40"/></expression>
</faces>)";

// A tone of `amplitude` at a spectrum bin's centre for `on` seconds, then silence for `off` seconds.
std::shared_ptr<engine::AudioClip> tone_then_silence(float amplitude, double on, double off) {
    constexpr int rate = 44100;
    auto clip = engine::AudioClip::create("tone", std::size_t((on + off) * rate), 1, rate);
    const double hz = 20.0 * rate / 512;  // bin 20
    for (std::size_t f = 0; f < std::size_t(on * rate); ++f)
        clip->samples()[f] = float(amplitude * std::sin(2 * std::numbers::pi * hz * double(f) / rate));
    return clip;
}

class FaceTest : public test_heroine::HeroineTest {
  protected:
    FaceTest() {
        engine::set_random_seed(7);
        write_script("test_face", kScript);
    }

    // The heroine "girl01" with her source, a head whose mesh has kShapes, a tooth bone, two eyes and
    // the face, started.
    face& make_face(bool start = true) {
        eyes.clear();
        girl = &make_object("girl01");
        girl->add_component<engine::AudioSource>().set_play_on_awake(false);
        head = &make_object("head", girl);
        auto mesh = std::make_shared<engine::Mesh>("head");
        EXPECT_TRUE(mesh->set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
        for (std::size_t s = 0; s < kShapes.size(); ++s)
            EXPECT_TRUE(
                mesh->add_blend_shape(kShapes[s], {{0, 0, 0.01f * float(s + 1)}, {0, 0, 0}, {0, 0, 0}}));
        skin = &head->add_component<engine::SkinnedMeshRenderer>();
        skin->set_shared_mesh(mesh);
        tooth = &make_object("tooth", head);
        for (const char* name : {"eye_L", "eye_R"}) eyes.push_back(&make_object(name, head));
        voice = &make_object("voice", head);
        face& f = head->add_component<face>();
        f.m_face = head;
        f.m_tooth = tooth;
        for (auto* eye : eyes) f.m_eyes.emplace_back(eye);
        f.m_broadcast = voice;
        f.m_xml = "unit_config/test_face";
        if (start) step();
        return f;
    }

    // Physics steps, one a frame.
    void steps(int n) { step(n, kStep); }
    [[nodiscard]] float weight(int s) const { return skin->get_blend_shape_weight(s); }

    engine::SceneObject* girl = nullptr;
    engine::SceneObject* head = nullptr;
    engine::SceneObject* tooth = nullptr;
    engine::SceneObject* voice = nullptr;
    std::vector<engine::SceneObject*> eyes;
    engine::SkinnedMeshRenderer* skin = nullptr;
};

TEST_F(FaceTest, StartsFromItsScript) {
    face& f = make_face();
    EXPECT_EQ(f.m_blend_count, 7);
    ASSERT_EQ(f.m_blend_outs.size(), 3u);
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(f.m_blend_outs[std::size_t(id)].id, id);
        EXPECT_EQ(f.m_blend_outs[std::size_t(id)].m_values.size(), 7u);
    }
    EXPECT_EQ(f.m_face_types.size(), 7u);
    EXPECT_EQ(f.m_mouth_open, open);
    EXPECT_EQ(f.m_blink_indexs, std::vector<int>{lid});
    EXPECT_EQ(f.m_expression_datas.size(), 2u);
    EXPECT_FLOAT_EQ(f.m_speak_datas.at("a").m_tooth, -9);
    // The rest mouth lists every mouth shape at 0.
    EXPECT_EQ(f.m_speak_datas.at("src").m_indexs, (std::vector<int>{open, a, o}));
    EXPECT_EQ(f.m_speak_datas.at("src").m_values, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(f.m_speak_dst->m_data.m_indexs.size(), 3u);
}

TEST_F(FaceTest, AMissingScriptOrShapeIsLogged) {
    write_script("test_face",
                 R"(<faces type="a"><blink_indexs><index name="eyelid"/></blink_indexs></faces>)");
    face& f = make_face();
    EXPECT_TRUE(log().contains("the face mesh has no blend shape \"eyelid\""));
    EXPECT_TRUE(f.m_blink_indexs.empty());
    EXPECT_TRUE(log().contains("no rest mouth \"src\""));

    restart_run();
    start_bus();
    face& lost = make_face(false);
    lost.m_xml = "unit_config/nothing";
    step();
    EXPECT_TRUE(log().contains("口型读取错误"));
    steps(50);  // and it runs on with nothing to show
    EXPECT_EQ(weight(lid), 0);
}

TEST_F(FaceTest, ExpressionsEaseInAtTheClampedRate) {
    face& f = make_face();
    f.m_blink_enabled = false;
    f.m_speak = false;
    f.set_expression("girl01_smile");
    const s_blend_out& layer = f.m_blend_outs[2];
    // Speed 10 at 0.02 s closes a fifth of the gap a step.
    for (int n = 1; n <= 3; ++n) {
        f.step(kStep);
        EXPECT_NEAR(layer.get_value(smile), 70 * (1 - std::pow(0.8f, float(n))), 1e-3) << n;
    }
    EXPECT_NEAR(layer.m_tooth, 4 * (1 - std::pow(0.8f, 3.0f)), 1e-3);
    // A long step does not overshoot: the factor is clamped to 1.
    f.set_expression("girl01_smile02");
    f.step(0.5f);
    EXPECT_FLOAT_EQ(layer.get_value(smile), 40);
    EXPECT_FLOAT_EQ(layer.get_value(open), 0);

    // A name the script lacks relaxes the face to neutral.
    f.set_expression("pout");
    EXPECT_TRUE(log().contains("not speak add:pout"));
    f.step(0.5f);
    EXPECT_FLOAT_EQ(layer.get_value(smile), 0);

    // Numbered poses are the script's expressions; other numbers are refused once.
    f.set_expression(0, 0.5f);
    EXPECT_FLOAT_EQ(f.m_expression_dst->m_weight, 0.5f);
    f.step(0.5f);
    EXPECT_FLOAT_EQ(layer.get_value(smile), 70);
    f.set_expression(9, 1);
    f.set_expression(-1, 1);
    EXPECT_EQ(log().count("no expression number"), 1u);
}

TEST_F(FaceTest, BusKeysReachTheFace) {
    face& f = make_face();
    auto expression = std::make_shared<s_message>("unit_expression");
    expression->m_string = {"anyone", "girl01_smile"};
    expression->time = 2;
    cmessage_center::post(expression);
    advance_seconds(1.9);
    EXPECT_FALSE(f.m_expression_dst);
    advance_seconds(0.2);
    ASSERT_TRUE(f.m_expression_dst);
    EXPECT_FLOAT_EQ(f.m_expression_dst->get_weight(smile), 70);

    auto named = std::make_shared<s_message>("face_name");
    named->m_string = {"girl01_smile02"};
    cmessage_center::post(named);
    cmessage_center::post("lock_blink");
    steps(2);
    EXPECT_FLOAT_EQ(f.m_expression_dst->get_weight(smile), 40);
    EXPECT_FALSE(f.m_blink_enabled);
    cmessage_center::post("unlock_blink");
    auto back = std::make_shared<s_message>("unit_ReturnExpression");
    back->m_string = {"girl01"};
    cmessage_center::post(back);
    steps(2);
    EXPECT_TRUE(f.m_blink_enabled);
    EXPECT_FLOAT_EQ(f.m_expression_dst->get_weight(smile), 40);

    auto speak = std::make_shared<s_message>("speak_face");
    speak->m_string = {"ni hao"};
    cmessage_center::post(speak);
    steps(1);
    EXPECT_EQ(f.m_speak_dsts.size(), 6u);
}

TEST_F(FaceTest, BlinksThenRestsWholeSeconds) {
    face& f = make_face(false);
    f.m_eye_random_bool = false;
    step();
    // Lid closings start at these times; between two, the blink itself and a pause of 1 to 4 s.
    std::vector<double> closes;
    bool was_closed = false;
    for (int n = 0; n < 1500; ++n) {
        steps(1);
        const bool closed = weight(lid) >= 99;
        if (closed && !was_closed) closes.push_back(time().time());
        was_closed = closed;
    }
    ASSERT_GE(closes.size(), 8u);
    std::set<long> pauses;
    for (std::size_t k = 1; k < closes.size(); ++k) {
        const double gap = closes[k] - closes[k - 1];
        const long whole = std::lround(gap - 0.2);  // four steps down, four up
        EXPECT_NEAR(gap - 0.2, double(whole), 0.03) << k;
        EXPECT_GE(whole, 1);
        EXPECT_LE(whole, 4);
        pauses.insert(whole);
    }
    EXPECT_GE(pauses.size(), 2u);
    // Between blinks the lids rest at the last value written.
    EXPECT_FLOAT_EQ(f.m_blend_outs[1].get_value(lid), f.m_blink_value.y);
}

TEST_F(FaceTest, LockedBlinkingFreezesAndDropsTheLids) {
    face& f = make_face();
    steps(2);  // closing, part way
    const float half = f.m_blend_outs[1].get_value(lid);
    ASSERT_GT(half, 20);
    ASSERT_LT(half, 99);
    f.m_blink_enabled = false;
    steps(3);
    EXPECT_FLOAT_EQ(f.m_blend_outs[1].get_value(lid), half);
    EXPECT_LT(weight(lid), 1);
    f.m_blink_enabled = true;
    f.step(0);  // mixing again, the frozen lid weight comes back
    EXPECT_NEAR(weight(lid), half, 1);
}

TEST_F(FaceTest, MixingRules) {
    face& f = make_face();
    f.m_blink_enabled = false;
    f.m_blend_outs[0].set_value(open, 10);
    f.m_blend_outs[0].m_tooth = -5;
    f.m_blend_outs[2].set_value(open, 30);
    f.m_blend_outs[2].m_tooth = 2;
    f.m_blend_outs[2].set_value(smile, 50);
    f.m_expression_dst = nullptr;
    f.m_speak_dst = nullptr;
    f.m_source = nullptr;
    girl->get_component<engine::AudioSource>()->set_enabled(false);

    struct {
        bool speak;
        float mouth_open;
    } cases[] = {{true, 10}, {false, 40}};
    for (const auto& c : cases) {
        f.m_speak = c.speak;
        f.m_speak_dst = nullptr;
        f.m_add_speak = true;  // no vowel is picked
        f.step(0);
        EXPECT_FLOAT_EQ(weight(open), c.mouth_open) << c.speak;
        EXPECT_FLOAT_EQ(weight(smile), 50) << c.speak;
    }
    // The tooth follows the last shape, where every layer adds up.
    EXPECT_NEAR(tooth->transform().local_euler_angles().x, 360 - 3, 1e-3);
    // A weight within 1 of the mixed one is left as it is.
    skin->set_blend_shape_weight(smile, 50.8f);
    f.step(0);
    EXPECT_FLOAT_EQ(weight(smile), 50.8f);
    skin->set_blend_shape_weight(smile, 51.2f);
    f.step(0);
    EXPECT_FLOAT_EQ(weight(smile), 50);
}

TEST_F(FaceTest, SaccadesGlanceAndComeBack) {
    face& f = make_face();
    const struct {
        engine::Vec3 target;
        bool recentred;
    } cases[] = {{{3, 0, 0}, true}, {{0, 4, 0}, true}, {{-3, -5, 0}, false}, {{0, 0, 0}, false}};
    for (const auto& c : cases) {
        for (int n = 0; n < 20; ++n) {
            f.m_eye_random = c.target;
            f.step(kStep);
            if (c.recentred) {
                EXPECT_EQ(f.m_eye_random.x, 0);
                EXPECT_EQ(f.m_eye_random.y, 0);
                EXPECT_GE(f.m_eye_random.z, 1);
                EXPECT_LE(f.m_eye_random.z, 3);
            } else {
                EXPECT_GE(f.m_eye_random.z, 0.2f);
                EXPECT_LE(f.m_eye_random.z, 2);
                EXPECT_TRUE(f.m_eye_random.x == 0 || std::abs(f.m_eye_random.x) >= 2);
            }
        }
    }
    // The eyes turn toward the target by a half each step at 0.02 s.
    f.m_eye_random = {4, 0, 5};
    eyes[0]->transform().set_local_euler_angles({0, 0, 10});
    f.step(kStep);
    const engine::Vec3 e = eyes[0]->transform().local_euler_angles();
    EXPECT_NEAR(e.x, 2, 0.05);
    EXPECT_NEAR(e.z, 10, 0.05);

    f.m_eye_random_bool = false;
    eyes[0]->transform().set_local_euler_angles({6, 7, 10});
    f.step(kStep);
    EXPECT_NEAR(glm::length(eyes[0]->transform().local_euler_angles() - engine::Vec3(0, 0, 10)), 0, 1e-3);

    f.m_EyesLock = true;
    eyes[0]->transform().set_local_euler_angles({6, 7, 10});
    f.step(kStep);
    EXPECT_NEAR(eyes[0]->transform().local_euler_angles().x, 6, 1e-3);
}

TEST_F(FaceTest, ALineMovesTheLipsToItsEnd) {
    face& f = make_face();
    f.set_speak_text("#0.1 ni hao");
    ASSERT_EQ(f.m_speak_dsts.size(), 6u);
    EXPECT_EQ(f.m_speak_dst, f.m_speak_dsts[0]);
    // Each syllable is current for its wait and its length; the audio vowels may come between.
    std::vector<std::size_t> seen{0};
    for (int n = 0; n < 40; ++n) {
        f.step(kStep);
        for (std::size_t k = 0; k < f.m_speak_dsts.size(); ++k)
            if (f.m_speak_dst == f.m_speak_dsts[k] && (seen.empty() || seen.back() != k)) seen.push_back(k);
    }
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(f.m_speak_next, 6u);
    // The line leaves the tail's smile, 3 s later.
    ASSERT_TRUE(f.m_expression_dst);
    EXPECT_FLOAT_EQ(f.m_expression_dst->get_weight(smile), 70);
    EXPECT_GT(f.m_expression_dst->m_wait, 2.5f);

    // A refused line keeps what it read, but the mouth goes on as it was.
    const auto before = f.m_speak_dst;
    f.set_speak_text("ni ~oops hao");
    EXPECT_EQ(f.m_speak_dsts.size(), 1u);
    EXPECT_EQ(f.m_speak_dst, before);
    EXPECT_TRUE(log().contains("speak text refused from \"~oops\""));
}

TEST_F(FaceTest, TheMouthFollowsATone) {
    face& f = make_face();
    f.m_blink_enabled = false;
    steps(1);  // a quiet step first picks a vowel
    // 0.6 of amplitude reads 0.3 in its bin: an open mouth.
    auto& source = *girl->get_component<engine::AudioSource>();
    source.set_clip(tone_then_silence(0.6f, 0.6, 0.6));
    source.play();
    steps(25);
    EXPECT_NEAR(f.m_max_hight, 0.3f, 1e-4);
    EXPECT_GT(weight(open), 20);
    EXPECT_NEAR(f.m_blend_outs[0].m_tooth, -5, 1);
    steps(25);
    EXPECT_EQ(f.m_max_hight, 0);
    EXPECT_LT(weight(open), 2);
    // A scale of 0 opens nothing rather than dividing by it.
    f.m_scale_speak = 0;
    source.play();
    steps(10);
    EXPECT_TRUE(std::isfinite(f.m_blend_outs[0].get_value(open)));
    EXPECT_LT(weight(open), 2);
}

TEST_F(FaceTest, OpeningFactorFromThePeak) {
    const struct {
        float amplitude;
        float factor;
    } cases[] = {{0.4f, 0.3f}, {0.01f, 0}, {0.1f, 0.05f}, {0.8f, 0.4f}};
    for (const auto& c : cases) {
        restart_run();
        start_bus();
        face& f = make_face();
        auto& source = *girl->get_component<engine::AudioSource>();
        source.set_clip(tone_then_silence(c.amplitude, 1, 0));
        source.play();
        f.m_speak_dst = nullptr;  // no hold
        steps(1);
        f.m_speak_dst->m_time = 0;
        steps(1);
        EXPECT_NEAR(f.m_max_hight, c.factor, 2e-3) << c.amplitude;
    }
}

TEST_F(FaceTest, VoicesPlayOnTheVoiceObjectAndGo) {
    face& f = make_face();
    engine::Resources::add<engine::AudioClip>("sound/voice/test", tone_then_silence(0.5f, 0.5, 0.5));
    EXPECT_FLOAT_EQ(f.girlBroadcast("sound/voice/test"), 1.0f);
    ASSERT_EQ(voice->get_components<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(f.m_source.get(), voice->get_component<engine::AudioSource>());
    EXPECT_TRUE(f.m_source->is_playing());

    // A second voice replaces the first; an empty or unknown one only stops it.
    EXPECT_FLOAT_EQ(f.girlBroadcast("sound/voice/test"), 1.0f);
    EXPECT_EQ(voice->get_components<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(f.girlBroadcast(""), 0);
    EXPECT_TRUE(voice->get_components<engine::AudioSource>().empty());
    EXPECT_EQ(f.girlBroadcast("sound/voice/none"), 0);

    // Gone a second after its end; the face goes back to the heroine's own source.
    f.girlBroadcast("sound/voice/test");
    advance_seconds(2.1);
    EXPECT_TRUE(voice->get_components<engine::AudioSource>().empty());
    EXPECT_EQ(f.m_source.get(), girl->get_component<engine::AudioSource>());

    // The 21st source on the voice object is refused.
    for (int n = 0; n < 21; ++n) voice->add_component<engine::AudioSource>().set_play_on_awake(false);
    EXPECT_EQ(f.girlBroadcast("sound/voice/test"), 0);
    EXPECT_EQ(voice->get_components<engine::AudioSource>().size(), 20u);
    EXPECT_TRUE(log().contains("is not played"));
    EXPECT_FLOAT_EQ(f.girlBroadcast("sound/voice/test"), 1.0f);
    EXPECT_EQ(voice->get_components<engine::AudioSource>().size(), 20u);
}

TEST_F(FaceTest, TheHeroineFindsHerRolesFace) {
    write_script("test_girl", "<unit/>");
    unit& model = make_model();
    engine::SceneObject& editor = model.object().create_child("face_editor");
    face& f = editor.add_component<face>();
    model.m_mirel_face_editor_obj = &editor;
    model.m_varra_face_editor_obj = &editor;
    model.InitUnit();
    EXPECT_EQ(model.m_girl_face.get(), &f);
}

}  // namespace

TEST_F(FaceTest, TheMouthFollowsARealVoice) {
    face& f = make_face();
    f.m_blink_enabled = false;
    const auto clip = engine::Resources::load<engine::AudioClip>("sound/voice/girl01_happy");
    ASSERT_TRUE(clip);
    // Loudness of the clip over [from, to) seconds.
    const auto rms = [&](double from, double to) {
        const auto a = std::size_t(std::max(0.0, from) * clip->sample_rate());
        const auto b = std::min(clip->frames(), std::size_t(std::max(0.0, to) * clip->sample_rate()));
        double sum = 0;
        for (std::size_t k = a; k < b; ++k) sum += double(clip->sample(k, 0)) * clip->sample(k, 0);
        return b > a ? std::sqrt(sum / double(b - a)) : 0.0;
    };
    const float length = f.girlBroadcast("sound/voice/girl01_happy");
    ASSERT_GT(length, 2.0f);
    double loud_sum = 0;
    int loud = 0, quiet = 0;
    for (int n = 0; n * kStep < length; ++n) {
        const double at = f.m_source->time();
        steps(1);
        if (rms(at - 0.05, at + 0.05) > 0.1) {
            loud_sum += weight(open);
            ++loud;
        }
        // A pause of 0.2 s closes her mouth.
        if (at > 0.2 && rms(at - 0.2, at) < 0.003) {
            EXPECT_LT(weight(open), 8) << at;
            ++quiet;
        }
    }
    ASSERT_GT(loud, 20);
    ASSERT_GT(quiet, 0);
    EXPECT_GT(loud_sum / loud, 15);
}

TEST_F(FaceTest, AnExpressionSetDuringALineOutlastsIt) {
    face& f = make_face();
    f.set_speak_text("$girl01_smile02 ni hao");
    ASSERT_TRUE(f.m_expression_dst);  // the first syllable brings the line's expression at once
    EXPECT_FLOAT_EQ(f.m_expression_dst->get_weight(smile), 40);
    steps(5);
    f.set_expression("girl01_smile02");
    const auto story = f.m_expression_dst;
    steps(40);
    EXPECT_EQ(f.m_speak_next, f.m_speak_dsts.size());
    EXPECT_EQ(f.m_expression_dst, story);
}
