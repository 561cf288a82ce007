#pragma once
// ShopManager: the room scene's shop controller, a scene singleton (the first stays). It owns the shop
// pages (the category select page, the shop grid page, the purchase dialog), builds the booth lists
// the pages show as tabs, opens and closes the pages for the room screen, and performs the purchases:
// the one confirmed in the purchase dialog, the coin purchase "buy_item" (refused, logged, for an item
// not sold for coins) and the wear-it request.
//
// Every purchase takes the price the card shows, in the currency it shows (shop_catalogue.h), before
// the item is added; a short balance shows the shortage dialog and changes nothing. Payment, item and
// save document are one preference transaction, so a kill keeps all of them or none.
//
// Diamonds bought with money are credited by the order book ("recharge2", recharge_orders.h), not
// here. Bus keys (while the controller's object is active unless said): "buy_item" [objects: row],
// "show_recharge_gui", "OpenMystrcalGUI", "UpdateMystrcalGUI" (always), "Init_Select_type", "Open_Shop_type"
// [card number], "Close_Shop", "Lever_Upgrade_Prompt" [objects: row] (always).
//
// The gift-code panel (ShopManager_gift_code.cpp, rules in gift_code.h): "key_button" shows it,
// "key_input" sends the typed code (one request at a time), "close_key_panel" hides it, and the
// reward panel lists what a code granted until "hide_give".

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "shop/sBoothTypes.h"

namespace engine {
class SceneObject;
}
class ButtonExhibit;
class MysteryGhopPage;
class photo_gui;
class buy_dialog_box;
class shop_gui;
class recharge_list;
struct s_t_item;

class ShopManager : public engine::Behaviour,
                    public IMessage,
                    public scene_singleton<ShopManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "ShopManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The one refresh of the balances after diamonds, gold or affection changed: the room screen's
    // counters (TrainMainPage.UpdateDia) and the shop page's gold and diamond labels, each when there.
    static void refresh_balances();

    // Held counts every start sets.
    static constexpr int kFreeFoods[] = {2000001, 2100001};
    static constexpr int kFreeFoodCount = 50;

    engine::Ref<buy_dialog_box> m_buyDialog;
    engine::Ref<shop_gui> m_shop;
    engine::Ref<recharge_list> m_recharge;       // the diamond packs page
    engine::Ref<ButtonExhibit> m_bottomExhibit;  // the makeup strip
    engine::Ref<MysteryGhopPage> m_mysteryGhopPage;
    engine::Ref<photo_gui> m_poseShop;  // the pose-item shop of photo mode
    engine::Ref<engine::SceneObject> m_callTarget;
    engine::Ref<engine::SceneObject> m_selectPage;  // children "select", "booth_res", "theme/dia/Label"
    engine::Ref<engine::SceneObject> m_key_code;    // the code field (a UIInput)
    engine::Ref<engine::SceneObject> m_key_panel;   // the code panel
    engine::Ref<engine::SceneObject> m_give_item;   // one reward entry: "des" (count), "item" (picture)
    engine::Ref<engine::SceneObject> m_give_root;   // the entries' parent, with a grid
    engine::Ref<engine::SceneObject> m_give_panel;  // the reward panel
    booth_list m_shopTypes, m_ApparelTypes, m_SundriesTypes, m_makeupTypes, m_FoodTypes, SelectTypesList;
    eShopType m_openType = eShopType::NULL_;
    int m_shopType = 1;
    int m_makeUpType = 16;

    void awake() override;
    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

    // --- Pages ---
    engine::SceneObject* OpenShopGUI(engine::SceneObject* callTarget);
    void openDressGUI(engine::SceneObject* callTarget);
    // The makeup strip with the makeup booths of the heroine; its "close" shows the caller again.
    void openMakeupGUI(engine::SceneObject* callTarget);
    void closeMakeupGUI();
    void openRechargeGUI(engine::SceneObject* callTarget);
    // The mystery shop over the caller (none: over what shows); its page.
    engine::SceneObject* openMystrcalGUI(engine::SceneObject* callTarget);
    // The pose-item shop over photo mode, which comes back when it closes.
    void openPoseGUI(engine::SceneObject* callTarget);
    void OpenShopSelect(const booth_list& list);
    // A select-page card, by its object name.
    void select(engine::SceneObject* card);
    void closeShopGUI();
    // The shop's own buttons, by name: "close", "closeDress" and the gift-code panel's.
    void click(engine::SceneObject* button);

    // --- Gift codes ---
    // Sends the typed code and applies the reply; nothing while a request is under way.
    engine::Task input_key();
    // Applies the server's reply body to the code sent.
    void DoRedeemCode(const std::string& code, std::string_view reply);
    // Fills the reward panel with (item id, count) entries and shows it.
    void ShowKayGive(const std::vector<std::pair<int, int>>& rewards);
    [[nodiscard]] bool gift_code_busy() const { return m_gift_code_busy; }

    // --- Purchases ---
    void OpenBuyDialog(const std::shared_ptr<s_t_item>& row, engine::SceneObject* caller);
    void Primaryclothing(engine::SceneObject* caller);
    // The purchase the dialog confirms; true when it was paid and added.
    bool buyItem(const std::shared_ptr<s_t_item>& row, bool closeShop, engine::SceneObject* caller);
    // The answer to the wear-it dialog.
    void PayItem(const std::shared_ptr<s_t_item>& row, bool tryOn);
    void setUsedItemIndex(int type, int index);
    [[nodiscard]] int getUsedItemIndex(int type) const;
    void setStartType(int type);
    [[nodiscard]] int getBoothIndex(int type) const;

  private:
    // A room object's own script after its purchase (`value_0`, "file,label"): the caller page and the
    // room screen hide and the day's clock stops while it plays; 5 s later the clock goes on and the
    // caller page comes back, its shop page listing the room objects again. False when it names none.
    bool play_decoration_script(const s_t_item& row, engine::SceneObject* caller);
    // Takes the shown price; false (with the shortage dialog) when the balance is short.
    bool pay(const s_t_item& row, engine::SceneObject* caller);
    void buy_with_coins(const std::shared_ptr<s_t_item>& row);
    void build_lists();
    // Opens the booth of a select-page card number (0 apparel, 1 food, 2 sundries, 3 and 8 recharge).
    void select_card(const std::string& number);
    // The recharge list, over the page that hides until it closes (none: over what shows).
    void show_recharge(engine::SceneObject* over);
    void show_select_page_balance();
    void close_pages();
    // The gift-code panel's buttons; false for another name.
    bool gift_code_click(const std::string& name);

    bool m_gift_code_busy = false;
};
