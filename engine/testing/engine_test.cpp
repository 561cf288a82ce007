/*
 * Swaps the engine's shared state for test doubles around a case and puts it back afterwards. The
 * constructor saves the folders before restart_run() replaces them, and the destructor needs that
 * copy to restore them.
 */
#include "engine/testing/engine_test.h"

#include "engine/prefs/pref_store.h"
#include "engine/run.h"

namespace engine::testing {

EngineTest::EngineTest() : m_saved_folders(folders()), m_clock(std::make_shared<FakeClock>()) {
    set_log_to_stderr(false);
    restart_run();
}

void EngineTest::restart_run() {
    reset_run();
    set_folders(
        {m_saved_folders.resources, m_saved_folders.streaming, m_writable.path(), m_saved_folders.content});
    set_prefs(nullptr);
    set_device_clock(m_clock);
    engine().set_fake_clock(m_clock);
}

EngineTest::~EngineTest() {
    reset_run();
    set_prefs(nullptr);
    set_folders(m_saved_folders);
    set_device_clock(nullptr);
    set_log_to_stderr(true);
}

void EngineTest::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine().tick(dt);
}

void EngineTest::advance_seconds(double seconds, float dt) {
    double left = seconds;
    // The last frame is cut to what is left: 0.05 at a dt of 0.02 ticks 0.02, 0.02 and about 0.01.
    // Rounding that last step to float can leave a remainder below 1e-9, which the tolerance
    // ignores.
    while (left > 1e-9) {
        const float d = left < dt ? static_cast<float>(left) : dt;
        engine().tick(d);
        left -= d;
    }
}

SceneObject& EngineTest::make_object(std::string name, SceneObject* parent) {
    return create_object(std::move(name), parent);
}

SceneObject* EngineTest::find(std::string_view name_or_path) {
    SceneObject* o = find_object(name_or_path);
    if (!o) ADD_FAILURE() << "no active object \"" << name_or_path << "\"";
    return o;
}

}  // namespace engine::testing
