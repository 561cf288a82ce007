#pragma once
// AppRating: the prompt that asks the player once to rate the app (the room screen places it from the
// template "ui/UIPrefab/AppRating" the first time her affection level reaches 3). "ok" opens the
// store page; either button closes the prompt and shows the room's affection level-up prompt.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

namespace engine {
class SceneObject;
}

class AppRating : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "AppRating";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string AndroidRatingURI, iOSRatingURI;  // nothing reads them
    std::string iOSAppID;
    std::string url;  // the page "ok" opens

    void start() override;
    void OnClick(engine::SceneObject* obj);
};
