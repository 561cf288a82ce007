#pragma once
// room_links: what the payment and ad paths ask of the room screen (TrainMainPage), its reward layer
// (RandomReward_gui) and the shop page (shop_gui) when they credit diamonds or end a cool-down. Those
// sit in folders that the asking code must not depend on in every build, so each request is a plain
// function plug that the game's wiring installs once (app/registration.cpp) where the page exists.
// Unplugged, or while the page is not in the scene (the plug answers false), a request does nothing:
// "refresh the label when the room screen exists".

namespace room_links {

using action = bool (*)();
using level_reader = bool (*)(int& level);

// TrainMainPage.UpdateDia: the room's diamond label, level bar and calendar.
void set_room_diamonds(action plug);
void UpdateDia();
// TrainMainPage.GetNowLever: the affection level, 0 without a room screen or a level bar.
void set_room_level(level_reader plug);
[[nodiscard]] int GetNowLever();
// TrainMainPage.UpgradePrompt: the affection level-up prompt.
void set_level_up_prompt(action plug);
void UpgradePrompt();
// RandomReward_gui.AddAdsReward: the ad bubble "AdsDia" on the room's reward layer.
void set_ad_bubble(action plug);
void AddAdsReward();
// shop_gui.UpdateDia on the shop's page: its gold and diamond labels.
void set_shop_balances(action plug);
void shop_UpdateDia();

}  // namespace room_links
