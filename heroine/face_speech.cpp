// The face's speech layer: the spoken line's syllables, the mouth from the voice's loudness, and the
// voice clips it plays and lip-syncs to.

#include <algorithm>

#include "core/game_player.h"
#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/face.h"
#include "heroine/speak_text.h"

namespace {

constexpr std::size_t kMaxVoiceSources = 20;
constexpr float kToothRest = -5;    // degrees the jaw eases to while speaking, whatever the pose
constexpr float kMouthTarget = 60;  // no syllable opens a shape further
constexpr float kVowelSpeed = 20;
constexpr float kVowelHold = 0.1f;

}  // namespace

// ---- the spoken line ----

void face::set_speak_text(const std::string& text) {
    m_speak_dsts.clear();
    m_speak_next = 0;
    m_speak_end_expression = nullptr;
    // Remembering the expression now showing lets line_expression tell later whether something
    // else has replaced it.
    m_line_expression = m_expression_dst;
    const speak_text line = parse_speak_text(text, m_face_types);

    std::vector<std::shared_ptr<s_face_set>> expressions;
    for (const auto& e : line.expressions)
        expressions.push_back(add_expression(e.wait, e.speed, e.length, e.name));
    for (int i = 0; i < line.sounds && m_clip; ++i)
        engine::play_clip_at_point(m_clip, transform().local_position());
    for (const auto& s : line.syllables) {
        auto set = std::make_shared<s_face_set>();
        set->m_wait = s.wait;
        set->m_speed = s.speed;
        set->m_lenght = s.length;
        if (s.expression) set->m_users.push_back(expressions[*s.expression]);
        // An unknown syllable is still queued with its wait and length, so the syllables after it
        // keep their timing.
        if (const auto pose = m_speak_datas.find(s.syllable); pose != m_speak_datas.end())
            set->m_data = pose->second;
        else
            engine::log("not speak add:" + s.syllable);
        m_speak_dsts.push_back(std::move(set));
    }
    if (!line.refused_at.empty()) {
        // What was read before the bad number stays queued but does not play.
        engine::log_errorf("face: speak text refused from \"{}\" on (not a number)", line.refused_at);
        // An index at the end makes advance_line return at once, and m_speak_dst is left as it
        // was.
        m_speak_next = m_speak_dsts.size();
        return;
    }
    m_speak_end_expression = line.last_expression ? expressions[*line.last_expression] : nullptr;
    if (m_speak_dsts.empty()) return;
    m_speak_dst = m_speak_dsts.front();
    if (!m_speak_dst->m_users.empty()) line_expression(m_speak_dst->m_users.front());
}

// Each syllable of the line is current for its wait and its length, then the next takes over and brings
// its expression; when the line is over the expression it left takes over (the tail's smile). An
// expression the story sets meanwhile wins over the line's.
void face::advance_line(float dt) {
    if (m_speak_next >= m_speak_dsts.size()) return;
    s_face_set& now = *m_speak_dsts[m_speak_next];
    // A step spends either wait or length, and what is left of dt is not carried over: a wait of
    // 0.03 takes two steps of 0.02, and the length starts on the third.
    if (now.m_wait > 0) {
        now.m_wait -= dt;
        return;
    }
    now.m_lenght -= dt;
    if (now.m_lenght > 0) return;
    if (++m_speak_next < m_speak_dsts.size()) {
        m_speak_dst = m_speak_dsts[m_speak_next];
        if (!m_speak_dst->m_users.empty()) line_expression(m_speak_dst->m_users.front());
    } else if (m_speak_end_expression) {
        line_expression(std::move(m_speak_end_expression));
    }
}

void face::line_expression(std::shared_ptr<s_face_set> next) {
    // The line may change the expression only while the current one is the very object it last put
    // there or found at its start; an equal pose in another object counts as a change.
    if (m_expression_dst != m_line_expression || next == m_expression_dst) return;
    m_expression_dst = next;
    m_line_expression = std::move(next);
}

// ---- the mouth from the voice ----

void face::speak2(float dt) {
    if (m_speak_dst && m_speak_dst->m_time > 0) {
        m_speak_dst->m_time -= dt;
        return;
    }
    float peak = 0;
    if (m_source) {
        m_source->get_spectrum_data(m_spectrum, 0);
        peak = *std::max_element(m_spectrum.begin() + 1, m_spectrum.end() - 1);
        peak = std::max(peak, 0.0f);
    }
    // m_add_speak is a latch: set here, cleared in speak once the mouth-open shape passes 20.
    // Without it a quiet voice would bring a new vowel after each hold.
    if ((peak < 0.05f || !m_speak_dst) && !m_add_speak) {
        m_add_speak = true;
        auto set = std::make_shared<s_face_set>();
        set->m_speed = kVowelSpeed;
        set->m_time = kVowelHold;
        set->m_weight = 0.1f;
        engine::Random& r = engine::random();
        const int pick = r.range_int(0, 5);
        static const char* const vowels[] = {"a", "o", "o", "e", "i"};
        // The two louder branches are reached only when no pose was current, since otherwise the
        // peak is below 0.05 here. In the table "o" fills two of the five places.
        const char* vowel = peak >= 0.15f  ? "a"
                            : peak >= 0.1f ? (r.range_int(0, 2) == 0 ? "a" : "o")
                                           : vowels[pick];
        if (const auto pose = m_speak_datas.find(vowel); pose != m_speak_datas.end())
            set->m_data = pose->second;
        m_speak_dst = std::move(set);
    }
    // Peaks of 0.005, 0.05, 0.2 and 0.4 give 0, 0.05, 0.3 and 0.4.
    m_max_hight = peak < 0.01f ? 0.0f : (peak > 0.1f && peak < 0.3f) ? 0.3f : peak;
}

void face::speak(float dt) {
    advance_line(dt);
    if (!m_speak_dst) return;
    const s_face_set& set = *m_speak_dst;
    s_blend_out& layer = m_blend_outs[0];
    const float gain = m_scale_speak != 0 ? m_max_speak / m_scale_speak : 0.0f;
    // Only shapes the pose lists move here; the others keep their weight in the layer, so a pose
    // must list a shape at 0 to close it.
    for (std::size_t k = 0; k < set.m_data.m_indexs.size(); ++k) {
        const int b = set.m_data.m_indexs[k];
        const float target = std::min(kMouthTarget, m_max_hight * set.m_data.m_values[k] * gain);
        const float v = layer.get_value(b);
        // With speed 20, dt 0.02 and a target of 30 a closed shape goes 0, 12, 19.2, 23.5, and on
        // that third step the mouth-open shape re-arms the vowel pick.
        const float now = v + dt * (target - v) * set.m_speed;
        layer.set_value(b, now);
        if (now > 20 && b == m_mouth_open) m_add_speak = false;
    }
    layer.m_tooth += (kToothRest - layer.m_tooth) * dt * set.m_speed;
}

// ---- voice ----

engine::SceneObject& face::voice_object() {
    return m_broadcast ? *m_broadcast : object();
}

void face::stop_sound() {
    if (auto* source = voice_object().get_component<engine::AudioSource>()) {
        source->stop();
        // The handle is cleared before the source is destroyed, and destroy_now makes it gone
        // before girlBroadcast counts the sources.
        if (m_source.get() == source) m_source = nullptr;
        engine::destroy_now(source);
    }
}

float face::girlBroadcast(const std::string& name) {
    // Stopping comes first so that an empty name, a sound setting of 0 or a clip that does not
    // load still silences the previous voice.
    stop_sound();
    if (name.empty()) return 0;
    if (game_player::_instance().get_sound() == 0) return 0;
    engine::SceneObject& voice = voice_object();
    // Counted after stop_sound has removed one: 21 sources leave 20 and the voice is refused, 20
    // leave 19 and one more may play.
    if (voice.get_components<engine::AudioSource>().size() >= kMaxVoiceSources) {
        engine::log_errorf("face: the voice object has {} sources already; \"{}\" is not played",
                           kMaxVoiceSources, name);
        return 0;
    }
    auto clip = engine::Resources::load<engine::AudioClip>(name);
    if (!clip) return 0;
    auto& source = voice.add_component<engine::AudioSource>();
    source.set_play_on_awake(false);
    source.set_spatial_blend(0);
    source.set_clip(clip);
    source.play();
    m_source = &source;
    const auto length = static_cast<float>(clip->length());
    engine::destroy(&source, length + 1);
    return length;
}

void face::setGirlBroadcastSource(engine::AudioSource* source) {
    // A null source makes speak2 work with a peak of 0.
    m_source = source;
}
