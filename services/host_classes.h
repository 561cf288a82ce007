#pragma once
// The host classes of the phone build that the payment, ad and analytics paths reach through the host
// bridge (engine/host/host.h), and the scene objects their callbacks are sent to. The names are the
// build's; on this machine the stand-ins of services/standins/ answer under them.

namespace host_classes {

// The app's activity: the channel SDKs' login and pay calls (on its "currentActivity").
inline constexpr const char* kActivity = "com.roomlife.app.GameActivity";
// The engine's ad network ("Orvix"): initialise, is-ready per placement, show with a result.
inline constexpr const char* kAdsService = "com.roomlife.ads.OrvixAds";
// The maker's rewarded-video library ("Support").
inline constexpr const char* kAdLibrary = "com.roomlife.ads.SupportAds";
// The game-analytics and install-attribution SDKs.
inline constexpr const char* kAnalytics = "com.roomlife.analytics.GameAnalytics";
inline constexpr const char* kAttribution = "com.roomlife.analytics.Attribution";
// The Alipay bridge and the iOS store.
inline constexpr const char* kAlipay = "com.roomlife.pay.AlipayBridge";
inline constexpr const char* kAppStore = "com.roomlife.pay.AppStore";

// Objects the hosts call back by name.
inline constexpr const char* kRechargeObject = "Recharge";        // recharge_velkor
inline constexpr const char* kRechargeIosObject = "RechargeIOS";  // recharge_ios
inline constexpr const char* kChannelSdkObject = "ChannelSDK";    // the channel bridge
inline constexpr const char* kSupportAdsObject = "SupportAds";    // SupportAds

}  // namespace host_classes
