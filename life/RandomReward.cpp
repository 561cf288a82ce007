/*
 * Runs a bubble offering diamonds or affection, with a gauge that rises toward a cap and a looping
 * animation. Init picks the face, frame names and cap by the tag, then starts the repeating
 * UpdateAnimation, which reads the names from SpList. InitAdsReward only swaps the face, so
 * amount, gauge and animation carry on.
 */
#include "life/RandomReward.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "life/day_keys.h"

namespace {

// The gauge's foot sits this far below the bubble's middle when empty, and rises as far when full.
constexpr float kGaugeTravel = 90;
// Seconds until an icon made by InstantiateReward is destroyed.
constexpr float kIconLife = 3.7f;

void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

}  // namespace

void RandomReward::describe(engine::Fields& f) {
    f.add("m_BG", &RandomReward::m_BG);
    f.add("m_Addgood", &RandomReward::m_Addgood);
    f.add("m_Adddia", &RandomReward::m_Adddia);
    f.add("m_Adsdia", &RandomReward::m_Adsdia);
    f.add("m_good", &RandomReward::m_good);
    f.add("m_dia", &RandomReward::m_dia);
    f.add("m_diaMaxNum", &RandomReward::m_diaMaxNum);
    f.add("m_warte", &RandomReward::m_warte);
    f.add("m_aura", &RandomReward::m_aura);
}

void RandomReward::describe_methods(engine::Methods& m) {
    m.add("UpdateAnimation", &RandomReward::UpdateAnimation);
    m.add("InitAdsReward", &RandomReward::InitAdsReward);
    m.add("ThisOnDestroy", &RandomReward::ThisOnDestroy);
}

void RandomReward::Init(int /*index*/, int tag, int amount) {
    object().transform().set_local_scale({1, 1, 1});
    show(m_BG, true);
    show(m_dia, false);
    show(m_good, false);
    show(m_Adsdia, false);
    num = float(amount);
    const bool diamonds = tag == int(RewardTag::dia);
    const char* frames = diamonds ? "ty_blueyt" : "ty_pinkyt";
    // The names are the prefix and a number from 0, such as "ty_blueyt0"; they are filled in
    // before the animation that reads them starts.
    for (std::size_t i = 0; i < SpList.size(); ++i) SpList[i] = frames + std::to_string(i);
    const int cap = diamonds ? m_diaMaxNum : kFeelMaxNum;
    if (num >= float(cap)) {
        num = float(cap);
        show(m_aura, true);
    } else if (num <= 0) {
        // An amount of 0 or less is raised to 1, so the label never shows an empty reward.
        num = 1;
    }
    show(m_Addgood, !diamonds);
    show(m_Adddia, diamonds);
    const engine::Ref<engine::SceneObject>& face = diamonds ? m_Adddia : m_Addgood;
    if (face) {
        if (auto* label = face->get_component_in_children<engine::UILabel>(true)) {
            label->set_text(std::to_string(int(std::trunc(num))));
        }
    }
    // The gauge follows the amount given, before the cap.
    if (m_warte && cap > 0) {
        engine::Transform& gauge = m_warte->object().transform();
        engine::Vec3 at = gauge.local_position();
        // An amount of 0 puts the gauge at -90, half the cap at 45 - 90 = -45, and the full cap at
        // 0.
        at.y = float(amount) / float(cap) * kGaugeTravel - kGaugeTravel;
        gauge.set_local_position(at);
    }
    // Cancelled first, so that a second Init on the same bubble does not leave two timers running
    // and double the animation's speed.
    cancel_invoke("UpdateAnimation");
    invoke_repeating("UpdateAnimation", kFrameSeconds, kFrameSeconds);
}

void RandomReward::InitAdsReward() {
    show(m_Addgood, false);
    show(m_Adddia, false);
    show(m_Adsdia, true);
}

void RandomReward::UpdateAnimation() {
    if (m_warte) m_warte->set_sprite_name(SpList[std::size_t(index)]);
    // Wraps to 0 after the last frame, which keeps the index valid for the next lookup in SpList.
    index = (index + 1) % int(SpList.size());
}

void RandomReward::InstantiateReward(int count, engine::SceneObject& prefab) {
    // At least one icon appears, even for a count of 0 or less.
    for (int i = 0; i < std::max(count, 1); ++i) {
        engine::SceneObject& icon = engine::instantiate(prefab, &object());
        icon.transform().set_local_position({0, 0, 0});
        icon.transform().set_local_scale({1, 1, 1});
        icon.transform().set_local_euler_angles({0, 0, 0});
        icon.set_active(true);
        // Each icon has its own delayed destruction, so nobody has to keep track of it.
        engine::destroy(&icon, kIconLife);
    }
}

void RandomReward::ThisOnDestroy() {
    engine::destroy(&object());
}

void RandomReward::on_application_pause(bool paused) {
    // Only going into pause removes the bubble, not coming back. A store without a stage reads as
    // 0, so before the first stage the bubble stays.
    if (paused && engine::prefs().get_int(day_keys::stage, 0) > 0) ThisOnDestroy();
}
