// The reward layer's bubbles: the shuffled grid, the super bubbles with their pending count, the ad
// bubble, the taps and the scaling in and out.

#include <cmath>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "life/GoodSuperRandom.h"
#include "life/RandomReward.h"
#include "life/RandomRewardManager.h"
#include "life/RandomReward_gui.h"
#include "life/day_keys.h"

namespace {

// Columns 90 units apart past a 40-unit margin, rows 100 apart past 80; places 100 by 110 from the
// parent's corner, each nudged by up to 10 units.
constexpr float kColumnStep = 90, kRowStep = 100, kSideMargin = 40, kTopMargin = 80;
constexpr float kPlaceX = 100, kPlaceY = 110;
constexpr int kNudge = 10;

int pending_count() {
    return engine::prefs().get_int(day_keys::super_rewards, 0);
}

void store_pending(int count) {
    engine::prefs().set_int(day_keys::super_rewards, count);
    engine::prefs().save();
}

// Channels without ads start the game at once.
bool channel_without_ads() {
    const e_distribution_channel channel = game_data::_instance().m_distribution_channel;
    return channel == channel_android_wandoujia || channel == channel_android_dangle;
}

void start_game(bool offer_video) {
    GoodSuperRandom* game = GoodSuperRandom::_instance.get();
    if (!game) {
        engine::log_warning("RandomReward_gui: the super-reward game is not in the room");
        return;
    }
    if (offer_video)
        game->Init();
    else
        game->StartInit();
}

}  // namespace

void RandomReward_gui::RandomGuiPostion() {
    if (!m_pos.empty()) return;
    // Its own nudges too: the layout leaves the game's random sequence as it was.
    engine::Random nudge(timer::now() ^ 0x9e3779b97f4a7c15ULL);
    const sys* hub = sys::_instance.get();
    const float width = hub ? hub->m_phoneViewWid : 0.0f;
    const float height = hub ? hub->m_phoneViewHegith : 0.0f;
    m_HmaxCount = int(std::trunc((width - kSideMargin) / kColumnStep));
    const int rows = int(std::trunc((height - kTopMargin) / kRowStep));
    // A screen too small for the grid still gets one place, so an earned bubble always shows.
    const int last_row = std::max(rows - 1, 1), last_column = std::max(m_HmaxCount - 1, 1);
    std::vector<engine::Vec3> grid;
    for (int i = 1; i <= last_row; ++i) {
        for (int j = 1; j <= last_column; ++j) {
            const int dx = nudge.range_int(-kNudge, kNudge);
            const int dy = nudge.range_int(-kNudge, kNudge);
            grid.emplace_back(kPlaceX * float(j) + float(dx), kPlaceY * float(i) + float(dy), 0.0f);
        }
    }
    if (RandomRewardManager* effects = RandomRewardManager::_instance.get()) effects->SetRandomGuiPosition(0);
    m_posSelect = 0;
    m_pos = RandomSort(grid);
}

std::vector<engine::Vec3> RandomReward_gui::RandomSort(const std::vector<engine::Vec3>& list) {
    // A generator of its own, so the layout draws nothing from the game's.
    engine::Random shuffle(timer::now());
    std::vector<engine::Vec3> result;
    result.reserve(list.size());
    for (const engine::Vec3& place : list) {
        const int at = shuffle.range_int(0, int(result.size()));
        result.insert(result.begin() + at, place);
    }
    return result;
}

engine::SceneObject* RandomReward_gui::place_bubble(const engine::Ref<engine::SceneObject>& prefab,
                                                    const engine::Ref<engine::SceneObject>& parent,
                                                    engine::Vec3 at, const char* name) {
    if (!prefab || !parent) {
        engine::log_errorf("RandomReward_gui: no template or parent for the bubble \"{}\"", name);
        return nullptr;
    }
    engine::SceneObject& bubble = engine::instantiate(*prefab, parent.get());
    bubble.transform().set_local_position(at);
    bubble.transform().set_local_scale({1, 1, 1});
    bubble.transform().set_local_euler_angles({0, 0, 0});
    bubble.set_name(name);
    bubble.set_active(true);
    return &bubble;
}

int RandomReward_gui::super_bubbles() const {
    if (!GoodSuperRoot) return 0;
    int shown = 0;
    for (const auto& child : GoodSuperRoot->children()) {
        if (child && child->active_self()) ++shown;
    }
    return shown;
}

void RandomReward_gui::AddSuperReward() {
    if (super_bubbles() >= kMaxSuperBubbles) return;
    RandomGuiPostion();
    m_posSelect = std::min(m_posSelect + 1, int(m_pos.size()) - 1);
    // More story redemptions than placements leave the cursor before the first place.
    if (m_posSelect < 0) {
        engine::log_warningf("RandomReward_gui: no place for a super bubble (slot {})", m_posSelect);
        return;
    }
    (void)place_bubble(m_boothSuperGood, GoodSuperRoot, m_pos[std::size_t(m_posSelect)], kSuperBubbleName);
}

void RandomReward_gui::AddSuperReward(float x, float y, float z) {
    if (super_bubbles() >= kMaxSuperBubbles) return;
    if (!place_bubble(m_boothSuperGood, GoodSuperRoot, {x, y, z}, kSuperBubbleName)) return;
    ++m_posSelect;
    const auto& store = engine::prefs();
    store_pending(store.has_key(day_keys::super_rewards) ? store.get_int(day_keys::super_rewards) + 1 : 1);
}

engine::Task RandomReward_gui::InitAddSuperReward() {
    // The day manager runs this; the layer may go while it waits.
    const engine::Ref<RandomReward_gui> self(this);
    if (GoodSuperRoot) {
        for (const auto& child : GoodSuperRoot->children()) {
            child->set_active(false);
            engine::destroy(child.get());
        }
    }
    int count = pending_count();
    if (count <= 0) {
        store_pending(0);
        co_return;
    }
    if (count > kMaxSuperBubbles) {
        count = kMaxSuperBubbles;
        store_pending(count);
    }
    for (int i = 0; i < count; ++i) {
        co_await engine::wait_fixed_step();
        if (!self) co_return;
        self->AddSuperReward();
    }
}

void RandomReward_gui::redeem() {
    --m_posSelect;
    // A count already gone (a new game day deletes it) stays at none rather than going negative.
    const int left = std::max(pending_count() - 1, 0);
    store_pending(left);
    engine::logf("RandomReward_gui: {} super rewards left", left);
}

void RandomReward_gui::OnClick(engine::SceneObject* button) {
    // A bubble already used this frame is on its way out.
    if (!button || !button->active_self()) return;
    if (button->name() == kSuperBubbleName) {
        redeem();
        button->set_active(false);
        engine::destroy(button);
        start_game(!channel_without_ads());
    } else if (button->name() == kAdBubbleName) {
        button->set_active(false);
        engine::destroy(button);
        cmessage_center::post("FacebookAds");
    }
}

void RandomReward_gui::OnClickSuperGood() {
    // The story's redemption uses up a shown bubble too, so it cannot be tapped a second time.
    if (GoodSuperRoot) {
        const auto& children = GoodSuperRoot->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (*it && (*it)->active_self()) {
                (*it)->set_active(false);
                engine::destroy(it->get());
                break;
            }
        }
    }
    redeem();
    start_game(false);
}

void RandomReward_gui::AddAdsReward() {
    if (m_pos.empty()) {
        engine::log_warning("RandomReward_gui: no place for the ad bubble before the grid is built");
        return;
    }
    const std::size_t slot = std::min<std::size_t>(kAdSlot, m_pos.size() - 1);
    engine::SceneObject* bubble = place_bubble(m_AdsSuperGood, AdsRoot, m_pos[slot], kAdBubbleName);
    if (RandomReward* face = bubble ? bubble->get_component<RandomReward>() : nullptr) face->InitAdsReward();
}

namespace {

template <class Each>
void each_bubble(const engine::Ref<engine::SceneObject>& super_root,
                 const engine::Ref<engine::SceneObject>& ads_root, Each each) {
    for (const auto* root : {&super_root, &ads_root}) {
        if (!*root) continue;
        for (const auto& child : (*root)->children()) {
            if (child) each(*child);
        }
    }
}

}  // namespace

void RandomReward_gui::ShowAllObj() {
    each_bubble(GoodSuperRoot, AdsRoot,
                [](engine::SceneObject& bubble) { sys::add_scale_anim(bubble, 0.6f, 0, 1, 0); });
}

void RandomReward_gui::HideAllObj() {
    each_bubble(GoodSuperRoot, AdsRoot,
                [](engine::SceneObject& bubble) { sys::add_scale_anim(bubble, 0.5f, 1, 0, 0); });
}
