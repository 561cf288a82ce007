#pragma once
// The stand-ins of this machine for the host classes of services/host_classes.h (there are no ad,
// analytics or payment SDKs here): they answer the game's calls as the phone's SDKs would, with
// outcomes from the stand-in settings (standin_settings.h), showing their own panels where a phone
// shows the SDK's screens. Registered once per process, like the host's own classes.

namespace standins {

void register_host_standins();

}  // namespace standins
