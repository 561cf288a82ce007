/*
 * Activates the room page, or the makeup page, and remembers in m_selectedMode the view that
 * OpenMainVive or OpenStartGameVive showed. OpenMainVive also runs the play-time notice, which
 * isShow limits to one showing for each instance.
 */
#include "room_ui/main_gui.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/text_format.h"
#include "core/timer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "life/RandomRewardManager.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_neighbours.h"

namespace {

// The makeup page's root, when the editors have put one in the room.
engine::SceneObject* makeup_page() {
    return engine::find_object("MakeupPage");
}

}  // namespace

void main_gui::describe(engine::Fields& f) {
    f.add("isShow", &main_gui::isShow);
    f.add("m_selectedMode", &main_gui::m_selectedMode);
}

void main_gui::describe_methods(engine::Methods& m) {
    m.add("OpenMainVive", &main_gui::OpenMainVive);
    m.add("MYStart", &main_gui::MYStart);
    m.add("OpenStartGameVive", &main_gui::OpenStartGameVive);
}

void main_gui::awake() {
    (void)claim_instance();
}

void main_gui::on_destroy() {
    (void)release_instance();
}

void main_gui::OpenMainVive() {
    TrainMainPage* page = TrainMainPage::_instance.get();
    if (page && page->m_gui) {
        page->m_gui->set_active(true);
        m_selectedMode = page->m_gui;
    }
    minors_notice();
}

// Shows the same page as OpenMainVive but leaves m_selectedMode alone and gives no notice; it
// shows the game reward instead.
void main_gui::MYStart() {
    TrainMainPage* page = TrainMainPage::_instance.get();
    if (page && page->m_gui) page->m_gui->set_active(true);
    if (RandomRewardManager* effects = RandomRewardManager::_instance.get()) effects->ShowGameReward();
}

void main_gui::OpenStartGameVive() {
    if (engine::SceneObject* makeup = makeup_page()) {
        makeup->set_active(true);
        m_selectedMode = makeup->ref();
    }
}

void main_gui::minors_notice() {
    if (!isShow) return;
    game_player& player = game_player::_instance();
    const std::string code = player.GetCertificationCode();
    // With no stored code the card number is not looked up and the notice goes on. An adult
    // returns here with isShow still true, so the record is checked again on the next call.
    if (!code.empty() && timer::CheckAge(game_player::GetIDCard(code))) return;
    isShow = false;
    // Time played beyond the allowance counts as none left: 5400 - 6000 becomes 0.
    const int left = std::max(0, game_player::TimeLeft() - player.GetLogineTime());
    const std::string key = game_player::IsHoliday() ? "fcm_notice04" : "fcm_notice03";
    // Whole hours, then the whole minutes that remain: 4800 seconds give 1 and 20. Odd seconds are
    // dropped.
    const std::string text =
        fill_places(language_text(key), {std::to_string(left / 3600), std::to_string((left % 3600) / 60)});
    sys::Select_dialog_box("提示", text, "确定", nullptr, 3);
}
