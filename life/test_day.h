#pragma once
// The fixture of the day's tests: a fresh run per case with the bus, the hub and a listener (HubTest),
// the repository's tables in simplified Chinese, stand-ins for the room's other pieces plugged into
// day_neighbours (each call they get is written to one journal, in order), and helpers that make the
// day manager with its schedule engine and run the day on the fake clock.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/device/device.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"
#include "life/day_neighbours.h"
#include "life/schedule.h"

namespace test_day {

using journal = std::vector<std::string>;

struct stand_in_heroine : day_heroine {
    journal* calls = nullptr;
    void InitUnit() override { calls->push_back("InitUnit"); }
    void change_part(const std::string& name, int level) override {
        calls->push_back(fmt::format("change_part {} {}", name, level));
    }
};

struct stand_in_outfit : day_outfit {
    journal* calls = nullptr;
    void Change(int type) override { calls->push_back(fmt::format("Change {}", type)); }
    void ChangeDress(int slot) override { calls->push_back(fmt::format("ChangeDress {}", slot)); }
    void ChangeDress() override { calls->push_back("ChangeDress"); }
};

struct stand_in_director : day_director {
    journal* calls = nullptr;
    void play_director(const std::string& reference) override {
        calls->push_back("play_director " + reference);
    }
    void remove_TempObject() override { calls->push_back("remove_TempObject"); }
};

struct stand_in_room_screen : day_room_screen {
    journal* calls = nullptr;
    bool panel_active = true, a_page_open = false, is_shown = true, album_shows = true;
    std::vector<int> shown_times;  // every clock it was asked to show
    bool main_panel_active() const override { return panel_active; }
    bool page_open() const override { return a_page_open; }
    bool shown() const override { return is_shown; }
    void show_main_panel() override {
        panel_active = true;
        calls->push_back("show_main_panel");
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

struct stand_in_rewards : day_rewards {
    journal* calls = nullptr;
    void SetMoodMagnification(int mood) override {
        calls->push_back(fmt::format("SetMoodMagnification {}", mood));
    }
    engine::Task InitAddSuperReward() override { return restore(calls); }
    void CountOfflineFlck() override { calls->push_back("CountOfflineFlck"); }
    void AddSuperReward() override { calls->push_back("AddSuperReward"); }
    void InitGameRewardDia(int seconds) override {
        calls->push_back(fmt::format("InitGameRewardDia {}", seconds));
        pile_dia += earned_dia;
        pile_fell += earned_fell;
    }
    void InitGameRewardGood(int seconds) override {
        calls->push_back(fmt::format("InitGameRewardGood {}", seconds));
    }
    int GetNowCollectDiaNum() override { return pile_dia; }
    int GetNowCollectFellNum() override { return pile_fell; }
    int pile_dia = 0, pile_fell = 0;      // what the collection holds
    int earned_dia = 0, earned_fell = 0;  // what settling an absence adds to it

  private:
    static engine::Task restore(journal* calls) {
        calls->push_back("InitAddSuperReward");
        co_return;
    }
};

struct stand_in_itinerary : day_itinerary {
    journal* calls = nullptr;
    void UpdatePage() override { calls->push_back("UpdatePage"); }
    void ShowWishFood(int) override {}  // every tick; left out of the journal
    void CurrentTime() override { calls->push_back("CurrentTime"); }
};

// The pieces of the room the stand-ins play; a case switches some off to see the day without them.
struct room_pieces {
    stand_in_heroine heroine;
    stand_in_outfit outfit;
    stand_in_director director;
    stand_in_room_screen room_screen;
    stand_in_rewards rewards;
    stand_in_itinerary itinerary;
    bool with_heroine = true, with_outfit = true, with_director = true, with_room_screen = true,
         with_rewards = true, with_itinerary = true;
};

inline room_pieces* g_pieces = nullptr;

class DayTest : public test_hub::HubTest {
  protected:
    static constexpr const char* kHeard = "heard";

    DayTest() {
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        for (auto* piece : std::initializer_list<journal**>{
                 &m_pieces.heroine.calls, &m_pieces.outfit.calls, &m_pieces.director.calls,
                 &m_pieces.room_screen.calls, &m_pieces.rewards.calls, &m_pieces.itinerary.calls}) {
            *piece = &calls;
        }
        g_pieces = &m_pieces;
        plug_pieces();
        engine::set_random_seed(22);
        clock().set_local(engine::DateTime::make(2026, 3, 14, 6, 0, 0));
    }
    ~DayTest() override {
        day_neighbours::heroine.plug(nullptr);
        day_neighbours::outfit.plug(nullptr);
        day_neighbours::director.plug(nullptr);
        day_neighbours::room_screen.plug(nullptr);
        day_neighbours::rewards.plug(nullptr);
        day_neighbours::itinerary.plug(nullptr);
        g_pieces = nullptr;
    }

    static void plug_pieces() {
        day_neighbours::heroine.plug(
            []() -> day_heroine* { return g_pieces->with_heroine ? &g_pieces->heroine : nullptr; });
        day_neighbours::outfit.plug(
            []() -> day_outfit* { return g_pieces->with_outfit ? &g_pieces->outfit : nullptr; });
        day_neighbours::director.plug(
            []() -> day_director* { return g_pieces->with_director ? &g_pieces->director : nullptr; });
        day_neighbours::room_screen.plug([]() -> day_room_screen* {
            return g_pieces->with_room_screen ? &g_pieces->room_screen : nullptr;
        });
        day_neighbours::rewards.plug(
            []() -> day_rewards* { return g_pieces->with_rewards ? &g_pieces->rewards : nullptr; });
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

    // The day manager and its schedule engine on one object, as the room scene has them (with the hub
    // beside them for the music, unless `with_music` is off: long runs would mix hours of it); one frame
    // runs so that they have started.
    ManagerCtrl& make_day(bool with_music = true) {
        if (with_music && !sys::_instance) make_hub();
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

    // The script requests the bus delivered since the last call, as "file,label".
    std::vector<std::string> scripts_requested() {
        std::vector<std::string> out;
        for (const auto& m : std::exchange(m_heard->messages, {})) {
            if (m->m_type == "play_director") out.push_back(m->m_string.at(0) + "," + m->m_string.at(1));
        }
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
