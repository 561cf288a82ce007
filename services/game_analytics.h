#pragma once
// game_analytics: the calls of the game-analytics SDK, through the host bridge. InitTalkingData starts
// and ends tracking and keeps the device's account; the ad controllers report their events and the
// WuKong bridge its charges here. Before tracking starts the SDK keeps nothing of what it is told.

#include <string>
#include <utility>
#include <vector>

#include "engine/host/host_value.h"

namespace game_analytics {

using parameters = std::vector<std::pair<std::string, std::string>>;

void start_tracking(const std::string& app_key, const std::string& channel);
void end_tracking();
// The SDK's id of this device; empty when the SDK gives none.
[[nodiscard]] std::string device_id();
// The analytics account of an id, or null.
[[nodiscard]] engine::HostObjectPtr set_account(const std::string& account_id);
void set_game_server(const engine::HostObjectPtr& account, const std::string& server);
void set_level(const engine::HostObjectPtr& account, int level);
void virtual_currency_reward(double amount, const std::string& reason);
void charge_success(const std::string& order_id);
void custom_event(const std::string& name, const parameters& values);

}  // namespace game_analytics
