#pragma once
// Requests to the account server. Account names, passwords, tokens and save documents go there, so
// they travel over https only; plain http is allowed to this machine alone (a local server). Every
// account request goes through account_post, which refuses any other address with a logged error.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/net/http.h"
#include "engine/scene/task.h"

// True for an https address or an http one to a loopback host; otherwise false, and logged.
[[nodiscard]] bool account_address_allowed(std::string_view url);

// A form POST to the account server, or null (logged) when the address is refused.
[[nodiscard]] std::shared_ptr<engine::HttpRequest> account_post(const std::string& url,
                                                                const engine::FormFields& fields);
// A raw-body POST to the account server, or null (logged) when the address is refused.
[[nodiscard]] std::shared_ptr<engine::HttpRequest> account_post(const std::string& url, std::string body,
                                                                std::string content_type);

// The "result" member of a reply as text (a number is written out as a whole number when it is one);
// nothing when the reply is no JSON object or has no such member.
[[nodiscard]] std::optional<std::string> reply_result(std::string_view reply);

// The loader's registration request: posts {"username", "password"} as JSON to the registration
// address and logs the outcome (never the password). A "0" reply starts a new game when this store
// never saw a launch ("app_count" absent) or holds an impossible coin count.
engine::Task register_account(std::string user_name, std::string password);
