/*
 * Builds the settings by laying JSON texts over the fields' starting values, then turns the merged
 * hosts, ports and folders into addresses. load() applies the build's file, then one named by an
 * environment variable, then the player's; a later valid value replaces an earlier one, so the
 * order decides who wins. A missing key or a bad value leaves its field alone, so one mistake does
 * not cost the rest of the file. Each text comes with its source, because some keys are taken from
 * the build only. The address methods read the merged fields when called, so they belong after
 * loading.
 */
#include "core/game_settings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/files/folders.h"
#include "engine/log.h"
#include "engine/net/url.h"

namespace {

bool is_valid_channel(int value) {
    // Takes 0 to 10 except 3. A build file with 3 or 11 gets a warning and the channel set before
    // it stays.
    return value >= 0 && value <= 10 && value != 3;
}

// A host name or address: it goes between "http://" and ":port", so it must not carry a path,
// credentials or a port of its own.
bool is_valid_host(const std::string& host) {
    // An empty host passes, which lets a later file switch a server off: the address builders then
    // return an empty text. Refusing ":" also rules out IPv6 addresses.
    return host.find_first_of("/?#@: \t\r\n\\") == std::string::npos;
}

bool is_web_address(const std::string& url) {
    return url.empty() || url.starts_with("http://") || url.starts_with("https://");
}

// A web folder, or a relative folder path inside the read-only data folder.
bool is_folder_address(const std::string& url) {
    if (is_web_address(url)) return true;
    // "content/v1/" passes; "content/v1" lacks the closing slash and "/content/" is absolute, so
    // both are refused. Steps such as ".." are not looked at here; content_folder resolves the
    // path against the streaming folder.
    return engine::url_scheme(url).empty() && url.ends_with('/') && !url.starts_with('/');
}

// Host names joined by commas, none carrying a path, a port or credentials.
bool is_host_list(const std::string& hosts) {
    // Blanks are refused too, so the names must be joined by a bare comma.
    return hosts.find_first_of("/?#@: \t\r\n\\") == std::string::npos;
}

bool is_absolute_folder(const std::string& path) {
    return path.empty() || path.starts_with('/');
}

// Replaces out only if the key is present, holds a string and passes the given check. The checks
// used in apply_json accept an empty text, so a file can clear a value as well as change it.
void read_text(const nlohmann::json& doc, const char* key, std::string& out, const std::string& origin,
               bool (*valid)(const std::string&)) {
    const auto found = doc.find(key);
    if (found == doc.end()) return;
    if (!found->is_string() || !valid(found->get<std::string>())) {
        engine::log_warningf("settings {}: \"{}\" is not a valid value; keeping {}", origin, key, out);
        return;
    }
    out = found->get<std::string>();
}

bool is_hex_key(const std::string& key) {
    return key.empty() ||
           (key.size() == 32 && key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos);
}

bool is_developer_key(const std::string& key) {
    // The lambda takes unsigned char because std::isalnum is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    return key.empty() || (key.size() == 22 && std::all_of(key.begin(), key.end(),
                                                           [](unsigned char c) { return std::isalnum(c); }));
}

bool is_base64_text(const std::string& text) {
    // Only the alphabet is checked, not the length or the place of the padding, so a text that
    // passes may still not decode.
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
           std::string::npos;
}

bool is_package_id(const std::string& id) {
    return id.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._") ==
           std::string::npos;
}

void read_port(const nlohmann::json& doc, const char* key, int& out, const std::string& origin) {
    const auto port = doc.find(key);
    if (port == doc.end()) return;
    // The range is tested on 64 bits before narrowing to int; otherwise 4294967376 could wrap to
    // 80 and pass as a port. A port written as a string or a fraction is refused.
    if (port->is_number_integer() && port->get<std::int64_t>() >= 1 && port->get<std::int64_t>() <= 65535)
        out = port->get<int>();
    else
        engine::log_warningf("settings {}: \"{}\" is not a port; keeping {}", origin, key, out);
}

// A key that only the build's own file may set.
void read_build_text(const nlohmann::json& doc, const char* key, std::string& out, const std::string& origin,
                     game_settings::source from, bool (*valid)(const std::string&)) {
    // The source is checked before the value, so even a valid value from a player source is
    // ignored with a warning.
    if (from == game_settings::source::player && doc.contains(key)) {
        engine::log_warningf("settings {}: \"{}\" belongs to the build; ignored", origin, key);
        return;
    }
    read_text(doc, key, out, origin, valid);
}

}  // namespace

void game_settings::apply_json(const std::string& text, const std::string& origin, source from) {
    // Parsing with exceptions switched off returns a discarded value for broken text, so a damaged
    // file is logged instead of ending the start-up. The object test below also stops valid JSON
    // such as a bare list, which has no keys to look up.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log_errorf("settings {} is not a JSON object; ignored", origin);
        return;
    }
    if (const auto channel = doc.find("distribution_channel"); channel != doc.end()) {
        if (from == source::player) {
            engine::log_warningf("settings {}: \"distribution_channel\" belongs to the build; keeping {}",
                                 origin, distribution_channel);
        } else if (channel->is_number_integer() && is_valid_channel(channel->get<int>())) {
            distribution_channel = channel->get<int>();
        } else {
            engine::log_warningf("settings {}: \"distribution_channel\" is not a channel; keeping {}", origin,
                                 distribution_channel);
        }
    }
    read_text(doc, "account_server_host", account_server_host, origin, is_valid_host);
    read_port(doc, "account_server_port", account_server_port, origin);
    read_text(doc, "gift_code_host", gift_code_host, origin, is_valid_host);
    read_port(doc, "gift_code_port", gift_code_port, origin);
    read_text(doc, "registration_host", registration_host, origin, is_valid_host);
    read_text(doc, "download_folder_url", download_folder_url, origin, is_web_address);
    read_text(doc, "version_folder_url", version_folder_url, origin, is_folder_address);
    read_text(doc, "attention_url", attention_url, origin, is_web_address);
    read_text(doc, "photo_folder", photo_folder, origin, is_absolute_folder);
    read_build_text(doc, "analytics_key_taptap", analytics_key_taptap, origin, from, is_hex_key);
    read_build_text(doc, "analytics_key", analytics_key, origin, from, is_hex_key);
    read_build_text(doc, "attribution_dev_key", attribution_dev_key, origin, from, is_developer_key);
    read_build_text(doc, "package_id", package_id, origin, from, is_package_id);
    // The signer's key goes with the signer's address, which the player's file may change.
    read_text(doc, "order_signing_public_key", order_signing_public_key, origin, is_base64_text);
    read_text(doc, "store_page_url", store_page_url, origin, is_web_address);
    read_text(doc, "store_page_url_taptap", store_page_url_taptap, origin, is_web_address);
    read_text(doc, "promo_link_hosts", promo_link_hosts, origin, is_host_list);
}

game_settings game_settings::load() {
    const auto& where = engine::folders();
    const auto text_of = [](const std::filesystem::path& path) -> std::optional<std::string> {
        // The size limit applies to each settings file; one that cannot be read gives no text, and
        // the caller decides whether that matters.
        auto bytes = engine::read_file_bytes(path, kMaxFileBytes);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    };
    game_settings settings;
    // The build's file must come first, since the other two are meant to override it. If it is
    // absent, the starting values stand, without a message.
    if (auto build = text_of(where.resources / "config" / "settings.json")) {
        settings.apply_json(*build, "config/settings.json", source::build);
    }
    // The run's own addresses (./play points the game at the local server it started), then the
    // player's file, which has the last word.
    if (const char* run = std::getenv(kRunSettingsVariable); run && *run) {
        if (auto text = text_of(run)) {
            // The run's file is applied as a player source, so it cannot set the channel, the
            // analytics and attribution keys or the package id.
            settings.apply_json(*text, run, source::player);
        } else {
            // A file that was named on purpose but cannot be read is worth an error, whereas the
            // build's and the player's files may be missing silently.
            engine::log_errorf("game_settings: {} names {}, which cannot be read", kRunSettingsVariable, run);
        }
    }
    const std::filesystem::path player = where.writable / "settings.json";
    if (auto text = text_of(player)) settings.apply_json(*text, player.string(), source::player);
    return settings;
}

// Layers the texts in the same order as load(), but from memory, with no disk or environment
// involved. An absent text skips its layer.
game_settings game_settings::from(const std::optional<std::string>& build,
                                  const std::optional<std::string>& player) {
    game_settings settings;
    if (build) settings.apply_json(*build, "of the build", source::build);
    if (player) settings.apply_json(*player, "of the player", source::player);
    return settings;
}

namespace {
std::string http_address(const std::string& host, int port, std::string_view path) {
    if (host.empty()) return {};
    // The path follows the port directly, so it has to bring its own leading slash or it would run
    // into the number.
    return "http://" + host + ":" + std::to_string(port) + std::string(path);
}

// https, or plain http to this machine alone.
std::string secure_address(const std::string& host, int port, std::string_view path) {
    if (host.empty()) return {};
    // The scheme follows from the host alone: a loopback host gets http, any other gets https,
    // whatever the port.
    const char* scheme = engine::is_loopback_host(host) ? "http://" : "https://";
    return scheme + host + ":" + std::to_string(port) + std::string(path);
}
}  // namespace

std::string game_settings::account_url(std::string_view path) const {
    return secure_address(account_server_host, account_server_port, path);
}

std::string game_settings::gift_code_url() const {
    return secure_address(gift_code_host, gift_code_port, "/libao");
}

std::string game_settings::registration_url() const {
    return http_address(registration_host, 4300, "/");
}

std::string game_settings::content_folder() const {
    // A web address, or an empty text for "no folder", is returned as it stands; only a relative
    // path is resolved below.
    if (version_folder_url.empty() || is_web_address(version_folder_url)) return version_folder_url;
    // The path comes from a settings file, so it must resolve to a place inside the streaming
    // folder. When it does not, the result is the same empty text as for an unset folder.
    const auto inside = engine::resolve_inside(engine::folders().streaming, version_folder_url);
    if (!inside) {
        engine::log_errorf("settings: the content folder \"{}\" is refused; starting without one",
                           version_folder_url);
        return {};
    }
    std::string address = engine::file_url(*inside);
    // Makes sure that the address ends in a slash, so a file name can be appended to it directly.
    if (!address.ends_with('/')) address += '/';
    return address;
}
