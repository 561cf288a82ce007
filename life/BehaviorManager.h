#pragma once
// BehaviorManager: what the heroine does by herself on the virtual clock. At fixed times of her
// virtual day she eats, bathes or sleeps (and it marks fitness, tooth brushing, hair drying and yoga);
// between them she resumes an action she had not finished ("LastUnfinishedAnimation": its script
// reference, "/" and the seconds left); and when the backpack uses up an item of a need for her, she
// plays that item's action. The current behaviour code is open to every component.
//
// Two gates hold the fixed-time and resume paths shut: it hears the clock only after
// StartUpdateBehavior, which nothing in the room calls, and choosing needs the key
// "NewTrainGameInitValuePhase2", which nothing writes. A stored action that ends while the second
// gate is shut only ends (the opening is never played again for it), and a stored action that does
// not read as "<file>,<label>/<seconds>" is refused with a line and dropped.
//
// A scene singleton (the first stays). Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

// The heroine's item of a need, whose action she plays (hunger, thirst, cleanliness, good feeling).
struct ItemBehavior {
    s_t_item _s_item;
    void SetUseItemData(const std::shared_ptr<s_t_item>& item) {
        if (item) _s_item = *item;
    }
};
using HungerBehavior = ItemBehavior;
using ThirstBehavior = ItemBehavior;
using CleanlinessBehavior = ItemBehavior;
using GoodFeelingBehavior = ItemBehavior;

class BehaviorManager : public engine::Behaviour,
                        public IMessage,
                        public scene_singleton<BehaviorManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "BehaviorManager";

    // Behaviour codes.
    enum code : int {
        none = 0,
        meal = 2,
        bath = 4,  // or the gift scene
        sleep = 8,
        fitness = 16,  // or a resumed free action
        brushing = 32,
        drying_hair = 64,
        yoga = 128
    };
    static constexpr const char* kStoredAction = "LastUnfinishedAnimation";
    static constexpr const char* kGate = "NewTrainGameInitValuePhase2";

    [[nodiscard]] static int currentBehavior();
    static void set_currentBehavior(int code);

    HungerBehavior m_hungerBehavior;
    ThirstBehavior m_thirstBehavior;
    CleanlinessBehavior m_cleanlinessBehavior;
    GoodFeelingBehavior m_goodFeelingBehavior;
    bool isUpdateBehavior = false;     // a free action may start
    bool isStartGameBehavior = false;  // the gift scene runs: the clock is not heeded
    int leftTime = 0;                  // seconds left of the action in play

    void awake() override { (void)claim_instance(); }
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

    // Hears the clock from now on.
    void StartUpdateBehavior();
    // The stored action loses the time the game was closed, or ends when that was longer.
    void StartBehavior();
    // Hands an item to the behaviour of its type: 20 and 22 hunger, 21 thirst, 23 good feeling, 24
    // cleanliness; other types are ignored.
    void SetUseItemData(const std::shared_ptr<s_t_item>& item);
    void PlayhungerBehavior();
    void PlayThirstBehavior();
    void PlayCleanlinessBehavior();
    void PlayGoodFeelingBehavior();
    void PlayAutonomyBehavior();
    // Plays the script reference as the action in play for `time` seconds.
    void UpdateAction(const std::string& directorName, int time);
    // Stores the action and starts its countdown without playing anything.
    void UpdateAction(int time, const std::string& directorName);
    // Plays a script reference, then after `time` seconds calls the callback; a time of 0 ends at once.
    engine::Task PlayerGiftsBehavior(std::string directorName, float time, std::function<void()> callback);
    void StartGiftsBehavior();
    void EndGiftsBehavior();

    // One clock tick: the countdown of the action in play, then the choice (at most once a tick).
    void tick(const std::string& virtual_time, long long elapsed);
    // The fixed-time step for a code: true for the codes that have a time of their own.
    bool fixed_time(int behaviour);

    // The stored action as reference and seconds; nothing (and a line, and the key dropped) when the
    // store holds something else.
    struct stored_action {
        std::string reference;
        long long seconds = 0;
    };
    [[nodiscard]] static std::optional<stored_action> read_stored_action();

  private:
    void choose(const std::string& virtual_time);
    void play_item(const ItemBehavior& behaviour, const char* line, bool counted);
};
