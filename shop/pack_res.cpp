/*
 * Turns an item row and the player's holdings into the look of a card, then acts on clicks from
 * the state that set-up left behind. A set-up starts with fresh_look, which wipes the last item
 * and puts back what awake saved from the template, so awake has to run first. The set-ups then
 * write m_item, m_lock and m_collection, and click reads these to choose between detail box, use,
 * gift, purchase and exchange. Cards of one type are tied through g_packChoosed, so choosing one
 * can redraw another.
 */
#include "shop/pack_res.h"

#include <cmath>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/item_icon.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "core/text_format.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/TrainMainPage.h"
#include "shop/BackpackManager.h"
#include "shop/GiftManagerPage.h"
#include "shop/ShopManager.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_gui.h"
#include "shop/top_up.h"

namespace {

void show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->set_active(on);
}

// A null object gives null back, so look-ups can be chained: in initBackpack the result for
// "schedule" goes straight in as the parent of the next call.
engine::SceneObject* child(engine::SceneObject* object, const char* path) {
    return object ? object->find(path) : nullptr;
}

// Switches only whether the object takes presses; it stays drawn. That is how a card shows a
// button that cannot be used.
void set_collider(engine::SceneObject* object, bool on) {
    if (!object) return;
    if (auto* collider = object->get_component<engine::UIBoxCollider>()) collider->set_enabled(on);
}

// Without a room page the level counts as 0, so a row with a showLevel of 1 or more reads as not
// reached.
int affection_level() {
    const TrainMainPage* room = TrainMainPage::_instance.get();
    return room ? room->GetNowLever() : 0;
}

// The player value that names the item in use for a type, padded to two digits: type 9 gives
// "sz_09", type 15 gives "sz_15".
std::string two_digit_slot(int type) {
    return "sz_" + std::string(type < 10 ? "0" : "") + std::to_string(type);
}

}  // namespace

// Registers the references to the template's parts. State such as m_id, m_lock and m_item is left
// out, since it comes from the set-ups.
void pack_res::describe(engine::Fields& f) {
    f.add("m_name", &pack_res::m_name);
    f.add("m_itemUser", &pack_res::m_itemUser);
    f.add("m_itemNum", &pack_res::m_itemNum);
    f.add("m_feelObj", &pack_res::m_feelObj);
    f.add("m_Texture", &pack_res::m_Texture);
    f.add("m_BuyBt", &pack_res::m_BuyBt);
    f.add("m_UseBt", &pack_res::m_UseBt);
    f.add("m_UsedBt", &pack_res::m_UsedBt);
    f.add("m_cost", &pack_res::m_cost);
    f.add("m_costType", &pack_res::m_costType);
    f.add("m_newIcon", &pack_res::m_newIcon);
    f.add("m_saleIcon", &pack_res::m_saleIcon);
}

void pack_res::describe_methods(engine::Methods& m) {
    m.add("click", &pack_res::click);
    m.add("OnClick", &pack_res::OnClick);
}

// Three separate grounds count as owning the item: a held count, a row with source 0, which is
// owned from the start, or a "czlb_" value that covers the whole type. With "czlb_6" set, a type 6
// item held 0 times is still obtained.
bool pack_res::obtained(int held) const {
    return held > 0 || m_item->source == 0 ||
           game_player::_instance().has_value("czlb_" + std::to_string(m_item->type));
}

void pack_res::set_use_text(const std::string& text) {
    if (engine::SceneObject* label = child(m_UseBt.get(), "Label")) {
        if (auto* l = label->get_component<engine::UILabel>()) l->set_text(text);
    }
}

// Also sets m_lock, so a caller that wants the card usable must clear the lock after this call,
// not before.
void pack_res::buy_look() {
    m_lock = true;
    show(m_UseBt, false);
    show(m_BuyBt, true);
    const shop_price price = price_of(*m_item);
    // The currency shown is the one the purchase takes.
    engine::SceneObject* coin = child(m_BuyBt.get(), "icon/coin");
    engine::SceneObject* dia = child(m_BuyBt.get(), "icon/dia");
    engine::SceneObject* shown = price.currency == shop_currency::gold ? coin : dia;
    if (coin) coin->set_active(shown == coin);
    if (dia) dia->set_active(shown == dia);
    // Follows the icon really shown. If the template lacks the icon for this currency, both stay
    // off and the reference is emptied rather than left on the other currency.
    m_costType = shown ? shown->ref() : engine::Ref<engine::SceneObject>();
    if (m_cost) m_cost->set_text(std::to_string(price.amount));
    show(m_newIcon, m_item->is_new > 0);
}

// The level itself is enough: with showLevel 3, level 2 shows the note and level 3 does not. A
// showLevel of 0 means no condition. The buy button is left as it was; click does its own level
// check for types 30 and 31.
bool pack_res::level_note() {
    if (m_item->showLevel == 0 || affection_level() >= m_item->showLevel) return false;
    if (engine::SceneObject* label = child(m_feelObj.get(), "Label")) {
        if (auto* l = label->get_component<engine::UILabel>())
            l->set_text(fill_places(language_text("level_unlocked01"), {std::to_string(m_item->showLevel)}));
    }
    show(m_feelObj, true);
    return true;
}

// The last step for an owned item. It does not touch m_lock, so callers clear that first. The card
// in use is recorded in g_packChoosed, which lets a later packSelected on another card find this
// one and turn it back.
bool pack_res::in_use_tail(bool in_use) {
    show(m_BuyBt, false);
    if (in_use) {
        show(m_UseBt, false);
        show(m_UsedBt, true);
        g_packChoosed[m_item->type] = engine::Ref<pack_res>(this);
        return true;
    }
    show(m_UseBt, true);
    show(m_UsedBt, false);
    set_use_text(language_text("button_confirm01"));
    return false;
}

// Saves the template's look before a set-up overwrites it. If a set-up ran first, fresh_look would
// write these members' empty defaults over the template's texts and picture.
void pack_res::awake() {
    if (engine::SceneObject* label = child(m_UseBt.get(), "Label")) {
        if (auto* l = label->get_component<engine::UILabel>()) m_templateUseText = l->text();
    }
    if (m_cost) m_templateCost = m_cost->text();
    if (m_Texture) m_templatePicture = m_Texture->main_texture();
    m_templateCostType = m_costType;
}

// Undoes whatever any of the set-ups may have changed, including the colliders that init and
// InitNewbieGuide switch off and the "3" and "schedule" children. A set-up that starts changing
// another part needs that part restored here too.
void pack_res::fresh_look() {
    m_lock = true;
    m_isLock = false;
    m_collection = false;
    m_item.reset();
    m_index = -1;
    show(m_UsedBt, false);
    show(m_feelObj, false);
    show(m_saleIcon, false);
    show(m_newIcon, false);
    show(m_itemUser, false);
    set_collider(m_BuyBt.get(), true);
    set_collider(m_UseBt.get(), true);
    set_use_text(m_templateUseText);
    if (m_cost) m_cost->set_text(m_templateCost);
    if (m_Texture) m_Texture->set_main_texture(m_templatePicture);
    m_costType = m_templateCostType;
    if (engine::SceneObject* three = child(&object(), "3")) three->set_active(true);
    if (engine::SceneObject* schedule = child(&object(), "schedule")) schedule->set_active(false);
}

// The reset comes before the row look-up, so an id without a row leaves a clean template card with
// an empty m_item, on which click does nothing.
bool pack_res::take_row(int id, int index) {
    fresh_look();
    m_id = id;
    m_index = index;
    m_item = game_data::_instance().get_t_item(id);
    if (!m_item) {
        engine::log_errorf("pack_res: no item {}", id);
        return false;
    }
    if (m_Texture) m_Texture->set_main_texture(item_icon(*m_item));
    if (m_name) m_name->set_text(m_item->name);
    return true;
}

// The first matching rule wins, so the order of the tests matters: the always usable item, then
// rows with goods, then the type.
bool pack_res::init(int id, int index) {
    if (!take_row(id, index)) return false;
    game_player& player = game_player::_instance();
    const int held = player.get_item_num_json(std::to_string(id));

    if (id == kAlwaysUsableItem) {
        m_lock = false;
        show(m_UseBt, true);
        show(m_BuyBt, false);
        return false;
    }
    // Held counts are not looked at here: such a row stays for sale even when the player already
    // owns the item.
    if (m_item->goods > 0 && m_item->source != 0) {
        buy_look();
        show(m_saleIcon, game_data::_instance().m_sale < 1);
        return false;
    }
    const int type = m_item->type;
    if (type == 8) {
        m_lock = false;
        show(m_UseBt, true);
        std::string text;
        if (game_data::_instance().m_distribution_channel == channel_android_google) {
            // Whole-number division, so a value_1 of "60" is shown as 10 and any remainder is
            // dropped.
            text =
                std::to_string(std::atoi(m_item->value_1.c_str()) / 6) + " " + language_text("label_dollar");
        } else {
            text = m_item->value_1 + " " + language_text("button1_Center03");
        }
        if (id == 80008) text = language_text("taptap_ads03");
        set_use_text(text);
        return false;
    }
    if (is_wear_type(type)) {
        if (!obtained(held)) {
            buy_look();
            if (engine::SceneObject* three = child(&object(), "3")) three->set_active(false);
            return false;
        }
        m_lock = false;
        // Wear types keep their chosen item in the preferences, unlike the other types below,
        // which read it from the player's "sz_" values. The default 0 means nothing is chosen.
        const int chosen = engine::prefs().get_int("AutonomyItemPart" + std::to_string(type), 0);
        return in_use_tail(chosen == id);
    }
    if (type == 30) {
        buy_look();
        // Once held, and with the level reached, the use button serves only as a caption: its
        // collider is off, so it takes no press. Below the level the note shows and the buy button
        // stays, even for a held item.
        if (!level_note() && held >= 1) {
            show(m_UseBt, true);
            set_use_text(language_text("shop_tips6"));
            set_collider(m_UseBt.get(), false);
            show(m_BuyBt, false);
        }
        return false;
    }
    if (is_consumable_type(type)) {
        buy_look();
        level_note();
        return false;
    }
    // Any other type.
    if (obtained(held)) {
        m_lock = false;
        return in_use_tail(player.get_value_int(two_digit_slot(type)) == id);
    }
    m_lock = true;
    // Setting up the card is what hands this item out: with a value_ex_0 of "3" it is granted from
    // day 4 on. The count is stored, so the next set-up finds the item obtained and takes the
    // branch above.
    if (m_item->source == 1 && player.GetDay() > std::atoi(m_item->value_ex_0.c_str())) {
        player.set_item_num(id, 1);
        m_lock = false;
        show(m_UseBt, true);
        show(m_BuyBt, false);
        return false;
    }
    // buy_look overwrites the price text, so the template's own text, just restored by take_row,
    // is kept aside and put back for rows priced in neither coins nor diamonds (source 4 or 5).
    const std::string before = m_cost ? m_cost->text() : std::string();
    buy_look();
    if (m_item->source != 4 && m_item->source != 5 && m_cost) m_cost->set_text(before);
    return false;
}

// Skips init's ownership and level rules, and does not read the held count. The sale icon still
// needs a row with goods.
bool pack_res::initMysteryShop(int id, int index) {
    if (!take_row(id, index)) return false;
    const std::string before = m_cost ? m_cost->text() : std::string();
    buy_look();
    if (m_item->goods > 0 && m_item->source != 0) {
        show(m_saleIcon, game_data::_instance().m_sale < 1);
        if (m_item->source != 4 && m_item->source != 5 && m_cost) m_cost->set_text(before);
    }
    return false;
}

// A null row still returns true, but leaves m_item empty and m_collection false, so a click on
// that card does nothing.
bool pack_res::initGift(const std::shared_ptr<s_t_item>& row, int index, bool isLock) {
    fresh_look();
    if (!row) return true;
    m_id = row->id;
    m_index = index;
    m_item = row;
    m_isLock = isLock;
    m_collection = true;
    if (!isLock && m_Texture) m_Texture->set_main_texture(item_icon(*row));
    set_use_text(language_text(isLock ? "holding_locked" : "holding_view"));
    if (m_name) m_name->set_text(row->name);
    show(m_UseBt, true);
    show(m_BuyBt, false);
    return true;
}

// m_item stays empty because a composition is no item; the click is routed by m_collection alone.
bool pack_res::InitCompose(const std::shared_ptr<s_t_compose>& row, int index, bool isLock) {
    fresh_look();
    if (!row) return true;
    m_id = row->id;
    m_index = index;
    m_isLock = isLock;
    m_collection = true;
    set_use_text(language_text(isLock ? "label_confirmToUnlock02" : "holding_view"));
    if (!isLock && m_Texture) m_Texture->set_main_texture(builtin_icon(std::to_string(row->id)));
    if (m_name) m_name->set_text(language_text(row->key));
    show(m_UseBt, true);
    show(m_BuyBt, false);
    return true;
}

void pack_res::InitNewbieGuide(int id) {
    fresh_look();
    m_id = id;
    m_item = game_data::_instance().get_t_item(id);
    if (!m_item) return;
    if (m_Texture) m_Texture->set_main_texture(builtin_icon(m_item->icon));
    if (m_name) m_name->set_text(m_item->name);
    show(m_UseBt, false);
    show(m_BuyBt, true);
    // The tutorial card shows its buy button without letting it be pressed. The next fresh_look
    // switches the collider on again.
    set_collider(m_BuyBt.get(), false);
    if (m_item->source == 5) {
        if (engine::SceneObject* dia = child(m_BuyBt.get(), "icon/dia")) m_costType = dia->ref();
    }
    if (m_cost) m_cost->set_text(std::to_string(m_item->get_cost()));
}

bool pack_res::initBackpack(const std::shared_ptr<s_t_item>& row, int index) {
    fresh_look();
    m_item = row;
    if (!m_item) return false;
    m_id = row->id;
    m_index = index;
    show(m_UseBt, false);
    show(m_UsedBt, false);
    show(m_BuyBt, false);
    show(m_feelObj, false);
    show(m_itemUser, true);
    // A negative count is raised to 0, which also keeps the remainder and the rounding up below
    // from going negative.
    const int held = std::max(game_player::_instance().get_item_num_json(std::to_string(m_id)), 0);
    if (m_Texture) m_Texture->set_main_texture(item_icon(*m_item));
    if (m_name) m_name->set_text(m_item->name);
    int shown = held;
    // Type 24 is counted in uses, five to a piece, and the bar shows the piece in progress. 7 uses
    // leave 2: a bar of 52 out of 132, "40%", and a count of (7 + 4) / 5 = 2. 10 uses leave 0,
    // which means a full piece: 132, "100%", and a count of 2.
    if (m_item->type == 24) {
        engine::SceneObject* schedule = child(&object(), "schedule");
        if (schedule) schedule->set_active(true);
        const int rest = held % 5;
        const int width = rest != 0 ? static_cast<int>(rest / 5.0 * 132) : 132;
        if (engine::SceneObject* bar = child(schedule, "schedule")) {
            if (auto* sprite = bar->get_component<engine::UISprite>()) sprite->set_width(width);
        }
        if (engine::SceneObject* label = child(schedule, "Label")) {
            if (auto* l = label->get_component<engine::UILabel>())
                l->set_text(std::to_string(rest != 0 ? rest * 20 : 100) + "%");
        }
        shown = (held + 4) / 5;
    }
    if (m_itemNum) m_itemNum->set_text(std::to_string(shown));
    m_lock = false;
    if (game_player::_instance().get_value_int(two_digit_slot(m_item->type)) == m_id) {
        g_packChoosed[m_item->type] = engine::Ref<pack_res>(this);
    } else {
        set_use_text(language_text("button_confirm01"));
    }
    show(m_costType, true);
    return false;
}

void pack_res::packSelected() {
    if (!m_item) return;
    const auto found = g_packChoosed.find(m_item->type);
    // The entry may be empty because its card has gone, or may be this very card; in both cases
    // there is nothing to turn back.
    if (found != g_packChoosed.end() && found->second && found->second.get() != this) {
        pack_res& before = *found->second;
        show(before.m_UsedBt, false);
        show(before.m_UseBt, true);
        before.set_use_text(language_text("button_confirm01"));
    }
    show(m_UseBt, false);
    show(m_UsedBt, true);
    g_packChoosed[m_item->type] = engine::Ref<pack_res>(this);
    if (ShopManager* shop = ShopManager::_instance.get()) shop->setUsedItemIndex(m_item->type, m_index);
}

// Opens the purchase dialog and charges nothing itself. The caller passed along is the page open
// in the room or, failing that, the shop's own page. Without a ShopManager the click has no
// effect.
void pack_res::not_have() {
    ShopManager* shop = ShopManager::_instance.get();
    if (!shop) return;
    engine::SceneObject* caller = nullptr;
    if (const TrainMainPage* room = TrainMainPage::_instance.get(); room && room->m_OpenGui)
        caller = room->m_OpenGui.get();
    if (!caller && shop->m_shop) caller = &shop->m_shop->object();
    shop->OpenBuyDialog(m_item, caller);
}

void pack_res::gift_request() {
    auto selected = std::make_shared<s_message>("gift_selected");
    selected->m_ints.push_back(m_id);
    // A gift without a diamond price needs no confirmation, so its message goes out at once.
    // Otherwise the same message is handed to the dialog. No diamonds are taken here in either
    // case.
    if (m_item->dia_cost == 0) {
        cmessage_center::post(std::move(selected));
        return;
    }
    std::string content = language_text("label_random_tips61");
    if (const auto at = content.find("{n}"); at != std::string::npos) content.replace(at, 3, m_item->name);
    // A gift is paid in diamonds, its diamond price.
    content += "\n" + language_text("label_useDiamonds") + std::to_string(m_item->dia_cost);
    if (GiftManagerPage* room = GiftManagerPage::_instance.get()) room->hide_strip();
    sys::Select_dialog_box(language_text("button1_shopping02"), content, language_text("button_know02"),
                           language_text("button_know03"), std::move(selected),
                           std::make_shared<s_message>("show_giftui"));
}

// value_1 is the price in diamonds and value_0 the coins given. With a price of 10 and 1000 coins,
// a balance of 25 becomes 15 and gold rises by 1000, while a balance of 5 only brings the prompt.
void pack_res::exchange() {
    game_player& player = game_player::_instance();
    const int price = std::atoi(m_item->value_1.c_str());
    if (player.get_dia() < price) {
        sys::prompt_dialog_box(language_text("remind_13"));
        return;
    }
    // The coins are added only after the diamonds have been taken, so a refused payment gives
    // nothing.
    if (!player.cost_dia(price)) return;
    const int coins = std::atoi(m_item->value_0.c_str());
    player.add_gold(coins);
    sys::prompt_dialog_box(language_text("label_getCoins") + std::to_string(coins));
}

void pack_res::click() {
    // Must come before the m_item test: a composition card has no item and would otherwise ignore
    // its click.
    if (m_collection) {
        // The detail box finds the item by the card's name.
        if (HoldingPageManager* holder = HoldingPageManager::_instance.get(); holder && m_UseBt)
            holder->click(m_UseBt.get());
        return;
    }
    if (!m_item) return;
    const int type = m_item->type;
    ShopManager* shop = ShopManager::_instance.get();
    if (type == 19 && !m_lock) {
        sys::use_item(m_item, false, true);
        return;
    }  // a pose not owned yet is bought first, below
    // Gifts are handled before the lock is looked at, so they never reach the purchase dialog.
    if (type == 23) {
        gift_request();
        return;
    }
    if (m_lock) {
        if (type == 9 && m_item->type_ex == 2) {
            const int level =
                game_player::_instance().get_value_int("breast_level") + std::atoi(m_item->value_1.c_str());
            // The stored value plus the item's step must stay within 0 to 8. At 8 a step of 1
            // would give 9, so the click ends without a dialog and nothing is bought.
            if (level < 0 || level > 8) return;
        }
        // The level is checked again here because level_note only displays the condition and
        // leaves the buy button pressable.
        if ((type == 30 || type == 31) && affection_level() < m_item->showLevel) {
            engine::log("等级不够 无法购买");
            sys::prompt_dialog_box(language_text("fail_buy01"));
            return;
        }
        not_have();
        return;
    }
    switch (type) {
        case 9:
        case 15:
        case 16:
        case 17:
        case 18:
        case 34:
        case 35:
        case 36:
        case 37:
            sys::use_item(m_item, false, true);
            // These types leave the grid open, so the cards are redrawn at once: this one as in
            // use, the previous one as usable.
            packSelected();
            return;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 10:
        case 11:
        case 12:
        case 13:
        case 40:
        case 50:
            // These types close the shop before the item is used, so no card is redrawn here.
            if (shop) shop->closeShopGUI();
            sys::use_item(m_item, false, true);
            return;
        case 8:
            if (m_item->type_ex == 1)
                top_up(m_item);
            else if (m_item->type_ex == 3)
                exchange();
            return;
        default:
            return;
    }
}

void pack_res::OnClick() {
    // A card set up for any other item ignores this button.
    if (m_id != kMakeupVoucher) return;
    engine::log("换装");
    cmessage_center::post("Show_ui_MakeupGui");
    if (game_player::_instance().cost_item(m_id, 1)) {
        if (BackpackManager* backpack = BackpackManager::_instance.get(); backpack && backpack->m_shop)
            backpack->m_shop->object().set_active(false);
    }
}
