#pragma once
// Appsflyer_management: the install-attribution SDK's developer key and its two events. A copy in a
// scene removes its own object as soon as it is made, so in a running game the SDK is never set up;
// the two events have no caller.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class Appsflyer_management : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Appsflyer_management";
    static void describe(engine::Fields& f);

    std::string APP_ID;             // the product's id at the iOS store; nothing reads it
    std::string APPSFLYER_DEV_KEY;  // the build's developer key when the scene leaves it empty

    static void ChargeRequst(const std::string& content_id, const std::string& content_type,
                             const std::string& revenue, const std::string& currency);
    static void UserLogin(const std::string& device_id);

    void awake() override;
    void start() override;
};
