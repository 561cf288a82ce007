#pragma once
// The platform's protected credential storage, for secrets such as the account password that must
// never sit in the preferences or a log. Each secret is sealed with AES-256-GCM under a key bound to
// this machine and user (the machine id, the user id and a random salt of the store) and kept in the
// owner-only folder "credentials" of the writable data folder, so neither that folder's files nor a
// copy of them on another machine show it. A secret that cannot be opened (copied from elsewhere,
// damaged) reads as absent, with one logged error; the player then types it again.
//
// Names are chosen by code: letters, digits, '_', '-' and '.', not starting with a dot.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the secret of that name; false (logged) when it could not be written.
[[nodiscard]] bool store_credential(std::string_view name, std::string_view secret);
[[nodiscard]] std::optional<std::string> load_credential(std::string_view name);
void erase_credential(std::string_view name);

}  // namespace engine
