/*
 * Routes reads and changes of the heroine's needs to one value holder per tag, and plays her
 * wants. Calls and bus messages both pass through holder(), which gives null for an empty slot, so
 * those reads give 0 and those changes do nothing. Good feeling is the special case: adding goes
 * through the player record first and the holder is refreshed from it. The wants run apart from
 * the values, each with its own flag and item type.
 */
#include "life/TrainValueManager.h"

#include <charconv>
#include <string>

#include "core/cmessage_center.h"
#include "core/game_player.h"
#include "engine/log.h"
#include "life/BehaviorManager.h"
#include "life/day_neighbours.h"

namespace {

constexpr int kStapleFood = 20, kSnack = 22, kDrink = 21, kBathItem = 24;

// An amount of a "Lessen_" or "Add_" message: its first text as a decimal number.
std::optional<int> amount_of(const s_message& m) {
    if (m.m_string.empty()) return std::nullopt;
    const std::string& text = m.m_string.front();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" passes, while "12x", "+12" and an empty text give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Staple food and snacks share this action. Like the two below, it does nothing when no
// BehaviorManager exists.
void play_hunger() {
    if (BehaviorManager* b = BehaviorManager::_instance.get()) b->PlayhungerBehavior();
}
void play_thirst() {
    if (BehaviorManager* b = BehaviorManager::_instance.get()) b->PlayThirstBehavior();
}
void play_cleanliness() {
    if (BehaviorManager* b = BehaviorManager::_instance.get()) b->PlayCleanlinessBehavior();
}

}  // namespace

int CleanlinessManager::AddValue(int value) {
    m_value = std::min(m_value + value, 100);
    engine::log("增加清洁度");
    cmessage_center::post("temp_value_add");
    return m_value;
}

int CleanlinessManager::LessenValue(int value) {
    // Floored at 0 before the bands are looked at, so the posted value is never negative.
    m_value = std::max(m_value - value, 0);
    LessenCleanliness(m_value);
    return m_value;
}

// Tells the bus what the new level means. From 35, lowering by 10 gives 25, which posts
// "Train_bathe" with 25 and then "less_GoogFeeling" with 3; from 1 to 9 only the latter goes out,
// with 5. At 30 or more, and at 0, nothing is posted.
void CleanlinessManager::LessenCleanliness(int value) {
    auto post = [](const char* key, int amount) {
        auto m = std::make_shared<s_message>(key);
        m->m_ints = {amount};
        cmessage_center::post(std::move(m));
    };
    if (value >= 30) {
        engine::logf("清洁值 ：{}正常", value);
    } else if (value >= 10) {
        engine::logf("清洁值 ：{}有物品可以洗澡", value);
        post("Train_bathe", value);
        post("less_GoogFeeling", 3);
    } else if (value >= 1) {
        engine::logf("清洁值 ：{}邋遢状态", value);
        post("less_GoogFeeling", 5);
    } else {
        engine::logf("清洁值 ：{}不在扣除好感度", value);
    }
}

void TrainValueManager::start() {
    // Joined here and left in on_destroy, so the bus does not keep a pointer to a destroyed
    // manager.
    cmessage_center::join(this);
    m_GoodFeelingManager = std::make_unique<GoodFeelingManager>();
    m_GoodFeelingManager->Init(game_player::_instance().GetGoodFeelingValue());
}

void TrainValueManager::on_destroy() {
    cmessage_center::leave(this);
    (void)release_instance();
}

void TrainValueManager::on_application_pause(bool paused) {
    if (paused) (void)game_player::_instance().SetLastGameTime();
}

BasisValue* TrainValueManager::holder(TrainValueTag tag) const {
    switch (tag) {
        case TrainValueTag::Hunger:
            return m_HungerManager.get();
        case TrainValueTag::Thirst:
            return m_ThirstManager.get();
        case TrainValueTag::Fatigue:
            return m_FatigueManager.get();
        case TrainValueTag::Cleanliness:
            return m_cleanlinessManager.get();
        case TrainValueTag::GoodFeeling:
            return m_GoodFeelingManager.get();
        default:
            return nullptr;
    }
}

int TrainValueManager::GetValue(TrainValueTag tag) const {
    const BasisValue* h = holder(tag);
    if (!h) return 0;
    // Only the good feeling is raised to 0 when negative; other holders answer as they stand.
    return tag == TrainValueTag::GoodFeeling ? std::max(h->GetValue(), 0) : h->GetValue();
}

std::pair<int, TrainValueTag> TrainValueManager::GetValueAndTag(TrainValueTag tag) const {
    if (tag == TrainValueTag::Fatigue) return {60, TrainValueTag::None};
    if (tag != TrainValueTag::Cleanliness) return {0, TrainValueTag::None};
    std::pair<int, TrainValueTag> best{0, TrainValueTag::None};
    for (const TrainValueTag each : {TrainValueTag::Hunger, TrainValueTag::Thirst, TrainValueTag::Fatigue,
                                     TrainValueTag::Cleanliness, TrainValueTag::GoodFeeling}) {
        // The strict comparison keeps the earlier tag on a tie and leaves None when nothing is
        // above 0. With only a good feeling of 50 held, the answer is 50 and GoodFeeling.
        if (GetValue(each) > best.first) best = {GetValue(each), each};
    }
    return best;
}

void TrainValueManager::AddValue(int value, TrainValueTag tag, int bout) {
    const int amount = value * bout;
    game_player& player = game_player::_instance();
    if (tag == TrainValueTag::GoodFeeling) {
        // Onto the affection of now: the copy may be older than what the player has earned since.
        player.SetGoodFeelingValue(player.GetGoodFeelingValue() + amount);
        // Read back from the player rather than computed, so the copy matches what was actually
        // stored. This also replaces any lowering the copy took through LessenValue.
        if (m_GoodFeelingManager) m_GoodFeelingManager->SetValue(player.GetGoodFeelingValue());
        return;
    }
    if (BasisValue* h = holder(tag)) h->AddValue(amount);
}

void TrainValueManager::LessenValue(int value, TrainValueTag tag, int bout) {
    // No detour through the player here, so lowering the good feeling touches the copy alone.
    if (BasisValue* h = holder(tag)) h->LessenValue(value * bout);
}

void TrainValueManager::SetValue(int value, TrainValueTag tag) {
    if (BasisValue* h = holder(tag)) h->SetValue(value);
}

void TrainValueManager::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    const std::pair<const char*, TrainValueTag> lowered[] = {
        {"Lessen_Cleanliness_Value", TrainValueTag::Cleanliness},
        {"Lessen_Fatigue_Value", TrainValueTag::Fatigue},
        {"Lessen_Hunger_Value", TrainValueTag::Hunger},
        {"Lessen_GoodFeeling_Value", TrainValueTag::GoodFeeling}};
    for (const auto& [name, tag] : lowered) {
        if (key != name) continue;
        // A matching message without a readable amount is dropped; the return below ends the
        // search either way.
        if (const auto amount = amount_of(*m)) LessenValue(*amount, tag, 1);
        return;
    }
    if (key == "Add_Hunger_Value") {
        if (const auto amount = amount_of(*m)) engine::logf("Add_Hunger_Value {}", *amount);
    }
}

// The flag links finding the item to playing the action. A successful search sets it, and it is
// cleared after the play so that the next want needs another item. A flag already set on entry
// plays even when the search finds nothing or there is no backpack.
void TrainValueManager::want(int item_type, bool& flag, void (*play)(), const char* missing) {
    day_backpack* backpack = day_neighbours::backpack.get();
    if (backpack && backpack->SearchMaxType(item_type)) flag = true;
    if (!flag) {
        engine::log(missing);
        return;
    }
    play();
    flag = false;
}

void TrainValueManager::RunTimeHungerValue() {
    want(kStapleFood, RunTimeHunger, &play_hunger, "想吃主食 但是没有");
}

void TrainValueManager::RunTimeHungerSnacksValue() {
    want(kSnack, RunTimeHungerSnacks, &play_hunger, "想吃零食 但是没有");
}

void TrainValueManager::RunTimeThirstValue() {
    want(kDrink, RunTimeThirst, &play_thirst, "想喝水 但是没有");
}

void TrainValueManager::RunTimeCleanlinessValue() {
    want(kBathItem, RunTimeCleanliness, &play_cleanliness, "想洗澡  但是没有物品");
}
