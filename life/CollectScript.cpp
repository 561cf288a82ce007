/*
 * Gathers diamonds and affection over time into two running totals and pays them out. start()
 * loads the state, and AddNowCollectNum() adds the seconds since the stored time stamp. For time
 * away, CountNowCollectNum() leaves a projection with the player beforehand, and StartCountNum()
 * later credits as much of it as the absence covers. Both work from what m_collect_time leaves of
 * kCap, and both renew the time stamp so that no second is counted twice. A claim must settle
 * before it resets, because the reset clears the totals.
 */
#include "life/CollectScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "life/ErrandSysteManager.h"
#include "life/ManagerCtrl.h"
#include "life/collect_keys.h"
#include "life/day_keys.h"
#include "life/day_neighbours.h"

namespace {

// The receipt of a claim comes once its flying icons have reached the counters.
constexpr float kReceiptAfter = 3.5f;

std::uint64_t now_seconds() {
    return timer::now() / 1000;
}

double read_double(const engine::PrefStore& store, const char* key, double fallback) {
    if (!store.has_key(key)) return fallback;
    try {
        // The catch covers both text that is no number and a value out of range. Text after a
        // leading number is ignored: "12x" reads as 12.
        return std::stod(store.get_string(key));
    } catch (const std::exception&) {
        engine::log_warningf("CollectScript: \"{}\" is not a number; it counts as {}", key, fallback);
        return fallback;
    }
}

std::uint64_t read_seconds(const engine::PrefStore& store) {
    try {
        return std::stoull(store.get_string(collect_keys::old_time));
    } catch (const std::exception&) {
        return now_seconds();  // unreadable: accrual counts from now
    }
}

// Diamonds and affection round up when shown and paid.
int rounded_up(double total) {
    // A total of 0.1 already counts as 1, while an exact 0 stays 0.
    return int(std::ceil(total));
}

}  // namespace

void CollectScript::describe(engine::Fields& f) {
    f.add("m_dia_grow", &CollectScript::m_dia_grow);
    f.add("m_good_grow", &CollectScript::m_good_grow);
    f.add("m_plan", &CollectScript::m_plan);
}

void CollectScript::describe_methods(engine::Methods& m) {
    m.add("click", &CollectScript::click);
    m.add("ClickCollect", &CollectScript::ClickCollect);
}

float CollectScript::GetMoodMagnification(int mood) {
    static constexpr float kFactors[] = {0.2f, 0.5f, 0.7f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.5f, 2.0f};
    // Mood 1 gives 0.2, mood 5 gives 1.0 and mood 10 gives 2.0. A mood outside 1 to 10, such as
    // the 0 read when none is stored, counts as 1.0.
    return mood >= 1 && mood <= 10 ? kFactors[mood - 1] : 1.0f;
}

void CollectScript::start() {
    engine::PrefStore& store = engine::prefs();
    // The member's own value is the fallback, so a missing or unreadable key leaves it as it was.
    m_collect_dia_num = read_double(store, collect_keys::dia, m_collect_dia_num);
    m_collect_good_num = read_double(store, collect_keys::good, m_collect_good_num);
    if (store.has_key(collect_keys::acc)) m_acc = store.get_int(collect_keys::acc);
    if (store.has_key(collect_keys::acc_time)) m_acc_time = store.get_int(collect_keys::acc_time);
    if (store.has_key(collect_keys::time))
        m_collect_time = std::clamp(store.get_int(collect_keys::time), 0, kCap);
    // Written only when missing: replacing an existing stamp would lose the time since it was set.
    if (!store.has_key(collect_keys::old_time))
        store.set_string(collect_keys::old_time, std::to_string(now_seconds()));
}

void CollectScript::store() const {
    engine::PrefStore& store = engine::prefs();
    store.set_int(collect_keys::acc, m_acc);
    store.set_int(collect_keys::acc_time, m_acc_time);
    store.set_int(collect_keys::time, m_collect_time);
    // The totals are kept as text, in the shortest form that reads back as the same double. The
    // time stamp is not written here; callers that need a new one set it themselves.
    store.set_string(collect_keys::dia, fmt::format("{}", m_collect_dia_num));
    store.set_string(collect_keys::good, fmt::format("{}", m_collect_good_num));
}

void CollectScript::AddNowCollectNum() {
    m_collect_dia_num = std::max(m_collect_dia_num, 0.0);
    m_collect_good_num = std::max(m_collect_good_num, 0.0);
    engine::PrefStore& prefs = engine::prefs();
    // The old stamp must be read before it is replaced below. The new one is written ahead of the
    // early returns, so time spent with a full pile is not credited later.
    m_old_time = read_seconds(prefs);
    const std::uint64_t now = now_seconds();
    prefs.set_string(collect_keys::old_time, std::to_string(now));
    if (m_collect_time >= kCap) {
        // A full pile with an empty total (data from an older game) has that total filled with a fair
        // amount; a total it holds is what the hours earned and stays.
        if (m_collect_dia_num == 0) m_collect_dia_num = engine::random().range_int(680, 880);
        if (m_collect_good_num == 0) m_collect_good_num = engine::random().range_int(6000, 8000);
        return;
    }
    // The seconds are unsigned, so without this return the subtraction below would wrap to a huge
    // span and fill the pile.
    if (now < m_old_time) return;  // the clock went back: accrual goes on from the earlier time
    const std::uint64_t elapsed = now - m_old_time;
    const int left = kCap - m_collect_time;
    // Compared in 64 bits before narrowing, so a long span cannot overflow the int. With 100
    // seconds of room, a span of 250 counts as 100.
    const int s = elapsed >= std::uint64_t(left) ? left : int(elapsed);
    m_collect_time += s;
    const float factor = GetMoodMagnification(prefs.get_int(day_keys::mood, 0));
    const float rate_dia = m_dia_grow * factor, rate_good = m_good_grow * factor;
    if (m_acc_time == 0) {
        m_collect_dia_num += rate_dia * float(s);
        m_collect_good_num += rate_good * float(s);
    } else if (m_acc_time > s) {
        // The bonus outlasts this span, so all of it is multiplied by m_acc.
        m_collect_dia_num += rate_dia * float(m_acc) * float(s);
        m_collect_good_num += rate_good * float(m_acc) * float(s);
        m_acc_time -= s;
    } else {
        // The bonus ends within this span: with m_acc 2, 30 bonus seconds and s at 100, 30 seconds
        // count double and 70 once, which is worth 130. A bonus that ends exactly with the span
        // comes here too, with a second term of 0.
        m_collect_dia_num += rate_dia * float(m_acc) * float(m_acc_time) + rate_dia * float(s - m_acc_time);
        m_collect_good_num +=
            rate_good * float(m_acc) * float(m_acc_time) + rate_good * float(s - m_acc_time);
        m_acc = 1;
        m_acc_time = 0;
    }
    store();
}

int CollectScript::GetNowCollectDiaNum() const {
    return rounded_up(m_collect_dia_num);
}

int CollectScript::GetNowCollectFellNum() const {
    return rounded_up(m_collect_good_num);
}

void CollectScript::ClickCollect() {
    const e_distribution_channel channel = game_data::_instance().m_distribution_channel;
    const bool offers = channel != channel_android_wandoujia && channel != channel_android_dangle;
    // Both ends of the window count. When the plan opens, nothing is paid or reset yet; that waits
    // for the player's choice.
    if (offers && m_collect_time >= kOfferFrom && m_collect_time <= kOfferTo && m_plan) {
        m_plan->set_active(true);
        return;
    }
    SettleCollect(1);
    ResetCollect();
}

void CollectScript::click(engine::SceneObject* button) {
    if (!button) return;
    if (button->name() == "ok") {
        // Accepting pays nothing here and leaves the totals standing, whereas "no" claims them
        // once at their plain value.
        offer_video();
        if (m_plan) m_plan->set_active(false);
    } else if (button->name() == "no") {
        SettleCollect(1);
        ResetCollect();
        if (m_plan) m_plan->set_active(false);
    }
}

void CollectScript::offer_video() {
    // The room screen asks for the video itself, so that only a video it asked for pays.
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->RequestCollectAds();
}

void CollectScript::SettleCollect(int multiple) {
    game_player& player = game_player::_instance();
    // Rounding comes before the multiple: a total of 10.2 taken twice pays 22, not 21.
    const int dia = multiple * GetNowCollectDiaNum(), fell = multiple * GetNowCollectFellNum();
    player.add_dia(dia);
    player.AddGoodFeelingValue(fell);
    engine::logf("CollectScript: paid {} diamonds and {} affection", dia, fell);
    // What she gathered counts for an errand that asks to gather it.
    ErrandSysteManager::_instance().CollectDia(dia);
    ErrandSysteManager::_instance().CollectFeel(fell);
    (void)start_task(ManagerCtrl::DelayFunc(3, [] {
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->UpdateDia();
    }));
    // A claim that paid nothing gets no receipt, though the counters are still refreshed.
    if (dia <= 0 && fell <= 0) return;
    (void)start_task(ManagerCtrl::DelayFunc(kReceiptAfter, [dia, fell] {
        // The amounts are carried as copies, because ResetCollect() has cleared the totals long
        // before the delay ends.
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->ShowReceipt(dia, fell);
    }));
}

void CollectScript::ResetCollect() {
    m_collect_dia_num = 0;
    m_collect_good_num = 0;
    // m_acc and m_acc_time are left alone, so a running bonus carries over into the next pile.
    m_collect_time = 0;
    store();
    // Accrual starts afresh from the claim; with the old stamp the time before it would count
    // again.
    engine::prefs().set_string(collect_keys::old_time, std::to_string(now_seconds()));
    cmessage_center::post("CollectResetUI");
}

bool CollectScript::get_item_num(int item) {
    // Item 0 stands for no requirement and passes without a look at the player's items.
    return item == 0 || game_player::_instance().get_item_num_json(std::to_string(item)) > 0;
}

bool CollectScript::GetItemBeing(int activity_type) {
    switch (activity_type) {
        case 2:
            return get_item_num(2400001);
        case 4:
            // Either of the two items is enough.
            return get_item_num(2400002) || get_item_num(2400007);
        case 9:
            return get_item_num(2400005);
        case 12:
            return get_item_num(2400003);
        case 13:
            return get_item_num(2400008);
        default:
            // Activity types without an item of their own count as provided for.
            return true;
    }
}

CollectScript::projection CollectScript::project(const std::vector<s_t_task>& tasks, const s_t_task& now_task,
                                                 int game_time, int mood) const {
    projection out;
    float rate_dia = m_dia_grow * GetMoodMagnification(mood) * float(m_acc);
    float rate_good = GetMoodMagnification(mood) * m_good_grow * float(m_acc);
    int capacity = kCap - m_collect_time;
    bool closed = false;
    // The two lists grow together with equal times, and StartCountNum() relies on that when it
    // reads them by one index.
    auto append = [&](int seconds) {
        out.dia.emplace_back(seconds, double(rate_dia * float(seconds)));
        out.fell.emplace_back(seconds, double(rate_good * float(seconds)));
    };
    auto take = [&](int seconds) {
        // The last segment is cut to the room left: with a capacity of 100, a task of 250 seconds
        // adds 100 and closes the projection.
        if (seconds >= capacity) {
            append(capacity);
            capacity = 0;
            closed = true;
        } else {
            append(seconds);
            capacity -= seconds;
        }
    };
    auto move_mood = [&](int step) {
        const float before = GetMoodMagnification(mood);
        mood += step;
        const float after = GetMoodMagnification(mood);
        // The old factor is divided out before the new one goes in: from mood 5 to 6 the rate
        // grows by 1.1. No factor is 0, so the division holds, and a mood pushed outside 1 to 10
        // counts as 1.0.
        rate_dia = rate_dia / before * after;
        rate_good = rate_good / before * after;
    };
    const engine::PrefStore& prefs = engine::prefs();
    auto adjust = [&](const s_t_task& row) {
        const int type = row.m_type.empty() ? 0 : row.m_type.front();
        if (type == 5 || type == 6 || type == 8) {
            const std::string key = "WishFoodID" + std::to_string(row.m_id);
            // A meal row raises the mood only when a food was stored for that row's id and the
            // count for it is not -1.
            if (prefs.has_key(key) &&
                game_player::_instance().get_item_num_json(std::to_string(prefs.get_int(key))) != -1) {
                move_mood(1);
            }
        } else if (type == 2 || type == 4 || type == 9 || type == 12 || type == 13) {
            // A missing item lowers the mood by one step; having it changes nothing.
            if (!GetItemBeing(type)) move_mood(-1);
        }
    };
    if (m_acc_time != 0) {
        append(m_acc_time);
        capacity -= m_acc_time;
    }
    std::size_t earlier = 0;
    for (const s_t_task& row : tasks) {
        if (closed || capacity <= 0) break;
        // Rows before the current task are already over today. They are counted here and appended
        // after the loop as the start of the next day, which needs the rows to be in ascending
        // order of id.
        if (row.m_id < now_task.m_id) {
            ++earlier;
            continue;
        }
        if (row.m_start_time != 0) {
            // A task under way counts from the game time, a later one from its start: a row from
            // 600 to 900 gives 200 seconds at time 700 and 300 at time 500.
            const int from = game_time > row.m_start_time ? game_time : row.m_start_time;
            const int length = row.m_end_time - from;
            adjust(row);
            // A row that has already ended would give a negative length and adds a segment of 0
            // instead.
            take(std::max(length, 0));
        } else if (game_time > 0 && game_time < row.m_end_time) {
            const int length = row.m_end_time - game_time;
            if (length >= capacity) {
                take(length);
            } else {
                append(length);
                rate_dia /= GetMoodMagnification(mood);
                rate_good /= GetMoodMagnification(mood);
                // Mood 5 has the factor 1.0, so dividing the old factor out of both rates is all
                // this change needs.
                mood = 5;
                capacity -= length;
            }
        } else {
            // The row starts at 0, so its end time is also its length.
            take(std::max(row.m_end_time, 0));
        }
    }
    // Goes on into the next day with the rows skipped above, until the capacity is used up or the
    // rows run out.
    for (std::size_t j = 0; !closed && j < earlier && j < tasks.size() && capacity >= 1; ++j) {
        const s_t_task& row = tasks[j];
        adjust(row);
        take(std::max(row.m_end_time - row.m_start_time, 0));
    }
    return out;
}

void CollectScript::CountNowCollectNum() {
    const ManagerCtrl* day = ManagerCtrl::_instance.get();
    // Without a ManagerCtrl a default row stands in for the current task.
    const s_t_task now_task = day ? day->m_now_task : s_t_task{};
    const engine::PrefStore& prefs = engine::prefs();
    projection p = project(game_data::_instance().m_tasks, now_task, prefs.get_int(day_keys::game_time, 0),
                           prefs.get_int(day_keys::mood, 0));
    // The lists are kept with the player, where StartCountNum() finds them.
    game_player::_instance().SetCollectList(std::move(p.dia), std::move(p.fell));
}

void CollectScript::StartCountNum(int seconds) {
    game_player& player = game_player::_instance();
    const std::vector<TimeAndNumder>& dia = player.GetCollectDiaList();
    const std::vector<TimeAndNumder>& fell = player.GetCollectFellList();
    // Only what is left of the 12 hours fills: a full pile stays full, and a projection made before
    // later accrual online (the game was killed, so no new one was made) pays no more than fits.
    double t = std::min(std::max(seconds, 0), kCap - m_collect_time);
    // No projection (a new game): the time away earns nothing, so it adds no time either.
    if (!dia.empty()) m_collect_time += int(t);
    for (std::size_t i = 0; i < dia.size() && i < fell.size(); ++i) {
        // It would also be a division by zero in the share worked out below.
        if (dia[i].time <= 0) continue;  // a segment of no time pays nothing
        // The absence ends inside this segment, which pays its share: 40 of 100 seconds worth 50
        // add 20. The same share applies to affection.
        if (t < dia[i].time) {
            m_collect_dia_num += t / dia[i].time * dia[i].num;
            m_collect_good_num += t / dia[i].time * fell[i].num;
            t = 0;
            break;
        }
        m_collect_dia_num += dia[i].num;
        m_collect_good_num += fell[i].num;
        t -= dia[i].time;
        if (t < 1) break;
    }
    if (m_acc_time > t) {
        m_acc_time -= int(t);
    } else {
        m_acc = 1;
        m_acc_time = 0;
    }
    // Moves the stamp past the absence just credited, so AddNowCollectNum() does not add the same
    // time again.
    engine::prefs().set_string(collect_keys::old_time, std::to_string(now_seconds()));
    store();
}
