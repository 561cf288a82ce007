// The affection level bar of the room screen and the prompts a new level brings: the rate-the-app
// prompt the first time the level is 3 or more, else the level-up prompt, each level's once.

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "life/GoodSuperRandom.h"
#include "life/ManagerCtrl.h"
#include "room_ui/LeverUpgradePrompt.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_keys.h"
#include "room_ui/room_neighbours.h"

namespace {

constexpr const char* kAppRating = "ui/UIPrefab/AppRating";
// The level label of the last level, whatever that row says.
constexpr int kTopLevelShown = 50;
// The first level that asks for a rating.
constexpr int kRatingLevel = 3;

// A missing game or reward object counts as not shown. While it is shown, the level prompts are
// held back and nothing is stored, so a later call can still bring them.
bool super_reward_game_shown() {
    const GoodSuperRandom* game = GoodSuperRandom::_instance.get();
    return game && game->m_SuperReward && game->m_SuperReward->active_in_hierarchy();
}

// The percentage is rounded, not cut: 1 of 3 gives 33%, and 199 of 200 already reads 100% although
// the level is not yet complete.
std::string progress_text(int have, int need, float ratio) {
    return fmt::format("{} / {} ({}%)", have, need, int(std::lround(ratio * 100)));
}

}  // namespace

// Reads the level back from the text that UpdateLevel stores. Empty, non-numeric or out-of-range
// text gives 0 instead of throwing.
int TrainMainPage::GetNowLever() const {
    if (lever.empty()) return 0;
    try {
        return std::stoi(lever);
    } catch (const std::exception&) {
        return 0;
    }
}

// Finds the level by experience, which needs the rows sorted by ascending experience. Below the
// first row and from the last row on, it sets the bar and returns before the prompts; only a level
// in between goes on to them.
void TrainMainPage::UpdateLevel() {
    const std::vector<s_t_level>& rows = game_data::_instance().get_level_list();
    if (rows.empty()) return;
    const int f = game_player::_instance().GetGoodFeelingValue();
    engine::SceneObject* bar = m_feel.get();
    auto set_text = [bar](const char* path, const std::string& text) {
        engine::SceneObject* o = bar ? bar->find(path) : nullptr;
        if (auto* label = o ? o->get_component<engine::UILabel>() : nullptr) label->set_text(text);
    };
    auto set_fill = [bar](float value) {
        engine::SceneObject* o = bar ? bar->find("BG/bg_schedule") : nullptr;
        if (auto* progress = o ? o->get_component<engine::UIProgressBar>() : nullptr)
            progress->set_value(value);
    };

    const s_t_level& first = rows.front();
    const s_t_level& last = rows.back();
    lever = std::to_string(first.level);
    if (f < first.experience) {
        // The guard avoids a division by zero when the first row starts at 0 and the value is
        // negative.
        const float ratio = first.experience > 0 ? float(f) / float(first.experience) : 0.0f;
        // The label says 0 here, while lever, and so GetNowLever, already holds the first row's
        // level.
        set_text("BG/lever", "0");
        set_fill(ratio);
        set_text("BG/experience", progress_text(f, first.experience, ratio));
        m_tmpe_level = first;
        return;
    }
    // Has to come before the search below: it guarantees a row above f, so the loop cannot run
    // past the end.
    if (f >= last.experience) {
        lever = std::to_string(last.level);
        set_text("BG/experience", "MAX");
        set_fill(1);
        set_text("BG/lever", std::to_string(kTopLevelShown));
        m_tmpe_level = last;
        return;
    }
    // Stops at the first row that starts above f. Since f is at least the first row's start, i is
    // 1 or more and i - 1 is valid. With starts 0, 100 and 300 and f = 150, i is 2, have is 50,
    // need is 200 and the bar stands at 25%.
    std::size_t i = 0;
    while (rows[i].experience <= f) ++i;
    const s_t_level& reached = rows[i - 1];
    const int have = f - reached.experience, need = rows[i].experience - reached.experience;
    // need cannot be 0: the loop left rows[i] above f and the reached row at or below it.
    const float ratio = float(have) / float(need);
    lever = std::to_string(reached.level);
    set_fill(ratio);
    set_text("BG/experience", progress_text(have, need, ratio));
    // UpgradePrompt reads this field, so it must be set before the prompts below.
    m_tmpe_level = reached;
    set_text("BG/lever", lever);

    engine::PrefStore& store = engine::prefs();
    const int level = reached.level;
    if (!store.has_key(room_keys::rated) && level >= kRatingLevel && !super_reward_game_shown()) {
        // Both keys are stored before the prefab is looked up, so the rating is asked for once
        // even if it cannot be loaded, and the next update does not prompt for this level again.
        store.set_int(room_keys::rated, 1);
        store.set_int(room_keys::prompted_level, level);
        const auto rating = game_data::_instance().get_object_res<engine::Prefab>(kAppRating);
        if (!rating) {
            // Without the rating prompt its close never comes; the level's own prompt shows now.
            engine::log_warningf("TrainMainPage: no rating prompt \"{}\"; the level-up prompt shows at once",
                                 kAppRating);
            UpgradePrompt();
            return;
        }
        engine::SceneObject& copy = engine::instantiate(*rating, &object());
        copy.transform().set_local_position({0, 0, 0});
        copy.transform().set_local_scale({1, 1, 1});
        copy.set_active(true);
    } else if (store.get_int(room_keys::prompted_level, 0) < level && !super_reward_game_shown()) {
        // Just the newest level is prompted: a jump from 4 to 7 brings one prompt, for 7, and none
        // for 5 or 6.
        store.set_int(room_keys::prompted_level, level);
        UpgradePrompt();
    }
}

// Works on m_tmpe_level, so UpdateLevel must have run. Callers store prompted_level first; nothing
// here prevents a repeat. The sound follows 0.2 s later and does not depend on the prompt object
// being there.
void TrainMainPage::UpgradePrompt() {
    engine::logf("TrainMainPage: the level-up prompt for level {}", m_tmpe_level.level);
    (void)start_task(ManagerCtrl::DelayFunc(0.2f, [] {
        if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/tapwindows");
    }));
    if (LeverUpgradePrompt* prompt = LeverUpgradePrompt::_instance.get())
        prompt->ShowUpgradePrompt(m_tmpe_level);
}

void TrainMainPage::HightFeelGUI(int depth) {
    engine::SceneObject* bg = m_feel ? m_feel->find("BG") : nullptr;
    if (auto* panel = bg ? bg->get_component<engine::UIPanel>() : nullptr) panel->set_depth(depth);
}

// Besides setting the depth, this catches up on a level prompt that was held back, or on the last
// level, where UpdateLevel returns early. Level 3 is left out, being the level from which the
// rating is asked for. An unset lever reads as 0 and never exceeds the stored default of 0.
void TrainMainPage::LowerFeelGUI(int depth) {
    HightFeelGUI(depth);
    engine::PrefStore& store = engine::prefs();
    const int level = GetNowLever();
    if (store.get_int(room_keys::prompted_level, 0) < level && !super_reward_game_shown() &&
        level != kRatingLevel) {
        store.set_int(room_keys::prompted_level, level);
        UpgradePrompt();
    }
}
