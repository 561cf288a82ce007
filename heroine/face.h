#pragma once
// face: the heroine's living face. It sits on her face object, reads the face script named by `m_xml`
// (face_script.h) and, every physics step, computes three layers of blend-shape weights, moves the
// eyes and mixes the layers into the face mesh and the tooth bone:
//
//   1. lip-sync source: without one, the audio source of the object "girl01"
//   2. expression layer: eases toward the current expression at its speed (wait counted down first)
//   3. blink layer: lids close and open at 1600 a second, then rest 1 to 4 whole seconds
//   4. audio mouth: the voice's 256-bin spectrum sets how far the mouth opens; quiet moments pick a vowel
//   5. speech layer: eases toward the current syllable or vowel, scaled by the voice's level; the spoken
//      line's syllables follow one another for their wait and length
//   6. saccades: small random glances and recentring
//   7. mixing: the sum of the layers (the mouth-open shape takes the speech layer alone while `m_speak`;
//      the blink layer is left out while blinking is locked), written only where it moved by more than 1
//
// Entry points for the story and the pages: `set_expression(name)`, `set_speak_text(text)`,
// `girlBroadcast(path)` (plays a voice clip and lip-syncs to it; returns its length), `stop_sound`,
// and the bus keys "speak_face" [text], "unit_expression" [character, name], "face_name" [name],
// "lock_blink", "unlock_blink" and "unit_ReturnExpression" (which changes nothing). Disabling the
// component (the pose editor does) stops every step; the layers resume from where they were.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IMessage.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/frequency_bins.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "heroine/s_face.h"

namespace engine {
class AudioSource;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

class face : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "face";
    static void describe(engine::Fields& f);

    face();
    ~face() override;

    // ---- scene fields ----
    engine::Ref<engine::SceneObject> m_face;  // carries the skinned mesh with the blend shapes
    engine::Ref<engine::SceneObject> m_tooth;
    std::vector<engine::Ref<engine::SceneObject>> m_eyes;
    std::string m_xml;        // the face script, "unit_config/girl01_face"
    std::string m_clip_path;  // the sound a "%" token plays
    engine::AudioClipPtr m_clip;
    engine::Ref<engine::SceneObject> m_broadcast;  // the voice object; the face's own object when empty
    engine::Ref<engine::AudioSource> m_source;     // the lip-sync source
    float m_max_speak = 10;
    float m_scale_speak = 1;
    bool m_blink_enabled = true;
    bool m_eye_random_bool = true;
    bool m_EyesLock = false;
    bool m_speak = true;

    // ---- expressions and blinking (face.cpp) ----
    void set_expression(const std::string& id);
    // A numbered pose: the script's expressions in document order.
    void set_expression(int index, float value);
    void releaseSingExpression();
    void message(const std::shared_ptr<s_message>& message) override;

    // ---- speech and voice (face_speech.cpp) ----
    void set_speak_text(const std::string& text);
    // Plays a voice clip (a resource path) on the voice object and lip-syncs to it; the clip's length in
    // seconds, 0 when nothing plays. The previous voice stops in every case.
    float girlBroadcast(const std::string& name);
    void stop_sound();
    void setGirlBroadcastSource(engine::AudioSource* source);

    // ---- what the steps read and write; public for the editors and the tests ----
    int m_blend_count = 0;
    std::vector<s_blend_out> m_blend_outs;  // speech, blink, expression
    std::vector<std::string> m_face_types;
    std::vector<int> m_speak_indexs;
    int m_mouth_open = 0;
    std::vector<int> m_blink_indexs;
    std::map<std::string, s_face_data> m_speak_datas;
    std::map<std::string, s_face_data> m_newexpression_datas;
    std::vector<s_face_data> m_expression_datas;
    std::shared_ptr<s_face_set> m_expression_dst;
    std::shared_ptr<s_face_set> m_speak_dst;
    std::vector<std::shared_ptr<s_face_set>> m_speak_dsts;  // the spoken line's syllables
    std::size_t m_speak_next = 0;  // the syllable of the line playing now; the line is over at the end
    std::shared_ptr<s_face_set> m_speak_end_expression;  // what the line leaves when it is over
    // The expression the line found or last put on; once someone else changes it the line leaves
    // expressions alone.
    std::shared_ptr<s_face_set> m_line_expression;
    float m_max_hight = 0;
    bool m_add_speak = false;
    int m_blink_state = 1;
    float m_blink_time = 0;
    engine::Vec3 m_blink_value{0};
    engine::Vec3 m_eye_random{0};

    // One physics step of every layer, in the order above; `dt` is the step length.
    void step(float dt);

    void awake() override;
    void start() override;
    void fixed_update() override;
    void on_destroy() override;

  private:
    [[nodiscard]] std::shared_ptr<s_face_set> add_expression(float wait, float speed, float length,
                                                             const std::string& name);
    [[nodiscard]] int get_blend_index(const std::string& name) const;
    [[nodiscard]] engine::SkinnedMeshRenderer* face_mesh() const;
    void load_xml();
    void expression(float dt);
    void blink(float dt);
    void speak2(float dt);
    void speak(float dt);
    void advance_line(float dt);
    void line_expression(std::shared_ptr<s_face_set> next);
    void eye_random(float dt);
    void blend();
    [[nodiscard]] engine::SceneObject& voice_object();

    std::array<float, engine::spectrum_bins> m_spectrum{};
    bool m_numbered_warned = false;
};
