#pragma once
// EngineTest: the GoogleTest fixture for anything that runs on the engine. Each case gets a fresh run
// (engine::reset_run() before and after), a FakeClock installed as the device clock and advanced by
// the frames, a LogCapture, no log lines on standard error, a fresh in-memory preference store and an
// empty temporary writable folder (the built-in and read-only folders stay the repository's and the build's
// content). Modules add members here for their own services so every test gets them.

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.02f;  // one fixed step per frame by default

    EngineTest();
    ~EngineTest() override;

    [[nodiscard]] Engine& engine() { return Engine::current(); }
    [[nodiscard]] Time& time() { return engine().time(); }
    [[nodiscard]] FakeClock& clock() { return *m_clock; }
    [[nodiscard]] LogCapture& log() { return m_log; }
    // The writable folder of this case, removed afterwards.
    [[nodiscard]] const std::filesystem::path& writable() const { return m_writable.path(); }

    // A fresh run inside one case (for tables of cases), with the same clock and capture.
    void restart_run();

    // Runs frames of dt real seconds each.
    void step(int frames = 1, float dt = kFrame);
    // Runs frames of dt until `seconds` of real time have passed (the last frame may be shorter).
    void advance_seconds(double seconds, float dt = kFrame);

    // A root of the active scene, or a child of parent.
    SceneObject& make_object(std::string name, SceneObject* parent = nullptr);
    // An active object by name or path; null, and the test marked failed, when there is none.
    SceneObject* find(std::string_view name_or_path);

  private:
    LogCapture m_log;
    Folders m_saved_folders;  // put back after the case
    TempFolder m_writable;
    std::shared_ptr<FakeClock> m_clock;
};

}  // namespace engine::testing
