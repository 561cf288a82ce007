/*
 * Shows one picture at a time over the room screen, either as a paid unlock or as a plain view
 * from an album cell. Both ways go through open, which resets the widgets and hides the HUD, and
 * then fill in what differs. m_dia carries the paid amount from the unlock to the button press,
 * where it sets the video reward. Close undoes open and clears that amount.
 */
#include "editors/AlbumShaer.h"

#include <algorithm>
#include <cctype>

#include "core/IRewardedVideo.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "core/text_format.h"
#include "editors/editors_ui.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"
#include "room_ui/TrainMainPage.h"

namespace {

constexpr const char* kPageSound = "sound/Others/Page Jump-1";

// Stores without the video offer.
bool offers_video() {
    const auto channel = game_data::_instance().m_distribution_channel;
    return channel != channel_android_wandoujia && channel != channel_android_dangle;
}

int game_day() {
    const engine::PrefStore& store = engine::prefs();
    return store.has_key(day_keys::days) ? store.get_int(day_keys::days) : 0;
}

void refresh_diamonds() {
    if (TrainMainPage* room = TrainMainPage::_instance.get()) room->UpdateDia();
}

}  // namespace

std::shared_ptr<engine::Texture> album_picture(const s_t_value& row) {
    std::string bundle = game_player::_instance().role_name;
    // Only the bundle name is lowered, the row key stays as it is: role "Role" gives
    // "rolephoto/<key>". The unsigned char matters because tolower is undefined for negative
    // values.
    std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    bundle += "photo";
    return game_data::_instance().get_asset_res<engine::Texture>(bundle + "/" + row.key, bundle, ".jpg");
}

void AlbumShaer::describe(engine::Fields& f) {
    f.add("m_gui", &AlbumShaer::m_gui);
    f.add("m_photo", &AlbumShaer::m_photo);
    f.add("m_data", &AlbumShaer::m_data);
    f.add("m_reward", &AlbumShaer::m_reward);
    f.add("m_select", &AlbumShaer::m_select);
    f.add("m_lock", &AlbumShaer::m_lock);
}

void AlbumShaer::describe_methods(engine::Methods& m) {
    m.add("click", &AlbumShaer::click);
    m.add("Close", &AlbumShaer::Close);
}

void AlbumShaer::awake() {
    (void)claim_instance();
}

void AlbumShaer::on_destroy() {
    (void)release_instance();
}

bool AlbumShaer::showing() const {
    return m_gui && m_gui->active_self();
}

void AlbumShaer::open(std::shared_ptr<engine::Texture> picture, const std::string& caption) {
    editors_ui::set_shown(m_gui.get(), true);
    if (m_photo) m_photo->set_main_texture(std::move(picture));
    if (m_data) m_data->set_text(caption);
    // Reward and offer start out empty, so a plain view shows neither; the unlock fills them after
    // this call.
    if (m_reward) m_reward->set_text("");
    editors_ui::set_shown(m_select.get(), false);
    TrainMainPage* room = TrainMainPage::_instance.get();
    engine::SceneObject* hud = room ? room->m_gui.get() : nullptr;
    // Only a HUD that was showing is hidden and remembered. Opening a second picture over the
    // first finds it hidden already and keeps the earlier reference for Close.
    if (hud && hud->active_self()) {
        hud->set_active(false);
        m_hidden_hud = hud->ref();
    }
    (void)start_task(ManagerCtrl::DelayFunc(0.2f, [] {
        if (sys* hub = sys::_instance.get()) hub->play_sound(kPageSound);
    }));
}

// The stage of a new game is the guide's to move on; a covered room screen only means "later".
bool AlbumShaer::ShowAlbumMessage(const s_t_value& row) {
    TrainMainPage* room = TrainMainPage::_instance.get();
    engine::SceneObject* hud = room ? room->m_gui.get() : nullptr;
    if (!hud || !hud->active_in_hierarchy() || engine::prefs().get_int("NewTrainGameInitValue") <= 3)
        return false;
    // The unlock and its payment come before anything is shown, so the pop-up only reports them. A
    // picture unlocked before returns true without a pop-up, which tells the caller that nothing
    // is left to retry.
    if (!game_player::_instance().UnlockAlbum(row.key, row.value_3, game_day())) {
        engine::logf("album: {} is unlocked already", row.key);
        return true;
    }
    m_dia = row.value_3;
    open(album_picture(row), language_text(row.value_1));
    editors_ui::set_shown(m_lock.get(), false);
    if (m_reward) m_reward->set_text(fill_places(language_text("time_icon06"), {std::to_string(m_dia)}));
    // A picture that paid nothing gets no offer, since twice zero is zero.
    editors_ui::set_shown(m_select.get(), offers_video() && m_dia > 0);
    refresh_diamonds();
    return true;
}

void AlbumShaer::ShowAlbumMessage(std::shared_ptr<engine::Texture> picture, const std::string& key,
                                  bool locked) {
    // With no amount held, "ok" on a plain view can start no video.
    m_dia = 0;
    open(std::move(picture), key.empty() ? std::string() : language_text(key));
    editors_ui::set_shown(m_lock.get(), locked);
}

// Twice the picture's diamonds more, for a video watched to its end; a skipped or failed one pays
// nothing, and the offer is gone either way.
void AlbumShaer::watch_for_more(int more) {
    IRewardedVideo* videos = find_rewarded_video();
    if (!videos || videos->isAdvertAvailable().empty()) {
        editors_ui::prompt("facebook_23");
        return;
    }
    // The amount is captured by value, because Close has already set m_dia to zero when the video
    // ends.
    videos->PlayRewardedVideoAd(
        [more] {
            game_player::_instance().add_dia(more);
            editors_ui::prompt("facebook_30");
            refresh_diamonds();
        },
        [] {});
}

void AlbumShaer::click(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    if (pressed == "close" || pressed == "no") {
        Close();
    } else if (pressed == "ok") {
        // The reward is worked out before Close, which hides the offer and clears m_dia. A picture
        // that paid 50 offers 100 more; without a visible offer "ok" just closes.
        const int more = m_select && m_select->active_self() ? 2 * m_dia : 0;
        Close();
        if (more > 0) watch_for_more(more);
    }
    editors_ui::click_any_button();
}

void AlbumShaer::Close() {
    editors_ui::set_shown(m_gui.get(), false);
    editors_ui::set_shown(m_select.get(), false);
    if (m_photo) m_photo->set_main_texture(nullptr);
    // Only a HUD this pop-up hid comes back; the reference is then emptied, so a second Close
    // leaves the HUD alone.
    if (engine::SceneObject* hud = m_hidden_hud.get()) hud->set_active(true);
    m_hidden_hud = {};
    m_dia = 0;
    refresh_diamonds();
}
