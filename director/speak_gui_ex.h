#pragma once
// speak_gui_ex: the story's dialogue box. Driven by the bus only: "show_memory_text" shows one spoken
// line with its speaker's name (typed out, her voice through her face) and reveals the continue
// control after a delay; "select_text_2/3/4" offer two to four options. Continuing posts "learn_next"
// (the director's learn pause ends); choosing posts "play_director" with the option's script, and
// pays the option's affection bonus once per script reference (an int preference key of that name).
//
// Buttons of a choice are named "0" to "3" with a child label "text"; a click on any object named
// "skip" counts as continue. Registers with the bus when it starts, leaves it when destroyed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

// One option of the choice on show.
struct sSelectText {
    std::string title;     // the option's text, looked up already
    std::string director;  // "file,label" played when it is chosen
    std::string str;       // the reaction tag
    int reward = 0;        // affection bonus; 0 for none
};

class speak_gui_ex : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "speak_gui_ex";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_speak_text;            // hidden when a scene is loaded
    engine::Ref<engine::SceneObject> m_skin;                  // the continue control
    std::vector<engine::Ref<engine::SceneObject>> m_selects;  // option buttons "0".."3"
    std::map<int, sSelectText> m_SelectTargets;
    std::vector<engine::Ref<engine::SceneObject>> m_lists;  // stacked text lines
    engine::Ref<engine::SceneObject> m_text_panel;
    engine::Ref<engine::UILabel> m_Speaktext;  // the line, typed out
    engine::Ref<engine::UILabel> m_SpeakName;

    // The box's buttons report here.
    void click(engine::SceneObject* clicked);
    // Fills the line and the speaker's name; a voice other than "voice" is played by the heroine's face.
    void UpdateSpeakText(const std::string& text_key, const std::string& voice, const std::string& speaker);

    void start() override;
    void update() override;
    void on_disable() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    void show_line(const s_message& m);
    void offer(const s_message& m, int count);
    void hide_box(bool and_speak_text);
    void clear_lines();

    float m_reveal_in = -1;  // seconds until the continue control shows; below 0: none pending
};
