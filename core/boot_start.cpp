/*
 * Takes the boot scene on to the loader scene. Both start methods run, and opposite platform
 * checks let just one go ahead. On iOS the stored data version then picks between an immediate
 * load and a delayed step that records the version first.
 */
#include "core/boot_start.h"

#include <string>

#include "core/game_data.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace {

bool on_ios() {
    return engine::device().platform() == engine::Platform::IPhonePlayer;
}

std::string data_version() {
    return std::to_string(game_data::_instance().get_high_ver());
}

}  // namespace

void AndroidOnStart::start() {
    // Every platform but iOS goes on from here, not Android alone.
    if (on_ios()) return;
    start_task(LoadScence());
}

engine::Task AndroidOnStart::LoadScence() {
    co_await engine::wait_seconds(0.5f);
    const auto load = engine::load_scene_async(1);
    co_await load;
}

void IOSDesStart::describe_methods(engine::Methods& m) {
    m.add("StartGame", &IOSDesStart::StartGame);
    m.add("decompressFunc", &IOSDesStart::decompressFunc);
}

void IOSDesStart::start() {
    if (!on_ios()) return;
    const engine::PrefStore& store = engine::prefs();
    if (store.has_key(kVersionKey) && store.get_string(kVersionKey) == data_version()) {
        StartGame();
    } else {
        // invoke finds the method by the name given in describe_methods.
        invoke("decompressFunc", 0.5f);
    }
}

void IOSDesStart::StartGame() {
    engine::load_scene("AndroidStart");
}

void IOSDesStart::decompressFunc() {
    // Saved before the scene is loaded, so the next start with the same version goes straight to
    // StartGame.
    engine::prefs().set_string(kVersionKey, data_version());
    engine::prefs().save();
    engine::logf("IOSDesStart: data of version {} ready", data_version());
    StartGame();
}

void StartGame::awake() {
    (void)claim_instance();
}

void StartGame::on_destroy() {
    if (release_instance()) engine::destroy(&object());
}
