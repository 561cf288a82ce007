/*
 * Drives the errand page from the state that the errand manager holds. GUIOnEnable is the central
 * redraw: it refreshes the manager, then sets the caption, claim face, reward preview and
 * hand-over button, and it runs again after opening, handing over and claiming. Button presses
 * arrive through OnClick, which picks the action by the object's name. A successful claim fills
 * the receipt and keeps the errand's scene string in overAnimation until the receipt is dismissed,
 * when the scene is requested over the message bus.
 */
#include "life/ErrandSystemPage.h"

#include <fmt/format.h>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/text_format.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "life/ErrandSysteManager.h"
#include "life/ManagerCtrl.h"
#include "life/day_neighbours.h"
#include "life/reward_cell.h"

namespace {

std::string role_name() {
    return game_player::_instance().role_name;
}

std::string item_name(int id) {
    const auto item = game_data::_instance().get_t_item(id);
    return item ? item->name : std::to_string(id);
}

ErrandSysteManager& errands() {
    return ErrandSysteManager::_instance();
}

// What is done of the current errand and what it asks, as the caption counts them.
std::pair<int, int> progress() {
    // Item errands count from what the manager says is still missing, the others from
    // errand_content, the amount still to go. A negative errand_content means that no count has
    // begun, so the whole amount is left: content 100 with -1 shows 0 of 100, with 40 it shows 60
    // of 100.
    const ErrandSysteManager& m = errands();
    const ErrandData& e = m.currentErrand;
    if (e.asks_for_item()) return {e.contentCount - ErrandSysteManager::items_left(), e.contentCount};
    const int left = m.errand_content < 0 ? e.content : m.errand_content;
    return {e.content - left, e.content};
}

// A button component takes precedence and receives the face as its first state sprite; the plain
// sprite is set directly only on an object without a button.
void set_claim_face(engine::SceneObject* button, const char* sprite) {
    if (!button) return;
    if (auto* clickable = button->get_component<engine::UIButton>()) {
        clickable->set_state_sprites(sprite, "", "", "");
    } else if (auto* face = button->get_component<engine::UISprite>()) {
        face->set_sprite_name(sprite);
    }
}

}  // namespace

void ErrandSystemPage::describe(engine::Fields& f) {
    f.add("page", &ErrandSystemPage::page);
    f.add("captionLable", &ErrandSystemPage::captionLable);
    f.add("completeButton", &ErrandSystemPage::completeButton);
    f.add("giveButton", &ErrandSystemPage::giveButton);
    f.add("receiveItem", &ErrandSystemPage::receiveItem);
    f.add("receiveRoot", &ErrandSystemPage::receiveRoot);
    f.add("giveItem", &ErrandSystemPage::giveItem);
    f.add("giveRoot", &ErrandSystemPage::giveRoot);
    f.add("givePage", &ErrandSystemPage::givePage);
}

void ErrandSystemPage::describe_methods(engine::Methods& m) {
    m.add("OnClick", &ErrandSystemPage::OnClick);
    m.add("GUIOnEnable", &ErrandSystemPage::GUIOnEnable);
}

engine::SceneObject* ErrandSystemPage::ShowErrandPage(engine::SceneObject* caller) {
    // The reference is kept before the caller is hidden, so that close() can bring the same object
    // back.
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    if (page) page->set_active(true);
    GUIOnEnable();
    return page.get();
}

// Both item errands share one sentence built from the role and item names. A type without a
// sentence of its own gets ErrandAims back, so the text already kept stays as it is.
std::string ErrandSystemPage::aim_text(const ErrandData& errand) const {
    switch (errand.type) {
        case ErrandData::own_item:
        case ErrandData::hand_over:
            return fill_places(language_text("mission_07"), {role_name(), item_name(errand.content)});
        case ErrandData::gather_dia:
            return fill_places(language_text("mission_05"), {std::to_string(errand.content)});
        case ErrandData::gather_feel:
            return fill_places(language_text("mission_06"), {std::to_string(errand.content)});
        default:
            return ErrandAims;
    }
}

std::string ErrandSystemPage::with_progress(const std::string& aim) const {
    const auto [done, total] = progress();
    return fmt::format("{}({}/{})", aim, done, total);
}

void ErrandSystemPage::GUIOnEnable() {
    ErrandSysteManager& m = errands();
    // Refresh comes before any read of the errand or its status, as everything below draws from
    // the manager's current state.
    m.Refresh();
    const ErrandData& errand = m.currentErrand;
    bool can_give = false;
    if (m.errand_status == conduct && !m.finished()) {
        ShowErrandReward();
        // While the errand runs, its sentence is rebuilt only when the id changes; the count is
        // appended to the caption at each redraw and never stored in ErrandAims, or the counts
        // would pile up.
        if (errandId != errand.id) {
            ErrandAims = aim_text(errand);
            errandId = errand.id;
        }
        if (captionLable) captionLable->set_text(with_progress(ErrandAims));
        set_claim_face(completeButton.get(), kCannotClaim);
        // Only a hand_over errand in progress whose item FindItem reports can raise this flag. The
        // other branches leave it false, so the last step hides the button there.
        can_give = errand.type == ErrandData::hand_over && ErrandSysteManager::FindItem(errand.content);
    } else if (m.errand_status == complete && !m.finished()) {
        ShowErrandReward();
        ErrandAims = aim_text(errand);
        errandId = errand.id;
        if (captionLable)
            captionLable->set_text(
                fmt::format("{}[000000][00FF00]({})", ErrandAims, language_text("mission_08")));
        set_claim_face(completeButton.get(), kCanClaim);
    } else {
        // Reached when the errand is neither under way nor complete, or when the manager is
        // finished. The preview is emptied so that no earlier reward stays beside the sentence.
        if (captionLable) captionLable->set_text(fill_places(language_text("mission_14"), {role_name()}));
        set_claim_face(completeButton.get(), kCannotClaim);
        if (receiveRoot) engine::destroy_children(*receiveRoot);
    }
    if (giveButton) giveButton->set_active(can_give);
}

void ErrandSystemPage::fill_rewards(const engine::Ref<engine::SceneObject>& root,
                                    const engine::Ref<engine::SceneObject>& cell, const ErrandData& errand) {
    // Root and template cell are both required; without either, the list is left untouched.
    if (!root || !cell) return;
    // Old cells go first, since this runs at every redraw and would otherwise add the same rewards
    // again. The order is then diamonds, affection, items, with diamonds or affection of zero or
    // less left out.
    engine::destroy_children(*root);
    if (errand.rewardDia > 0) (void)reward_cell::add(*cell, *root, reward_cell::kDiamonds, errand.rewardDia);
    if (errand.rewardHonor > 0)
        (void)reward_cell::add(*cell, *root, reward_cell::kAffection, errand.rewardHonor);
    for (const auto& [item, count] : errand.rewardItems) (void)reward_cell::add(*cell, *root, item, count);
    // The grid is optional and is laid out last, once the new cells exist.
    if (auto* grid = root->get_component<engine::UIGrid>()) grid->reposition();
}

void ErrandSystemPage::ShowErrandReward() {
    fill_rewards(receiveRoot, receiveItem, errands().currentErrand);
}

// Works on the manager's state as it stands and does not refresh it. Its sentences use other
// language entries than the page caption and are kept in MainUIErrandAims, apart from ErrandAims.
std::string ErrandSystemPage::GetErrandAims() {
    ErrandSysteManager& m = errands();
    const ErrandData& errand = m.currentErrand;
    if (m.finished()) {
        MainUIErrandAims.clear();
        return language_text("mission_15");
    }
    if (errand.asks_for_item()) {
        MainUIErrandAims = fill_places(language_text("mission_10"), {role_name(), item_name(errand.content)});
    } else if (errand.type == ErrandData::gather_dia || errand.type == ErrandData::gather_feel) {
        MainUIErrandAims =
            fill_places(language_text(errand.type == ErrandData::gather_dia ? "mission_11" : "mission_12"),
                        {role_name()});
    }
    // The kept sentence is returned only for a running or complete errand; any other status gives
    // the same text as a finished manager.
    if (m.errand_status == conduct) return with_progress(MainUIErrandAims);
    if (m.errand_status == complete)
        return fmt::format("[00FF00]{}({})", MainUIErrandAims, language_text("mission_08"));
    return language_text("mission_15");
}

void ErrandSystemPage::OnClick(engine::SceneObject* button) {
    if (!button) return;
    // A name that matches none of these cases does nothing.
    const std::string& name = button->name();
    if (name == "close") {
        close();
    } else if (name == "bt_complete") {
        claim();
    } else if (name == "bt_give") {
        // The redraw happens only if something was actually handed over.
        if (errands().HandOver() > 0) GUIOnEnable();
    } else if (name == "hide_give") {
        // The receipt is hidden and emptied before the scene starts; an errand without a scene
        // leaves the errand page open.
        if (givePage) givePage->set_active(false);
        if (giveRoot) engine::destroy_children(*giveRoot);
        if (!overAnimation.empty()) play_over_animation();
    }
}

void ErrandSystemPage::close() {
    // With no remembered caller, the room screen's main panel is what comes back.
    if (!m_callTarget) {
        if (day_room_screen* room = day_neighbours::room_screen.get()) room->show_main_panel(true);
    } else {
        m_callTarget->set_active(true);
    }
    if (page) page->set_active(false);
}

void ErrandSystemPage::claim() {
    ErrandSysteManager& m = errands();
    // A copy, not a reference: the receipt and the scene must belong to the errand just paid, even
    // when currentErrand has moved on to the next one.
    const ErrandData claimed = m.currentErrand;
    // A refused claim only shows the prompt; receipt, scene and page stay as they were.
    if (!m.Claim()) {
        sys::prompt_dialog_box(language_text("mission_13"));
        return;
    }
    overAnimation = claimed.overAnimation;
    fill_rewards(giveRoot, giveItem, claimed);
    if (givePage) givePage->set_active(true);
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->UpdateDia();
    // Redraws for whatever errand is current now. The summary line is rebuilt after it because it
    // depends on the refresh done here.
    GUIOnEnable();
    (void)GetErrandAims();
}

void ErrandSystemPage::play_over_animation() {
    close();
    // The exchange empties overAnimation while reading it, so a scene is requested at most once
    // per claim, even if the string turns out to be malformed. "errand_scenes,thanks" gives the
    // two strings of the message; fewer than two parts end here with the page closed, and further
    // parts are ignored.
    const std::vector<std::string> parts = split_text(std::exchange(overAnimation, {}), ',');
    if (parts.size() < 2) return;
    // The hub is unpaused, the room makes way and the day's time updates stop before the director
    // is asked to play. Each of the three is skipped when its singleton is absent.
    if (sys* hub = sys::_instance.get()) hub->m_pause = false;
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->make_way_for_story();
    if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->StopTimeUpdate();
    auto play = std::make_shared<s_message>("play_director");
    play->m_string = {parts[0], parts[1]};
    cmessage_center::post(std::move(play));
}
