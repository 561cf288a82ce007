#pragma once
// Settings of this build of the game: the distribution channel and the addresses of the game's servers.
// They come from "config/settings.json" among the built-in resources (the build's own file); the file
// named by ROOMLIFE_SETTINGS (a run's own addresses, as ./play gives them for the local server it
// starts) and then a "settings.json" in the writable data folder (the player's) override the addresses
// key by key. The channel is the build's: neither of the others can change it. A missing file or key keeps
// the default below; a broken file or a value of the wrong kind is logged and ignored. No address of any
// outside server is built in.
//
// The content folder (version manifests, advert, notices) is an http(s) folder, or a folder inside the
// read-only data folder named by a relative path ("oss/"), which the engine's HTTP reads as files;
// empty means none (the start-up then goes on without a manifest).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct game_settings {
    int distribution_channel = 5;  // e_distribution_channel of the store build
    // Sign-in, registration, save and order signing (https unless loopback).
    std::string account_server_host = "127.0.0.1";
    int account_server_port = 10001;
    std::string gift_code_host = "127.0.0.1";  // gift codes ("/libao", https unless loopback)
    int gift_code_port = 10002;
    std::string registration_host = "127.0.0.1";  // registration web root (port 4300)
    std::string download_folder_url;              // https folder of downloads, ending in "/"
    std::string version_folder_url;  // folder of the remote version file and notices, ending in "/"
    std::string attention_url;       // the game's social page
    std::string photo_folder;        // absolute folder for photos; empty: the desktop's pictures folder
    // The game-analytics application keys (32 hex digits) of channel 5 and of the other channels, and
    // the install-attribution developer key (22 letters and digits): the build's, like the channel.
    std::string analytics_key_taptap;
    std::string analytics_key;
    std::string attribution_dev_key;
    // Base64 of the DER public key that checks the signing server's signed orders ("/sign" on the
    // account server's host); empty: no money purchase can be checked, so none is made.
    std::string order_signing_public_key;
    // The store pages the rating prompt opens: the app's page ("{0}" is replaced by package_id) and
    // the channel-5 store's review page; empty: none.
    std::string store_page_url;
    std::string store_page_url_taptap;
    // Hosts the promo page may show a picture from and open links to, comma-separated ("a.com,b.cn";
    // a host's own subdomains too), https only; empty: the promo page shows nothing and opens nothing.
    std::string promo_link_hosts;
    std::string package_id;

    // The environment variable that names a run's own settings file.
    static constexpr const char* kRunSettingsVariable = "ROOMLIFE_SETTINGS";
    // A settings file larger than this is not read (logged): a few addresses take a few hundred bytes.
    static constexpr std::size_t kMaxFileBytes = 64u << 10;

    // Who wrote a settings document: the build's file may set everything, the player's only addresses.
    enum class source { build, player };

    // The built-in settings, then the player's own file over them.
    [[nodiscard]] static game_settings load();
    // The same from the two documents' texts (either may be missing).
    [[nodiscard]] static game_settings from(const std::optional<std::string>& build,
                                            const std::optional<std::string>& player);
    // Applies one JSON settings document over these values; `origin` names it in log lines.
    void apply_json(const std::string& text, const std::string& origin, source from);

    // The servers' addresses, built from their hosts (empty for an empty host). The account server
    // (its port, 10001 unless set) and the gift-code server (its port, 10002 unless set, "/libao")
    // speak https, or plain http to this machine alone; the registration web root (port 4300) plain http.
    [[nodiscard]] std::string account_url(std::string_view path) const;
    [[nodiscard]] std::string gift_code_url() const;
    [[nodiscard]] std::string registration_url() const;

    // The content folder as an address ending in "/": the web folder as set, the file:// address of a
    // folder inside the read-only data folder, or empty (also, logged, when that folder is refused).
    [[nodiscard]] std::string content_folder() const;
};
