#include "services/services_components.h"

#include "engine/scene/component_type.h"
#include "services/AllAdsControl.h"
#include "services/AndroidChannelCenter.h"
#include "services/AppRating.h"
#include "services/Appsflyer_management.h"
#include "services/DangLeSDKCenter.h"
#include "services/InitTalkingData.h"
#include "services/IsShowNativeAd.h"
#include "services/Login_Validate.h"
#include "services/OrvixAdsCtrl.h"
#include "services/OrvixAdsHelper.h"
#include "services/SupportAds.h"
#include "services/WuKongSDKCenter.h"
#include "services/YijieAPaymentHelper.h"
#include "services/recharge_ios.h"
#include "services/recharge_velkor.h"
#include "services/standins/HostPaymentPanel.h"
#include "services/standins/HostVideoPanel.h"
#include "services/standins/standin_settings.h"
#include "services/standins/standins.h"

void register_services_components() {
    using engine::ComponentRegistry;
    ComponentRegistry::add<InitTalkingData>();
    ComponentRegistry::add<Appsflyer_management>();
    ComponentRegistry::add<AppRating>();
    ComponentRegistry::add<IsShowNativeAd>();
    ComponentRegistry::add<OrvixAdsHelper>();
    ComponentRegistry::add<SupportAds>();
    // This type and the three Facebook types below have no include of their own name above; they
    // are declared by the other headers.
    ComponentRegistry::add<GoogleADS>();
    ComponentRegistry::add<FacebookCtrl>();
    ComponentRegistry::add<FacebookInterstitialAd>();
    ComponentRegistry::add<FacebookRewardedVideoAd>();
    ComponentRegistry::add<AllAdsControl>();
    ComponentRegistry::add<OrvixAdsCtrl>();
    ComponentRegistry::add<Login_Validate>();
    ComponentRegistry::add<recharge_velkor>();
    ComponentRegistry::add<recharge_ios>();
    ComponentRegistry::add<WuKongSDKCenter>();
    ComponentRegistry::add<YijieAPaymentHelper>();
    ComponentRegistry::add<DangLeSDKCenter>();
    ComponentRegistry::add<AndroidChannelCenter>();
    // The two panels live on host screens opened from templates. HostVideoPanel::play and
    // HostPaymentPanel::charge fetch them with get_component and return null when the screen
    // carries none.
    ComponentRegistry::add<HostVideoPanel>();
    ComponentRegistry::add<HostPaymentPanel>();
    standins::register_host_standins();
    standins::register_standin_command();
}
