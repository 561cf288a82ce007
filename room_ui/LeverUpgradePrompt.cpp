/*
 * Builds the reward cards from a template and, on "ok", turns the level's script text into a
 * "play_director" message. ShowUpgradePrompt keeps a copy of the row, because the script is read
 * only later, in click. The message goes out after the room page is hidden and the day's clock is
 * told to stop, and the holding popups are closed last.
 */
#include "room_ui/LeverUpgradePrompt.h"

#include <vector>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/item_icon.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "life/ManagerCtrl.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/TrainMainPage.h"

void LeverUpgradePrompt::describe(engine::Fields& f) {
    f.add("m_gui", &LeverUpgradePrompt::m_gui);
    f.add("m_Grid", &LeverUpgradePrompt::m_Grid);
    f.add("m_item", &LeverUpgradePrompt::m_item);
    f.add("m_LevelNum", &LeverUpgradePrompt::m_LevelNum);
}

void LeverUpgradePrompt::describe_methods(engine::Methods& m) {
    m.add("click", &LeverUpgradePrompt::click);
}

void LeverUpgradePrompt::awake() {
    (void)claim_instance();
    m_tmpe_level = s_t_level();
}

void LeverUpgradePrompt::on_destroy() {
    (void)release_instance();
}

void LeverUpgradePrompt::ShowUpgradePrompt(const s_t_level& row) {
    // The cards of an earlier showing go first, or the new ones would be added beside them.
    sys::remove_child(m_Grid.get());
    m_tmpe_level = row;
    if (m_LevelNum) {
        m_LevelNum->set_text(language_text("level_up2") + " LV" + std::to_string(row.level));
    }
    std::vector<int> items;
    for (int id : {row.item_ID1, row.item_ID2, row.item_ID3, row.item_ID4, row.item_ID5}) {
        // An id of 0 is an empty slot: ids 5, 0, 7, 0, 0 give two cards.
        if (id != 0) items.push_back(id);
    }
    // A level with no items does not open the prompt; by then the level line and the kept row have
    // already changed.
    if (items.empty() || !m_gui) return;
    m_gui->set_active(true);
    if (!m_item || !m_Grid) return;
    for (int id : items) {
        // An id with no item row still gets its card, with no picture and an empty name.
        const auto item = game_data::_instance().get_t_item(id);
        engine::SceneObject& card = engine::instantiate(*m_item, m_Grid.get());
        card.set_name(std::to_string(id));
        card.transform().set_local_scale({1, 1, 1});
        card.transform().set_local_euler_angles({0, 0, 0});
        engine::SceneObject* icon = card.find("icon");
        if (auto* picture = icon ? icon->get_component<engine::UITexture>() : nullptr) {
            picture->set_main_texture(item ? item_icon(*item) : nullptr);
        }
        engine::SceneObject* des = card.find("des");
        if (auto* label = des ? des->get_component<engine::UILabel>() : nullptr)
            label->set_text(item ? item->name : "");
        card.set_active(true);
    }
    if (auto* grid = m_Grid->get_component<engine::UIGrid>()) {
        grid->set_enabled(true);
        grid->reposition();
    }
}

void LeverUpgradePrompt::click(engine::SceneObject* button) {
    if (!button || button->name() != "ok") return;
    if (m_gui) m_gui->set_active(false);
    const std::string& script = m_tmpe_level.PlayScript;
    const std::size_t comma = script.find(',');
    // A script needs at least two parts; a text without a comma plays nothing, and "ok" has then
    // only closed the prompt.
    if (script.empty() || comma == std::string::npos) return;
    if (sys* hub = sys::_instance.get()) hub->m_pause = false;
    TrainMainPage* page = TrainMainPage::_instance.get();
    if (page && page->m_gui) page->m_gui->set_active(false);
    if (ManagerCtrl* day_manager = ManagerCtrl::_instance.get()) day_manager->StopTimeUpdate();
    if (page) page->ShowjumpGui();
    engine::logf("LeverUpgradePrompt: plays {}", script);
    auto m = std::make_shared<s_message>("play_director");
    const std::size_t second = script.find(',', comma + 1);
    // "a,b" and "a,b,c" both send "a" and "b": the second part ends at the second comma if there
    // is one, and anything after that is dropped.
    m->m_string = {
        script.substr(0, comma),
        script.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1)};
    cmessage_center::post(std::move(m));
    if (HoldingPageManager* holder = HoldingPageManager::_instance.get()) holder->CloseAllGui();
}
