/*
 * Controls which shop page is open, where the player returns to, and how an item is paid for and
 * delivered. The open functions store the caller in m_callTarget, set m_openType where the page
 * has a mode, and hand over to the page. The close functions switch the caller back on and reset
 * the mode. Purchases run through buyItem() or buy_with_coins(), which group payment and item in
 * one preference batch. Bus messages enter through message() and reuse the same functions.
 */
#include "shop/ShopManager.h"

#include <charconv>

#include "core/UIManager.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "engine/ui/widget.h"
#include "life/ManagerCtrl.h"
#include "life/strokePage.h"
#include "room_ui/TrainMainPage.h"
#include "shop/ButtonExhibit.h"
#include "shop/MysteryGhopPage.h"
#include "shop/buy_dialog_box.h"
#include "shop/photo_gui.h"
#include "shop/recharge_list.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_gui.h"

namespace {

// On these two channels the recharge list does not open, and the cards and tabs that lead to
// diamonds are left out of the normal lists.
bool no_top_up_channel() {
    const auto c = game_data::_instance().m_distribution_channel;
    return c == channel_android_wandoujia || c == channel_android_dangle;
}

// A booth tab is identified by its item type. The name is translated here, once, so a cached list
// keeps the language it was built in.
sBoothTypes tab(const char* key, int type) {
    sBoothTypes b;
    b.sName = language_text(key);
    b.iType = type;
    return b;
}

// A select-page card is identified by index instead of type. The index becomes the object's name,
// which select_card() turns back into a number.
sBoothTypes card(const char* key, const char* slogan, const char* icon, int index) {
    sBoothTypes b;
    b.sName = language_text(key);
    b.sSlogan = language_text(slogan);
    b.icon = icon;
    b.index = index;
    return b;
}

void set_label(engine::SceneObject* object, const char* child, const std::string& text) {
    engine::SceneObject* o = object ? object->find(child) : nullptr;
    if (!o) return;
    if (auto* label = o->get_component<engine::UILabel>()) label->set_text(text);
}

}  // namespace

// Static, so pages can call it without holding a ShopManager. Each page is updated only if it
// exists, and a scene with just the room screen still gets its balance refreshed.
void ShopManager::refresh_balances() {
    if (TrainMainPage* room = TrainMainPage::_instance.get()) room->UpdateDia();
    if (ShopManager* shop = _instance.get()) {
        if (shop->m_shop) shop->m_shop->UpdateDia();
        if (shop->m_mysteryGhopPage) shop->m_mysteryGhopPage->UpdateDia();
        if (shop->m_poseShop) shop->m_poseShop->UpdateDia();
    }
}

void ShopManager::describe(engine::Fields& f) {
    f.add("m_buyDialog", &ShopManager::m_buyDialog);
    f.add("m_shop", &ShopManager::m_shop);
    f.add("m_recharge", &ShopManager::m_recharge);
    f.add("m_selectPage", &ShopManager::m_selectPage);
    f.add("m_bottomExhibit", &ShopManager::m_bottomExhibit);
    f.add("m_mysteryGhopPage", &ShopManager::m_mysteryGhopPage);
    f.add("m_poseShop", &ShopManager::m_poseShop);
    f.add("m_key_code", &ShopManager::m_key_code);
    f.add("m_key_panel", &ShopManager::m_key_panel);
    f.add("m_give_item", &ShopManager::m_give_item);
    f.add("m_give_root", &ShopManager::m_give_root);
    f.add("m_give_panel", &ShopManager::m_give_panel);
}

void ShopManager::describe_methods(engine::Methods& m) {
    m.add("click", &ShopManager::click);
    m.add("select", &ShopManager::select);
}

void ShopManager::awake() {
    claim_instance();
}

// The makeup types depend on the heroine and are fixed here for the life of this object: Mirel has
// types 15 to 18, any other role 34 to 37.
void ShopManager::start() {
    const bool first_role = game_player::_instance().role_name == "Mirel";
    m_makeupTypes = first_role ? booth_list{tab("face_list37", 16), tab("face_list38", 17),
                                            tab("face_list39", 15), tab("shop_button07", 18)}
                               : booth_list{tab("face_list39", 34), tab("face_list37", 35),
                                            tab("face_list38", 36), tab("shop_button07", 37)};
    cmessage_center::join(this);
    // Sets the count rather than adding to it, so starting the scene again does not pile up free
    // food.
    for (int id : kFreeFoods) game_player::_instance().set_item_num(id, kFreeFoodCount);
}

void ShopManager::on_destroy() {
    release_instance();
    cmessage_center::leave(this);
}

// ---- pages ----

void ShopManager::build_lists() {
    // Builds the cards once and keeps them until the list is cleared. A channel without top-up
    // gets cards 1 and 2, wuKong gets 1 to 3, and other channels get 1 to 4, or 1 to 3 while
    // m_review is 1.
    if (SelectTypesList.empty()) {
        const auto c = game_data::_instance().m_distribution_channel;
        SelectTypesList.push_back(card("icon_shop_Overview02", "shop_tips2", "qmv_ui_sdtb02", 1));
        SelectTypesList.push_back(card("icon_shop_Overview03", "shop_tips3", "qmv_ui_sdtb04", 2));
        if (!no_top_up_channel())
            SelectTypesList.push_back(card("icon_shop_Overview04", "shop_tips4", "qmv_ui_sdtb05", 3));
        if (game_data::_instance().m_review != 1 && c != channel_android_wuKong && !no_top_up_channel())
            SelectTypesList.push_back(card("shop_tips8", "shop_tips9", "qmv_ui_sdtb06", 4));
    }
}

engine::SceneObject* ShopManager::OpenShopGUI(engine::SceneObject* callTarget) {
    // A null caller keeps the one remembered earlier. The close button relies on this when it goes
    // from a booth back to the select page.
    if (callTarget) {
        m_callTarget = callTarget->ref();
        callTarget->set_active(false);
    }
    m_openType = eShopType::SHOP;
    build_lists();
    OpenShopSelect(SelectTypesList);
    // This is the booth page's object, although the select page is what has just been shown.
    return m_shop ? &m_shop->object() : nullptr;
}

void ShopManager::openDressGUI(engine::SceneObject* callTarget) {
    if (callTarget) {
        m_callTarget = callTarget->ref();
        callTarget->set_active(false);
    }
    m_openType = eShopType::SHOP;
    // Built on first use and kept. This is also the list getBoothIndex() searches in shop mode, so
    // a tab's position here decides which one is drawn selected.
    if (m_shopTypes.empty()) {
        m_shopTypes = {tab("icon_shop_ui02", 1), tab("icon_shop_ui03", 40), tab("shop_button12", 50),
                       tab("icon_box_ui07", 6)};
        if (!no_top_up_channel()) m_shopTypes.push_back(tab("shop_button10", 8));
    }
    // Opens on m_shopType, which setStartType() updates while the mode is SHOP.
    if (m_shop) m_shop->open_shopApparel(m_shopTypes, m_shopType);
}

void ShopManager::openMakeupGUI(engine::SceneObject* callTarget) {
    if (callTarget) {
        m_callTarget = callTarget->ref();
        callTarget->set_active(false);
    }
    // The mode must be set before the strip opens: during open_shop() the strip asks
    // getBoothIndex() for its tab and calls setStartType(), and both look at m_openType.
    m_openType = eShopType::MAKEUP;
    if (m_bottomExhibit) m_bottomExhibit->open_shop(m_makeupTypes, m_makeUpType);
}

// Unlike the other open functions, this one neither hides the caller nor changes the mode, because
// the list lies over the page below.
void ShopManager::openRechargeGUI(engine::SceneObject* callTarget) {
    if (no_top_up_channel()) return;
    if (callTarget) m_callTarget = callTarget->ref();
    show_recharge(callTarget);
}

// Also reached with a null caller when the refresh question is answered no; the page that first
// opened the mystery shop then stays remembered.
engine::SceneObject* ShopManager::openMystrcalGUI(engine::SceneObject* callTarget) {
    if (callTarget) {
        m_callTarget = callTarget->ref();
        callTarget->set_active(false);
    }
    m_openType = eShopType::Mystrcal;
    if (!m_mysteryGhopPage) {
        engine::log_warning("ShopManager: no mystery shop in this scene");
        return nullptr;
    }
    m_mysteryGhopPage->open_shop();
    return &m_mysteryGhopPage->object();
}

void ShopManager::openPoseGUI(engine::SceneObject* callTarget) {
    // The pose shop receives the caller itself; m_callTarget and m_openType are left as they were.
    if (m_poseShop)
        m_poseShop->open_shop(callTarget);
    else
        engine::log_warning("ShopManager: no pose-item shop in this scene");
}

void ShopManager::show_recharge(engine::SceneObject* over) {
    if (m_recharge)
        m_recharge->open_over(over);
    else
        engine::log_warning("ShopManager: no recharge list in this scene");
}

void ShopManager::show_select_page_balance() {
    set_label(m_selectPage.get(), "theme/dia/Label", std::to_string(game_player::_instance().get_dia()));
}

// Rebuilds the select page from scratch. It needs the "select" parent and the "booth_res"
// template, and returns before touching anything if either is missing.
void ShopManager::OpenShopSelect(const booth_list& list) {
    if (!m_selectPage) return;
    engine::SceneObject* parent = m_selectPage->find("select");
    engine::SceneObject* card_template = m_selectPage->find("booth_res");
    if (!parent || !card_template) return;
    for (const auto& child : parent->children()) engine::destroy(child.get());
    const UIManager* ui = UIManager::_instance.get();
    const int ratio = ui ? ui->ScreenRatio() : 0;
    const bool narrow = ratio == 189 || ratio == 199 || ratio == 1959;
    float k = 0;
    for (const sBoothTypes& booth : list) {
        engine::SceneObject& c = engine::instantiate(*card_template, parent);
        c.transform().set_local_euler_angles(engine::Vec3(0.0f));
        // Cards stack downwards from zero: the third one (k = 2) stands at y -380, or at -360 on
        // the narrow ratios, where the cards are also scaled to 0.9.
        const engine::Vec3 place{0.0f, -(narrow ? 180.0f : 190.0f) * k, 0.0f};
        c.transform().set_local_position(place);
        c.transform().set_local_scale(engine::Vec3(narrow ? 0.9f : 1.0f));
        // The name is the card's identity: select() reads nothing else from the pressed object.
        c.set_name(std::to_string(booth.index));
        set_label(&c, "Label", booth.sName);
        set_label(&c, "sSlogan", booth.sSlogan);
        if (engine::SceneObject* icon = c.find("icon")) {
            if (auto* texture = icon->get_component<engine::UITexture>())
                texture->set_texture_path("ui/texture/" + booth.icon);
        }
        if (auto* button = c.get_component<engine::UIButton>()) {
            button->click_callbacks.add(
                [self = engine::Ref<ShopManager>(this)](engine::SceneObject& pressed) {
                    // The button holds a checked reference, so a press after this manager is gone
                    // does nothing.
                    if (self) self->select(&pressed);
                });
        }
        c.set_active(true);
        // Raised after the place is computed but before the animations use it, so the first card
        // gets 0.1 as its last argument and the second 0.2. Each card moves from 100 units above
        // its place.
        ++k;
        sys::add_pos_anim(c, 0.6f, place + engine::Vec3(0, 100, 0), place, 0.1f * k);
        sys::add_alpha_anim(c, 0.6f, 0, 1, 0.1f * k);
    }
    (void)start_task(ManagerCtrl::DelayFunc(0.2f, [] {
        // The hub is looked up when the delay ends, not when it is started, as it may have changed
        // or gone by then.
        if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/Page Jump-1");
    }));
    engine::Resources::unload_unused();
    m_selectPage->set_active(true);
    show_select_page_balance();
}

void ShopManager::select(engine::SceneObject* c) {
    if (c) select_card(c->name());
}

// The whole name must be a number. "2" opens the sundries, while an empty name or "2a" is ignored,
// so other objects wired to select() have no effect here.
void ShopManager::select_card(const std::string& name) {
    int number = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (ec != std::errc() || end != name.data() + name.size()) return;
    const auto hide_select = [&] {
        if (m_selectPage) m_selectPage->set_active(false);
    };
    switch (number) {
        // Each booth list is built on its first opening and reused afterwards. These booths start
        // on a fixed type, not on the one last shown.
        case 0:
            if (m_ApparelTypes.empty())
                m_ApparelTypes = {tab("icon_shop_ui02", 1), tab("icon_shop_ui03", 40),
                                  tab("shop_button12", 50), tab("icon_box_ui07", 6)};
            hide_select();
            if (m_shop) m_shop->open_shopApparel(m_ApparelTypes, 1);
            break;
        case 1:
            if (m_FoodTypes.empty())
                m_FoodTypes = {tab("icon_shop_ui07", 20), tab("icon_box_ui03", 21),
                               tab("icon_shop_ui21", 22)};
            hide_select();
            if (m_shop) m_shop->open_shop(m_FoodTypes, 20);
            break;
        case 2:
            hide_select();
            if (m_SundriesTypes.empty())
                m_SundriesTypes = {tab("icon_shop_ui09", 30), tab("icon_shop_ui22", 31),
                                   tab("icon_shop_ui10", 24), tab("shop_button_dance", 7)};
            if (m_shop) m_shop->open_shop(m_SundriesTypes, 30);
            break;
        case 3:
        case 8:
            // Over the select page, which comes back when the list closes; the shop's caller stays.
            if (no_top_up_channel()) break;
            // Passes the select page without touching m_callTarget, so closing the shop later
            // still leads back to whoever opened it.
            show_recharge(m_selectPage.get());
            break;
        default:
            break;
    }
}

// Closes pages whether or not they are open, so a page's close_shop() has to cope with being
// called while inactive.
void ShopManager::close_pages() {
    if (m_shop) m_shop->close_shop();
    if (m_bottomExhibit) m_bottomExhibit->close_shop();
    if (m_mysteryGhopPage) m_mysteryGhopPage->close_shop();
    if (m_selectPage) m_selectPage->set_active(false);
    if (m_buyDialog) m_buyDialog->object().set_active(false);
}

void ShopManager::closeShopGUI() {
    close_pages();
    refresh_balances();
    // The shop can be opened by a bus message, with no caller to return to. The room screen's own
    // GUI is then used, or the player would be left with no page.
    if (!m_callTarget) {
        if (TrainMainPage* room = TrainMainPage::_instance.get(); room && room->m_gui)
            m_callTarget = room->m_gui;
    }
    if (m_callTarget) m_callTarget->set_active(true);
    m_openType = eShopType::NULL_;
}

// A narrower close than closeShopGUI(): it does not fall back to the room screen and leaves the
// select page and buy dialog alone.
void ShopManager::closeMakeupGUI() {
    if (m_shop) m_shop->close_shop();
    if (m_bottomExhibit) m_bottomExhibit->close_shop();
    // The makeup page asked for the strip; it comes back.
    if (m_callTarget) m_callTarget->set_active(true);
    m_openType = eShopType::NULL_;
}

void ShopManager::click(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    // Gift code buttons get the first chance; a name they handle goes no further.
    if (gift_code_click(name)) return;
    if (name == "close") {
        // Closing works in two steps: from a booth it leads back to the select page, and from
        // there it leaves the shop. "closeDress" leaves at once, because the dress shop is opened
        // without a select page.
        if (m_selectPage && m_selectPage->active_self()) {
            closeShopGUI();
        } else {
            // From a booth back to the select page.
            if (m_shop) m_shop->close_shop();
            OpenShopGUI(nullptr);
        }
    } else if (name == "closeDress") {
        closeShopGUI();
    }
}

// ---- purchases ----

void ShopManager::OpenBuyDialog(const std::shared_ptr<s_t_item>& row, engine::SceneObject* caller) {
    if (m_buyDialog) m_buyDialog->openDialog(row, caller, true);
}

void ShopManager::Primaryclothing(engine::SceneObject* caller) {
    if (m_buyDialog) m_buyDialog->Primaryclothing(caller);
}

// False means that nothing was paid. A diamond payment also hands over the caller, or an empty
// reference if there is none; a coin payment has no use for it.
bool ShopManager::pay(const s_t_item& row, engine::SceneObject* caller) {
    game_player& player = game_player::_instance();
    const shop_price price = price_of(row);
    if (price.currency == shop_currency::gold) return player.cost_gold(price.amount);
    return player.cost_dia(price.amount, caller ? caller->ref() : engine::Ref<engine::SceneObject>());
}

// Returns true only after the payment went through and the item was added. Sounds, prompts and
// page updates come after the batch has closed, so they work with the stored result.
bool ShopManager::buyItem(const std::shared_ptr<s_t_item>& row, bool closeShop, engine::SceneObject* caller) {
    if (!row) return false;
    game_player& player = game_player::_instance();
    bool bought = false;
    {
        // The payment, the item and the save document reach the store together or not at all.
        engine::PrefBatch batch(engine::prefs());
        // Payment is the condition for everything else in the batch: a refusal adds no item and
        // writes no save document.
        if (pay(*row, caller)) {
            player.add_item_json(row->id, units_per_purchase(row->type));
            player.write_save_document();
            bought = true;
        }
    }
    if (!bought) {
        // After a refusal only the balance is redrawn; the page and its cards stay as they are.
        if (m_shop) m_shop->UpdateDia();
        return false;
    }
    if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/purchased2");
    sys::prompt_dialog_box(row->name + language_text("label_random_tips89"));
    // Furniture and keepsakes can open a free activity of the itinerary.
    if (row->type == 30 || row->type == 31) {
        if (strokePage* itinerary = strokePage::_instance.get()) itinerary->UpdateItemPage();
    }
    // One branch at most runs, and the order matters. A type 30 item with a script must be caught
    // before the shop page branch, since the script hides the page and its cards are listed again
    // later.
    if (closeShop) {
        closeShopGUI();
    } else if (row->type == 30 && play_decoration_script(*row, caller)) {
        // The shop page comes back with the script's end.
    } else if (m_bottomExhibit && m_bottomExhibit->object().active_self() &&
               m_bottomExhibit->m_type == row->type) {
        // The strip's card bought shows it owned, or a second click would ask to buy it again.
        m_bottomExhibit->show_type(row->type);
    } else if (m_poseShop && m_poseShop->object().active_self() && row->type == photo_gui::kPoseType) {
        m_poseShop->show_type(row->type);  // the pose bought is now there to use
    } else if (m_shop && m_shop->object().active_self()) {
        // The card bought is set up again, now owned.
        if (row->type == 1 || row->type == 5 || row->type == 6 || row->type == 40 || row->type == 50) {
            // These types refresh what the page currently shows, without being told a type. The
            // ones below are listed again by the bought row's own type.
            m_shop->UpdateShowType();
        } else if (row->type == 7 || row->type == 30 || row->type == 31 || is_consumable_type(row->type)) {
            m_shop->show_type(row->type);
        }
    }
    // Runs after the page handling whichever branch was taken, so the object appears even if the
    // shop has closed or a script is playing.
    if (row->type == 30) {
        // The room object stands in the room from now on, not only from the next start.
        auto show = std::make_shared<s_message>("Update_Scene_Object");
        show->m_string = {std::to_string(row->id)};
        cmessage_center::post(std::move(show));
    }
    refresh_balances();
    return true;
}

// False means no script was posted and nothing was hidden; buyItem() then goes on to its ordinary
// page refresh.
bool ShopManager::play_decoration_script(const s_t_item& row, engine::SceneObject* caller) {
    if (!ManagerCtrl::post_script(row.value_0)) return false;
    if (caller) caller->set_active(false);
    // Game time stands still while the script plays and is started again by InitGameUpdate() in
    // the delayed part.
    if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->StopTimeUpdate();
    if (TrainMainPage* room = TrainMainPage::_instance.get(); room && room->m_gui)
        room->m_gui->set_active(false);
    // The page returns after this fixed time, not on a signal from the script.
    constexpr float kScriptSeconds = 5;
    // Held as a reference because the page may be destroyed during those seconds; the delayed part
    // checks it before use.
    const engine::Ref<engine::SceneObject> page = caller ? caller->ref() : engine::Ref<engine::SceneObject>();
    (void)start_task(ManagerCtrl::DelayFunc(kScriptSeconds, [this, page] {
        cmessage_center::post("Hide_SpeakBox");
        if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->InitGameUpdate();
        cmessage_center::post("learn_next");
        if (!page) return;
        page->set_active(true);
        // The listing that buyItem() skipped is made up here, so the decoration just bought shows
        // as owned. Any other caller is only switched on again.
        if (m_shop && (page.get() == &m_shop->object() || page->get_component<shop_gui>()))
            m_shop->show_type(30);
    }));
    return true;
}

// Buys exactly one unit, puts it to use and closes the shop. A null row or one whose goods value
// is not 0 is ignored without a message.
void ShopManager::buy_with_coins(const std::shared_ptr<s_t_item>& row) {
    if (!row || row->goods != 0) return;
    // Only what the shop sells for coins: a diamond item's price is no number of coins.
    const shop_price price = price_of(*row);
    if (price.currency != shop_currency::gold) {
        engine::log_errorf("shop: \"buy_item\" for item {}, which is not sold for coins; nothing is bought",
                           row->id);
        return;
    }
    game_player& player = game_player::_instance();
    {
        // The batch spans the payment and the item. Returning early on a refused payment leaves
        // the block before anything is added.
        engine::PrefBatch batch(engine::prefs());
        // Paid first: a refusal leaves no item.
        if (!player.cost_gold(price.amount)) return;
        player.add_item(row->id, 1);
    }
    sys::prompt_dialog_box(row->name + language_text("label_random_tips89"));
    // The item is used before the shop closes, so the page returned to comes up with it already in
    // use.
    sys::use_item(row, false, true);
    closeShopGUI();
}

// Records a clothing choice under a key per item type, such as "AutonomyItemPart40" for type 40.
// Types without a case are ignored.
void ShopManager::PayItem(const std::shared_ptr<s_t_item>& row, bool /*tryOn*/) {
    if (!row) return;
    const std::string key = "AutonomyItemPart" + std::to_string(row->type);
    switch (row->type) {
        case 1:
            // During this schedule the choice plays a script straight away and closes the shop. At
            // any other time type 1 falls through and is treated like the other clothing types.
            if (engine::prefs().get_int("now_schedule_type", 0) == 11) {
                cmessage_center::post("Update_Upgrade_Prompt");
                engine::prefs().set_int(key, row->id);
                closeShopGUI();
                // value_0 starts with the script's file and label, separated by commas. Without a
                // comma there is nothing to play, but the choice is already stored and the shop
                // already closed.
                const auto comma = row->value_0.find(',');
                if (comma == std::string::npos) return;
                if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->StopTimeUpdate();
                auto play = std::make_shared<s_message>("play_director");
                // For "day01,start,3" the commas are at 5 and 11, giving "day01" and the 11 - 5 -
                // 1 = 5 characters of "start". With no second comma the count becomes huge and
                // substr() stops at the end, so "day01,start" gives the same pair.
                play->m_string = {
                    row->value_0.substr(0, comma),
                    row->value_0.substr(comma + 1, row->value_0.find(',', comma + 1) - comma - 1)};
                cmessage_center::post(std::move(play));
                (void)start_task(ManagerCtrl::DelayFunc(1.0f, [row] {
                    // Sent one second after the script is requested. The lambda keeps its own
                    // shared pointer, so the row outlives this call.
                    auto part = std::make_shared<s_message>("item_part");
                    part->m_object.emplace_back(row);
                    cmessage_center::post(std::move(part));
                }));
                return;
            }
            [[fallthrough]];
        case 6:
        case 40:
        case 50:
            sys::prompt_dialog_box(language_text("change_clothe04"));
            engine::prefs().set_int(key, row->id);
            // The page is refreshed only while it is showing, after the choice is stored, so it
            // can read the new value.
            if (m_shop && m_shop->object().active_self()) m_shop->UpdateShowType();
            break;
        default:
            break;
    }
}

// ButtonExhibit::show_type() reads this key directly, so the two spellings must stay the same.
void ShopManager::setUsedItemIndex(int type, int index) {
    engine::prefs().set_int("ItemUsed_" + std::to_string(type), index);
}

int ShopManager::getUsedItemIndex(int type) const {
    return engine::prefs().get_int("ItemUsed_" + std::to_string(type), 0);
}

// In any other mode the type is dropped, so the mystery shop or a closed shop cannot overwrite the
// tab remembered for the next opening.
void ShopManager::setStartType(int type) {
    if (m_openType == eShopType::SHOP)
        m_shopType = type;
    else if (m_openType == eShopType::MAKEUP)
        m_makeUpType = type;
}

// Position of a type in the current mode's list, or -1. In makeup mode with Mirel's list 16, 17,
// 15, 18, type 15 gives 2. In shop mode only the dress list is searched, so food type 20 gives -1.
int ShopManager::getBoothIndex(int type) const {
    const booth_list* list = m_openType == eShopType::MAKEUP ? &m_makeupTypes
                             : m_openType == eShopType::SHOP ? &m_shopTypes
                                                             : nullptr;
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].iType == type) return int(i);
    return -1;
}

// ---- bus ----

void ShopManager::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    // Some keys act only while this object is active in the scene; the recharge, mystery shop and
    // "Lever_Upgrade_Prompt" messages are handled regardless.
    const bool active = object().active_in_hierarchy();
    if (key == "buy_item") {
        if (active) buy_with_coins(m->object_at(0).row<s_t_item>());
    } else if (key == "show_recharge_gui") {
        openRechargeGUI(nullptr);
    } else if (key == "OpenMystrcalGUI") {
        (void)openMystrcalGUI(nullptr);
    } else if (key == "UpdateMystrcalGUI") {
        if (m_mysteryGhopPage) m_mysteryGhopPage->UpdateMystrcalGUI();
    } else if (key == "Init_Select_type") {
        if (!active) return;
        m_openType = eShopType::SHOP;
        // This list includes card 0, the clothing booth, which build_lists() leaves out. If cards
        // are already cached, those are shown instead.
        if (SelectTypesList.empty()) {
            SelectTypesList = {card("icon_shop_Overview01", "shop_tips1", "qmv_ui_sdtb01", 0),
                               card("icon_shop_Overview02", "shop_tips2", "qmv_ui_sdtb02", 1),
                               card("icon_shop_Overview03", "shop_tips3", "qmv_ui_sdtb04", 2),
                               card("icon_shop_Overview04", "shop_tips4", "qmv_ui_sdtb05", 3)};
        }
        OpenShopSelect(SelectTypesList);
        // The next opening builds the normal cards again.
        (void)start_task(sys::DelayFunc(7.0f, [self = engine::Ref<ShopManager>(this)] {
            // Clears the list after seven seconds, so the extra card does not stay for later
            // openings. The cards already on screen are separate objects and are not affected.
            if (self) self->SelectTypesList.clear();
        }));
    } else if (key == "Open_Shop_type") {
        // Takes the same numbers as the card names: "1" opens food and "2" the sundries, as if the
        // card had been pressed.
        if (active) select_card(m->string_at(0));
    } else if (key == "Close_Shop") {
        if (active) close_pages();
    } else if (key == "Lever_Upgrade_Prompt") {
        PayItem(m->object_at(0).row<s_t_item>(), false);
    }
}
