#pragma once
// The fixture of the day's tests: a fresh run per case with the bus, the hub and a listener (HubTest),
// the repository's tables in simplified Chinese, and the room's pieces as the day meets them. The
// pieces below and beside the day are the real ones, which make_day puts beside the day manager: the
// heroine "girl01" (a small model whose unit script has the pieces she wears under every outfit), her
// outfit choice and the reward layer with its idle collection; the director only where a case makes
// one, held still so that it plays nothing the day posts. The pieces above the day, the room screen and
// the itinerary page, are stand-ins plugged into day_neighbours; each call they get is written to one
// journal, in order.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "director/director.h"
#include "engine/device/device.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "heroine/DressUpBehavior.h"
#include "heroine/test_heroine.h"
#include "heroine/unit.h"
#include "life/CollectScript.h"
#include "life/ManagerCtrl.h"
#include "life/RandomReward_gui.h"
#include "life/day_keys.h"
#include "life/day_neighbours.h"
#include "life/schedule.h"

namespace test_day {

using journal = std::vector<std::string>;

struct stand_in_room_screen : day_room_screen {
    journal* calls = nullptr;
    bool panel_active = true, a_page_open = false, is_shown = true, album_shows = true;
    std::vector<int> shown_times;  // every clock it was asked to show
    bool main_panel_active() const override { return panel_active; }
    bool covered() const override { return (!panel_active && a_page_open) || !is_shown; }
    void show_main_panel(bool shown) override {
        panel_active = shown;
        calls->push_back(shown ? "show_main_panel" : "hide_main_panel");
    }
    void make_way_for_story() override {
        panel_active = false;
        calls->push_back("make_way_for_story");
    }
    void UpdateMoodItem(int mood) override { calls->push_back(fmt::format("UpdateMoodItem {}", mood)); }
    void updateShowTime(int time) override { shown_times.push_back(time); }  // every tick: not journaled
    void HideHelpGUI() override { calls->push_back("HideHelpGUI"); }
    void OpenMainVive() override { calls->push_back("OpenMainVive"); }
    bool ShowAlbumMessage(const s_t_value& picture) override {
        calls->push_back("ShowAlbumMessage " + picture.key);
        return album_shows;
    }
    void OpenTaobaoPage() override { calls->push_back("OpenTaobaoPage"); }
    void UpdateDia() override { calls->push_back("UpdateDia"); }
    void UpdateDia(bool isEffect) override { calls->push_back(fmt::format("UpdateDia {}", isEffect)); }
    void ShowReceipt(int dia, int fell) override {
        calls->push_back(fmt::format("ShowReceipt {} {}", dia, fell));
    }
    void RequestCollectAds() override { calls->push_back("RequestCollectAds"); }
    bool InstantiateOfflineReward(int dia, int fell) override {
        calls->push_back(fmt::format("InstantiateOfflineReward {} {}", dia, fell));
        panel_active = false;  // it covers the main panel
        return true;
    }
    void RequestOfflineRewardAds(int dia, int fell) override {
        calls->push_back(fmt::format("RequestOfflineRewardAds {} {}", dia, fell));
    }
    void HightFeelGUI(int depth) override { calls->push_back(fmt::format("HightFeelGUI {}", depth)); }
    void LowerFeelGUI(int depth) override { calls->push_back(fmt::format("LowerFeelGUI {}", depth)); }
    void UpdateLevel() override { calls->push_back("UpdateLevel"); }
};

struct stand_in_itinerary : day_itinerary {
    journal* calls = nullptr;
    void UpdatePage() override { calls->push_back("UpdatePage"); }
    void ShowWishFood(int) override {}  // every tick; left out of the journal
    void CurrentTime() override { calls->push_back("CurrentTime"); }
};

// The pieces of the room: the stand-ins of those above the day, and which real pieces make_day puts
// beside it; a case switches some off to see the day without them.
struct room_pieces {
    stand_in_room_screen room_screen;
    stand_in_itinerary itinerary;
    bool with_room_screen = true, with_itinerary = true;
    bool with_heroine = true, with_outfit = true, with_rewards = true;
};

inline room_pieces* g_pieces = nullptr;

class DayTest : public test_heroine::HeroineTest {
  protected:
    static constexpr const char* kHeard = "heard";
    // Her unit script: the pieces she wears under every outfit, each hung on a bone.
    static constexpr const char* kHeroineScript = R"(<unit>
        <part name="body00"><mesh type="nk" bone="Bip01 Spine1" pack="unit/body00"/></part>
        <part name="ACC00"><mesh type="acc" bone="Bip01 Head" pack="unit/ACC00"/></part></unit>)";

    DayTest() {
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        for (journal** piece : {&m_pieces.room_screen.calls, &m_pieces.itinerary.calls}) *piece = &calls;
        g_pieces = &m_pieces;
        plug_pieces();
        write_script("day_girl", kHeroineScript);
        engine::set_random_seed(22);
        clock().set_local(engine::DateTime::make(2026, 3, 14, 6, 0, 0));
    }
    ~DayTest() override {
        day_neighbours::room_screen.plug(nullptr);
        day_neighbours::itinerary.plug(nullptr);
        g_pieces = nullptr;
    }

    static void plug_pieces() {
        day_neighbours::room_screen.plug([]() -> day_room_screen* {
            return g_pieces->with_room_screen ? &g_pieces->room_screen : nullptr;
        });
        day_neighbours::itinerary.plug(
            []() -> day_itinerary* { return g_pieces->with_itinerary ? &g_pieces->itinerary : nullptr; });
    }

    [[nodiscard]] static engine::PrefStore& store() { return engine::prefs(); }
    [[nodiscard]] static game_player& player() { return game_player::_instance(); }

    // A player who has played before, at a stage, with what the shop keeps in stock.
    static void returning_player(int stage) {
        (void)player();  // made first: a new record wipes the store
        store().set_int(day_keys::stage, stage);
        player().set_item_num(2000001, 50);
        player().set_item_num(2100001, 50);
    }

    // The day manager and its schedule engine on one object, as the room scene has them, with the
    // heroine, her outfit choice and the reward layer beside them (those switched on and not there yet)
    // and the hub for the music, unless `with_music` is off: long runs would mix hours of it; one frame
    // runs so that they have started.
    ManagerCtrl& make_day(bool with_music = true) {
        if (with_music && !sys::_instance) make_hub();
        if (m_pieces.with_heroine && !unit::heroine()) make_heroine();
        if (m_pieces.with_outfit && !DressUpBehavior::_instance)
            make_object("DressUpBehavior").add_component<DressUpBehavior>();
        if (m_pieces.with_rewards && !RandomReward_gui::_instance) {
            engine::SceneObject& layer = make_object("RandomReward_gui");
            layer.add_component<RandomReward_gui>().m_collectScript = &layer.add_component<CollectScript>();
        }
        engine::SceneObject& object = make_object("ManagerCtrl");
        day_engine = &object.add_component<schedule>();
        ManagerCtrl& manager = object.add_component<ManagerCtrl>();
        manager.m_schedule = engine::Ref<schedule>(day_engine);
        step();
        return manager;
    }

    // The player quits; the game starts again `later` seconds on, with the same store, and its day
    // manager has run its start.
    void quit_and_come_back(double later) {
        engine().application_quit();
        engine::PrefMap kept;
        for (const std::string& key : store().keys()) kept.emplace(key, *store().find(key));
        restart_run();
        engine::set_prefs(std::make_unique<engine::PrefStore>(std::move(kept), nullptr));
        start_bus();
        clock().advance_seconds(later);
        make_day(false);
        run_for(3, 0.1f);
    }

    // Frames of `dt` seconds until `seconds` have passed; the engine takes frames that long, with one
    // physics step each when they are long.
    void run_for(double seconds, float dt = 20) {
        time().set_maximum_delta(std::max(dt, time().maximum_delta()));
        if (dt > 1) time().set_fixed_delta(dt);
        advance_seconds(seconds, dt);
    }

    // The heroine, from her small unit script, with the pieces it names.
    unit& make_heroine() {
        for (const char* piece : {"body00", "ACC00"}) add_static_part(piece);
        return make_model("girl01", "day_girl");
    }
    // The types of the pieces she wears, in the order she put them on.
    [[nodiscard]] static std::vector<std::string> worn() {
        std::vector<std::string> out;
        if (const unit* girl = unit::heroine())
            for (const s_part& part : girl->m_parts) out.push_back(part.type);
        return out;
    }
    // The story director, held still: the day's direct calls reach it, and it plays none of the
    // scripts the day posts.
    director& make_director() {
        director& stories = make_object("director").add_component<director>();
        stories.set_enabled(false);
        return stories;
    }
    [[nodiscard]] static RandomReward_gui& reward_layer() { return *RandomReward_gui::_instance; }
    // What the idle collection's projection, made at the last start, pays for `seconds` away.
    static void absence_earns(int seconds, double dia, double feel) {
        game_player::_instance().SetCollectList({{seconds, dia}}, {{seconds, feel}});
    }

    // The messages of a key the bus delivered since they were last taken, taken now; the others stay.
    std::vector<std::shared_ptr<s_message>> take_heard(std::string_view key) {
        std::vector<std::shared_ptr<s_message>> taken, kept;
        for (auto& m : m_heard->messages) (m->m_type == key ? taken : kept).push_back(std::move(m));
        m_heard->messages = std::move(kept);
        return taken;
    }
    // The script requests the bus delivered since the last call, as "file,label".
    std::vector<std::string> scripts_requested() {
        std::vector<std::string> out;
        for (const auto& m : take_heard("play_director"))
            out.push_back(m->m_string.at(0) + "," + m->m_string.at(1));
        return out;
    }
    // The pieces her outfit choice asked her to put on since the last call, in order.
    std::vector<std::string> outfit_pieces() {
        std::vector<std::string> out;
        for (const auto& m : take_heard("Autonomy_item_part")) out.push_back(m->string_at(0));
        return out;
    }

    // The room screen folded away (busy) or back.
    void room_busy(bool busy) { m_pieces.room_screen.is_shown = !busy; }
    [[nodiscard]] room_pieces& pieces() { return m_pieces; }

    // How many journal entries equal `call`.
    [[nodiscard]] int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    journal calls;
    schedule* day_engine = nullptr;

  private:
    room_pieces m_pieces;
};

}  // namespace test_day
