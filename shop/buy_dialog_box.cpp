/*
 * Runs one confirmation dialog in two modes that share its labels and buttons. openDialog stores
 * the item and the page that asked, fills in texts and price and shows the dialog; Primaryclothing
 * sets up the video offer, with a message in place of an item. is_Primaryclothing records which of
 * the two ran last, and click reads it to either post the message or hand the item to ShopManager.
 * One of the openers must therefore run before "ok" has anything to act on.
 */
#include "shop/buy_dialog_box.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/item_icon.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "core/text_format.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "shop/ShopManager.h"
#include "shop/shop_catalogue.h"

namespace {

constexpr const char* kOpenSound = "sound/Others/Page Jump-2";

void play_open_sound() {
    if (sys* hub = sys::_instance.get()) hub->play_sound(kOpenSound);
}

void set(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}

// A button label's parent is the button, which carries the collider.
void set_clickable(const engine::Ref<engine::UILabel>& label, bool on) {
    // A label that is unbound or has no parent has no button to switch.
    if (!label || !label->object().parent()) return;
    if (auto* collider = label->object().parent()->get_component<engine::UIBoxCollider>())
        collider->set_enabled(on);
}

}  // namespace

// The item, the calling page and the message are not listed, because the two openers set them at
// run time.
void buy_dialog_box::describe(engine::Fields& f) {
    f.add("m_des", &buy_dialog_box::m_des);
    f.add("m_des_2", &buy_dialog_box::m_des_2);
    f.add("m_hade_1", &buy_dialog_box::m_hade_1);
    f.add("m_icon", &buy_dialog_box::m_icon);
    f.add("m_Ok_Button", &buy_dialog_box::m_Ok_Button);
    f.add("m_No_Button", &buy_dialog_box::m_No_Button);
    f.add("m_price", &buy_dialog_box::m_price);
    f.add("m_coin", &buy_dialog_box::m_coin);
    f.add("m_dia", &buy_dialog_box::m_dia);
}

void buy_dialog_box::describe_methods(engine::Methods& m) {
    m.add("click", &buy_dialog_box::click);
}

void buy_dialog_box::set_buttons_clickable(bool on) {
    set_clickable(m_Ok_Button, on);
    set_clickable(m_No_Button, on);
}

void buy_dialog_box::show_price(bool on) {
    // Switching the label's parent hides the whole price group, not just the number.
    engine::SceneObject* price = m_price ? m_price->object().parent() : nullptr;
    if (price) price->set_active(on);
    // Reads m_targetItem, so openDialog has to store the row before calling this.
    if (!on || !m_targetItem) return;
    const shop_price p = price_of(*m_targetItem);
    set(m_price, std::to_string(p.amount));
    // Each picture is set on its own test, so the one left from an earlier item is turned off.
    if (m_coin) m_coin->set_active(p.currency == shop_currency::gold);
    if (m_dia) m_dia->set_active(p.currency == shop_currency::diamonds);
}

void buy_dialog_box::openDialog(const std::shared_ptr<s_t_item>& row, engine::SceneObject* callTarget,
                                bool isCollider) {
    play_open_sound();
    is_Primaryclothing = false;
    object().set_active(false);  // shown again below, so its entrance plays anew
    m_targetItem = row;
    // A null caller leaves the earlier one in place.
    if (callTarget) m_callTarget = callTarget->ref();
    set(m_hade_1, language_text("button1_shopping"));
    set(m_Ok_Button, language_text("button1_shopping02"));
    set(m_No_Button, language_text("button_confirm09"));
    m_text_3 = language_text("pay_list1");
    // Without a row the description and picture keep what they last showed, the price is hidden,
    // and "ok" closes the dialog without buying.
    if (row) {
        set(m_des, fill_places(language_text("icon_gift_ui11"), {row->name}));
        set(m_des_2, game_data::_instance().get_explain_language(row->text).value_or(""));
        if (m_icon) m_icon->set_main_texture(item_icon(*row));
    }
    // The player sees what the purchase takes before confirming it.
    show_price(row != nullptr);
    set_buttons_clickable(isCollider);
    // Shown last, once the texts, price and colliders are set.
    object().set_active(true);
}

void buy_dialog_box::Primaryclothing(engine::SceneObject* callTarget) {
    play_open_sound();
    // Off and on again for the same reason as in openDialog, though here the texts are filled in
    // after the dialog is shown.
    object().set_active(false);
    object().set_active(true);
    if (callTarget) m_callTarget = callTarget->ref();
    is_Primaryclothing = true;
    set(m_hade_1, language_text("button_know04"));
    set(m_des_2, language_text("facebook_01"));
    set(m_Ok_Button, language_text("button_know02"));
    set(m_No_Button, language_text("button_know03"));
    show_price(false);
    // Only held here; nothing is sent until click sees "ok".
    m_ok_message = std::make_shared<s_message>("FacebookAds");
    engine::log("Primary_clothing");
}

void buy_dialog_box::click(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "ok") {
        if (is_Primaryclothing) {
            if (m_ok_message) cmessage_center::post(m_ok_message);
        } else if (ShopManager* shop = ShopManager::_instance.get(); shop && m_targetItem) {
            (void)shop->buyItem(m_targetItem, false, m_callTarget.get());
        }
    } else if (name == "no") {
        // Only "no" brings the page back here; on "ok" the page is passed to buyItem instead.
        if (m_callTarget) m_callTarget->set_active(true);
    }
    object().set_active(false);
    // Dropping the item means another "ok" buys nothing until openDialog stores a new one.
    m_targetItem.reset();
}
