#pragma once
// Settings of this build of the game: the distribution channel and the addresses of the game's servers.
// They come from "config/settings.json" among the built-in resources; a "settings.json" in the writable
// data folder overrides them key by key. A missing file or key keeps the default below; a broken file or
// a value of the wrong kind is logged and ignored. No address of any outside server is built in.

#include <string>

struct game_settings {
    int distribution_channel = 5;        // e_distribution_channel of the store build
    std::string account_server_host = "127.0.0.1";  // sign-in, registration and save (port 10001; https unless loopback)
    std::string gift_code_host = "127.0.0.1";       // gift codes (port 10002)
    std::string registration_host = "127.0.0.1";    // registration web root (port 4300)
    std::string download_folder_url;     // https folder of downloads, ending in "/"
    std::string version_folder_url;      // folder of the remote version file and notices, ending in "/"
    std::string attention_url;           // the game's social page

    // The built-in settings, then the player's own file over them.
    [[nodiscard]] static game_settings load();
    // Applies one JSON settings document over these values; `origin` names it in log lines.
    void apply_json(const std::string& text, const std::string& origin);
};
