/*
 * Takes the game from launch to the point where the room scene may open. The download_res() task
 * starts loading that scene with activation held back, fetches the version manifest and puts up an
 * advert picture or the video panel. A missing folder, manifest or picture leads straight to
 * start_game(), and so does closing the advert. start_game() passes the player through the login
 * screen and then, when the record lacks it, the certification form. The handle ays is shared by
 * these steps: whichever needs it first creates it, and admit() or LoadScence() lets the scene
 * activate.
 */
#include "core/GameLoad.h"

#include "core/core_neighbours.h"

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/texture.h"

namespace {

// Channels whose own login follows the manifest: the busy indicator stays up for it.
bool keeps_busy_indicator(e_distribution_channel channel) {
    return channel == channel_android_wandoujia || channel == channel_android_dangle ||
           channel == channel_android_wuKong;
}

// Channels that show a downloaded advert picture; the others always show the advert video panel.
bool shows_advert_picture(e_distribution_channel channel) {
    return channel == channel_ios_chinese || channel == channel_android_universal ||
           channel == channel_android_google;
}

}  // namespace

void GameLoad::describe(engine::Fields& f) {
    f.add("m_image_url", &GameLoad::m_image_url);
    f.add("m_advert_url", &GameLoad::m_advert_url);
    f.add("m_qrCode", &GameLoad::m_qrCode);
    f.add("m_waitingIcon", &GameLoad::m_waitingIcon);
    f.add("m_advertImage", &GameLoad::m_advertImage);
    f.add("m_advert_panel", &GameLoad::m_advert_panel);
    f.add("m_advert_video", &GameLoad::m_advert_video);
    f.add("m_Notice_gui", &GameLoad::m_Notice_gui);
    f.add("m_qrImage", &GameLoad::m_qrImage);
    f.add("m_key_panel", &GameLoad::m_key_panel);
    f.add("m_waiting", &GameLoad::m_waiting);
}

// The texts are keys separate from the C++ names: renaming a method without its text still
// compiles, but lookups by text keep the old spelling.
void GameLoad::describe_methods(engine::Methods& m) {
    m.add("click", &GameLoad::click);
    m.add("NoNetWork", &GameLoad::NoNetWork);
    m.add("PlayerCertification", &GameLoad::PlayerCertification);
    m.add("OpenCertification", &GameLoad::OpenCertification);
    m.add("OpenCertification_back", &GameLoad::OpenCertification_back);
    m.add("ColseMessagePanel", &GameLoad::ColseMessagePanel);
    m.add("continue_game", &GameLoad::continue_game);
    m.add("start_game", &GameLoad::start_game);
    m.add("ShwoVideo", &GameLoad::ShwoVideo);
    m.add("show_gonggao", &GameLoad::show_gonggao);
    m.add("init_game", &GameLoad::init_game);
}

// --- Life ---

void GameLoad::awake() {
    // A loader that fails to claim the instance stops here and again in start(), so it runs no
    // download of its own.
    if (!claim_instance()) {
        engine::log_warningf("GameLoad: a second loader on \"{}\" is ignored", name());
        return;
    }
    // Without addresses of its own the scene's loader takes the QR picture from the content folder,
    // and the download page too when the folder is on the web (a browser opens only web pages).
    const std::string& folder = game_data::_instance().get_oss_url();
    if (!folder.empty()) {
        // File names are appended without a separator, so the folder text has to end in its own
        // slash. Addresses already set are kept.
        if (m_advert_url.empty() && engine::is_web_url(folder)) m_advert_url = folder + "download.html";
        if (m_qrCode.empty()) m_qrCode = folder + "qrcode.png";
    }
}

void GameLoad::start() {
    if (!is_instance()) return;
    // The loader's object has to outlive the change to the room scene.
    engine::dont_destroy_on_load(object());
    start_task(download_res());
}

void GameLoad::on_destroy() {
    (void)release_instance();
}

// --- Start-up ---

engine::HttpOptions GameLoad::text_reply() {
    engine::HttpOptions options;
    options.max_reply_bytes = kMaxTextReply;
    return options;
}

engine::HttpOptions GameLoad::picture_reply() {
    engine::HttpOptions options;
    options.max_reply_bytes = kMaxPictureReply;
    return options;
}

// Looks every 0.1 s, so a finished request is noticed slightly late; one already done returns
// without waiting. The operation is held by reference: the caller must keep it alive across the
// co_await, as both callers do with a local request.
engine::Task GameLoad::poll(const engine::AsyncOperation& operation) {
    while (!operation.is_done()) co_await engine::wait_seconds(0.1f);
}

engine::Task GameLoad::download_res() {
    co_await engine::wait_seconds(0.1f);
    // init_game() can run this task again; the preload begun the first time is then reused.
    if (!ays) {
        ays = engine::load_scene_async(kRoomScene);
        // Without this the room could replace the loader scene as soon as it had loaded, before
        // login and certification.
        ays->set_allow_activation(false);
    }
    show(m_waitingIcon, true);
    game_data& data = game_data::_instance();
    if (data.get_oss_url().empty()) {
        engine::log("GameLoad: no content folder is set (version_folder_url); starting without the manifest");
        start_game();
    } else {
        auto request =
            engine::HttpRequest::get(version_manifest::address(data) + get_url_end(), text_reply());
        co_await poll(*request);
        std::optional<version_manifest> manifest;
        if (request->error().empty()) manifest = version_manifest::read(request->text(), data.get_oss_url());
        if (!manifest) {
            // A failed fetch and an unreadable file both leave the switches as they are.
            engine::logf("GameLoad: no version manifest ({}); starting with the built-in switches",
                         request->error().empty() ? "unreadable" : request->error());
            start_game();
        } else {
            // Copied, not moved: apply_manifest() still reads the local one.
            m_version_www = manifest;
            apply_manifest(*manifest);
            // Tests the field, not the manifest: on a channel without advert pictures the
            // manifest's address is never stored, so an otherwise empty field leads to the video
            // panel.
            if (!m_image_url.empty()) {
                // Not awaited: the task runs on to the busy indicator below while the picture is
                // still being fetched.
                start_task(GetImageForWWW());
            } else {
                ShwoVideo();
            }
        }
    }
    if (!keeps_busy_indicator(data.m_distribution_channel)) show(m_waitingIcon, false);
}

void GameLoad::apply_manifest(const version_manifest& manifest) {
    game_data& data = game_data::_instance();
    manifest.apply(data);
    engine::logf("GameLoad: version manifest applied: review {}, androidZhifu {}, sale {:g}", data.m_review,
                 data.m_androidZhifu, data.m_sale);
    // An entry absent from the manifest leaves the present value standing.
    if (manifest.advertImage_url) {
        if (shows_advert_picture(data.m_distribution_channel)) {
            m_image_url = *manifest.advertImage_url;
        } else {
            engine::log("GameLoad: this channel shows no advert picture; the advert video panel it is");
        }
    }
    // Replaces the download page that awake() may have filled in.
    if (manifest.advert_url) m_advert_url = *manifest.advert_url;
}

void GameLoad::init_game() {
    start_task(download_res());
}

std::string GameLoad::get_url_end() {
    // A varying ending such as "?t=4711" keeps a cache from answering with an old copy. It is
    // appended as it is, so the address must not carry a query already.
    return "?t=" + std::to_string(engine::random().range_int(0, 100000));
}

engine::Task GameLoad::GetImageForWWW() {
    auto request = engine::HttpRequest::get(m_image_url + get_url_end(), picture_reply());
    co_await poll(*request);
    std::optional<engine::Image> picture;
    if (request->error().empty()) picture = request->image();
    // Either failure goes on to start_game(), so the player is not left waiting for an advert that
    // cannot appear. On success nothing more happens until the advert is closed.
    if (!picture || !m_advertImage) {
        if (!m_advertImage) engine::log_error("GameLoad: the scene gives no advert picture widget");
        start_game();
        co_return;
    }
    m_advertImage->set_main_texture(std::make_shared<engine::Texture>("advert", std::move(*picture)));
    // The widget's parent is the panel, so switching it on reveals the picture after its texture
    // is in place.
    if (engine::SceneObject* panel = m_advertImage->object().parent()) panel->set_active(true);
    engine::log("GameLoad: the advert picture is up");
}

void GameLoad::ShwoVideo() {
    show(m_advert_video, true);
}

// Buttons are told apart by object name, so renaming one in the scene disconnects it; unknown
// names do nothing.
void GameLoad::click(engine::SceneObject* pressed) {
    if (!pressed) return;
    const std::string& button = pressed->name();
    if (button == "close_notice") {
        show(m_Notice_gui, false);
        start_game();
    } else if (button == "close_advert") {
        // The video panel closes with it: it has no other way out.
        show(m_advert_panel, false);
        show(m_advert_video, false);
        show(m_Notice_gui, false);
        start_game();
    } else if (button == "Texture" || button == "AdTexture") {
        if (m_advert_url.empty()) {
            engine::log("GameLoad: this advert has no page to open");
        } else {
            engine::device().open_url(m_advert_url);
        }
    } else if (button == "key_button") {
        show(m_key_panel, true);
    } else if (button == "close_key_panel") {
        show(m_key_panel, false);
    }
}

void GameLoad::NoNetWork() {
    if (game_data::_instance().m_distribution_channel != channel_android_google) return;
    show(m_Notice_gui, false);
    start_game();
}

// May be called repeatedly. With a login screen the first call opens it and returns; its callback
// sets m_past_login and calls again, and that second pass reaches the certification check.
void GameLoad::start_game() {
    // The account screen comes first, once; it calls back here when the player goes on.
    if (!m_past_login) {
        if (core_login_screen* login = core_neighbours::login_screen.get()) {
            // A further call while the screen is up, say from another close button, must not open
            // it twice.
            if (m_login_open) return;
            m_login_open = true;
            // The callback holds a Ref and tests it, since the loader may be gone by the time the
            // player goes on.
            login->open_login([self = engine::Ref<GameLoad>(this)] {
                if (!self) return;
                // Must be set before the call below: m_login_open stays true, so the second pass
                // would otherwise return early.
                self->m_past_login = true;
                self->start_game();
            });
            return;
        }
        m_past_login = true;
    }
    // The first use of the record: a first launch has its new game (which wipes the store) here, before
    // the form stores anything.
    if (game_player::_instance().IsCertification()) {
        continue_game();
        return;
    }
    show(kCertificationPanel, true);
    show(kForm, true);
    show(m_advert_video, false);
    show(m_advert_panel, false);
}

engine::Task GameLoad::LoadScence() {
    if (!ays) ays = engine::load_scene_async(kRoomScene);
    ays->set_allow_activation(true);
    co_await engine::next_frame();
    co_await *ays;
}

// Every call hides the panel, but the scene is released once.
void GameLoad::admit() {
    show(kCertificationPanel, false);
    if (m_admitted) return;
    m_admitted = true;
    engine::log("GameLoad: admitted; the room scene may open");
    // Still null if the player is admitted before download_res() has finished its first short
    // wait.
    if (!ays) ays = engine::load_scene_async(kRoomScene);
    ays->set_allow_activation(true);
}

// --- Objects of the scene ---

engine::SceneObject* GameLoad::part(const char* path) const {
    // The path is looked up below the loader's own object. A miss is logged and returned as null,
    // which show() skips.
    engine::SceneObject* found = object().find(path);
    if (!found) engine::log_errorf("GameLoad: the scene has no \"{}\" below \"{}\"", path, name());
    return found;
}

void GameLoad::show(const char* path, bool shown) const {
    if (engine::SceneObject* o = part(path)) o->set_active(shown);
}

// Unlike the overload taking a path, an unset reference is passed over without a log line, so
// scenes may leave these widgets out.
void GameLoad::show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->set_active(shown);
}
