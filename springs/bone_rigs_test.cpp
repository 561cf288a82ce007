/*
 * Checks the order in which rigs are called around animation, and what happens when one rig
 * disables another during a walk. Each RigProbe adds its name and phase to one shared log, which
 * the test clears before every step it compares.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/testing/engine_test.h"
#include "springs/bone_rigs.h"

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

struct RigProbe : engine::Behaviour, BoneRig {
    static constexpr const char* component_type_name = "RigProbe";
    Order order = swing;
    engine::Ref<RigProbe> switch_off;  // disabled from inside this rig's step
    void start() override { rig_join(order); }
    void on_disable() override { rig_leave(); }
    void update() override { calls().push_back(name() + " update"); }
    void late_update() override { calls().push_back(name() + " late"); }
    void before_animation() override { calls().push_back(name() + " before"); }
    void after_animation() override {
        calls().push_back(name() + " after");
        if (switch_off) switch_off->set_enabled(false);
    }
};

class BoneRigsTest : public engine::testing::EngineTest {};

TEST_F(BoneRigsTest, RigsRunAroundAnimationHeadsFirst) {
    calls().clear();
    auto& hair = make_object("hair").add_component<RigProbe>();
    auto& head = make_object("head").add_component<RigProbe>();
    // Set before the first step, because start() hands the order to rig_join and a later change
    // would not move the rig.
    head.order = BoneRig::turn;
    step();
    // Updates run hair first, as it was made first; the animation hooks go by order, turn (0)
    // before swing (1).
    EXPECT_EQ(calls(), (std::vector<std::string>{"hair update", "head update", "head before", "hair before",
                                                 "head after", "hair after", "hair late", "head late"}));

    // A rig switched off in the middle of a walk is passed over, and stays out until enabled.
    head.switch_off = &hair;
    calls().clear();
    step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"hair update", "head update", "head before", "hair before",
                                                 "head after", "head late"}));
    // Only head is left: hair's nulled entry was erased when the walk ended.
    EXPECT_EQ(BoneRigs::get().size(), 1u);
}

}  // namespace
