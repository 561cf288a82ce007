/*
 * Connects a board of offer buttons and labels to the message bus and the player's balances. A
 * button press becomes a bus message named after the button, and the reward for the pile comes
 * back through message(). update() rereads balances, pile and cool-down each frame, so nothing has
 * to tell the labels about a change.
 */
#include "app/offers_demo.h"

#include <fmt/format.h>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/text_format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/AllAdsControl.h"
#include "services/daily_ad_state.h"

namespace demo {

namespace {

// Looks up the text for the key and puts the one value into its place.
std::string language(const char* key, const std::string& value) {
    return fill_places(language_text(key), {value});
}

}  // namespace

void OffersBoard::describe(engine::Fields& f) {
    f.add("m_diamonds", &OffersBoard::m_diamonds);
    f.add("m_affection", &OffersBoard::m_affection);
    f.add("m_daily", &OffersBoard::m_daily);
    f.add("m_daily_button", &OffersBoard::m_daily_button);
    f.add("m_daily_face", &OffersBoard::m_daily_face);
    f.add("m_pile", &OffersBoard::m_pile);
    f.add("m_pile_diamonds", &OffersBoard::m_pile_diamonds);
    f.add("m_alipay", &OffersBoard::m_alipay);
}

void OffersBoard::describe_methods(engine::Methods& m) {
    m.add("offer", &OffersBoard::offer);
}

void OffersBoard::awake() {
    game_data::_instance().m_androidZhifu = m_alipay;
}

void OffersBoard::start() {
    // Joined before posting, so the board is already on the bus when the ads are asked for.
    // on_destroy() leaves again, since the bus was given this object's own pointer.
    cmessage_center::join(this);
    cmessage_center::post("InstantiateAds");  // as the day manager's start-up does
}

void OffersBoard::on_destroy() {
    cmessage_center::leave(this);
}

void OffersBoard::offer(engine::SceneObject* button) {
    // The object's name is the message key, so renaming a button in the scene changes what it
    // posts.
    if (button) cmessage_center::post(button->name());
}

void OffersBoard::message(const std::shared_ptr<s_message>& message) {
    // Every other message on the bus is ignored here, including those the board's own buttons
    // post.
    if (message->m_type != "PlayerCollectAdsEnd") return;
    // The default pile of 12 pays 36 diamonds. Emptying it afterwards makes a second message pay
    // nothing until the pile is filled again.
    game_player::_instance().add_dia(3 * m_pile_diamonds);
    m_pile_diamonds = 0;
}

void OffersBoard::update() {
    const game_player& player = game_player::_instance();
    if (m_diamonds) m_diamonds->set_text(std::to_string(player.get_dia()));
    if (m_affection) m_affection->set_text(std::to_string(player.GetGoodFeelingValue()));
    if (m_pile) m_pile->set_text(language("offers_collect_what", std::to_string(m_pile_diamonds)));
    // Counted in seconds: 125 shows as 02:05. Minutes are not carried into hours, so 3725 shows as
    // 62:05.
    const int cooldown = daily_ad_state::cooldown();
    if (m_daily) {
        const auto* ads = engine::find_object("AdsControl");
        const auto* control = ads ? ads->get_component<AllAdsControl>() : nullptr;
        // Without a cool-down the label names the reward held by the ad controller, or 60 while no
        // such controller is found in the scene.
        m_daily->set_text(
            cooldown > 0
                ? language("offers_daily_wait", fmt::format("{:02}:{:02}", cooldown / 60, cooldown % 60))
                : language("offers_daily_what", std::to_string(control ? control->AddDiaNum : 60)));
    }
    // Button and face use the same test as the label, so a grey face goes with a button that
    // cannot be pressed.
    if (m_daily_button) m_daily_button->set_is_enabled(cooldown <= 0);
    if (m_daily_face) m_daily_face->set_sprite_name(cooldown > 0 ? "button_grey" : "button_pink");
}

}  // namespace demo
