/*
 * Brings the loaded room to a running day and saves when it is left. awake restores the mood,
 * queues the start-up popups and, by whether a stage is stored, opens the heroine choice or calls
 * GameOrder half a second later. GameOrder sets up the heroine, the schedule and the music, then
 * takes one way on: the tutorial script, the opening script, a waiting gift, or StartGame.
 * StartGame marks normal play and sets the schedule's time going; after a gift it has to be called
 * later, or the day stays still. Pause, quit and teardown share one settling and saving step.
 */
#include "life/ManagerCtrl.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "director/director.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"
#include "life/RandomReward_gui.h"
#include "life/StartGiftSharePage.h"
#include "life/day_keys.h"
#include "life/day_neighbours.h"

namespace {

constexpr const char* kHeroineChoice = "ui/UIPrefab/role_select";
constexpr const char* kPageParent = "ui_root";
// The produce page comes up as she bows at the end of her hand-over script.
constexpr float kGiftPageAfter = 5.5f;
// Ten million ticks a second times the 86400 seconds of a day; 64 bits wide, so multiplying by an
// int day count is done in 64 bits too.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

// Kept apart from the manager, so the answer needs no instance and outlasts a manager that is
// destroyed.
struct normal_play {
    bool started = false;
};

normal_play& normal_play_of_run() {
    static engine::RunLocal<normal_play> flag;
    return flag.get();
}

}  // namespace

void ManagerCtrl::describe(engine::Fields& f) {
    f.add("m_schedule", &ManagerCtrl::m_schedule);
}

void ManagerCtrl::describe_methods(engine::Methods& m) {
    // invoke() asks for GameOrder and ShowNewTrainPlan2 by these strings, so a name changed here
    // has to change there as well.
    m.add("GameOrder", &ManagerCtrl::GameOrder);
    m.add("ShowNewTrainPlan2", &ManagerCtrl::ShowNewTrainPlan2);
    m.add("StartGame", &ManagerCtrl::StartGame);
    m.add("tempNext", &ManagerCtrl::tempNext);
    m.add("tempRun", &ManagerCtrl::tempRun);
}

bool ManagerCtrl::IsGameNormalRuntime() {
    return normal_play_of_run().started;
}

void ManagerCtrl::set_normal_runtime() {
    normal_play_of_run().started = true;
}

engine::Task ManagerCtrl::DelayFunc(float time, std::function<void()> function) {
    return sys::DelayFunc(time, std::move(function));
}

engine::DateTime ManagerCtrl::calendar_date(int day) {
    // Counting in ticks carries over month ends: day 0 is 24 July 2020, day 8 is 1 August.
    return engine::DateTime::from_ticks(engine::DateTime::make(TimeYear, TimeMonth, TimeDay).ticks() +
                                        kTicksPerDay * day);
}

engine::DateTime ManagerCtrl::GetGameDate(int day) const {
    return engine::DateTime::from_ticks(m_time.ticks() + kTicksPerDay * day);
}

void ManagerCtrl::awake() {
    (void)claim_instance();  // a second manager stays unregistered but still runs its own start
    const engine::PrefStore& store = engine::prefs();
    // Without a stored mood the member's starting value of 5 stays.
    if (store.has_key(day_keys::mood)) mood_num = store.get_int(day_keys::mood);
    const bool staged = store.has_key(day_keys::stage);
    if (staged && store.get_int(day_keys::stage) > 3) {
        const game_data& data = game_data::_instance();
        const e_distribution_channel channel = data.m_distribution_channel;
        const bool ads_shown = channel != channel_android_wuKong && channel != channel_android_wandoujia &&
                               channel != channel_android_dangle;
        // The ads page goes in before the offline reward. The queue is taken from the back, so the
        // reward is shown first and the ads after it.
        if (game_player::_instance().isStartGame && data.m_review != 1 && ads_shown)
            func.push_back(popup::OpenAdsPage);
        func.push_back(popup::ShowOfflineReward);
    }
    m_time = engine::DateTime::make(TimeYear, TimeMonth, TimeDay);
    if (staged) {
        invoke("GameOrder", 0.5f);
    } else {
        open_heroine_choice();
    }
}

void ManagerCtrl::open_heroine_choice() {
    if (!open_page(kHeroineChoice)) {
        engine::log_warningf(
            "ManagerCtrl: no heroine choice page (\"{}\" under \"{}\"); the first start waits for it",
            kHeroineChoice, kPageParent);
    }
}

engine::SceneObject* ManagerCtrl::open_page(const char* name) {
    const auto page = game_data::_instance().get_object_res<engine::Prefab>(name);
    engine::SceneObject* parent = engine::find_object(kPageParent);
    if (!page || !parent) return nullptr;
    engine::SceneObject& opened = engine::instantiate(*page, parent);
    // Position and scale are relative to the interface root, so the page sits at its origin in
    // full size whatever the template had stored.
    opened.transform().set_local_position({0, 0, 0});
    opened.transform().set_local_scale({1, 1, 1});
    opened.set_active(true);
    return &opened;
}

void ManagerCtrl::GameOrder() {
    game_player& player = game_player::_instance();
    if (player.role_name.empty()) player.role_name = "Mirel";
    if (unit* heroine = unit::heroine()) {
        heroine->InitUnit();
    } else {
        note_missing("heroine", "she is not set up");
    }
    if (day_neighbours::room_screen.get()) show_mood();
    if (m_schedule) {
        // Runs before the stage is looked at, so the schedule is set up on the tutorial and
        // opening paths too, which return before StartGame.
        m_schedule->OnStart();
    } else {
        engine::log_error("ManagerCtrl: no schedule engine is linked (m_schedule); the day does not run");
    }
    if (RandomReward_gui* rewards = RandomReward_gui::_instance.get())
        (void)start_task(rewards->InitAddSuperReward());
    play_day_music();

    engine::PrefStore& store = engine::prefs();
    // awake does not come here without a stage; this answers a call made by name while the new
    // game still has none.
    if (!store.has_key(day_keys::stage)) {
        (void)post_script("NewBieGuide,New_BieGuide");
        return;
    }
    // A stage-1 day before 07:00 fails this test and goes on as a normal day, its stage unchanged,
    // so the opening can still come at a later start.
    if (store.get_int(day_keys::stage) == 1 && store.get_int(day_keys::game_time) >= kMorning) {
        (void)post_script("game,kaichang");
        // Moves the stage on, so the next start does not play the opening again.
        store.set_int(day_keys::stage, 2);
        return;
    }
    if (!NewGifts()) {
        // Goes through the registered manager, since this one may be a second that was not
        // registered.
        if (ManagerCtrl* first = _instance.get()) first->StartGame();
    }
}

// True means that the start of the day has been put off until the gift is dealt with; on false the
// caller starts it at once.
bool ManagerCtrl::NewGifts() {
    if (!engine::prefs().has_key(day_keys::produce)) return false;
    constexpr const char* kHandOver = "game,songli";
    if (director* stories = director::_instance.get()) {
        (void)stories->play_director(kHandOver);
    } else {
        (void)post_script(kHandOver);  // the same request, for the director to come
    }
    // The page hands the item over (once: it takes the key away) and starts the day when the player
    // has taken it. Without the page the item is handed over at once and the day starts now.
    const bool page_there =
        game_data::_instance().get_object_res<engine::Prefab>(StartGiftSharePage::kTemplate) &&
        engine::find_object(kPageParent);
    if (!page_there) {
        engine::log_warningf(
            "ManagerCtrl: no produce page (\"{}\" under \"{}\"); the item is handed over without it",
            StartGiftSharePage::kTemplate, kPageParent);
        (void)StartGiftSharePage::hand_over(nullptr);
        return false;
    }
    (void)start_task(DelayFunc(kGiftPageAfter, [this] {
        // The caller was already told to wait, so if the page cannot be opened after all, the day
        // has to be started from here.
        if (!open_page(StartGiftSharePage::kTemplate)) StartGame();
    }));
    return true;
}

void ManagerCtrl::StartGame() {
    // Set before the schedule's time starts, so whatever asks during its first tick already finds
    // normal play.
    set_normal_runtime();
    if (m_schedule) m_schedule->StartUpdateTime();
    (void)start_task(DelayFunc(1, [] {
        // Both are looked up when the second is over, not when the wait begins, so a piece that
        // has gone by then is skipped.
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->OpenMainVive();
        if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) rewards->CountOfflineFlck();
    }));
}

void ManagerCtrl::ShowNewTrainPlan2() {
    if (room_screen_busy()) {
        // Tries again every 2 s until the room is uncovered; the panel, the script and the stage
        // change then happen together, once.
        invoke("ShowNewTrainPlan2", 2);
        return;
    }
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->show_main_panel(true);
    (void)post_script("game,kaichang");
    engine::prefs().set_int(day_keys::stage, 2);
}

bool ManagerCtrl::room_screen_busy() {
    const day_room_screen* room = day_neighbours::room_screen.get();
    return room && room->covered();  // nothing covers a room without its screen
}

void ManagerCtrl::play_day_music() {
    // The player's music switch is left as it is: the hub applies it to every new piece of music, so
    // switching it off here would silence the day from the next activity on.
    const char* music =
        engine::prefs().get_int(day_keys::game_time) < kMorning ? "Music/Night" : "Music/Normal";
    if (sys* hub = sys::_instance.get()) hub->play_mus(music, true);
}

void ManagerCtrl::show_mood() {
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->UpdateMoodItem(mood_num);
    if (RandomReward_gui* rewards = RandomReward_gui::_instance.get())
        rewards->SetMoodMagnification(mood_num);
}

// Takes the value as given, so limits have to be applied before the call. mood_num is set first
// because show_mood reads it from there.
void ManagerCtrl::set_mood(int mood) {
    mood_num = mood;
    show_mood();
    engine::prefs().set_int(day_keys::mood, mood_num);
}

bool ManagerCtrl::post_script(const std::string& reference) {
    const std::size_t comma = reference.find(',');
    if (comma == std::string::npos) return false;
    // A third part is dropped: "a,b,c" asks for "a" and "b". With no second comma the length comes
    // out huge and substr stops at the end of the string. "a," is still posted, with an empty
    // label.
    const std::size_t second_end = reference.find(',', comma + 1);
    auto request = std::make_shared<s_message>("play_director");
    request->m_string = {reference.substr(0, comma), reference.substr(comma + 1, second_end - comma - 1)};
    cmessage_center::post(std::move(request));
    return true;
}

void ManagerCtrl::note_missing(const char* piece, const char* what) {
    // insert reports true only for a piece not noted before. The piece alone is the key, so a
    // second message about it with other words is not logged.
    if (m_missing_noted.insert(piece).second) engine::logf("ManagerCtrl: no {} in the room; {}", piece, what);
}

void ManagerCtrl::on_application_pause(bool paused) {
    // Coming back from a pause saves nothing.
    if (paused) settle_and_save();
}

void ManagerCtrl::on_application_quit() {
    settle_and_save();
}

void ManagerCtrl::on_destroy() {
    // Settles before the instance is released, so code reached from there can still find the
    // registered manager.
    settle_and_save();
    (void)release_instance();
}

void ManagerCtrl::settle_and_save() {
    // Counted before the document is written, so that what the count changes in the player is
    // saved with it. Quit and teardown can follow each other, so both calls have to bear being
    // repeated.
    if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) rewards->CountOfflineFlck();
    game_player::_instance().write_save_document();
}
