#include "services/standins/standin_settings.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/log.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/run_local.h"

namespace standins {

namespace {

constexpr std::size_t kMaxFileBytes = 16u << 10;
constexpr float kMaxSeconds = 600.0f;

void read_seconds(const nlohmann::json& part, float& out, const std::string& origin) {
    const auto found = part.find("seconds");
    if (found == part.end()) return;
    if (!found->is_number() || !std::isfinite(found->get<double>()) || found->get<double>() < 0 ||
        found->get<double>() > kMaxSeconds) {
        engine::log_warningf("host stand-ins {}: \"seconds\" must be 0 to {}; keeping {}", origin,
                             kMaxSeconds, out);
        return;
    }
    out = found->get<float>();
}

template <class Outcome>
void read_outcome(const nlohmann::json& part, Outcome& out, const std::string& origin,
                  std::optional<Outcome> (*named)(std::string_view)) {
    const auto found = part.find("outcome");
    if (found == part.end()) return;
    const auto outcome = found->is_string() ? named(found->get<std::string>()) : std::nullopt;
    if (!outcome) {
        engine::log_warningf("host stand-ins {}: \"outcome\" {} is not known; kept", origin, found->dump());
        return;
    }
    out = *outcome;
}

settings loaded() {
    settings s;
    const auto read = [&](const std::filesystem::path& path) {
        if (!std::filesystem::exists(path)) return;
        if (const auto bytes = engine::read_file_bytes(path, kMaxFileBytes)) {
            s.apply_json(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                         path.string());
        }
    };
    read(engine::folders().resources / "config" / "host_standins.json");
    read(engine::folders().writable / "host_standins.json");
    return s;
}

bool parse_seconds(const std::string& text, float& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0 &&
           out <= kMaxSeconds;
}

}  // namespace

void settings::apply_json(std::string_view text, const std::string& origin) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::log_errorf("host stand-ins {} is not a JSON object; ignored", origin);
        return;
    }
    if (const auto part = doc.find("ads"); part != doc.end() && part->is_object()) {
        read_outcome(*part, ads, origin, &ad_outcome_named);
        read_seconds(*part, ad_seconds, origin);
    }
    if (const auto part = doc.find("payment"); part != doc.end() && part->is_object()) {
        read_outcome(*part, payment, origin, &payment_outcome_named);
        read_seconds(*part, payment_seconds, origin);
    }
    if (const auto part = doc.find("ar"); part != doc.end() && part->is_object()) {
        if (const auto found = part->find("supported"); found != part->end()) {
            if (found->is_boolean()) {
                ar_supported = found->get<bool>();
            } else {
                engine::log_warningf("host stand-ins {}: \"ar\" \"supported\" must be true or false; kept",
                                     origin);
            }
        }
    }
}

settings& current_settings() {
    struct holder {
        settings value = loaded();
    };
    static engine::RunLocal<holder> run;
    return run.get().value;
}

std::optional<ad_outcome> ad_outcome_named(std::string_view name) {
    if (name == "completed") return ad_outcome::completed;
    if (name == "skipped") return ad_outcome::skipped;
    if (name == "failed") return ad_outcome::failed;
    if (name == "not_ready") return ad_outcome::not_ready;
    return std::nullopt;
}

std::optional<payment_outcome> payment_outcome_named(std::string_view name) {
    if (name == "ask") return payment_outcome::ask;
    if (name == "complete") return payment_outcome::complete;
    if (name == "cancel") return payment_outcome::cancel;
    if (name == "fail") return payment_outcome::fail;
    return std::nullopt;
}

void register_standin_command() {
    engine::ScriptCommands::add("standin", [](const engine::ScriptCall& call) {
        settings& s = current_settings();
        const std::size_t n = call.words.size();
        float seconds = 0;
        if ((n == 2 || n == 3) && (n == 2 || parse_seconds(call.words[2], seconds))) {
            if (call.words[0] == "ads") {
                if (const auto o = ad_outcome_named(call.words[1])) {
                    s.ads = *o;
                    if (n == 3) s.ad_seconds = seconds;
                    return true;
                }
            } else if (call.words[0] == "ar" && n == 2 && (call.words[1] == "yes" || call.words[1] == "no")) {
                s.ar_supported = call.words[1] == "yes";
                return true;
            } else if (call.words[0] == "payment") {
                if (const auto o = payment_outcome_named(call.words[1])) {
                    s.payment = *o;
                    if (n == 3) s.payment_seconds = seconds;
                    return true;
                }
            }
        }
        engine::log_error(
            "standin: usage: standin ads completed|skipped|failed|not_ready [seconds] | "
            "standin payment ask|complete|cancel|fail [seconds] | standin ar yes|no");
        return false;
    });
}

}  // namespace standins
