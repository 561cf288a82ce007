#pragma once
// top_up: what choosing a diamond pack of the recharge list does. The busy overlay shows; on the
// universal Android channel (5) with the version manifest's Alipay switch on, "recharge_androidZhifu"
// [ints: id; objects: row] starts the Alipay purchase, which hides the overlay when it ends. With the
// switch off the player reads "zfb_notice01"; the Chinese App Store, Google Play and WuKong channels
// (0, 6, 7) sell no pack from this page and say nothing; every other channel shows "remind_16". In
// those cases the overlay is hidden again at once, so the page is never left blocked.

#include <memory>

struct s_t_item;

void top_up(const std::shared_ptr<s_t_item>& row);
