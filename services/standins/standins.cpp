#include "services/standins/standins.h"

#include "services/standins/ads_standin.h"
#include "services/standins/analytics_standin.h"
#include "services/standins/payment_standin.h"

namespace standins {

void register_host_standins() {
    register_analytics_standins();
    register_ads_standins();
    register_payment_standins();
}

}  // namespace standins
