#pragma once
// How the stand-in host classes of this machine answer (there are no ad, analytics or payment SDKs
// here): "config/host_standins.json" among the built-in resources, overridden key by key by a
// "host_standins.json" in the writable folder, read once per run; the runner lines
// `standin ads|payment <outcome> [seconds]` and `standin ar yes|no` change them during a run.
//
//   {"ads":     {"outcome": "completed", "seconds": 5},
//    "payment": {"outcome": "ask", "seconds": 2},
//    "ar":      {"supported": false}}
//
// Ads: "completed" (the video plays its seconds to the end; closing it earlier skips it), "skipped"
// (the viewer closes it halfway), "failed" (it cannot be shown) or "not_ready" (no video loads).
// Payments: "ask" (the panel waits for the player's button), "complete", "cancel" or "fail" (the
// panel answers so by itself after its seconds).
// AR: whether the AR session says the device can place her; this machine has no camera, so it says
// no unless told yes, and then the AR view shows the room itself as the device camera's picture.

#include <optional>
#include <string>
#include <string_view>

namespace standins {

enum class ad_outcome { completed, skipped, failed, not_ready };
enum class payment_outcome { ask, complete, cancel, fail };

struct settings {
    ad_outcome ads = ad_outcome::completed;
    float ad_seconds = 5.0f;
    payment_outcome payment = payment_outcome::ask;
    float payment_seconds = 2.0f;
    bool ar_supported = false;

    // Applies one JSON document; faults are logged and keep the value.
    void apply_json(std::string_view text, const std::string& origin);
};

// The settings of this run, read on first use.
[[nodiscard]] settings& current_settings();

[[nodiscard]] std::optional<ad_outcome> ad_outcome_named(std::string_view name);
[[nodiscard]] std::optional<payment_outcome> payment_outcome_named(std::string_view name);

// Registers the runner line `standin`.
void register_standin_command();

}  // namespace standins
