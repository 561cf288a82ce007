#include "shop/shop_components.h"

#include "engine/scene/component_type.h"
#include "shop/RechargeCredit.h"
#include "shop/recharge_list.h"

void register_shop_components() {
    engine::ComponentRegistry::add<RechargeCredit>();
    engine::ComponentRegistry::add<recharge_list>();
}
