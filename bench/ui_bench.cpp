// Interface frame cost: one frame of a page of 300 widgets (sprites, labels, buttons with hit areas)
// under a UI root with 50 tweens running, per widget, and as a ratio to a frame of 300 objects with
// an empty update measured in the same run (the goal is at most 10). And the hover test over 1,000
// hit areas: per area in a frame whose mouse moves (the goal is at most 30 ns), and in one whose mouse
// and interface stand still (the test is skipped then).

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/compare.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"

namespace {

constexpr int kWidgets = 300;
constexpr int kTweens = 50;
constexpr float kFrame = 1.0f / 30.0f;

struct Idle : engine::Component {
    static constexpr const char* component_type_name = "UIBenchIdle";
    void update() override {}
};

// A shop-like page: a grid of cards, each a back sprite with a hit area and a button, an icon and a
// price label; every sixth card is tweening.
void build_page() {
    engine::SceneObject& root = engine::create_object("ui_root");
    root.add_component<engine::UIRoot>();
    engine::SceneObject& page = root.create_child("page");
    page.add_component<engine::UIPanel>();
    engine::SceneObject& grid = page.create_child("grid");
    auto& g = grid.add_component<engine::UIGrid>();
    g.set_cell_size(120, 140);
    g.set_max_per_line(10);
    int tweens = 0;
    for (int card = 0; card < kWidgets / 3; ++card) {
        engine::SceneObject& back = grid.create_child(std::to_string(card));
        auto& sprite = back.add_component<engine::UISprite>();
        sprite.set_size(110, 130);
        back.add_component<engine::UIBoxCollider>().fit_to_widget();
        back.add_component<engine::UIButton>();
        engine::SceneObject& icon = back.create_child("icon");
        icon.add_component<engine::UISprite>().set_size(80, 80);
        engine::SceneObject& price = back.create_child("price");
        auto& label = price.add_component<engine::UILabel>();
        label.set_text("[ffd700]" + std::to_string(card * 10) + "[-] 钻石");
        if (tweens < kTweens) {
            auto& t = engine::TweenPosition::begin(icon, 0.6f, {0, 10, 0});
            t.set_style(engine::Tweener::Style::ping_pong);
            auto& a = engine::TweenAlpha::begin(price, 0.8f, 0.2f);
            a.set_style(engine::Tweener::Style::ping_pong);
            tweens += 2;
        }
    }
    engine::input().queue_mouse_move({300, 200});
}

void build_idle() {
    for (int i = 0; i < kWidgets; ++i) engine::create_object("o").add_component<Idle>();
}

template <class Build>
double frame_seconds(Build&& build, std::int64_t frames) {
    engine::reset_run();
    build();
    engine::Engine& e = engine::Engine::current();
    e.tick(kFrame);  // starts everything and lays the labels out
    double total = 0;
    for (std::int64_t i = 0; i < frames; ++i) total += bench::seconds_of([&] { e.tick(kFrame); });
    return total;
}

void BM_UIPageFrame(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    build_page();
    engine::Engine& e = engine::Engine::current();
    e.tick(kFrame);
    double page_seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        page_seconds += bench::seconds_of([&] { e.tick(kFrame); });
        ++frames;
    }
    const double idle_seconds = frame_seconds(build_idle, frames);
    const double per_widget = page_seconds / double(frames) / kWidgets * 1e9;
    const double idle_per_object = idle_seconds / double(frames) / kWidgets * 1e9;
    bench::report_against(state, "ns_per_widget", per_widget, "empty_ns_per_object", idle_per_object,
                          "ratio_to_empty_frame");
    engine::reset_run();
}
BENCHMARK(BM_UIPageFrame)->Unit(benchmark::kMicrosecond);

void BM_HoverOver1000Areas(benchmark::State& state) {
    constexpr int kAreas = 1000;
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::SceneObject& root = engine::create_object("ui_root");
    root.add_component<engine::UIRoot>();
    engine::SceneObject& page = root.create_child("page");
    page.add_component<engine::UIPanel>();
    for (int i = 0; i < kAreas; ++i) {
        engine::SceneObject& area = page.create_child(std::to_string(i));
        area.transform().set_local_position(
            {float(i % 40) * 40.0f - 800.0f, float(i / 40) * 36.0f - 450.0f, 0});
        area.add_component<engine::UISprite>().set_size(30, 30);
        area.add_component<engine::UIBoxCollider>().fit_to_widget();
    }
    engine::Engine& e = engine::Engine::current();
    e.tick(kFrame);
    const engine::Vec2 spots[] = {engine::UIRoot::ui_to_screen({0, 0}),
                                  engine::UIRoot::ui_to_screen({40, 36})};
    double moving_seconds = 0, still_seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine::input().queue_mouse_move(spots[frames % 2]);
        moving_seconds += bench::seconds_of([&] { e.tick(kFrame); });
        still_seconds += bench::seconds_of([&] { e.tick(kFrame); });
        ++frames;
    }
    const double per_area = 1e9 / double(frames) / kAreas;
    state.counters["ns_per_area_pointer_moving"] = moving_seconds * per_area;
    state.counters["ns_per_area_all_still"] = still_seconds * per_area;
    engine::reset_run();
}
BENCHMARK(BM_HoverOver1000Areas)->Unit(benchmark::kMicrosecond);

}  // namespace
