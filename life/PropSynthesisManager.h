#pragma once
// PropSynthesisManager: the recipe operations of item synthesis (table "combination"): whether the
// player holds a recipe's ingredients, using them up, rolling its odds, and asking for its script.
// It sits on the produce page (StartGiftSharePage) and goes with it. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

struct s_t_compose;

class PropSynthesisManager : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "PropSynthesisManager";
    static void describe(engine::Fields& f);

    std::string directorName;  // a script reference, "file,label"
    std::vector<int> GetNewPropList;

    // Every ingredient with a count above 0 is held at least that many times.
    [[nodiscard]] static bool FindItemNum(const s_t_compose& recipe);
    // Uses the ingredients up, all in one transaction; false, and nothing taken, when they are not all
    // held, so no recipe is ever made from what the player does not have.
    static bool SynthesisItemNum(const s_t_compose& recipe);
    // True when odds × 100 reaches a whole number drawn from 0 to 99.
    [[nodiscard]] static bool Probability(float odds);
    // Posts the script of "file,label"; a reference without its label posts nothing. Always true.
    static bool BBB(const std::string& reference);
};
