#pragma once
// TrainValueManager: the heroine's need values in the room. Only the good feeling is held, as a copy
// of the player's affection taken when the driver starts; the other four slots stay empty and the
// clock's messages are not heeded, so no need changes with time. The bus may lower a need (the
// "Lessen_" messages; the copy of the good feeling only, never the player's affection). Its want
// operations use up an owned item of a need's kind through the backpack (day_neighbours::backpack),
// which hands the item to the heroine's own behaviour, and then play what she does with it. When the
// game is paused it keeps the moment ("LastGmaeTime"), from which the virtual clock measures the time
// away at the next start. A scene singleton (the first stays). Main thread only.

#include <array>
#include <memory>
#include <utility>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "life/need_values.h"

class TrainValueManager : public engine::Behaviour,
                          public IMessage,
                          public scene_singleton<TrainValueManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "TrainValueManager";

    // The holders by tag; only the good feeling's is made.
    std::unique_ptr<BasisValue> m_HungerManager, m_ThirstManager, m_FatigueManager, m_cleanlinessManager,
        m_GoodFeelingManager;
    // Set while a want's item has been found and its action is still to play.
    bool RunTimeHunger = false, RunTimeHungerSnacks = false, RunTimeThirst = false,
         RunTimeCleanliness = false;

    void awake() override { (void)claim_instance(); }
    void start() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;
    void message(const std::shared_ptr<s_message>& message) override;

    // The holder's value; the good feeling only when not below 0; 0 for None and empty slots.
    [[nodiscard]] int GetValue(TrainValueTag tag) const;
    // Fatigue answers 60; Cleanliness the largest value with the lowest tag holding it (None when no
    // value is above 0); any other tag 0 and None.
    [[nodiscard]] std::pair<int, TrainValueTag> GetValueAndTag(TrainValueTag tag) const;
    // Adds value x bout. The good feeling is added to the player's affection as it stands now, and the
    // copy follows it.
    void AddValue(int value, TrainValueTag tag, int bout);
    void LessenValue(int value, TrainValueTag tag, int bout);
    void SetValue(int value, TrainValueTag tag);

    // The wants: staple food (type 20), a snack (22), a drink (21), a bath item (24).
    void RunTimeHungerValue();
    void RunTimeHungerSnacksValue();
    void RunTimeThirstValue();
    void RunTimeCleanlinessValue();

  private:
    [[nodiscard]] BasisValue* holder(TrainValueTag tag) const;
    // Uses up one owned item of the type for the want and plays it; nothing owned writes `missing`.
    void want(int item_type, bool& flag, void (*play)(), const char* missing);
};
