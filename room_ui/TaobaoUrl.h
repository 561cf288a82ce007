#pragma once
// The promo page: a picture from the remote version file with three buttons that open the shop's
// pages outside the game in the system browser. The picture and the links come from the remote file,
// so only https addresses on hosts of the settings' allow-list ("promo_link_hosts") are fetched or
// opened (the picture may also come from this machine); in review mode nothing is downloaded, and a page
// asked for opens only once its picture is there and the room screen shows (looked at again every 2 s). A
// failed download tries again after 1, 2, 4, 8 and 16 s, then gives up (logged). The popup queue and the
// shop's promo card open it. Main thread only.

#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class UITexture;
}

class TaobaoUrl : public engine::Behaviour, public scene_singleton<TaobaoUrl, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "TaobaoUrl";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr int kDownloadTries = 6;

    engine::Ref<engine::SceneObject> m_page;
    engine::Ref<engine::UITexture> m_tex;

    // Shows the page once it has its picture and the room screen is up.
    void OpenTaobaoPage();
    // "close" hides the page; "url1".."url3" open their link (an allowed one only).
    void OnClick(engine::SceneObject* button);

    // An https address on one of the hosts (or their subdomains); nothing else is fetched or opened.
    [[nodiscard]] static bool allowed(const std::string& url, const std::vector<std::string>& hosts);

    void awake() override { (void)claim_instance(); }
    void start() override;
    void on_destroy() override { (void)release_instance(); }

  private:
    engine::Task download();
    engine::Task open_when_ready();
    bool m_waiting = false;  // a request waits for the picture or the room screen
};
