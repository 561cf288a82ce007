#include "life/RandomReward_gui.h"

#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace {

void no_collection() {
    static bool told = false;
    if (!told) engine::log_warning("RandomReward_gui: no idle collection is linked (m_collectScript)");
    told = true;
}

}  // namespace

void RandomReward_gui::describe(engine::Fields& f) {
    f.add("m_collectScript", &RandomReward_gui::m_collectScript);
}

void RandomReward_gui::describe_methods(engine::Methods& m) {
    m.add("ClickCollect", &RandomReward_gui::ClickCollect);
}

void RandomReward_gui::AddNowCollectNum() {
    if (m_collectScript) m_collectScript->AddNowCollectNum(); else no_collection();
}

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
    if (m_collectScript) m_collectScript->ClickCollect(); else no_collection();
}

void RandomReward_gui::SettleCollect(int multiple) {
    if (m_collectScript) m_collectScript->SettleCollect(multiple); else no_collection();
}

void RandomReward_gui::ResetCollect() {
    if (m_collectScript) m_collectScript->ResetCollect(); else no_collection();
}

void RandomReward_gui::CountOfflineFlck() {
    if (m_collectScript) m_collectScript->CountNowCollectNum(); else no_collection();
}

void RandomReward_gui::CountNum(int seconds) {
    if (m_collectScript) m_collectScript->StartCountNum(seconds); else no_collection();
}

void RandomReward_gui::InitGameRewardDia(int seconds) {
    CountNum(seconds);
    engine::prefs().set_int("GameRewardDia", 0);
}
