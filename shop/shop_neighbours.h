#pragma once
// The piece the backpack hands an item to when a need uses it up: the heroine's autonomous behaviour
// (BehaviorManager.SetUseItemData), not built yet. Plugged in app/registration.cpp once it is; until
// then nothing is used up for a need.
//
// Main thread only.

#include <memory>

#include "core/neighbour_link.h"

struct s_t_item;

class shop_item_user {
  public:
    virtual ~shop_item_user() = default;
    virtual void SetUseItemData(const std::shared_ptr<s_t_item>& item) = 0;
};

struct shop_neighbours {
    static inline neighbour_link<shop_item_user> item_user{"shop.item_user"};
};
