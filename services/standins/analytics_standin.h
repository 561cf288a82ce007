#pragma once
// The game-analytics and install-attribution SDKs on this machine: every call is a line of JSON in
// the writable folder's "analytics_journal.jsonl", and nothing leaves the machine. The analytics SDK
// keeps events only between "onStart" and "onEnd", each with the application key and channel it was
// started with; its device id is made once and kept in the writable folder ("analytics_device_id").

namespace standins {

inline constexpr const char* kAnalyticsJournal = "analytics_journal.jsonl";

void register_analytics_standins();

}  // namespace standins
