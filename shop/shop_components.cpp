#include "shop/shop_components.h"

#include "engine/scene/component_type.h"
#include "shop/RechargeCredit.h"

void register_shop_components() {
    engine::ComponentRegistry::add<RechargeCredit>();
}
