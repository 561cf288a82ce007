#pragma once
// NextButton: the handlers the end-of-level popups' buttons call by name.

#include "engine/scene/component.h"
#include "engine/scene/methods.h"

class NextButton : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "NextButton";
    static void describe_methods(engine::Methods& m);

    // After a win: plays the level and map the manager now holds (the next one).
    void WinNextGame();
    // After a loss: the run starts again at level 1.
    void LoseRepeatGame();
    void UpdateBlock();
    void BackGame() {}
};
