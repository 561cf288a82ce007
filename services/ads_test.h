#pragma once
// The fixture of the rewarded-ad tests: the room's ad objects as a scene carries them ("OrvixAds",
// "SupportAds", "AdsControl") over this machine's ad stand-ins with short videos, and helpers that
// watch a video to its end, skip it, or let the game's time pass.

#include <string>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/scene/component_type.h"
#include "engine/ui/ui_components.h"
#include "life/RandomReward_gui.h"
#include "services/AllAdsControl.h"
#include "services/OrvixAdsHelper.h"
#include "services/SupportAds.h"
#include "services/services_components.h"
#include "services/services_test.h"
#include "services/standins/HostVideoPanel.h"
#include "services/standins/host_screen.h"
#include "services/standins/standin_settings.h"

namespace ads_test {

class AdsTest : public services_test::ServicesTest {
  protected:
    static constexpr float kVideo = 0.4f;

    AdsTest() {
        engine::register_scene_components();
        engine::register_ui_components();
        register_services_components();
        standins::current_settings() = {standins::ad_outcome::completed, kVideo};
        // The room's reward layer, without its bubble template: each ad bubble asked of it is logged.
        make_object("RandomReward_gui").add_component<RandomReward_gui>();
        player().set_dia(0);
    }
    // Ad bubbles the room's reward layer was asked for.
    int bubbles() { return int(log().count("for the bubble \"AdsDia\"")); }

    static game_player& player() { return game_player::_instance(); }

    // The ad objects of the room; `orvix` and `support` say which providers the scene carries.
    AllAdsControl& make_ads(bool orvix = true, bool support = true) {
        if (orvix) make_object("OrvixAds").add_component<OrvixAdsHelper>().androidGameID = "1234567";
        if (support) make_object("SupportAds").add_component<SupportAds>();
        AllAdsControl& ads = make_object("AdsControl").add_component<AllAdsControl>();
        advance_seconds(1.2);  // the network initialises and the library loads its first video
        return ads;
    }
    // Posts a request and lets the frames deliver it.
    void request(const std::string& key) {
        cmessage_center::post(key);
        step(2);
    }
    // Plays what is showing to its end (and the panel's own close).
    void watch() {
        for (int i = 0; i < 500 && standins::host_screen_showing(); ++i) step();
        step(3);  // the provider's answer and what it posts
    }
    // The viewer closes the video that is showing before its end.
    void close_early() {
        engine::SceneObject* panel = engine::find_object("host_screen/video_panel");
        ASSERT_NE(panel, nullptr);
        panel->get_component<HostVideoPanel>()->close();
        step(3);
    }
    // Prompts shown since the last call, by text key.
    std::vector<std::string> prompts() {
        std::vector<std::string> texts;
        for (const auto& m : delivered()) {
            if (m->m_type == "prompt_dialog_box" && !m->m_string.empty()) texts.push_back(m->m_string[0]);
        }
        return texts;
    }
    static std::string text(const std::string& key) { return language_text(key); }
    int heard(const std::string& key) {
        int n = 0;
        for (const auto& m : m_heard->messages) n += m->m_type == key;
        return n;
    }
};

}  // namespace ads_test
