#include "services/standins/standins.h"

#include "services/standins/analytics_standin.h"

namespace standins {

void register_host_standins() {
    register_analytics_standins();
}

}  // namespace standins
