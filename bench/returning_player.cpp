/*
 * Sets up engine-wide state for a benchmark in an order that matters (folders, store, clocks, then
 * the player record and its keys), and offers checks that mark the benchmark skipped when the
 * scene is not usable.
 */
#include "bench/returning_player.h"

#include "core/game_player.h"
#include "engine/device/device.h"
#include "engine/files/folders.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "life/day_keys.h"

namespace bench {

ReturningPlayer::ReturningPlayer()
    : m_clock(std::make_shared<engine::FakeClock>(engine::DateTime::make(2026, 3, 14, 9, 30, 0))) {
    engine::Folders folders = engine::default_folders();
    folders.writable = m_writable.path();
    engine::set_folders(folders);
    engine::set_prefs(engine::open_sqlite_prefs(m_writable / "prefs.db"));
    engine::set_device_clock(m_clock);
    // The device and the engine share one clock object, so both read the same time.
    engine::Engine::current().set_fake_clock(m_clock);
    engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    (void)game_player::_instance();  // made first: a new record wipes the store
    // Written after the record is made, or its wipe would take these keys too.
    engine::prefs().set_int("isCertification", 1);
    engine::prefs().set_string("CertificationCode", "******19900405****");
    engine::prefs().set_int(day_keys::stage, 4);
}

ReturningPlayer::~ReturningPlayer() {
    // Runs before the members are destroyed, so the store is let go while its temporary folder
    // still exists.
    engine::set_prefs(nullptr);
    engine::set_device_clock(nullptr);
}

bool ReturningPlayer::load_room(benchmark::State& state) {
    if (engine::load_scene("roomyj")) return true;
    // Skipping does not leave the caller's function; it must return on false.
    state.SkipWithError("the room scene cannot be loaded");
    return false;
}

bool ReturningPlayer::heroine_in_room(benchmark::State& state) {
    if (engine::find_object("girl01")) return true;
    state.SkipWithError("the heroine is not in the room (build the target content)");
    return false;
}

}  // namespace bench
