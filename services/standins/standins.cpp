#include "services/standins/standins.h"

#include "engine/host/host.h"
#include "room_ui/show_mode.h"
#include "services/standins/ads_standin.h"
#include "services/standins/analytics_standin.h"
#include "services/standins/payment_standin.h"
#include "services/standins/standin_settings.h"

namespace standins {

void register_host_standins() {
    register_analytics_standins();
    register_ads_standins();
    register_payment_standins();
    // This machine has no camera to place her in: the AR session says so, and the mode tells the player,
    // unless the stand-in settings say yes.
    engine::host().register_class(kArSessionClass).on_static("isSupported", [](const engine::HostArgs&) {
        return engine::HostValue(current_settings().ar_supported);
    });
}

}  // namespace standins
