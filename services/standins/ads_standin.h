#pragma once
// The two rewarded-video SDKs on this machine, answering as the stand-in settings say (ads outcome and
// seconds): the engine's ad network (host_classes::kAdsService: "initialize", "isInitialized" half a
// second later, "isReady" per placement, "show" with the receiving object and the request's number,
// answered "ShowFinished", "ShowSkipped" or "ShowFailed" with that number) and the maker's library
// (host_classes::kAdLibrary: "OnInit", "LoadAd" answered "CanPlay" unless no video loads, "PlayAd"
// answered "OnRewardVerify" and "OnAdPlayComplete", or "OnPlayFail", sent to the object "SupportAds").
// A video that plays shows the video panel (HostVideoPanel); one video plays at a time.

namespace standins {

void register_ads_standins();

}  // namespace standins
