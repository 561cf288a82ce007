// The recipe operations: the ingredient test, using them up (never from what is not held), the odds
// and the script request.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/table_rows.h"
#include "core/test_hub.h"
#include "engine/math/random.h"
#include "life/PropSynthesisManager.h"

namespace {

// Sets up a recipe of three roses and one bread, with a third slot that names an item but asks for
// none of it.
class Synthesis : public test_hub::HubTest {
  protected:
    Synthesis() {
        (void)player();  // made first: a new record wipes the store
        bouquet.id = 2;
        bouquet.demand_0 = 230001;
        bouquet.value_0 = 3;
        bouquet.demand_1 = 200001;
        bouquet.value_1 = 1;
        bouquet.demand_2 = 999;  // a count of 0: no ingredient
    }
    static game_player& player() { return game_player::_instance(); }
    s_t_compose bouquet;
};

TEST_F(Synthesis, ARecipeIsMadeOnlyFromIngredientsHeldAndUsesThemUp) {
    struct Case {
        int roses, bread;
        bool made;
        int roses_after, bread_after;  // -1: no entry left
    };
    // With 5 roses and 2 bread the recipe leaves 2 and 1. Exactly 3 and 1 are used up entirely,
    // and both entries vanish. With 2 roses, or none at all, nothing is taken, not even the bread
    // that would have sufficed.
    for (const Case c : {Case{5, 2, true, 2, 1}, Case{3, 1, true, -1, -1}, Case{2, 4, false, 2, 4},
                         Case{-1, 1, false, -1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.roses << " roses, " << c.bread << " bread");
        for (auto [id, n] : {std::pair{230001, c.roses}, std::pair{200001, c.bread}}) {
            if (n < 0) {
                // Setting a count of 0 removes the entry, which then reads as -1.
                player().set_item_num(id, 0);
            } else {
                player().set_item_num(id, n);
            }
        }
        // Asked before the synthesis, which changes the counts that the question depends on.
        EXPECT_EQ(PropSynthesisManager::FindItemNum(bouquet), c.made);
        EXPECT_EQ(PropSynthesisManager::SynthesisItemNum(bouquet), c.made);
        EXPECT_EQ(player().get_item_num_json("230001"), c.roses_after);
        EXPECT_EQ(player().get_item_num_json("200001"), c.bread_after);
    }
}

TEST_F(Synthesis, TheOddsHoldForTheirShareOfTheHundredDraws) {
    // A fixed seed makes the draws, and so the result, the same on each run.
    engine::set_random_seed(7);
    for (const auto [odds, share] : {std::pair{0.5f, 0.51}, std::pair{0.0f, 0.01}, std::pair{1.0f, 1.0}}) {
        SCOPED_TRACE(odds);
        int yes = 0;
        for (int i = 0; i < 20000; ++i) yes += PropSynthesisManager::Probability(odds) ? 1 : 0;
        // Over 20000 draws a share near one half strays by about 0.0035, so the tolerance leaves
        // more than three times that.
        EXPECT_NEAR(yes / 20000.0, share, 0.012);
    }
}

TEST_F(Synthesis, ItsScriptIsRequestedOnlyWithALabel) {
    EXPECT_TRUE(PropSynthesisManager::BBB("craft,bouquet"));
    // A reference without a label also returns true, so only the count of messages tells the two
    // calls apart.
    EXPECT_TRUE(PropSynthesisManager::BBB("craft"));
    step(2);
    int requests = 0;
    for (const auto& m : delivered()) {
        if (m->m_type != "play_director") continue;
        ++requests;
        EXPECT_EQ(m->m_string, (std::vector<std::string>{"craft", "bouquet"}));
    }
    EXPECT_EQ(requests, 1);
}

}  // namespace
