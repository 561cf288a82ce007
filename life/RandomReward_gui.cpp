/*
 * Links the reward layer to the idle collection: calls for collecting, settling and counting are
 * passed to m_collectScript, and the layer's fields and methods are registered by name. The link
 * may be empty; then the actions do nothing but share a single warning, while the getters quietly
 * answer 0.
 */
#include "life/RandomReward_gui.h"

#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"

namespace {

// The flag is static, so the first forward that finds no collection warns and later ones stay
// silent for the rest of the process.
void no_collection() {
    static bool told = false;
    if (!told) engine::log_warning("RandomReward_gui: no idle collection is linked (m_collectScript)");
    told = true;
}

}  // namespace

void RandomReward_gui::describe(engine::Fields& f) {
    f.add("m_boothSuperGood", &RandomReward_gui::m_boothSuperGood);
    f.add("m_AdsSuperGood", &RandomReward_gui::m_AdsSuperGood);
    f.add("GoodSuperRoot", &RandomReward_gui::GoodSuperRoot);
    f.add("AdsRoot", &RandomReward_gui::AdsRoot);
    f.add("m_collectScript", &RandomReward_gui::m_collectScript);
}

void RandomReward_gui::describe_methods(engine::Methods& m) {
    m.add("ClickCollect", &RandomReward_gui::ClickCollect);
    m.add("OnClick", &RandomReward_gui::OnClick);
    m.add("OnClickSuperGood", &RandomReward_gui::OnClickSuperGood);
    m.add("AddAdsReward", &RandomReward_gui::AddAdsReward);
    m.add("ShowAllObj", &RandomReward_gui::ShowAllObj);
    m.add("HideAllObj", &RandomReward_gui::HideAllObj);
}

void RandomReward_gui::AddNowCollectNum() {
    if (m_collectScript)
        m_collectScript->AddNowCollectNum();
    else
        no_collection();
}

// A 0 can also mean that no collection is linked, and a caller cannot tell the two apart.
int RandomReward_gui::GetNowCollectDiaNum() const {
    return m_collectScript ? m_collectScript->GetNowCollectDiaNum() : 0;
}

int RandomReward_gui::GetNowCollectFellNum() const {
    return m_collectScript ? m_collectScript->GetNowCollectFellNum() : 0;
}

int RandomReward_gui::GetNowCollectTime() const {
    return m_collectScript ? m_collectScript->GetNowCollectTime() : 0;
}

void RandomReward_gui::ClickCollect() {
    if (m_collectScript)
        m_collectScript->ClickCollect();
    else
        no_collection();
}

void RandomReward_gui::SettleCollect(int multiple) {
    if (m_collectScript)
        m_collectScript->SettleCollect(multiple);
    else
        no_collection();
}

void RandomReward_gui::ResetCollect() {
    if (m_collectScript)
        m_collectScript->ResetCollect();
    else
        no_collection();
}

// The collection's method has another name here, CountNowCollectNum, just as CountNum below calls
// StartCountNum.
void RandomReward_gui::CountOfflineFlck() {
    if (m_collectScript)
        m_collectScript->CountNowCollectNum();
    else
        no_collection();
}

void RandomReward_gui::CountNum(int seconds) {
    if (m_collectScript)
        m_collectScript->StartCountNum(seconds);
    else
        no_collection();
}

// The time is counted first and the mark written after it. The 0 is stored even when no collection
// is linked.
void RandomReward_gui::InitGameRewardDia(int seconds) {
    CountNum(seconds);
    engine::prefs().set_int("GameRewardDia", 0);
}
