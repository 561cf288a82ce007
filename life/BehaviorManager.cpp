/*
 * Turns clock messages and used-up items into "play_director" posts and keeps count of the action
 * in play. An "Update_game_time" message runs tick(), which counts leftTime down, and then
 * choose(), which prefers a fixed time to a free action. Items take another path: SetUseItemData()
 * must store the item before the matching Play method hands it to play_item(). A timed action from
 * either path ends in UpdateAction(), which writes the stored key, sets leftTime and clears
 * isUpdateBehavior so that no free action starts on top of it.
 */
#include "life/BehaviorManager.h"

#include <charconv>

#include <fmt/format.h>

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "core/text_format.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/run_local.h"
#include "life/GameTimeManager.h"
#include "life/GameVirtualTime.h"
#include "life/ManagerCtrl.h"
#include "life/TrainValueManager.h"
#include "life/day_neighbours.h"

namespace {

constexpr int kStapleFood = 20, kDrink = 21, kSnack = 22, kGift = 23, kBathItem = 24;

// The code lives outside the component, so the static accessors work even when no manager is in
// the scene.
int& behaviour_code() {
    static engine::RunLocal<int> code;
    return code.get();
}

engine::PrefStore& store() {
    return engine::prefs();
}

// Posts "play_director" for "file,label"; false for a reference of fewer than two parts.
bool play(const std::string& reference) {
    const std::vector<std::string> parts = split_text(reference, ',');
    if (parts.size() < 2) return false;
    auto m = std::make_shared<s_message>("play_director");
    // "game,shuijiao1" is sent as the two strings "game" and "shuijiao1"; parts after the second
    // are dropped.
    m->m_string = {parts[0], parts[1]};
    cmessage_center::post(std::move(m));
    return true;
}

}  // namespace

int BehaviorManager::currentBehavior() {
    return behaviour_code();
}

void BehaviorManager::set_currentBehavior(int code) {
    behaviour_code() = code;
}

void BehaviorManager::on_destroy() {
    // Leaves the bus first, so that no message is sent to a manager that is going away.
    cmessage_center::leave(this);
    (void)release_instance();
}

void BehaviorManager::StartUpdateBehavior() {
    cmessage_center::join(this);
    isUpdateBehavior = true;
}

std::optional<BehaviorManager::stored_action> BehaviorManager::read_stored_action() {
    if (!store().has_key(kStoredAction)) return std::nullopt;
    const std::string text = store().get_string(kStoredAction);
    // The last slash separates the seconds, so the reference may contain slashes itself:
    // "a/b,c/12" reads as "a/b,c" and 12.
    const std::size_t slash = text.rfind('/');
    stored_action action;
    if (slash != std::string::npos) {
        action.reference = text.substr(0, slash);
        const std::string_view seconds = std::string_view(text).substr(slash + 1);
        const auto [end, error] =
            std::from_chars(seconds.data(), seconds.data() + seconds.size(), action.seconds);
        // The end check refuses trailing text such as "12s". An empty or overflowing number sets
        // the error, and a negative one parses but is turned down here.
        if (error == std::errc() && end == seconds.data() + seconds.size() && action.seconds >= 0 &&
            split_text(action.reference, ',').size() >= 2) {
            return action;
        }
    }
    engine::log_errorf(
        "BehaviorManager: the stored action \"{}\" is not \"<file>,<label>/<seconds>\"; it is dropped", text);
    // Dropping the key also keeps the same line from being logged at every later read.
    store().delete_key(kStoredAction);
    return std::nullopt;
}

void BehaviorManager::message(const std::shared_ptr<s_message>& m) {
    // During the gift scene the whole tick is skipped, so leftTime stands still as well.
    if (m->m_type != "Update_game_time" || isStartGameBehavior) return;
    const std::string virtual_time = m->m_string.empty() ? std::string() : m->m_string.front();
    const long long elapsed = m->m_long.empty() ? 0 : static_cast<long long>(m->m_long.front());
    tick(virtual_time, elapsed);
}

void BehaviorManager::tick(const std::string& virtual_time, long long elapsed) {
    if (store().has_key(kStoredAction)) {
        leftTime = static_cast<int>(leftTime - elapsed);
        // Zero still counts as playing: with 10 seconds left, a tick of 10 leaves 0 and the action
        // ends at the next tick that brings time.
        if (leftTime < 0) {
            // The action is over. Without the gate the opening is not played again for it: it only ends.
            if (!store().has_key(kGate)) engine::log("AllowUpdateAction : NewTrainGameInitValuePhase2 ");
            set_currentBehavior(none);
            isUpdateBehavior = true;
            store().delete_key(kStoredAction);
            isStartGameBehavior = false;
        }
    }
    cmessage_center::post("start_Undate_Dress");
    choose(virtual_time);
}

void BehaviorManager::choose(const std::string& virtual_time) {
    if (!store().has_key(kGate)) return;
    if (fixed_time(GameVirtualTime::FixedTimeBehavior(GameVirtualTime::split(virtual_time)))) {
        // A fixed time cancels the stored action, so it is not taken up again when the fixed time
        // is over.
        store().delete_key(kStoredAction);
    } else if (isUpdateBehavior) {
        PlayAutonomyBehavior();
    }
}

bool BehaviorManager::fixed_time(int behaviour) {
    struct marked {
        int code;
        const char* line;
    };
    // These four behaviours have no action here: they are logged and become the current code.
    static constexpr marked kMarked[] = {
        {fitness, "锻炼时间"}, {brushing, "刷牙时间"}, {drying_hair, "吹头时间"}, {yoga, "瑜伽时间"}};
    if (behaviour != meal && behaviour != bath && behaviour != sleep && behaviour != fitness &&
        behaviour != brushing && behaviour != drying_hair && behaviour != yoga) {
        return false;
    }
    // The period is already running. Returning true keeps choose() from starting a free action,
    // and returning early keeps the needs and the sleep scene from being triggered again on every
    // tick.
    if (currentBehavior() == behaviour) return true;
    // Without a TrainValueManager the need is left alone, but the code below is still set.
    TrainValueManager* needs = TrainValueManager::_instance.get();
    if (behaviour == meal) {
        if (needs) needs->RunTimeHungerSnacksValue();
    } else if (behaviour == bath) {
        if (needs) needs->RunTimeCleanlinessValue();
    } else if (behaviour == sleep) {
        engine::log("播放睡觉动作");
        sys::prompt_dialog_box("播放睡觉动作 ");
        (void)play("game,shuijiao1");
    } else {
        for (const marked& m : kMarked) {
            if (m.code == behaviour) engine::log(m.line);
        }
    }
    set_currentBehavior(behaviour);
    return true;
}

void BehaviorManager::PlayAutonomyBehavior() {
    // The code set at the end makes later calls return here, so the store is read once and not on
    // every tick, until another behaviour takes over.
    if (currentBehavior() == fitness) return;
    if (const std::optional<stored_action> action = read_stored_action()) {
        sys::prompt_dialog_box("上次未播完动作 ：" + action->reference);
        UpdateAction(action->reference, static_cast<int>(action->seconds));
        store().delete_key(kStoredAction);
    }
    set_currentBehavior(fitness);
}

// The two overloads differ only in the order of their arguments: this one plays and then books the
// action, the other one only books it.
void BehaviorManager::UpdateAction(const std::string& directorName, int time) {
    engine::logf("播放随机动作：{} ", directorName);
    store().set_string(kStoredAction, fmt::format("{}/{}", directorName, time));
    // play() checks the form of the reference, not whether its file or label exists.
    if (play(directorName)) {
        UpdateAction(time, directorName);
    } else {
        engine::logf("{} : {}  {}", directorName, "脚本错误", "再次随机新动作");
    }
}

void BehaviorManager::UpdateAction(int time, const std::string& directorName) {
    store().set_string(kStoredAction, fmt::format("{}/{}", directorName, time));
    leftTime = time;
    // Keeps choose() from starting a free action until tick() finds the countdown below zero.
    isUpdateBehavior = false;
}

void BehaviorManager::StartBehavior() {
    const std::optional<stored_action> action = read_stored_action();
    if (!action) return;
    const GameTimeManager* clock = GameTimeManager::_instance.get();
    const long long away = clock ? static_cast<long long>(clock->timeCalculate) : 0;
    // With 100 seconds stored, 30 away leave 70, while 100 or more end the action. Without a clock
    // nothing is taken off.
    if (away < action->seconds) {
        store().set_string(kStoredAction, fmt::format("{}/{}", action->reference, action->seconds - away));
    } else {
        store().delete_key(kStoredAction);
    }
}

void BehaviorManager::SetUseItemData(const std::shared_ptr<s_t_item>& item) {
    if (!item) return;
    switch (item->type) {
        // Staple food and snacks share one behaviour, so the later item replaces the earlier one.
        case kStapleFood:
        case kSnack:
            m_hungerBehavior.SetUseItemData(item);
            break;
        case kDrink:
            m_thirstBehavior.SetUseItemData(item);
            break;
        case kGift:
            m_goodFeelingBehavior.SetUseItemData(item);
            break;
        case kBathItem:
            m_cleanlinessBehavior.SetUseItemData(item);
            break;
        default:
            break;
    }
}

void BehaviorManager::play_item(const ItemBehavior& behaviour, const char* line, bool counted) {
    const s_t_item& item = behaviour._s_item;
    engine::log(fill_places(line, {item.name, std::to_string(item.id)}));
    // A counted action is stored and runs down for the item's resDuration. The others are played
    // once, with no countdown and without holding back free actions.
    if (counted) {
        UpdateAction(item.value_0, item.resDuration);
    } else {
        (void)play(item.value_0);
    }
}

void BehaviorManager::PlayhungerBehavior() {
    play_item(m_hungerBehavior, "播放吃饭动作： 使用的是 {0}  ID：{1}", true);
}

void BehaviorManager::PlayThirstBehavior() {
    play_item(m_thirstBehavior, "播放喝水动作： 使用的是 {0}  ID：{1}", true);
}

void BehaviorManager::PlayCleanlinessBehavior() {
    play_item(m_cleanlinessBehavior, "播放洗澡动作： 使用的是 {0}  ID：{1}", false);
}

void BehaviorManager::PlayGoodFeelingBehavior() {
    play_item(m_goodFeelingBehavior, "播放收到礼物的动作： 送的是 {0}  ID：{1}", false);
}

// The arguments are taken by value because the coroutine keeps them across the wait, when the
// caller's own may be gone.
engine::Task BehaviorManager::PlayerGiftsBehavior(std::string directorName, float time,
                                                  std::function<void()> callback) {
    (void)play(directorName);
    // A time of 0 returns without calling the callback.
    if (time == 0) co_return;
    co_await engine::wait_seconds(time);
    if (callback) callback();
}

void BehaviorManager::StartGiftsBehavior() {
    // tick() counts down leftTime alone, so the store still holds the seconds the action began
    // with; what is really left is written back here.
    if (const std::optional<stored_action> action = read_stored_action())
        store().set_string(kStoredAction, fmt::format("{}/{}", action->reference, leftTime));
    (void)play("Start_Hostel,GiveGift");
    isUpdateBehavior = false;
    isStartGameBehavior = true;
    set_currentBehavior(bath);
}

void BehaviorManager::EndGiftsBehavior() {
    isUpdateBehavior = true;
    isStartGameBehavior = false;
    // The scene ran under the bath code. Were it kept, choose() would take a bath that is now due
    // for one already running and skip it.
    set_currentBehavior(none);
    const GameTimeManager* clock = GameTimeManager::_instance.get();
    const std::string virtual_time = clock ? clock->virtuaTime : std::string();
    choose(virtual_time);
    auto stop = std::make_shared<s_message>("stop_Undate_Dress");
    stop->m_string = {virtual_time};
    cmessage_center::post(std::move(stop));
    (void)start_task(ManagerCtrl::DelayFunc(1, [] {
        // The screen is looked up when the delay ends, as it may have closed by then.
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->OpenMainVive();
    }));
}
