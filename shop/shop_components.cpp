/*
 * Registers the shop's component types with the engine's registry, which is what lets scene files
 * name them.
 */
#include "shop/shop_components.h"

#include "engine/scene/component_type.h"
#include "shop/BackpackManager.h"
#include "shop/ButtonExhibit.h"
#include "shop/GiftManagerPage.h"
#include "shop/MysteryGhopPage.h"
#include "shop/RechargeCredit.h"
#include "shop/ShopManager.h"
#include "shop/buy_dialog_box.h"
#include "shop/holding_pages.h"
#include "shop/pack_res.h"
#include "shop/photo_gui.h"
#include "shop/recharge_list.h"
#include "shop/shop_gui.h"

// A new shop component needs a line here and the include of its header, since add takes the type
// itself as a template argument. Call this before working with scenes that name these types, as
// the shop page's test does before it builds its objects.
void register_shop_components() {
    engine::ComponentRegistry::add<RechargeCredit>();
    engine::ComponentRegistry::add<recharge_list>();
    engine::ComponentRegistry::add<pack_res>();
    engine::ComponentRegistry::add<buy_dialog_box>();
    engine::ComponentRegistry::add<shop_gui>();
    engine::ComponentRegistry::add<MysteryGhopPage>();
    engine::ComponentRegistry::add<Showroom_gui>();
    engine::ComponentRegistry::add<Gift_gui>();
    engine::ComponentRegistry::add<photo_gui>();
    engine::ComponentRegistry::add<GiftsGui>();
    engine::ComponentRegistry::add<GiftManagerPage>();
    engine::ComponentRegistry::add<ShopManager>();
    engine::ComponentRegistry::add<ButtonExhibit>();
    engine::ComponentRegistry::add<Backpack_gui>();
    engine::ComponentRegistry::add<BackpackManager>();
}
