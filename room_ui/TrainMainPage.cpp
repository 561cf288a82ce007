/*
 * Turns bus messages, calls from other pages and the per-frame update into changes of the HUD's
 * labels, sprites and tweens. The HUD disappears in two ways that do not depend on each other:
 * m_gui is switched off, or the groups in m_ui_list are scaled to zero while they stay active.
 * Delayed steps run as tasks of this component and hold a Ref to what they touch, which is tested
 * again after the wait. Neighbouring pages and singletons are looked up at the moment of use, and
 * a missing one means a skipped step or a "not open" notice.
 */
#include "room_ui/TrainMainPage.h"

#include <fmt/format.h>

#include "core/Loading.h"
#include "core/UIManager.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/text_format.h"
#include "engine/anim/animator.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "extras/match3/GemlaneRoot.h"
#include "life/ManagerCtrl.h"
#include "life/RandomReward_gui.h"
#include "life/day_keys.h"
#include "life/reward_flight.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/LableBlinking.h"
#include "room_ui/ReceiveAwardPage.h"
#include "room_ui/game_date.h"
#include "room_ui/main_gui.h"
#include "room_ui/room_neighbours.h"

namespace {

constexpr const char* kDressUpScene = "App_Main3";

// Pads to at least two digits and never cuts: 7 gives "07", 123 stays "123".
std::string two_digits(int v) {
    return fmt::format("{:02}", v);
}

void set_label(engine::SceneObject* object, const std::string& text) {
    if (auto* label = object ? object->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

// A null root or a path that finds nothing becomes a null object, which the overload above
// ignores, so callers need no checks of their own.
void set_label(engine::SceneObject* root, std::string_view path, const std::string& text) {
    set_label(root ? root->find(path) : nullptr, text);
}

void show(engine::SceneObject* object, bool on) {
    if (object) object->set_active(on);
}

}  // namespace

// Run-time state such as m_menu_but, timing and the accrued amounts is not listed here; it starts
// from the defaults in the class.
void TrainMainPage::describe(engine::Fields& f) {
    f.add("m_gui", &TrainMainPage::m_gui);
    f.add("m_guiDay", &TrainMainPage::m_guiDay);
    f.add("m_guiMonth", &TrainMainPage::m_guiMonth);
    f.add("m_dia", &TrainMainPage::m_dia);
    f.add("m_time", &TrainMainPage::m_time);
    f.add("m_errandLable", &TrainMainPage::m_errandLable);
    f.add("m_JumpTime", &TrainMainPage::m_JumpTime);
    f.add("m_feel", &TrainMainPage::m_feel);
    f.add("m_OpenGui", &TrainMainPage::m_OpenGui);
    f.add("m_mood", &TrainMainPage::m_mood);
    f.add("bt_Reward", &TrainMainPage::bt_Reward);
    f.add("m_MenuRoot", &TrainMainPage::m_MenuRoot);
    f.add("m_ui_list", &TrainMainPage::m_ui_list);
    f.add("isHideOrShow", &TrainMainPage::isHideOrShow);
    f.add("isHideSwitchCamera", &TrainMainPage::isHideSwitchCamera);
}

void TrainMainPage::describe_methods(engine::Methods& m) {
    m.add("click", &TrainMainPage::click);
    m.add("folderEvent", &TrainMainPage::folderEvent);
    // The cast picks one of the two UpdateDia overloads. The bool one gets a name of its own,
    // UpdateDiaEffect, so that a call by name can tell them apart.
    m.add("UpdateDia", static_cast<void (TrainMainPage::*)()>(&TrainMainPage::UpdateDia));
    m.add("UpdateDiaEffect", static_cast<void (TrainMainPage::*)(bool)>(&TrainMainPage::UpdateDia));
    m.add("UpdateErrand", &TrainMainPage::UpdateErrand);
    m.add("UpdateCalendar", &TrainMainPage::UpdateCalendar);
    m.add("UpdateMoodItem", &TrainMainPage::UpdateMoodItem);
    m.add("updateShowTime", &TrainMainPage::updateShowTime);
    m.add("JumpNodeShowTime", &TrainMainPage::JumpNodeShowTime);
    m.add("ShowjumpGui", &TrainMainPage::ShowjumpGui);
    m.add("hidejumpGui", &TrainMainPage::hidejumpGui);
    m.add("ShowHelpGUI", &TrainMainPage::ShowHelpGUI);
    m.add("HideHelpGUI", &TrainMainPage::HideHelpGUI);
    m.add("ShowSwitchCamera", &TrainMainPage::ShowSwitchCamera);
    m.add("HideAndShow", &TrainMainPage::HideAndShow);
    m.add("HideGui", &TrainMainPage::HideGui);
    m.add("ShowGui", &TrainMainPage::ShowGui);
    m.add("CloseMenuRoot", &TrainMainPage::CloseMenuRoot);
    m.add("LoadButto", &TrainMainPage::LoadButto);
    m.add("OpenPlayPanel", &TrainMainPage::OpenPlayPanel);
    m.add("UpdateReward", &TrainMainPage::UpdateReward);
    m.add("ResetReward", &TrainMainPage::ResetReward);
    m.add("UpdateLevel", &TrainMainPage::UpdateLevel);
    m.add("UpgradePrompt", &TrainMainPage::UpgradePrompt);
    m.add("HightFeelGUI", &TrainMainPage::HightFeelGUI);
    m.add("LowerFeelGUI", &TrainMainPage::LowerFeelGUI);
    m.add("WidenFeelBar", &TrainMainPage::WidenFeelBar);
}

// ---- Life ----

void TrainMainPage::awake() {
    (void)claim_instance();
    m_tmpe_level = s_t_level();
}

void TrainMainPage::start() {
    cmessage_center::join(this);
    UpdateCalendar();
    // The string has to match the name registered in describe_methods. WidenFeelBar gives up
    // without a retry if UIManager has no screen width by then.
    invoke("WidenFeelBar", 0.2f);
}

void TrainMainPage::on_destroy() {
    if (!release_instance()) return;
    cmessage_center::leave(this);
}

// Only m_type is read, and it must match exactly; an unknown key does nothing. The two state
// messages only ever show their button, so hiding it again is up to other code.
void TrainMainPage::message(const std::shared_ptr<s_message>& message) {
    const std::string& key = message->m_type;
    if (key == "light_state") {
        show(hud_button("bt_closeLight"), true);
    } else if (key == "bad_state") {
        show(hud_button("bt_covered"), true);
    } else if (key == "Hide_MainGUi") {
        show(m_gui.get(), false);
    } else if (key == "Show_Main_m_gui") {
        show(m_gui.get(), true);
    } else if (key == "Init_select_page") {
        (void)room_pages::open(room_page::itinerary, nullptr);
    } else if (key == "Close_select_page") {
        if (room_itinerary* page = room_neighbours::itinerary.get()) page->CloseGuo();
    } else if (key == "Init_Item_page") {
        if (room_itinerary* page = room_neighbours::itinerary.get()) page->OpenItemPage(14);
    } else if (key == "Close_Item_page") {
        if (room_itinerary* page = room_neighbours::itinerary.get()) page->CloseItemPage();
    } else if (key == "PlayerCollectAdsEnd") {
        collect_ad_end();
    } else if (key == "CollectResetUI") {
        ResetReward();
    }
}

// Needs the HUD root and its parents active, while covered() looks at the root's own flag alone. A
// missing root counts as not active here and as hidden there.
bool TrainMainPage::main_panel_active() const {
    return m_gui && m_gui->active_in_hierarchy();
}

bool TrainMainPage::covered() const {
    const bool hidden = !m_gui || !m_gui->active_self();
    // A hidden HUD alone is not enough, since no page may have been opened yet. Folding counts at
    // once, because HideAndShow clears the flag before its 0.3 s tween has run.
    return (hidden && m_OpenGui) || !isHideOrShow;
}

void TrainMainPage::show_main_panel(bool shown) {
    if (m_gui) m_gui->set_active(shown);
}

// The panel goes first: switching it off makes TrainMainGui hide its fold toggle, and ShowjumpGui
// then shows the toggle under this page. Where both are the same button, the other order would
// leave it hidden.
void TrainMainPage::make_way_for_story() {
    show_main_panel(false);
    ShowjumpGui();
    if (HoldingPageManager* holder = HoldingPageManager::_instance.get()) holder->CloseAllGui();
}

void TrainMainPage::OpenMainVive() {
    if (main_gui* view = main_gui::_instance.get()) view->OpenMainVive();
}

bool TrainMainPage::ShowAlbumMessage(const s_t_value& picture) {
    room_album* album = room_neighbours::album.get();
    return album && album->ShowAlbumMessage(picture);
}

void TrainMainPage::OpenTaobaoPage() {
    if (room_pages::has(room_page::promo)) (void)room_pages::open(room_page::promo, nullptr);
}

// Amounts of zero or less get no entry: (0, 5) lists affection only, and (0, 0) shows no receipt
// at all.
void TrainMainPage::ShowReceipt(int dia, int fell) {
    ReceiveAwardPage* receipt = ReceiveAwardPage::_instance.get();
    if (!receipt) return;
    ReceiveAwardPage::rewards paid;
    if (dia > 0) paid.emplace_back(ReceiveAwardPage::kDiamonds, dia);
    if (fell > 0) paid.emplace_back(ReceiveAwardPage::kAffection, fell);
    if (!paid.empty()) receipt->ShowReceipt(paid);
}

// ---- Counters and tiles ----

void TrainMainPage::UpdateDia() {
    if (m_dia) m_dia->set_text(std::to_string(game_player::_instance().get_dia()));
    UpdateLevel();
    UpdateCalendar();
}

void TrainMainPage::UpdateDia(bool isEffect) {
    if (isEffect) {
        if (m_dia) {
            // The animator is expected on the label's parent; a label without a parent is tried
            // itself.
            engine::SceneObject* counter =
                m_dia->object().parent() ? m_dia->object().parent() : &m_dia->object();
            set_trigger(counter, "Trigger");
            m_dia->set_text(std::to_string(game_player::_instance().get_dia()));
        }
    } else {
        set_trigger(m_feel.get(), "Trigger");
    }
    if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/Resource Acquisition");
}

void TrainMainPage::UpdateCalendar() {
    const engine::DateTime date = game_date_today();
    set_label(m_guiDay.get(), std::to_string(date.day));
    // The month's text is looked up under a key with the plain number, so March reads
    // "data_Month3", not "data_Month03".
    set_label(m_guiMonth.get(), language_text("data_Month" + std::to_string(date.month)));
}

// Names the chapter after the player's current one. With m_memory_index 4 it asks for chapter 5;
// with 12 chapters and index 12, k is 13 and the "all open" text is shown instead.
void TrainMainPage::UpdateErrand() {
    if (!m_errandLable) return;
    game_data& data = game_data::_instance();
    const int k = game_player::_instance().m_memory_index + 1;
    // With every chapter open there is no next one to name; "still locked" would be untrue.
    if (int(data.get_memoryLenght().size()) < k) {
        m_errandLable->set_text(language_text("chapter_name20"));
        return;
    }
    const auto chapter = data.get_t_memory(k);
    // The id is compared because the row that comes back need not be the one asked for; such a
    // row, or one with a negative m_islock, gets a fixed text in place of a chapter name.
    if (chapter->m_id != k || chapter->m_islock < 0) {
        m_errandLable->set_text(language_text("chapter_name12"));
        return;
    }
    std::string line = fill_places(language_text("chapter_name15"),
                                   {std::to_string(chapter->m_id), language_text(chapter->m_slogan)});
    // The prefix is a colour code in the label text, pure green in RGB, for a chapter that
    // MemoryIslock does not report as locked.
    if (!HoldingPageManager::MemoryIslock(*chapter)) line = "[00FF00]" + line;
    m_errandLable->set_text(line);
}

// The value is appended without padding, so mood 3 selects the sprite "xqzs_ic003".
void TrainMainPage::UpdateMoodItem(int moodValue) {
    auto* sprite = m_mood ? m_mood->get_component<engine::UISprite>() : nullptr;
    if (sprite) sprite->set_sprite_name("xqzs_ic00" + std::to_string(moodValue));
}

// Takes seconds of the day and drops the odd seconds: 45296 gives "12:34". Hours do not wrap, so
// 86400 reads "24:00". The clock on the label's object gets the same two numbers.
void TrainMainPage::updateShowTime(int seconds) {
    const int hours = seconds / 3600, minutes = (seconds / 60) % 60;
    if (!m_time) return;
    m_time->set_text(two_digits(hours) + ":" + two_digits(minutes));
    if (auto* clock = m_time->object().get_component<LableBlinking>()) clock->show_time(hours, minutes);
}

// Restarts the countdown from the given second of the day. The old one is stopped before the
// runtime check, so outside the normal runtime none is left running.
void TrainMainPage::JumpNodeShowTime(int seconds) {
    stop_all_tasks();
    if (!ManagerCtrl::IsGameNormalRuntime()) return;
    // The task's end is stored in seconds of the day already.
    int end = 86400;
    if (ManagerCtrl* day_manager = ManagerCtrl::_instance.get()) {
        if (day_manager->m_now_task.m_end_time > 0) end = day_manager->m_now_task.m_end_time;
    }
    m_count_down = start_task(count_down(end - seconds));
}

// Each step waits 0.333 s and takes one off, so 3600 counted seconds pass in about 1200 waited
// ones. With nothing remaining the loop is never entered and the labels keep their old text. The
// last value written is 1, not 0.
engine::Task TrainMainPage::count_down(int remaining) {
    while (remaining > 0) {
        engine::SceneObject* panel = m_JumpTime.get();
        set_label(panel, "bg_time/Hours", two_digits(remaining / 3600));
        set_label(panel, "bg_time/Minutes", two_digits((remaining / 60) % 60));
        set_label(panel, "bg_time/second", two_digits(remaining % 60));
        co_await engine::wait_seconds(0.333f);
        --remaining;
    }
}

// Looked up under this object by its path, not through m_gui as hud_button does, so it is also
// found when no HUD root is set.
engine::SceneObject* TrainMainPage::jump_button() const {
    return object().find("BottomLeft/bt_hideAndShow");
}

engine::SceneObject* TrainMainPage::hud_button(const char* name) const {
    return m_gui ? m_gui->find_descendant(name) : nullptr;
}

void TrainMainPage::ShowjumpGui() {
    show(jump_button(), true);
}

void TrainMainPage::hidejumpGui() {
    show(jump_button(), false);
}

void TrainMainPage::ShowHelpGUI() {
    show(hud_button("bt_help"), true);
}

void TrainMainPage::HideHelpGUI() {
    show(hud_button("bt_help"), false);
}

// The flag flips first and then names the new state: it starts true, so the first press makes it
// false and sends "Show" or opens the fold list.
void TrainMainPage::ShowSwitchCamera(engine::SceneObject* button) {
    isHideSwitchCamera = !isHideSwitchCamera;
    const char* trigger = isHideSwitchCamera ? "Hide" : "Show";
    // A button without an animator folds its camera list, the child "fold", out and in itself.
    engine::SceneObject* fold = button ? button->find("fold") : nullptr;
    if (fold && !button->get_component<engine::Animator>()) {
        fold->set_active(!isHideSwitchCamera);
    } else {
        set_trigger(button, trigger);
    }
}

// Keeps a second press from landing while the first one's animation runs. The collider is held
// through a Ref because the button may be gone when the delay ends; a button without a collider is
// left alone.
void TrainMainPage::hold_touch(engine::SceneObject& button, float seconds) {
    auto* area = button.get_component<engine::UIBoxCollider>();
    if (!area) return;
    area->set_enabled(false);
    const engine::Ref<engine::UIBoxCollider> held(area);
    (void)start_task(ManagerCtrl::DelayFunc(seconds, [held] {
        if (held) held->set_enabled(true);
    }));
}

// One button folds and unfolds the HUD, and isHideOrShow tells which way this press goes. Folding
// opens the photo camera and hides the rewards, unfolding undoes both. The touch hold of 1 s
// outlasts the 0.3 s tweens, so the direction cannot flip halfway through them.
void TrainMainPage::HideAndShow(engine::SceneObject* button) {
    if (!button) return;
    const engine::Ref<engine::SceneObject> sprite =
        button->find("Sprite") ? button->find("Sprite")->ref() : engine::Ref<engine::SceneObject>();
    RandomReward_gui* rewards = RandomReward_gui::_instance.get();
    room_photo_mode* photo = room_neighbours::photo_mode.get();
    if (isHideOrShow) {
        isHideOrShow = false;
        for (const auto& group : m_ui_list) {
            if (group) sys::add_scale_anim(*group, 0.3f, 1, 0, 0);
        }
        // The turn starts from the button's present angle and ends at 135 degrees; unfolding ends
        // at -45, half a turn away.
        sys::add_rot_anim(*button, 0.3f, button->transform().local_euler_angles(), {0, 0, 135}, 0);
        if (photo) photo->OpenPhotoCam(nullptr);
        if (rewards) rewards->HideAllObj();
        hold_touch(*button, 1);
        if (sprite) sprite->set_active(false);
        return;
    }
    isHideOrShow = true;
    for (const auto& group : m_ui_list) {
        if (group) sys::add_scale_anim(*group, 0.3f, 0, 1, 0);
    }
    sys::add_rot_anim(*button, 0.3f, button->transform().local_euler_angles(), {0, 0, -45}, 0);
    if (photo) photo->ClosePhotoCam();
    if (rewards) rewards->ShowAllObj();
    hold_touch(*button, 1);
    (void)start_task(ManagerCtrl::DelayFunc(0.3f, [sprite] {
        if (sprite) sprite->set_active(true);
    }));
    (void)start_task(ManagerCtrl::DelayFunc(1, [sprite] {
        if (sprite) sprite->set_active(true);
    }));
}

// Scales the HUD away for a menu. Unlike HideAndShow it leaves isHideOrShow alone, so covered()
// does not change, and it takes the corner with the toggle button along. ShowGui is the
// counterpart.
void TrainMainPage::HideGui(engine::SceneObject* button) {
    for (const auto& group : m_ui_list) {
        if (!group) continue;
        // A scale tween already on the group is rewound before the next one is added.
        if (auto* own = group->get_component<engine::TweenScale>()) own->reset_to_beginning();
        sys::add_scale_anim(*group, 0.3f, 1, 0, 0);
    }
    if (engine::SceneObject* corner = object().find("BottomLeft"))
        sys::add_scale_anim(*corner, 0.3f, 1, 0, 0);
    if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) rewards->HideAllObj();
    if (button) {
        // The button stays dead until ShowGui turns it on again, and m_menu_but is how ShowGui
        // finds it. A null button leaves the earlier one remembered.
        if (auto* area = button->get_component<engine::UIBoxCollider>()) area->set_enabled(false);
        m_menu_but = button->ref();
    }
}

// Reverses HideGui. The remembered button takes touches again only after 1 s, well past the 0.3 s
// scaling. m_menu_but is not cleared, so another call simply enables the same button again.
void TrainMainPage::ShowGui() {
    for (const auto& group : m_ui_list) {
        if (!group) continue;
        if (auto* own = group->get_component<engine::TweenScale>()) own->reset_to_beginning();
        sys::add_scale_anim(*group, 0.3f, 0, 1, 0);
    }
    if (engine::SceneObject* corner = object().find("BottomLeft"))
        sys::add_scale_anim(*corner, 0.3f, 0, 1, 0);
    if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) rewards->ShowAllObj();
    if (engine::SceneObject* button = m_menu_but.get()) {
        auto* area = button->get_component<engine::UIBoxCollider>();
        if (area) {
            const engine::Ref<engine::UIBoxCollider> held(area);
            (void)start_task(ManagerCtrl::DelayFunc(1, [held] {
                if (held) held->set_enabled(true);
            }));
        }
    }
}

void TrainMainPage::CloseMenuRoot() {
    show(m_MenuRoot.get(), false);
}

void TrainMainPage::LoadButto() {
    // A build without the dress-up scene would leave the busy overlay up for good.
    if (engine::scene_build_index(kDressUpScene) < 0) {
        room_pages::say_not_open();
        return;
    }
    if (Loading* overlay = Loading::_instance.get()) overlay->showGui();
    (void)start_task(load_dress_up_scene());
}

engine::Task TrainMainPage::load_dress_up_scene() {
    // One frame passes before loading starts, after LoadButto has put the overlay up.
    co_await engine::next_frame();
    const auto load = engine::load_scene_async(kDressUpScene);
    load->set_allow_activation(false);
    while (!load->is_done()) {
        // Activation is held back until the load reports 0.9, and the loop then goes on until it
        // is done. Without this line the scene would never be allowed to activate.
        if (load->progress() >= 0.9f) load->set_allow_activation(true);
        co_await engine::next_frame();
    }
    // Only a failed load takes the overlay down here and tells the player; after a good one this
    // task leaves it up.
    if (!load->error().empty()) {
        if (Loading* overlay = Loading::_instance.get()) overlay->hideGui();
        room_pages::say_not_open();
    }
}

void TrainMainPage::OpenPlayPanel() {
    if (GemlaneRoot* puzzle = GemlaneRoot::_instance.get()) {
        puzzle->OpenPlayPanel(m_gui.get());
    } else {
        room_pages::say_not_open();
    }
}

void TrainMainPage::InstantiateReward(int num, engine::SceneObject* prefab) {
    if (prefab && bt_Reward) reward_flight::launch(*bt_Reward, *prefab, num);
}

// Scales the bar from a design width of 540: a sprite 270 wide becomes 540 on a 1080 screen. It
// multiplies the present width, so a second call would widen it again; start schedules it once.
void TrainMainPage::WidenFeelBar() {
    engine::SceneObject* bar = m_feel ? m_feel->find("BG/bg_schedule") : nullptr;
    auto* sprite = bar ? bar->get_component<engine::UISprite>() : nullptr;
    const UIManager* screen = UIManager::_instance.get();
    if (!sprite || !screen || screen->Device_Width <= 0) return;
    sprite->set_width(sprite->width() * screen->Device_Width / 540);
}

void TrainMainPage::set_trigger(engine::SceneObject* object, const char* trigger) {
    auto* animator = object ? object->get_component<engine::Animator>() : nullptr;
    if (animator) {
        animator->set_trigger(trigger);
    } else if (object && !m_told_no_animator) {
        m_told_no_animator = true;
        engine::log_warningf("TrainMainPage: \"{}\" has no animator for \"{}\"", object->path(), trigger);
    }
}

// Counts timing down and refreshes the collection on the frame after it reaches zero. It starts at
// 1, so the first refresh comes about a second in, and later ones roughly every 10 s.
void TrainMainPage::update() {
    if (timing > 0) {
        timing -= engine::time().delta();
        if (bt_Reward) {
            for (const char* fill : {"dia/load", "fell/load"}) {
                engine::SceneObject* o = bt_Reward->find(fill);
                if (auto* sprite = o ? o->get_component<engine::UISprite>() : nullptr) {
                    // The fill shows the share of the interval still left, so it drains: 5 s
                    // before a refresh it stands at 0.5.
                    sprite->set_fill_amount(timing / kCollectRefresh);
                }
            }
        }
        return;
    }
    // The interval is set again before UpdateReward runs.
    timing = kCollectRefresh;
    UpdateReward();
}
