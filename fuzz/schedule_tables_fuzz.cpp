// The day's tables ("task" and "director") can come from a player's writable folder, and nothing makes
// them keep what the schedule engine expects. Input: the task table, a line "--", the activity table,
// each with its two heading lines. The day is walked over two days away and ticked through a third;
// whatever the rows say it comes back (libFuzzer's timeout catches a hang), the activity held is one of
// the rows or none, and the mood stays 1 to 10.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cmessage_center.h"
#include "core/dbc.h"
#include "core/game_player.h"
#include "core/table_cells.h"
#include "core/table_rows.h"
#include "core/timer.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"
#include "life/schedule.h"

namespace {

template <class Row>
std::vector<Row> rows_of(std::string_view text, const char* name) {
    dbc table;
    table.load_bytes(name, std::vector<std::uint8_t>(text.begin(), text.end()), -1);
    std::vector<Row> rows;
    for (int y = 0; y < table.get_y() && y < 200; ++y) rows.push_back(Row::read(table_row::at(table, y)));
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find("\n--\n");
    if (split == std::string_view::npos) return 0;

    engine::reset_run();
    auto clock = std::make_shared<engine::FakeClock>(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
    engine::set_device_clock(clock);
    engine::set_prefs(nullptr);
    engine::Scene& scene = engine::Engine::current().scenes().active_scene();
    scene.create_object("bus").add_component<cmessage_center>();
    (void)game_player::_instance();
    engine::PrefStore& store = engine::prefs();
    store.set_int(day_keys::stage, 4);
    game_player::_instance().set_item_num(2000001, 50);
    engine::SceneObject& object = scene.create_object("ManagerCtrl");
    schedule& day = object.add_component<schedule>();
    ManagerCtrl& manager = object.add_component<ManagerCtrl>();
    manager.m_schedule = engine::Ref<schedule>(&day);
    day.m_tasks = rows_of<s_t_task>(input.substr(0, split + 1), "task");
    day.m_schedules = rows_of<s_t_schedule>(input.substr(split + 4), "director");

    store.set_string(day_keys::world_time, std::to_string(timer::now()));
    store.set_int(day_keys::game_time, 36000);
    clock->advance_seconds(2 * 86400.0);
    day.time_init();
    for (int tick = 0; tick < 96; ++tick) {
        clock->advance_seconds(900);
        day.time_update();
    }

    const int held = day.m_now_schedule.m_id;
    bool known = held == 0;
    for (const s_t_schedule& row : day.m_schedules) known = known || row.m_id == held;
    if (!known) std::abort();
    if (manager.mood_num < 1 || manager.mood_num > 10) std::abort();
    engine::reset_run();
    engine::set_device_clock(nullptr);
    return 0;
}
