// The room screen's buttons: one dispatch by the pressed object's name, the guide's hints and the gift
// button's notices, and the test build's makeup-file menu.

#include <map>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/ui/box_collider.h"
#include "life/ManagerCtrl.h"
#include "life/RandomReward_gui.h"
#include "life/day_keys.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/Settings_Manager.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_neighbours.h"
#include "room_ui/select_dialog_box.h"

namespace {

// The guide's hint for the first type of the current task.
const std::map<int, const char*> kHints = {{2, "waltman_hint05"}, {4, "waltman_hint08"},
                                           {5, "waltman_hint01"}, {8, "waltman_hint03"},
                                           {9, "waltman_hint09"}, {12, "waltman_hint11"}};

// Why there is no gift now, by the schedule type she is busy with.
const std::map<int, const char*> kGiftNotices = {
    {1, "gift_notice01"}, {2, "gift_notice08"},  {3, "gift_notice02"},  {4, "gift_notice05"},
    {5, "gift_notice03"}, {6, "gift_notice03"},  {7, "gift_notice02"},  {8, "gift_notice04"},
    {9, "gift_notice05"}, {10, "gift_notice07"}, {12, "gift_notice08"}, {13, "gift_notice10"}};

// The one schedule type that still lets a gift through. It has no row in kGiftNotices because
// gift_button opens the gift room for it before looking there.
constexpr int kLeisure = 11;

// The bool list is filled only to hide the event button. Otherwise it stays empty, so a receiver
// has to test its size before reading it.
void speak(const std::string& key, bool hide_event_button) {
    auto m = std::make_shared<s_message>("Update_Speak_Demand");
    m->m_string = {key};
    if (hide_event_button) m->m_bools = {false};
    cmessage_center::post(std::move(m));
}

}  // namespace

// The object's name is the whole contract with the scene: renaming a button there without changing
// it here leaves the press with no effect beyond hiding the speak box. An unknown name falls
// through all the branches silently.
void TrainMainPage::click(engine::SceneObject* button) {
    // Posted ahead of the branches, so that a hint or notice spoken further down follows the
    // hiding instead of being wiped by it. It also goes out for a null button.
    cmessage_center::post("Hide_SpeakBox");
    if (!button) return;
    const std::string& name = button->name();
    if (name == "bt_help") {
        help_button(*button);
    } else if (name == "bt_shop") {
        open_page(int(room_page::shop), true);
    } else if (name == "bt_SwitchCamera") {
        ShowSwitchCamera(button);
    } else if (name == "bt_Reward") {
        // These are the figures of the last UpdateReward, not the live pile. ResetReward sets them
        // to 0, so a press straight after a claim does nothing until the next refresh.
        if (add_dia > 0 || fell_dia > 0) {
            if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) rewards->ClickCollect();
        }
    } else if (name == "bt_Dress") {
        LoadButto();
    } else if (name == "CloseMenu") {
        // CloseMenuRoot is called by its name half a second later, so the HideGui trigger on the
        // next line reaches a menu root that has not been closed yet.
        invoke("CloseMenuRoot", 0.5f);
        set_trigger(m_MenuRoot.get(), "HideGui");
        ShowGui();
    } else if (name == "bt_ment") {
        if (m_MenuRoot) m_MenuRoot->set_active(true);
        HideGui(button);
    } else if (name == "bt_Puzzle") {
        OpenPlayPanel();
    } else if (name == "bt_errand" || name == "memories_gui") {
        if (HoldingPageManager* holder = HoldingPageManager::_instance.get()) {
            m_OpenGui = holder->OpenHoldingPopup(int(HoldingPopup::memories), m_gui.get());
        }
    } else if (name == "bt_grft") {
        gift_button();
    } else if (name == "album_gui" || name == "gift_gui" || name == "showroom_gui") {
        // The last arm stands for showroom_gui only because the enclosing condition admits three
        // names. A fourth name added there needs its own arm here, or it opens the showroom.
        const HoldingPopup popup = name == "album_gui"  ? HoldingPopup::album
                                   : name == "gift_gui" ? HoldingPopup::gift
                                                        : HoldingPopup::showroom;
        if (HoldingPageManager* holder = HoldingPageManager::_instance.get()) {
            m_OpenGui = holder->OpenHoldingPopup(int(popup), m_gui.get());
        }
    } else if (name == "bt_lockers") {
        open_page(int(room_page::backpack), true);
    } else if (name == "bt_mystrcal") {
        open_page(int(room_page::mystery_shop), true);
    } else if (name == "bt_masonry") {
        open_page(int(room_page::recharge), false);
    } else if (name == "bt_hideAndShow") {
        HideAndShow(button);
    } else if (name == "bt_Time") {
        open_page(int(room_page::itinerary), true);
    } else if (name == "bt_calendar") {
        open_page(int(room_page::calendar), true);
    } else if (name == "bt_covered" || name == "bt_closeLight") {
        // The pressed overlay is itself the thing to remove, so it switches itself off and no page
        // is involved.
        button->set_active(false);
    } else if (name == "bt_mission") {
        open_page(int(room_page::errands), true);
    } else if (name == "bt_mood") {
        open_page(int(room_page::mood), false);
    } else if (name == "bt_status") {
        open_page(int(room_page::attributes), false);
    } else if (name == "bt_setting") {
        if (Settings_Manager* settings = Settings_Manager::_instance.get())
            settings->OpenSettings(m_gui.get());
    }
}

// Passes m_gui as the caller, which the opened page may hide. With remember false, or when nothing
// opened, m_OpenGui keeps what it held before. The int is cast straight back to room_page, so pass
// a value of that enum.
void TrainMainPage::open_page(int page, bool remember) {
    engine::SceneObject* opened = room_pages::open(room_page(page), m_gui.get());
    if (remember && opened) m_OpenGui = opened->ref();
}

void TrainMainPage::help_button(engine::SceneObject& button) {
    // Comes before the early return, so the button is held even when there is no hint to speak.
    hold_touch(button, 1);
    const ManagerCtrl* day_manager = ManagerCtrl::_instance.get();
    // The empty test protects front() on the next line, which is undefined on an empty list.
    if (!day_manager || day_manager->m_now_task.m_type.empty()) return;
    // Later types of the task are ignored: types 5 and 8 give waltman_hint01, from the 5. A first
    // type without a row, such as 3, says nothing.
    const auto hint = kHints.find(day_manager->m_now_task.m_type.front());
    if (hint != kHints.end()) speak(hint->second, false);
}

// The checks run in order of precedence: today's gift already given, then play not in its normal
// state, then what she is busy with. The first that applies speaks its notice and ends the call,
// so a second request on the same day gets gift_notice06 whatever the schedule says.
void TrainMainPage::gift_button() {
    // Sent before the checks, so the picture is set for each notice below, and also when the gift
    // room opens.
    auto picture = std::make_shared<s_message>("Update_SpeakBox_Image");
    picture->m_string = {"waltman - say"};
    cmessage_center::post(std::move(picture));
    const engine::PrefStore& store = engine::prefs();
    // The key's presence is the flag; its value is not read. Whatever starts a new day has to
    // delete the key, since storing 0 would still block the gift.
    if (store.has_key(day_keys::todays_gift)) {
        speak("gift_notice06", true);
        return;
    }
    if (!ManagerCtrl::IsGameNormalRuntime()) {
        speak("gift_notice09", true);
        return;
    }
    // No stored type counts as free time, the same as type 11. The has_key test comes first so
    // that a missing key is not taken for a type of its own.
    if (!store.has_key(day_keys::now_schedule_type) ||
        store.get_int(day_keys::now_schedule_type) == kLeisure) {
        if (sys* hub = sys::_instance.get()) hub->m_pause = false;
        ShowjumpGui();
        open_page(int(room_page::gift_room), true);
        return;
    }
    // From here the key exists and its type is not 11. Type 8, for instance, speaks gift_notice04;
    // a type without a row leaves just the log line.
    const int type = store.get_int(day_keys::now_schedule_type);
    engine::logf("TrainMainPage: no gift while busy with schedule type {}", type);
    const auto notice = kGiftNotices.find(type);
    if (notice != kGiftNotices.end()) speak(notice->second, true);
}

// The designs neighbour is checked before the name, so without it each press, even of an unknown
// name, answers with the not-open prompt.
void TrainMainPage::folderEvent(engine::SceneObject* button) {
    if (!button) return;
    room_designs* designs = room_neighbours::designs.get();
    if (!designs) {
        room_pages::say_not_open();
        return;
    }
    const std::string& name = button->name();
    // Held as a Ref and captured by value, because the dialog's answer can come after this call
    // has returned and the panel may be gone by then.
    const engine::Ref<engine::SceneObject> hud = m_gui;
    if (name == "new") {
        // Takes the first dialog found in the scene. Without one, the press ends here with no
        // message.
        const auto dialogs = engine::find_components<select_dialog_box>();
        if (dialogs.empty()) return;
        // Both answers look the designs neighbour up again instead of capturing the pointer from
        // above, which may no longer hold when the player answers. The first answer opens the same
        // dialog as "save"; the second goes straight to initMakeup.
        dialogs.front()->openSelectDialogBox(
            language_text("button_know04"), language_text("prompt_list2"), language_text("button_know02"),
            language_text("button_know03"),
            [hud] {
                if (room_designs* d = room_neighbours::designs.get()) d->openMakeupDialog(hud.get());
            },
            [] {
                if (room_designs* d = room_neighbours::designs.get()) d->initMakeup();
            });
    } else if (name == "save") {
        designs->openMakeupDialog(hud.get());
    } else if (name == "list") {
        designs->openFileFolder(eFileType_MAKEUP, hud.get());
    } else if (name == "import") {
        designs->openImportPanel(eFileType_MAKEUP, hud.get());
    } else if (name == "share") {
        designs->openSharePanel(eFileType_MAKEUP, hud.get());
    }
}
