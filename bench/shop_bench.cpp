// Opening the shop page on a booth of 200 items: every card set up for its item, the first rows sliding
// in, and the frame that shows them. Once with the cards taken from the room's object pool (warmed by
// one opening, as any booth opened before is), once cloning the card template for every card and
// destroying them on close, as a page without the pool does (after one opening too, so both run on
// warm caches). The goal is an opening of at most 5 ms from the pool; "open_ms" of the two runs
// stand side by side.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/compare.h"

#include "core/core_components.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/files/resources.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_root.h"
#include "room_ui/object_pool.h"
#include "room_ui/room_ui_components.h"
#include "shop/shop_components.h"
#include "shop/shop_gui.h"

namespace {

constexpr int kCards = 200;
constexpr int kType = 20;
constexpr int kFirstId = 7000001;
constexpr float kFrame = 0.02f;

// The shipped item table with the sandwich and 199 copies of it under new ids: 200 meals on sale.
bool add_meals() {
    const auto shipped = engine::Resources::load<engine::TextAsset>("config/t_item");
    if (!shipped) return false;
    const std::string text(shipped->text());
    const std::size_t at = text.find("\n200001\t");
    if (at == std::string::npos) return false;
    const std::size_t end = text.find('\n', at + 1);
    const std::string rest = text.substr(at + 1 + 6, end - at - 1 - 6);  // the row after its id
    std::string table = text;
    if (table.back() != '\n') table += '\n';
    for (int i = 1; i < kCards; ++i) table += std::to_string(kFirstId + i) + rest + "\n";
    game_data& data = game_data::_instance();
    data.m_dbc_item.load_bytes("t_item", {table.begin(), table.end()}, 0);
    data.m_dicItems.clear();
    const auto* meals = data.get_itemList(kType);
    return meals && shop_gui::plain_items(kType).size() == std::size_t(kCards);
}

struct ShopScene {
    explicit ShopScene(bool pooled) {
        engine::set_log_to_stderr(false);
        engine::reset_run();
        engine::register_scene_components();
        engine::register_ui_components();
        engine::register_tween_components();
        register_core_components();
        room_ui::register_room_ui_components();
        register_shop_components();
        (void)game_player::_instance();
        if (pooled) {
            engine::SceneObject& holder = engine::create_object("object_pool");
            engine::SceneObject& parking = engine::create_object("pool_panel", &holder);
            parking.transform().set_local_position({0, -100000, 0});
            holder.add_component<object_pool>().m_object_pool_panel = parking.ref();
        }
        engine::SceneObject& root = engine::create_object("ui_root");
        root.add_component<engine::UIRoot>();
        engine::SceneObject& shop = root.create_child("shop_page");
        engine::SceneObject& grid = shop.create_child("grid");
        grid.add_component<engine::UIPanel>().set_clipping(engine::UIClipping::soft_clip);
        page = &shop.add_component<shop_gui>();
        page->m_root = grid.ref();
        if (const auto card = engine::Resources::load<engine::Prefab>(shop_gui::kCardPool)) {
            engine::SceneObject& card_template = engine::instantiate(*card, &shop);
            card_template.set_active(false);
            page->m_pack_res = card_template.ref();
        }
        ready = add_meals() && page->m_pack_res;
        engine::Engine::current().tick(kFrame);  // the pool starts and fills
    }
    ~ShopScene() { engine::reset_run(); }

    // Seconds the opening and its first frame take.
    double open() {
        return bench::seconds_of([&] {
            page->open_shop(booths, kType);
            engine::Engine::current().tick(kFrame);
        });
    }
    double close() {
        return bench::seconds_of([&] {
            page->close_shop();
            engine::Engine::current().tick(kFrame);
        });
    }

    shop_gui* page = nullptr;
    booth_list booths{sBoothTypes{.sName = "Meals", .iType = kType}};
    bool ready = false;
};

void run(benchmark::State& state, bool pooled) {
    ShopScene scene(pooled);
    if (!scene.ready) {
        state.SkipWithError("no card template or item table");
        return;
    }
    // A first opening: the pool grows to the booth's 200 cards.
    scene.open();
    if (scene.page->m_root->child_count() != std::size_t(kCards)) {
        state.SkipWithError("the booth did not list its 200 meals");
        return;
    }
    scene.close();
    double opening = 0, closing = 0;
    for (auto _ : state) {
        opening += scene.open();
        closing += scene.close();
    }
    const double n = double(state.iterations());
    state.counters["open_ms"] = opening / n * 1e3;
    state.counters["close_ms"] = closing / n * 1e3;
}

void BM_ShopPageOpens200CardsFromThePool(benchmark::State& state) {
    run(state, true);
}
void BM_ShopPageOpens200CardsWithoutThePool(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_ShopPageOpens200CardsFromThePool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopPageOpens200CardsWithoutThePool)->Unit(benchmark::kMillisecond);

}  // namespace
