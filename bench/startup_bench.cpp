// The start-up headless with the local servers up, for a returning adult player (a preference file a
// start of the game made, and what a first start kept in the writable folder; manifest and advert
// fetched, the advert closed, the gate passed): from the boot
// scene to the frame in which the heroine's model is first drawn with the room screen up (`to_heroine_ms`,
// goal at most 150), and to the room scene's first frame on the way (`total_ms`). Frames are drawn for a
// backend that draws nothing, so the frame's records are made as a window makes them. Only the game's work is
// timed (opening the run, the scene loads, every frame): between frames the loop lets the local server's
// threads answer and looks at what was drawn, and that is left out (`waiting_ms` says how long the servers
// took). Beside the whole start-up, the parts it is made of are timed on their own in the same iteration:
// building the data store's tables, reading and building the three scene files, and opening the preference
// file with the writes a start-up makes. Counters are milliseconds per start-up.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "core/GameLoad.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "devserver/dev_server.h"
#include "engine/clock.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_draw.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "life/day_keys.h"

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

// A returning adult player's preference file, made once by a start of the game: each timed start-up
// begins from a fresh copy of it.
void make_returning_player(const engine::Folders& folders, const std::filesystem::path& file,
                           const std::shared_ptr<engine::FakeClock>& clock) {
    engine::reset_run();
    engine::set_folders(folders);
    std::filesystem::remove(file);
    engine::set_prefs(engine::open_sqlite_prefs(file));
    engine::set_device_clock(clock);
    engine::Engine::current().set_fake_clock(clock);
    app::register_game();
    (void)game_player::_instance();  // made first: a new record wipes the store
    certified_adult(engine::prefs());
    engine::prefs().set_int(day_keys::stage, 4);
    engine::reset_run();
    engine::set_prefs(nullptr);  // closing puts the whole log into the file
}

struct StartUp {
    double room_ms = 0;     // the game's own time to the room scene's first frame
    double work_ms = 0;     // ... to the heroine's first drawn frame with the room screen up
    double waiting_ms = 0;  // between frames, while the server threads answer
    int frames = 0;
};

// Keeps which renderers each frame drew, for a look after the frame (pointers only: some may be gone
// by then).
struct DrawnRenderers final : engine::RenderBackend {
    std::vector<const engine::Renderer*> drawn;
    void draw(const engine::SceneFrame& scene, const engine::UIFrame&) override {
        drawn.clear();
        for (const engine::CameraView& view : scene.views) {
            for (const engine::MeshDraw& d : view.meshes) drawn.push_back(d.renderer);
        }
    }
    void draw_targets(const engine::SceneFrame&) override {}
    engine::Image read_frame() override { return {}; }
};

// The last frame drew one of the heroine's meshes, and the room screen is up.
bool heroine_drawn_with_the_room_screen(const DrawnRenderers& frame) {
    const engine::SceneObject* screen = engine::find_object("ui_root/room_screen/gui");
    const engine::SceneObject* girl = engine::find_object("girl01");
    if (!screen || !girl) return false;
    for (const engine::Renderer* r : girl->get_components_in_children<engine::Renderer>()) {
        if (std::find(frame.drawn.begin(), frame.drawn.end(), r) != frame.drawn.end()) return true;
    }
    return false;
}

// One start-up from the boot scene, with a fresh preference file; nothing when the heroine was not
// drawn in the room within 10 s.
std::optional<StartUp> start_up(const engine::Folders& folders, const std::filesystem::path& player,
                                const std::shared_ptr<engine::FakeClock>& clock) {
    StartUp timed;
    // The end of the last one is not part of this start-up, nor is closing its store.
    engine::reset_run();
    engine::set_prefs(nullptr);
    const auto file = folders.writable / "prefs.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    std::filesystem::copy_file(player, file);
    const auto begun = Clock::now();
    engine::set_folders(folders);
    // The player's preference file, as the runner opens it.
    engine::set_prefs(engine::open_sqlite_prefs(file));
    engine::set_device_clock(clock);
    engine::Engine::current().set_fake_clock(clock);
    app::register_game();
    const auto frames = std::make_shared<DrawnRenderers>();
    engine::install_render_backend(frames);
    if (!engine::load_scene(0)) return std::nullopt;
    timed.work_ms = ms_since(begun);
    const auto give_up = Clock::now() + std::chrono::seconds(10);
    bool advert_closed = false;
    bool guest_chosen = false;
    while (Clock::now() < give_up) {
        const auto frame = Clock::now();
        engine::Engine::current().tick(1.0f / 30.0f);
        ++timed.frames;
        GameLoad* loader = GameLoad::_instance.get();
        if (!advert_closed && loader && loader->m_advert_panel &&
            loader->m_advert_panel->active_in_hierarchy()) {
            loader->object().find("advert_panel/close_advert")->get_component<engine::UIButton>()->click();
            advert_closed = true;
        }
        // The login screen comes before the room: she plays on as a guest, as a player who taps it.
        if (loader && !guest_chosen) {
            engine::SceneObject* guest = loader->object().find("login/screen/login_gui_ex/guest");
            if (guest && guest->active_in_hierarchy()) {
                guest->get_component<engine::UIButton>()->click();
                guest_chosen = true;
            }
        }
        timed.work_ms += ms_since(frame);
        const bool in_room = engine::Engine::current().scenes().active_scene().name() == GameLoad::kRoomScene;
        if (in_room && timed.room_ms == 0) timed.room_ms = timed.work_ms;
        if (in_room && heroine_drawn_with_the_room_screen(*frames)) return timed;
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
    const auto player = writable.path() / "returning_player.db";
    make_returning_player(folders, player, clock);
    // The player has started the game before: what that start kept for the next is there.
    if (!start_up(folders, player, clock)) {
        state.SkipWithError("the heroine was not drawn in the room");
        return;
    }

    double total = 0, to_heroine = 0, waiting = 0, frames = 0, tables = 0, scenes = 0, prefs = 0;
    for (auto _ : state) {
        const auto timed = start_up(folders, player, clock);
        if (!timed) {
            state.SkipWithError("the heroine was not drawn in the room");
            break;
        }
        total += timed->room_ms;
        to_heroine += timed->work_ms;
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
    state.counters["to_heroine_ms"] = to_heroine / n;
    state.counters["waiting_ms"] = waiting / n;
    state.counters["frames"] = frames / n;
    state.counters["tables_ms"] = tables / n;
    state.counters["scenes_ms"] = scenes / n;
    state.counters["prefs_ms"] = prefs / n;
}
BENCHMARK(BM_StartUpToTheRoom)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
