// The start-up headless with the local servers up: from the boot scene to the active room scene for a
// returning adult player (manifest and advert fetched, the advert closed, the gate passed). Only the
// work is timed (opening the run, the scene loads, every frame): between frames the loop lets the
// local server's threads answer, and that waiting is reported apart. Beside the whole start-up, the
// parts it is made of are timed on their own in the same iteration: building the data store's tables,
// reading and building the three scene files, and opening the preference file with the writes a
// start-up makes. Counters are milliseconds per start-up.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "core/GameLoad.h"
#include "core/game_data.h"
#include "devserver/dev_server.h"
#include "engine/clock.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void certified_adult(engine::PrefStore& store) {
    store.set_int("app_count", 3);
    store.set_int("isCertification", 1);
    store.set_string("CertificationCode", "******19900405****");
}

struct StartUp {
    double work_ms = 0;     // the game's own time: the run's set-up, scene loads and frames
    double waiting_ms = 0;  // between frames, while the server threads answer
    int frames = 0;
};

// One start-up from the boot scene, with a fresh preference file; nothing when the room scene did not
// open within 10 s.
std::optional<StartUp> start_up(const engine::Folders& folders,
                                const std::shared_ptr<engine::FakeClock>& clock) {
    StartUp timed;
    engine::reset_run();  // the end of the last one is not part of this start-up
    const auto begun = Clock::now();
    engine::set_folders(folders);
    // The player's preference file, as the runner opens it.
    const auto file = folders.writable / "prefs.db";
    std::filesystem::remove(file);
    engine::set_prefs(engine::open_sqlite_prefs(file));
    certified_adult(engine::prefs());
    engine::set_device_clock(clock);
    engine::Engine::current().set_fake_clock(clock);
    app::register_game();
    if (!engine::load_scene(0)) return std::nullopt;
    timed.work_ms = ms_since(begun);
    const auto give_up = Clock::now() + std::chrono::seconds(10);
    bool advert_closed = false;
    while (Clock::now() < give_up) {
        const auto frame = Clock::now();
        engine::Engine::current().tick(1.0f / 30.0f);
        ++timed.frames;
        const bool in_room = engine::Engine::current().scenes().active_scene().name() == GameLoad::kRoomScene;
        GameLoad* loader = GameLoad::_instance.get();
        if (!advert_closed && loader && loader->m_advert_panel &&
            loader->m_advert_panel->active_in_hierarchy()) {
            loader->object().find("advert_panel/close_advert")->get_component<engine::UIButton>()->click();
            advert_closed = true;
        }
        timed.work_ms += ms_since(frame);
        if (in_room) return timed;
        const auto pause = Clock::now();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        timed.waiting_ms += ms_since(pause);
    }
    return std::nullopt;
}

void BM_StartUpToTheRoom(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    devserver::DevServer server;
    if (!server.bind(0)) {
        state.SkipWithError("no free port for the local server");
        return;
    }
    server.start();
    engine::TempFolder writable;
    std::ofstream(writable.path() / "settings.json")
        << R"({"version_folder_url": ")" << server.content_folder() << R"("})";
    engine::Folders folders = engine::default_folders();
    folders.writable = writable.path();
    const auto clock = std::make_shared<engine::FakeClock>(engine::DateTime::make(2026, 3, 11, 15, 0, 0));

    double total = 0, waiting = 0, frames = 0, tables = 0, scenes = 0, prefs = 0;
    for (auto _ : state) {
        const auto timed = start_up(folders, clock);
        if (!timed) {
            state.SkipWithError("the room scene did not open");
            break;
        }
        total += timed->work_ms;
        waiting += timed->waiting_ms;
        frames += timed->frames;

        engine::reset_run();
        engine::set_folders(folders);
        auto t = Clock::now();
        benchmark::DoNotOptimize(&game_data::_instance());
        tables += ms_since(t);

        t = Clock::now();
        for (const char* name : {"boot", "AndroidStart", GameLoad::kRoomScene}) {
            benchmark::DoNotOptimize(engine::read_scene_file(name));
        }
        scenes += ms_since(t);

        const auto file = writable.path() / "bench_prefs.db";
        std::filesystem::remove(file);
        t = Clock::now();
        {
            auto store = engine::open_sqlite_prefs(file);
            certified_adult(*store);
            store->set_int("GetLogineDay", 20260311);
            store->save();
        }
        prefs += ms_since(t);
    }
    engine::reset_run();
    engine::set_prefs(nullptr);
    engine::set_device_clock(nullptr);
    const double n = static_cast<double>(state.iterations());
    state.counters["total_ms"] = total / n;
    state.counters["waiting_ms"] = waiting / n;
    state.counters["frames"] = frames / n;
    state.counters["tables_ms"] = tables / n;
    state.counters["scenes_ms"] = scenes / n;
    state.counters["prefs_ms"] = prefs / n;
}
BENCHMARK(BM_StartUpToTheRoom)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
