/*
 * Sends attribution events to the host through static calls, so the event methods work without a
 * component instance. Each event is a name with a list of key and value pairs, which the two local
 * helpers put together.
 */
#include "services/Appsflyer_management.h"

#include "core/game_data.h"
#include "engine/host/host.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "services/host_classes.h"

namespace {
// UserLogin("d1") reaches the host as "af_login" with the list {{"device_id", "d1"}}.
void track(const std::string& name, engine::HostValue::List values) {
    engine::host().call_static(host_classes::kAttribution, "trackRichEvent", {name, std::move(values)});
}
engine::HostValue pair(const char* key, const std::string& value) {
    return engine::HostValue::List{key, value};
}
}  // namespace

void Appsflyer_management::describe(engine::Fields& f) {
    f.add("APP_ID", &Appsflyer_management::APP_ID);
    f.add("APPSFLYER_DEV_KEY", &Appsflyer_management::APPSFLYER_DEV_KEY);
}

void Appsflyer_management::awake() {
    set_enabled(false);  // never starts: the object goes at the end of this frame
    engine::destroy(&object());
}

void Appsflyer_management::start() {
    // The key must be settled before the call below, which hands it to the host.
    if (APPSFLYER_DEV_KEY.empty()) APPSFLYER_DEV_KEY = game_data::_instance().m_appsflyer_dev_key;
    engine::host().call_static(host_classes::kAttribution, "setDevKey", {APPSFLYER_DEV_KEY});
}

// The values, revenue included, travel as the text given, with no conversion here.
void Appsflyer_management::ChargeRequst(const std::string& content_id, const std::string& content_type,
                                        const std::string& revenue, const std::string& currency) {
    track("af_level_achieved", {pair("af_content_id", content_id), pair("af_content_type", content_type),
                                pair("af_revenue", revenue), pair("af_currency", currency)});
}

void Appsflyer_management::UserLogin(const std::string& device_id) {
    track("af_login", {pair("device_id", device_id)});
}
