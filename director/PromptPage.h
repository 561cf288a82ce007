#pragma once
// PromptPage: the guide of the room scene. It owns three things:
//
// - the speech box (m_SpeakBox): the guide's mascot, a line typed out at 30 characters a second, a
//   continue button and buttons to hide the box or go to the shop. Tutorial scripts fill it line by
//   line ("Update_Speak_text"; the director waits until "skip" posts "learn_next"), the room screen
//   with hints ("Update_Speak_Demand").
// - the learning panel (speakGui): her line with her name and the buttons "StartGame" and
//   "StartHelp", shown by the opening and the help scripts once the room screen is on show.
// - three steps of the new-game stage ("NewTrainGameInitValue"): the first run's set-up and 2 -> 3 on
//   "New_BieGuide_Over", and 3 -> 4 on the first "StartGame" click, which plays the opening's second
//   part at 07:05.
//
// Delayed work (button reveals, the schedule's restart after "Show_MainGUI") runs as tasks of the page,
// so a learning text cancels it and so does hiding the page. The room screen, the day and the shop are
// reached through director_neighbours. Registers with the bus when it starts. Main thread only.

#include <memory>
#include <string>

#include "core/IMessage.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class PromptPage : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "PromptPage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr float kCharsPerSecond = 30;
    // After a learning text's voice, its button shows this much later.
    static constexpr float kRevealAfterVoice = 2;
    // Seconds of the day the opening's second part starts at (07:05).
    static constexpr int kSecondPartTime = 25500;
    // The continue button's click area: almost the whole screen while the tutorial talks, its own
    // button during a hint.
    static constexpr engine::Vec3 kTutorialAreaSize{1280, 1920, 0}, kTutorialAreaCentre{-256, -64, 0};
    static constexpr engine::Vec3 kHintAreaSize{160, 60, 0}, kHintAreaCentre{-80, 30, 0};

    engine::Ref<engine::SceneObject> m_SpeakBox;       // the speech box; its child "Mascot" is the picture
    engine::Ref<engine::SceneObject> m_Speak;          // the box's line, typed out
    engine::Ref<engine::SceneObject> speakGui;         // the learning panel
    engine::Ref<engine::SceneObject> m_EventButton;    // the box's shop button
    engine::Ref<engine::SceneObject> m_HideBoxButton;  // the box's hide button
    engine::Ref<engine::SceneObject> m_SkipButton;     // the box's continue button
    bool isStart = false;                              // "StartGame" was clicked once since the page was made
    bool isUpdateBei = false;  // an outfit was bought in her free time; the next "StartGame" restarts the day

    void click(engine::SceneObject* clicked);

    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    void speak_line(const s_message& m);
    void speak_hint(const s_message& m);
    void move_box(const s_message& m);
    void change_mascot(const s_message& m);
    // "show_learn_text" (own button "StartGame") and "show_helplearn_text" ("StartHelp").
    void learn_text(const s_message& m, bool help);
    void guide_over();
    void start_game();
    // The room screen or the learning panel is on show, so a learning text may take over.
    [[nodiscard]] bool learning_may_show() const;
    // Shows the box with its "IsShow" animation, and types `text` into its line from the start.
    void show_box();
    void type_line(const std::string& text);
    void set_skip_area(engine::Vec3 size, engine::Vec3 centre);
    void hide_learning_panel();
    void show_room_screen();

    bool m_told_no_animator = false;
};
