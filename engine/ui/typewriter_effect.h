#pragma once
// TypewriterEffect: makes the label on its object appear a character at a time (engine/text/
// typewriter.h: markup-aware, one code point per character, so one Chinese character at a time).
// The full text is what the label held when the effect started or was last reset, or what
// set_full_text gives. Time is real time, so lines keep typing while the game speed is 0. When the
// whole text is out the on_finished bindings and callbacks run, once per pass.

#include <string>

#include "engine/scene/component.h"
#include "engine/text/typewriter.h"
#include "engine/ui/binding.h"

namespace engine {

class UILabel;

class TypewriterEffect final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "TypewriterEffect";
    static void describe(Fields& f);

    [[nodiscard]] float chars_per_second() const { return m_chars_per_second; }
    void set_chars_per_second(float cps);
    [[nodiscard]] const std::string& full_text() const { return m_typewriter.text(); }
    // Starts over with this text.
    void set_full_text(std::string text);
    // Starts over; the label's text at the next update becomes the full text.
    void reset_to_beginning();
    // Shows the whole text now.
    void finish();
    // Still typing.
    [[nodiscard]] bool is_active() const;

    [[nodiscard]] UIBindings& on_finished() { return m_on_finished; }
    UICallbacks<> finished_callbacks;

    void awake() override;
    void update() override;

  private:
    UILabel* label() const;
    void take_label_text();
    void show();

    float m_chars_per_second = Typewriter::default_chars_per_second;
    UIBindings m_on_finished;
    Typewriter m_typewriter;
    bool m_take_label_text = true;  // the next update reads the full text from the label
};

}  // namespace engine
