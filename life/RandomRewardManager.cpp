/*
 * Pays out reward effects: a payment becomes a number of icons per currency, and an affection gain
 * becomes a tip with its amount. The payment overload of InstantiateReward only works out counts;
 * the count overload then picks the flight, by asking target_of for a counter and has_own_flight
 * for a motion on the template. Straight icons and tips are made by shown_copy and given a timed
 * destroy at once, so no list of live effects is kept. A missing template logs an error and spawns
 * nothing.
 */
#include "life/RandomRewardManager.h"

#include <string>

#include "core/sys.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "life/reward_flight.h"

namespace {

constexpr int kDiamondsPerIcon = 100, kAffectionPerIcon = 1000;
// Motion components a template may carry; without one its icons fly straight.
constexpr const char* kOwnFlights[] = {"ItemDrop", "FlyToTheTarget"};

// The pose is reset after parenting, so the copy starts at the root's origin at full size whatever
// pose the template had. Activation comes last because a template may be kept switched off.
engine::SceneObject& shown_copy(engine::SceneObject& prefab, engine::SceneObject& root) {
    engine::SceneObject& copy = engine::instantiate(prefab, &root);
    copy.transform().set_local_position({0, 0, 0});
    copy.transform().set_local_scale({1, 1, 1});
    copy.transform().set_local_euler_angles({0, 0, 0});
    copy.set_active(true);
    return copy;
}

bool has_own_flight(const engine::SceneObject& icon) {
    for (const char* motion : kOwnFlights) {
        if (icon.get_component(motion)) return true;
    }
    return false;
}

// From the spawn point to the counter in 1.1 to 1.4 s, the icons leaving one after another, shrinking
// and fading as they arrive.
void fly_straight(engine::SceneObject& icon, const engine::SceneObject& root,
                  const engine::SceneObject& target, int order) {
    const float time = engine::random().range_float(1.1f, 1.4f);
    const float delay = 0.08f * float(order);
    // The icon is a child of the root, so the counter's world position is turned into the root's
    // space. With an unscaled, unrotated root at (-300, -100) and a counter at (400, 300), the
    // icon flies to local (700, 400).
    const engine::Vec3 to = root.transform().inverse_transform_point(target.transform().position());
    const engine::Vec3 scatter(float(engine::random().range_int(-40, 40)),
                               float(engine::random().range_int(-20, 40)), 0);
    sys::add_pos_anim(icon, time, scatter, to, delay);
    // Both effects start before arrival and end 0.1 s after it. For the third icon (order 2) with
    // a 1.2 s flight, the delay is 0.16 s: it arrives at 1.36 s, shrinks from 1.06 s and fades
    // from 1.16 s, both until 1.46 s.
    sys::add_scale_anim(icon, 0.4f, 1.0f, 0.5f, delay + time - 0.3f);
    sys::add_alpha_anim(icon, 0.3f, 1.0f, 0.0f, delay + time - 0.2f);
}

}  // namespace

void RandomRewardManager::describe(engine::Fields& f) {
    f.add("m_RandomReward", &RandomRewardManager::m_RandomReward);
    f.add("m_diamont_pre", &RandomRewardManager::m_diamont_pre);
    f.add("m_feel_pre", &RandomRewardManager::m_feel_pre);
    f.add("m_feel_show", &RandomRewardManager::m_feel_show);
    f.add("m_diaTarget", &RandomRewardManager::m_diaTarget);
    f.add("m_feelTarget", &RandomRewardManager::m_feelTarget);
}

void RandomRewardManager::on_destroy() {
    if (release_instance()) engine::destroy(&object());
}

void RandomRewardManager::ShowGameReward() {
    if (m_RandomReward) m_RandomReward->set_active(true);
}

void RandomRewardManager::HideGameReward() {
    if (m_RandomReward) m_RandomReward->set_active(false);
}

// Without a hub the width counts as 0, so status 0 then leaves the layer at its origin.
void RandomRewardManager::SetRandomGuiPosition(int status) {
    const sys* hub = sys::_instance.get();
    const float width = hub ? hub->m_phoneViewWid : 0.0f;
    object().transform().set_local_position(status == 0 ? engine::Vec3(3 * width, 0, 0) : engine::Vec3(0));
}

// Integer division plus one: 99 diamonds give 1 icon, 100 give 2 and 250 give 3. An amount of zero
// or less spawns nothing for that currency.
void RandomRewardManager::InstantiateReward(engine::SceneObject& root, int diamonds, int affection) {
    if (diamonds > 0) InstantiateReward(diamonds / kDiamondsPerIcon + 1, m_diamont_pre, root);
    if (affection > 0) InstantiateReward(affection / kAffectionPerIcon + 1, m_feel_pre, root);
}

void RandomRewardManager::InstantiateReward(int count, const engine::Ref<engine::SceneObject>& prefab,
                                            engine::SceneObject& root) {
    if (!prefab) {
        engine::log_error("RandomRewardManager: a flying icon template is missing");
        return;
    }
    const engine::SceneObject* target = target_of(prefab);
    // A template that is neither of the two linked ones, or whose counter is not linked, has no
    // target and also goes this way.
    if (!target || has_own_flight(*prefab)) {
        reward_flight::launch(root, *prefab, count);
        return;
    }
    // A count of zero or less still shows one icon.
    for (int i = 0; i < std::max(count, 1); ++i) {
        engine::SceneObject& icon = shown_copy(*prefab, root);
        fly_straight(icon, root, *target, i);
        engine::destroy(&icon, kIconLife);
    }
}

void RandomRewardManager::FeelGetTips(engine::SceneObject& root, int affection) {
    if (!m_feel_show) {
        engine::log_error("RandomRewardManager: the affection tip template is missing");
        return;
    }
    engine::SceneObject& tip = shown_copy(*m_feel_show, root);
    // A template without the "num" child or its label still gives a tip, with its text left as it
    // was.
    if (engine::SceneObject* num = tip.find("num")) {
        if (auto* label = num->get_component<engine::UILabel>())
            label->set_text("+ " + std::to_string(affection));
    }
    engine::destroy(&tip, kTipLife);
}

engine::SceneObject* RandomRewardManager::target_of(const engine::Ref<engine::SceneObject>& prefab) const {
    if (prefab == m_diamont_pre) return m_diaTarget.get();
    if (prefab == m_feel_pre) return m_feelTarget.get();
    return nullptr;
}
