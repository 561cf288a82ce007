#pragma once
// pack_res: the item card, one cell of every item grid (shop, wardrobe, backpack, gift collection,
// showroom, mystery shop). A page takes a card (object_pool.h, or a clone of its template), names it
// after the item id and calls one set-up; the card then decides from the row and the player's
// holdings whether it is locked (must be bought), usable or in use, which price and currency it
// shows, and what a click does: wear or use the item, ask to buy it, top up diamonds or exchange
// diamonds for coins.
//
// The card template's children: "name", "icon" (UITexture), "buy" with "cost", "icon/coin" and
// "icon/dia", "use" with "Label", "used", "new", "sale", "feel" with "Label", "num" with "Label",
// "3", and for the backpack "schedule" with "schedule" (a sprite bar) and "Label". The refs below
// point at them; a card works with any of them missing.
//
// g_packChoosed: per item type, the card drawn "in use"; shared by every grid. Main thread only.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class Texture;
class UILabel;
class UITexture;
}  // namespace engine
struct s_t_compose;
struct s_t_item;

class pack_res : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "pack_res";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    int m_id = 0;
    bool m_lock = true;
    bool m_isLock = false;
    // Set up by initGift or InitCompose: a card of the collection popups, whose click opens their
    // detail box (HoldingPageManager) instead of buying or using.
    bool m_collection = false;
    std::shared_ptr<s_t_item> m_item;
    int m_index = -1;
    engine::Ref<engine::UILabel> m_name;
    engine::Ref<engine::SceneObject> m_itemUser;
    engine::Ref<engine::UILabel> m_itemNum;
    engine::Ref<engine::SceneObject> m_feelObj;
    engine::Ref<engine::UITexture> m_Texture;
    engine::Ref<engine::SceneObject> m_BuyBt, m_UseBt, m_UsedBt;
    engine::Ref<engine::UILabel> m_cost;
    engine::Ref<engine::SceneObject> m_costType;
    engine::Ref<engine::SceneObject> m_newIcon, m_saleIcon;

    // Per type, the card drawn "in use"; an entry whose card has gone is skipped.
    static inline std::map<int, engine::Ref<pack_res>> g_packChoosed;

    // Full set-up; true only when the card ends "in use". False for an id without a row.
    bool init(int id, int index);
    // The tutorial's display-only card.
    void InitNewbieGuide(int id);
    // A backpack card with the owned count; false.
    bool initBackpack(const std::shared_ptr<s_t_item>& row, int index);
    // A card of the gift collection; a locked one keeps the template's picture. True.
    bool initGift(const std::shared_ptr<s_t_item>& row, int index, bool isLock);
    // A card of a composition (not an item: a click does nothing). True.
    bool InitCompose(const std::shared_ptr<s_t_compose>& row, int index, bool isLock);
    // A mystery-shop card: always for sale, whatever is held. False.
    bool initMysteryShop(int id, int index);

    // Draws this card "in use" and makes it the chosen card of its type.
    void packSelected();
    // The use and buy buttons.
    void click();
    // The backpack card's own button (the makeup voucher).
    void OnClick();

    // The item whose backpack card opens the makeup page.
    static constexpr int kMakeupVoucher = 4000062;

    void awake() override;

  private:
    // Back to the template's look: a card the object pool hands out again keeps its last set-up.
    void fresh_look();
    // The common start of init and initMysteryShop: the row, picture and name; false without a row.
    bool take_row(int id, int index);
    void buy_look();
    // The level note when the affection level is below the row's; true when it showed.
    bool level_note();
    bool in_use_tail(bool in_use);
    void not_have();
    void gift_request();
    void exchange();
    void set_use_text(const std::string& text);
    [[nodiscard]] bool obtained(int held) const;

    // The template's own texts and picture, for fresh_look.
    std::string m_templateUseText, m_templateCost;
    std::shared_ptr<engine::Texture> m_templatePicture;
    engine::Ref<engine::SceneObject> m_templateCostType;
};
