#pragma once
// top_up: what choosing a diamond pack of the recharge list does. The busy overlay shows; on the
// universal Android channel (5) with the version manifest's Alipay switch on, "recharge_androidZhifu"
// [ints: id; objects: row] starts the Alipay purchase, which hides the overlay when it ends. With the
// switch off the player reads "zfb_notice01"; every other channel and switch value sells no pack from
// inside the game, so the player reads "remind_16". In those cases the overlay is hidden again.

#include <memory>

struct s_t_item;

void top_up(const std::shared_ptr<s_t_item>& row);
