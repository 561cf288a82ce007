// The promo page: only https links to allowed hosts open, nothing is fetched in review mode, a
// failed picture is tried again a few times with growing pauses and then given up, and a page asked
// for opens once it has its picture and the room screen shows.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/ui/texture.h"
#include "room_ui/TaobaoUrl.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

TEST(PromoLinks, OnlyHttpsLinksToAllowedHostsOpen) {
    const std::vector<std::string> hosts = {"shop.example.com", "tb.cn"};
    const std::pair<const char*, bool> cases[] = {
        {"https://shop.example.com/item?id=1", true},
        {"HTTPS://SHOP.EXAMPLE.COM/", true},
        {"https://m.tb.cn/h.x", true},                // a subdomain of an allowed host
        {"http://shop.example.com/", false},          // not https
        {"https://evilshop.example.com.cn/", false},  // only looks alike
        {"https://notb.cn/", false},
        {"https://shop.example.com@evil.com/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(TaobaoUrl::allowed(url, hosts), ok) << url;
    EXPECT_FALSE(TaobaoUrl::allowed("https://shop.example.com/", {})) << "no list, no link";
}

class PromoPage : public RoomSceneTest {
  protected:
    TaobaoUrl& fresh_promo() {
        engine::SceneObject& root = make_object("promo_test");
        page = &make_object("page", &root);
        page->set_active(false);
        TaobaoUrl& promo = root.add_component<TaobaoUrl>();
        promo.m_page = page->ref();
        promo.m_tex =
            engine::Ref<engine::UITexture>(&make_object("picture", &root).add_component<engine::UITexture>());
        return promo;
    }
    engine::SceneObject* page = nullptr;
};

TEST_F(PromoPage, AFailedPictureIsTriedAgainWithPausesAndThenGivenUp) {
    game_data& data = game_data::_instance();
    data.m_review = 0;
    data.m_taobao_image = "http://127.0.0.1:9/promo.png";  // nothing listens there
    engine::LogCapture log;
    fresh_promo();
    for (int i = 0; i < 400 && !log.contains("could not be fetched"); ++i) step(1, 0.25f);
    EXPECT_TRUE(log.contains("could not be fetched after 6 tries"));
}

TEST_F(PromoPage, InReviewModeNothingIsFetchedAndAnAskedPageWaitsForItsPictureAndTheRoomScreen) {
    game_data& data = game_data::_instance();
    data.m_review = 1;
    data.m_taobao_image = "http://127.0.0.1:9/promo.png";
    engine::LogCapture log;
    TaobaoUrl& promo = fresh_promo();
    step(40, 0.25f);
    EXPECT_FALSE(log.contains("could not be fetched")) << "review mode fetches nothing";
    promo.OpenTaobaoPage();
    step(20, 0.25f);
    EXPECT_FALSE(page->active_self()) << "no picture, no page";

    promo.m_tex->set_main_texture(std::make_shared<engine::Texture>("promo", engine::Image(4, 4)));
    TrainMainPage::_instance->m_gui->set_active(false);  // a page covers the room
    step(12, 0.25f);
    EXPECT_FALSE(page->active_self());
    TrainMainPage::_instance->m_gui->set_active(true);
    step(9, 0.25f);  // within 2 s of the room screen's return
    EXPECT_TRUE(page->active_self());
}

}  // namespace
}  // namespace room_ui::testing
