/*
 * Picks the store address for the build's channel when the prompt starts and fills in the label. A
 * click then opens that address or not, and in both cases removes the prompt and hands over to the
 * room screen if there is one.
 */
#include "services/AppRating.h"

#include "core/game_data.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "room_ui/TrainMainPage.h"

void AppRating::describe(engine::Fields& f) {
    f.add("AndroidRatingURI", &AppRating::AndroidRatingURI);
    f.add("iOSRatingURI", &AppRating::iOSRatingURI);
    f.add("iOSAppID", &AppRating::iOSAppID);
    f.add("url", &AppRating::url);
}

void AppRating::describe_methods(engine::Methods& m) {
    m.add("OnClick", &AppRating::OnClick);
}

void AppRating::start() {
    game_data& data = game_data::_instance();
    if (data.m_distribution_channel == channel_android_universal) {
        url = data.m_rating_url_taptap;
    } else {
        url = data.m_rating_url;
        // Only the first "{0}" gives way to the package id: "app?id={0}" with "a.b" becomes
        // "app?id=a.b". An address without the mark stays as it is.
        if (const auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, data.m_package_id);
    }
    if (engine::SceneObject* label = object().find("back/Label")) {
        if (auto* text = label->get_component<engine::UILabel>()) {
            text->set_text(language_text("gs_tips01"));
        }
    }
}

// Any sender not named "ok", null included, counts as declining.
void AppRating::OnClick(engine::SceneObject* obj) {
    if (obj && obj->name() == "ok") {
        if (url.empty()) {
            engine::log_warning("Unable to open URL, invalid OS");
        } else {
            (void)engine::device().open_url(url);
        }
        engine::destroy(&object(), 1.0f);
        if (TrainMainPage* room = TrainMainPage::_instance.get()) room->UpgradePrompt();
        return;
    }
    if (TrainMainPage* room = TrainMainPage::_instance.get()) room->UpgradePrompt();
    engine::destroy(&object());
}
