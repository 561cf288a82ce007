/*
 * Reacts to the HUD root being switched on or off, so code that only sets that object active also
 * gets the refresh, the bubble move and the button changes. Each singleton is looked up at that
 * moment and skipped when absent.
 */
#include "room_ui/TrainMainGui.h"

#include "engine/scene/scene_object.h"
#include "life/RandomRewardManager.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_neighbours.h"

void TrainMainGui::describe(engine::Fields& f) {
    f.add("m_hideAndShowButton", &TrainMainGui::m_hideAndShowButton);
    f.add("m_showButton", &TrainMainGui::m_showButton);
}

void TrainMainGui::on_enable() {
    if (RandomRewardManager* effects = RandomRewardManager::_instance.get()) effects->SetRandomGuiPosition(1);
    if (TrainMainPage* page = TrainMainPage::_instance.get()) {
        page->UpdateDia();
        page->UpdateErrand();
    }
    if (m_hideAndShowButton) m_hideAndShowButton->set_active(true);
    if (m_showButton) m_showButton->set_active(false);
}

void TrainMainGui::on_disable() {
    if (RandomRewardManager* effects = RandomRewardManager::_instance.get()) effects->SetRandomGuiPosition(0);
    // m_showButton is left as it is, so hiding the HUD does not bring it up.
    if (m_hideAndShowButton) m_hideAndShowButton->set_active(false);
}
