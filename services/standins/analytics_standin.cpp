/*
 * Replaces two tracking SDKs with host classes that write their calls to a journal file, one JSON
 * object per line. Analytics calls pass through tracked, which drops them unless onStart has run
 * and adds the key and channel stored then; attribution calls go straight to journal and need no
 * start. The run's tracking state is shared by the analytics calls, while the device id lives in a
 * file of its own and outlasts the run.
 */
#include "services/standins/analytics_standin.h"

#include <string>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/files/file_io.h"
#include "engine/files/writable_folder.h"
#include "engine/host/host.h"
#include "engine/scene/run_local.h"
#include "services/host_classes.h"

namespace standins {

namespace {

constexpr const char* kDeviceIdFile = "analytics_device_id";

// What the analytics SDK was started with in this run.
struct tracking {
    bool started = false;
    std::string app_key, channel;
};

// Kept per run: a new run begins untracked until onStart is called again.
tracking& run_tracking() {
    static engine::RunLocal<tracking> t;
    return t.get();
}

// Lists are converted item by item, at any depth. A kind that is not named here becomes null, so
// the line is still written.
nlohmann::json json_of(const engine::HostValue& v) {
    using K = engine::HostValue::Kind;
    switch (v.kind()) {
        case K::Bool:
            return v.as_bool();
        case K::Int:
        case K::Int64:
            return v.as_int64();
        case K::Float:
        case K::Double:
            return v.as_double();
        case K::String:
            return v.as_string();
        case K::List: {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& item : v.as_list()) list.push_back(json_of(item));
            return list;
        }
        default:
            return nullptr;
    }
}

void journal(nlohmann::json line) {
    const engine::DateTime t = engine::device_clock().utc_now();
    // The Z is right because the clock is read in UTC. The stamp is added here so that the lines
    // of both SDKs carry it.
    line["time"] = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.year, t.month, t.day, t.hour,
                               t.minute, t.second);
    // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped, so
    // a newline in the file always ends an entry; the test fixture's reader splits on that. Bytes
    // that are not valid UTF-8 are replaced, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    (void)engine::append_writable_file(kAnalyticsJournal,
                                       {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// An analytics call while tracking runs, with the key and channel it runs under.
void tracked(const char* call, nlohmann::json fields) {
    // Calls before onStart or after onEnd leave no line. A caller may pass empty braces: the null
    // value turns into an object at the first key set. The keys set here overwrite fields of the
    // same name.
    const tracking& t = run_tracking();
    if (!t.started) return;
    fields["sdk"] = "analytics";
    fields["call"] = call;
    fields["key"] = t.app_key;
    fields["channel"] = t.channel;
    journal(std::move(fields));
}

std::string device_id() {
    if (const auto path = engine::writable_path(kDeviceIdFile)) {
        // Only the length is checked: 16 bytes at two hex digits each make 32 characters. A file
        // of another length is treated as missing and replaced by a new id.
        if (const auto bytes = engine::read_file_bytes(*path, 64); bytes && bytes->size() == 32) {
            return std::string(bytes->begin(), bytes->end());
        }
    }
    unsigned char raw[16] = {};
    (void)RAND_bytes(raw, sizeof raw);
    std::string id;
    // The padding to two digits matters: byte 10 must give 0a, since a plain a would shorten the
    // id and the next read would reject it.
    for (unsigned char c : raw) id += fmt::format("{:02x}", c);
    (void)engine::write_writable_file(kDeviceIdFile,
                                      {reinterpret_cast<const std::uint8_t*>(id.data()), id.size()});
    return id;
}

std::string text_at(const engine::HostArgs& args, std::size_t i) {
    return i < args.size() ? args[i].as_string() : "";
}

}  // namespace

void register_analytics_standins() {
    using engine::HostArgs;
    using engine::HostObject;
    using engine::HostValue;
    engine::host()
        .register_class(host_classes::kAnalytics)
        .on_static("onStart",
                   [](const HostArgs& a) {
                       // The state is set before the call is tracked, or onStart itself would be
                       // dropped. A second onStart replaces key and channel for the lines that
                       // follow.
                       run_tracking() = {true, text_at(a, 0), text_at(a, 1)};
                       tracked("onStart", {});
                       return HostValue();
                   })
        .on_static("onEnd",
                   [](const HostArgs&) {
                       // Written while tracking still runs; clearing the flag first would lose
                       // this line.
                       tracked("onEnd", {});
                       run_tracking().started = false;
                       return HostValue();
                   })
        .on_static("getDeviceId", [](const HostArgs&) { return HostValue(device_id()); })
        .on_static("setAccount",
                   [](const HostArgs& a) {
                       // The account is a host object that carries its id in a field, because
                       // setGameServer and setLevel are called on the object and read the id back
                       // from there. It is returned even when tracking is off.
                       auto account = engine::host().create(host_classes::kAnalytics);
                       if (account) account->set_field("id", text_at(a, 0));
                       tracked("setAccount", {{"account", text_at(a, 0)}});
                       return HostValue(account);
                   })
        .on_method("setGameServer",
                   [](HostObject& self, const HostArgs& a) {
                       tracked("setGameServer",
                               {{"account", self.field("id").as_string()}, {"server", text_at(a, 0)}});
                       return HostValue();
                   })
        .on_method("setLevel",
                   [](HostObject& self, const HostArgs& a) {
                       tracked("setLevel", {{"account", self.field("id").as_string()},
                                            {"level", a.empty() ? 0 : a[0].as_int()}});
                       return HostValue();
                   })
        .on_static("onReward",
                   [](const HostArgs& a) {
                       tracked("onReward",
                               {{"amount", a.empty() ? 0.0 : a[0].as_double()}, {"reason", text_at(a, 1)}});
                       return HostValue();
                   })
        .on_static("onChargeSuccess",
                   [](const HostArgs& a) {
                       tracked("onChargeSuccess", {{"order", text_at(a, 0)}});
                       return HostValue();
                   })
        .on_static("onEvent", [](const HostArgs& a) {
            // The values arrive as a list of two-item lists and become one object: the pairs
            // (level, 3) and (mode, hard) give level 3 and mode hard. An item of another length is
            // skipped, and a repeated name keeps its last value.
            nlohmann::json values = nlohmann::json::object();
            if (a.size() > 1) {
                for (const HostValue& pair : a[1].as_list()) {
                    const auto& kv = pair.as_list();
                    if (kv.size() == 2) values[kv[0].as_string()] = json_of(kv[1]);
                }
            }
            tracked("onEvent", {{"event", text_at(a, 0)}, {"values", std::move(values)}});
            return HostValue();
        });

    engine::host()
        .register_class(host_classes::kAttribution)
        .on_static("setDevKey",
                   [](const HostArgs& a) {
                       journal({{"sdk", "attribution"}, {"call", "setDevKey"}, {"key", text_at(a, 0)}});
                       return HostValue();
                   })
        .on_static("trackRichEvent", [](const HostArgs& a) {
            // Unlike onEvent, the values keep the shape they were passed in, so a list of pairs
            // stays a list of lists. Without a second argument they are null.
            journal({{"sdk", "attribution"},
                     {"call", "trackRichEvent"},
                     {"event", text_at(a, 0)},
                     {"values", a.size() > 1 ? json_of(a[1]) : nlohmann::json()}});
            return HostValue();
        });
}

}  // namespace standins
