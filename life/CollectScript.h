#pragma once
// CollectScript: the idle collection, the pile of diamonds and affection the heroine makes while the
// player looks on or is away, up to 12 hours' worth (43200 s of accrual). It fills three ways: online,
// a step every 10 s while the room screen runs; by a projection onto the day's task schedule, made on
// pause, quit and teardown and kept in the player record; and by settling an absence out of that
// projection, segment by segment, never past the 12 hours: a full pile stays full until it is claimed,
// and its totals stay what the hours earned. The claim pays the rounded-up totals, three times after a
// watched video offered by its panel for piles of 60 to 21599 s. The mood factor applies once in every rate,
// so online and offline earn alike.
//
// Main thread only. The reward layer (RandomReward_gui) holds it and forwards every call.

#include <cstdint>
#include <vector>

#include "core/TimeAndNumder.h"
#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class CollectScript : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "CollectScript";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Seconds of accrual the pile holds at most.
    static constexpr int kCap = 43200;
    // The video offer is made for piles of this many seconds.
    static constexpr int kOfferFrom = 60, kOfferTo = 21599;

    double m_collect_dia_num = 0;
    double m_collect_good_num = 0;
    float m_dia_grow = 0.0165f;  // diamonds a second at mood factor 1
    float m_good_grow = 0.2f;    // affection a second at mood factor 1
    int m_acc = 1;               // accelerator: rate multiplier
    int m_acc_time = 0;          // accelerator: seconds left
    int m_collect_time = 0;      // seconds accrued, 0..kCap
    std::uint64_t m_old_time = 0;
    engine::Ref<engine::SceneObject> m_plan;  // the video offer, with "ok" and "no"

    [[nodiscard]] static float GetMoodMagnification(int mood);

    void AddNowCollectNum();
    [[nodiscard]] int GetNowCollectDiaNum() const;
    [[nodiscard]] int GetNowCollectFellNum() const;
    [[nodiscard]] int GetNowCollectTime() const { return m_collect_time; }
    void ClickCollect();
    void click(engine::SceneObject* button);
    void SettleCollect(int multiple);
    void ResetCollect();
    void CountNowCollectNum();
    void StartCountNum(int seconds);
    [[nodiscard]] static bool GetItemBeing(int activity_type);
    [[nodiscard]] static bool get_item_num(int item);

    // The projection of the capacity left, from the task rows (in table order), the current task, the
    // game time and the mood: the diamond and affection segments. Pure, for the tests and the bench.
    struct projection {
        std::vector<TimeAndNumder> dia, fell;
    };
    [[nodiscard]] projection project(const std::vector<s_t_task>& tasks, const s_t_task& now_task,
                                     int game_time, int mood) const;

    void start() override;

  private:
    void store() const;
    // Asks for the video through the room screen, which pays once it is watched.
    void offer_video();
};
