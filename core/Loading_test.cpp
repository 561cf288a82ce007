// The busy overlay: shown and hidden without counting, its icon turning in game time.

#include <gtest/gtest.h>

#include "core/Loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace {

class LoadingTest : public engine::testing::EngineTest {
  protected:
    // Loading sits on the root, outside the gui it switches, so hiding the gui does not switch off
    // the component itself.
    LoadingTest() {
        auto& root = make_object("loading");
        gui = &make_object("gui", &root);
        icon = &make_object("icon", gui);
        overlay = &root.add_component<Loading>();
        overlay->m_gui = gui->ref();
        overlay->m_loading = engine::Ref<engine::Transform>(&icon->transform());
        gui->set_active(false);
    }
    // Comes back between 0 and 360, so a clockwise turn is expected as 360 minus its size.
    float icon_z() const { return icon->transform().local_euler_angles().z; }

    engine::SceneObject* gui = nullptr;
    engine::SceneObject* icon = nullptr;
    Loading* overlay = nullptr;
};

TEST_F(LoadingTest, OneHideUndoesAnyNumberOfShows) {
    EXPECT_EQ(Loading::_instance.get(), overlay);
    overlay->showGui();
    overlay->showGui();
    EXPECT_TRUE(gui->active_self());
    overlay->hideGui();
    EXPECT_FALSE(gui->active_self());
}

TEST_F(LoadingTest, TheIconTurnsWhileShownAndStandsAtGameSpeedZero) {
    // Half a second hidden leaves the angle at 0: update returns before turning.
    advance_seconds(0.5);
    EXPECT_NEAR(icon_z(), 0, 1e-3);
    overlay->showGui();
    step();  // this frame's turn
    advance_seconds(0.5);
    // 0.02 s from the step and 0.5 s from the advance make 0.52 s, at 60 degrees a second 31.2
    // degrees.
    EXPECT_NEAR(icon_z(), 360 - 0.52f * 60, 1e-2);
    time().set_time_scale(0);
    advance_seconds(0.5);
    EXPECT_NEAR(icon_z(), 360 - 0.52f * 60, 1e-2);
}

}  // namespace
