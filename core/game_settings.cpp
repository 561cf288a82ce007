#include "core/game_settings.h"

#include <nlohmann/json.hpp>

#include "engine/files/folders.h"
#include "engine/log.h"

namespace {

bool is_valid_channel(int value) { return value >= 0 && value <= 10 && value != 3; }

// A host name or address: it goes between "http://" and ":port", so it must not carry a path,
// credentials or a port of its own.
bool is_valid_host(const std::string& host) {
    return host.find_first_of("/?#@: \t\r\n\\") == std::string::npos;
}

bool is_web_address(const std::string& url) {
    return url.empty() || url.starts_with("http://") || url.starts_with("https://");
}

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

}  // namespace

void game_settings::apply_json(const std::string& text, const std::string& origin) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log_errorf("settings {} is not a JSON object; ignored", origin);
        return;
    }
    if (const auto channel = doc.find("distribution_channel"); channel != doc.end()) {
        if (channel->is_number_integer() && is_valid_channel(channel->get<int>())) {
            distribution_channel = channel->get<int>();
        } else {
            engine::log_warningf("settings {}: \"distribution_channel\" is not a channel; keeping {}", origin,
                                 distribution_channel);
        }
    }
    read_text(doc, "account_server_host", account_server_host, origin, is_valid_host);
    read_text(doc, "gift_code_host", gift_code_host, origin, is_valid_host);
    read_text(doc, "registration_host", registration_host, origin, is_valid_host);
    read_text(doc, "download_folder_url", download_folder_url, origin, is_web_address);
    read_text(doc, "version_folder_url", version_folder_url, origin, is_web_address);
    read_text(doc, "attention_url", attention_url, origin, is_web_address);
}

game_settings game_settings::load() {
    game_settings settings;
    const auto& where = engine::folders();
    for (const auto& path : {where.resources / "config" / "settings.json", where.writable / "settings.json"}) {
        if (const auto bytes = engine::read_file_bytes(path)) {
            settings.apply_json(std::string(bytes->begin(), bytes->end()), path.string());
        }
    }
    return settings;
}
