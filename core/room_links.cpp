/*
 * Keeps one function pointer per request and calls it when the matching function is invoked. A
 * setter replaces the earlier plug, and nullptr unplugs it.
 */
#include "core/room_links.h"

namespace room_links {

namespace {
action s_room_diamonds = nullptr;
level_reader s_room_level = nullptr;
action s_level_up_prompt = nullptr;
action s_ad_bubble = nullptr;
action s_shop_balances = nullptr;

// The plug's answer is dropped, so a caller cannot tell whether anything was refreshed.
void run(action plug) {
    if (plug) (void)plug();
}
}  // namespace

void set_room_diamonds(action plug) {
    s_room_diamonds = plug;
}
void UpdateDia() {
    run(s_room_diamonds);
}

void set_room_level(level_reader plug) {
    s_room_level = plug;
}
int GetNowLever() {
    int level = 0;
    // When the reader answers false the result is 0, even if it has already written to level.
    if (!s_room_level || !s_room_level(level)) return 0;
    return level;
}

void set_level_up_prompt(action plug) {
    s_level_up_prompt = plug;
}
void UpgradePrompt() {
    run(s_level_up_prompt);
}

void set_ad_bubble(action plug) {
    s_ad_bubble = plug;
}
void AddAdsReward() {
    run(s_ad_bubble);
}

void set_shop_balances(action plug) {
    s_shop_balances = plug;
}
void shop_UpdateDia() {
    run(s_shop_balances);
}

}  // namespace room_links
