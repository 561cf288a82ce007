// The player's settings.json: any file either changes nothing or gives addresses the game can use
// safely: hosts without paths, ports or credentials, an account port that is a port, web folders or
// folders inside the read-only data folder, and never the build's channel.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/game_settings.h"
#include "engine/files/folders.h"
#include "engine/log.h"
#include "engine/net/url.h"

namespace {

void check_host(const std::string& host) {
    if (host.find_first_of("/?#@: \t\r\n\\") != std::string::npos) std::abort();
}

void check_folder(const std::string& address) {
    if (address.empty() || address.starts_with("http://") || address.starts_with("https://")) return;
    const std::string inside = engine::file_url(engine::folders().streaming);
    if (!address.starts_with(inside + "/") || address.find("/../") != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game_settings s =
        game_settings::from(std::nullopt, std::string(reinterpret_cast<const char*>(data), size));
    if (s.distribution_channel != game_settings{}.distribution_channel) std::abort();
    check_host(s.account_server_host);
    check_host(s.gift_code_host);
    check_host(s.registration_host);
    if (s.account_server_port < 1 || s.account_server_port > 65535) std::abort();
    check_folder(s.content_folder());
    return 0;
}
