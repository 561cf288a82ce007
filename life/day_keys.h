#pragma once
// Preference keys of the heroine's day, spelled as the saves have them.

namespace day_keys {

inline constexpr const char* stage = "NewTrainGameInitValue";  // new-game stage: absent, then 1 to 4
inline constexpr const char* world_time = "world_time";     // decimal timer::now of the last processed moment
inline constexpr const char* game_time = "game_time";       // schedule clock then, seconds of the day
inline constexpr const char* days = "DaysOfGameOperation";  // game day counter, from 1
inline constexpr const char* now_task_id = "now_task_id";
inline constexpr const char* now_action_name = "now_action_name";
inline constexpr const char* now_schedule_type = "now_schedule_type";
inline constexpr const char* now_dress_type = "now_dress_type";
inline constexpr const char* produce = "produce";
inline constexpr const char* skipped_slot = "skipped_slot";  // "<device ms it lasts to>/<clock it holds>"
inline constexpr const char* mood = "JS_mood";
inline constexpr const char* wish_food = "WishFoodItemID";
inline constexpr const char* super_rewards = "SuperRewardNum";
inline constexpr const char* todays_gift = "IsThereTodayGift";
inline constexpr const char* ad_views_today = "OrvixAdsRewardedVideoAdPlayRewardedNum";
inline constexpr const char* virtual_offset = "virtualGmaeTime";
inline constexpr const char* last_game_time = "LastGmaeTime";

}  // namespace day_keys
