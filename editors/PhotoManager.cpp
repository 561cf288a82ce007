/*
 * Takes photos of the heroine's room, shows them for approval and saves them, and runs the view
 * page that leads there. A press on the photo bar renders a camera into a texture at the end of a
 * frame; PhotoView shows it, and its save button hands it back to PhotoManager, which writes the
 * file on another thread. Manager, preview and a running save share the picture through
 * shared_ptr, so each can let go of it in its own time. Pages that open the bar or the view pass
 * themselves in, are hidden and remembered, and come back when it closes.
 */
#include "editors/PhotoManager.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "editors/MakeupPage.h"
#include "editors/editors_neighbours.h"
#include "editors/photo_file.h"
#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/host/host.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/texture.h"
#include "engine/ui/widget.h"
#include "life/ManagerCtrl.h"
#include "room_ui/CharacterCameraCtrl.h"
#include "room_ui/TrainMainPage.h"

namespace {

// The Android class that tells the media store about a new file, so that gallery apps can show it.
// On a host without it announce() does nothing.
constexpr const char* kMediaScanner = "android.media.MediaScannerConnection";

// Null after a log line when the room has no shop; callers skip the action.
editors_shop* shop() {
    editors_shop* s = editors_neighbours::shop.get();
    if (!s) engine::log("photo mode: no shop in this room");
    return s;
}

}  // namespace

// ---- PhotoView ----

void PhotoView::describe(engine::Fields& f) {
    f.add("m_tex", &PhotoView::m_tex);
}

void PhotoView::describe_methods(engine::Methods& m) {
    m.add("click", &PhotoView::click);
}

void PhotoView::start() {
    // The preview has the screen's aspect.
    if (engine::UITexture* picture = m_tex.get()) {
        // The width follows from the height: on a 1080 by 1920 screen a preview 960 high becomes
        // 540 wide. The casts matter, as whole-number division would give 0 on a portrait screen,
        // and a height of 0 is skipped to avoid dividing by it.
        const engine::Device& d = engine::device();
        if (d.screen_height() > 0)
            picture->set_width(
                int(float(d.screen_width()) / float(d.screen_height()) * float(picture->height())));
    }
}

void PhotoView::ShowPhoto(std::shared_ptr<engine::Texture> picture) {
    // A null picture leaves the preview as it is; emptying it is the work of clear().
    if (picture && m_tex) m_tex->set_main_texture(std::move(picture));
}

// Drops the preview's reference and the manager's together, so the pixels can be freed. A save in
// progress holds its own reference and is not disturbed.
void PhotoView::clear() {
    if (m_tex) m_tex->set_main_texture(nullptr);
    if (PhotoManager* photo = PhotoManager::_instance.get()) photo->m_texture.reset();
}

void PhotoView::click(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    // Any other name is ignored and leaves the preview open.
    if (pressed != "bt_seve" && pressed != "close") return;
    PhotoManager* photo = PhotoManager::_instance.get();
    if (photo) photo->OpenPhotoCam(nullptr);
    // The texture has to be handed over before clear() below, which empties the preview and the
    // manager alike.
    if (pressed == "bt_seve" && photo) photo->SaveAccountDataToPhoto(m_tex ? m_tex->main_texture() : nullptr);
    object().set_active(false);
    clear();
}

// ---- PhotoManager ----

void PhotoManager::describe(engine::Fields& f) {
    f.add("m_photo_gui", &PhotoManager::m_photo_gui);
    f.add("m_photoView", &PhotoManager::m_photoView);
    f.add("m_picPanel", &PhotoManager::m_picPanel);
    f.add("OpenGift", &PhotoManager::OpenGift);
    f.add("speakGui", &PhotoManager::speakGui);
}

void PhotoManager::describe_methods(engine::Methods& m) {
    m.add("click", &PhotoManager::click);
    m.add("TackCapture", &PhotoManager::TackCapture);
}

void PhotoManager::awake() {
    (void)claim_instance();
}

void PhotoManager::start() {
    cmessage_center::join(this);
}

void PhotoManager::on_destroy() {
    // Leaves the message center first, so that no message is sent to a manager that is going away.
    cmessage_center::leave(this);
    (void)release_instance();
}

void PhotoManager::message(const std::shared_ptr<s_message>& message) {
    const std::string& key = message->m_type;
    // Messages with any other key are ignored.
    if (key == "show_Feedback")
        editors_ui::set_shown(OpenGift.get(), true);
    else if (key == "Show_ui_MakeupGui")
        editors_ui::set_shown(speakGui.get(), false);
    else if (key == "Show_ui_CamBotten")
        OpenPhotoCam(nullptr);
}

void PhotoManager::OpenPhotoCam(engine::SceneObject* caller) {
    // The caller is hidden at once, while the bar itself follows 0.2 seconds later in open_bar.
    m_callTarget.hide_and_remember(caller);
    start_task(open_bar());
}

engine::Task PhotoManager::open_bar() {
    co_await engine::wait_seconds(0.2f);
    // Read after the wait, since the bar may have gone in the meantime.
    engine::SceneObject* bar = m_photo_gui.get();
    if (!bar) co_return;
    // Made active before its animations are added; it then slides and fades in over 0.6 seconds.
    bar->set_active(true);
    sys::add_pos_anim(*bar, 0.6f, {0, -150, 0}, 0);
    sys::add_alpha_anim(*bar, 0.6f, 0, 1, 0);
}

void PhotoManager::ClosePhotoCam() {
    m_callTarget.show_and_forget();
    editors_ui::set_shown(m_photo_gui.get(), false);
}

void PhotoManager::click(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    if (pressed == "bt_back") {
        editors_ui::set_shown(m_photo_gui.get(), false);
        ClosePhotoCam();
    } else if (pressed == "bt_cam") {
        // The bar is gone while the photo is taken. It returns through OpenPhotoCam, either when
        // the photo fails or when the preview is closed.
        editors_ui::set_shown(m_photo_gui.get(), false);
        TackCapture();
    } else if (pressed == "bt_pose") {
        // The pose shop over the bar, which comes back when it closes.
        if (editors_shop* s = shop()) s->open_pose_shop(m_photo_gui.get());
    } else if (pressed == "OpenFeedback") {
        engine::log("打开结算页面");
        OpenClearingPage();
    } else if (pressed == "bt_canel") {
        ClosePhoto();
    } else if (pressed == "close" || pressed == "bt_share") {
        // Both buttons let the day go on and put the photo panels away.
        if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->StartGame();
        editors_ui::set_shown(m_photo_gui.get(), false);
        editors_ui::set_shown(m_picPanel.get(), false);
    }
    editors_ui::click_any_button();
}

engine::Camera* PhotoManager::photo_camera() const {
    // The character camera's own photo camera comes first, then the main camera. The result can
    // still be null, which TackCapture handles.
    if (CharacterCameraCtrl* rig = CharacterCameraCtrl::_instance.get(); rig && rig->m_PhotoCamera)
        return rig->m_PhotoCamera.get();
    return engine::Camera::main();
}

void PhotoManager::TackCapture() {
    engine::Camera* camera = photo_camera();
    if (!camera) {
        engine::log_warning("photo: no camera to take the photo with");
        editors_ui::prompt("photo_failed");
        // The click has already hidden the bar, so without this the player would be left with
        // neither bar nor preview.
        OpenPhotoCam(nullptr);
        return;
    }
    const engine::Device& d = engine::device();
    const engine::Vec2 size = photo_file::photo_size(d.screen_width(), d.screen_height());
    // Passed as a Ref because the picture is taken at the end of the frame, and the camera may be
    // destroyed before then.
    start_task(capture(engine::Ref<engine::Camera>(camera), int(size.x), int(size.y)));
}

engine::Task PhotoManager::capture(engine::Ref<engine::Camera> camera, int width, int height) {
    engine::log("CaptureCamera");
    co_await engine::wait_end_of_frame();
    engine::Camera* cam = camera.get();
    // A camera that has gone and a render that failed both end as an empty result, so one branch
    // handles the two.
    auto picture = cam ? engine::render_camera(*cam, width, height) : std::nullopt;
    if (!picture) {
        editors_ui::prompt("photo_failed");
        OpenPhotoCam(nullptr);
        co_return;
    }
    // The photo before this one goes now, from the preview too, not when the preview closes.
    if (PhotoView* view = m_photoView.get()) view->clear();
    // Has to come after the clear() above, which resets m_texture and would otherwise throw the
    // new picture away.
    m_texture = std::make_shared<engine::Texture>("photo", std::move(*picture));
    co_await engine::wait_end_of_frame();
    // Looked up again after the wait. If ClosePhoto has dropped the picture in between, ShowPhoto
    // receives null and ignores it.
    if (PhotoView* view = m_photoView.get()) {
        view->object().set_active(true);
        view->ShowPhoto(m_texture);
    }
}

void PhotoManager::SaveAccountDataToPhoto(std::shared_ptr<engine::Texture> picture) {
    if (!picture) {
        editors_ui::prompt("photo_failed");
        return;
    }
    start_task(write_photo(std::move(picture)));
}

engine::Task PhotoManager::write_photo(std::shared_ptr<engine::Texture> picture) {
    // Stays true until the worker's result is in, whether the save succeeds or fails.
    m_saving = true;
    // Encoding a photo of millions of pixels takes a while: it runs beside the game.
    auto written = std::async(std::launch::async, [picture, when = engine::device_clock().local_now(),
                                                   where = photo_file::folder()] {
        // Runs on the worker thread with copies only: the time and folder were read when the
        // lambda was made, on the calling thread, and the captured shared_ptr keeps the picture
        // alive after the preview has been cleared.
        return photo_file::save(picture->image(), when, where);
    });
    // Asks with a zero timeout, so no frame is held up, and get() below returns at once. A future
    // from std::async waits in its destructor, so if this task is dropped midway the file is still
    // finished first.
    co_await engine::wait_until(
        [&written] { return written.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const auto path = written.get();
    m_saving = false;
    if (!path) {
        editors_ui::prompt("photo_failed");
        co_return;
    }
    // Set only after a successful save, so a failed one leaves the path of the previous photo.
    path_save = path->string();
    engine::log("updatePhoto");
    announce(*path);
    editors_ui::prompt("button_confirm1011");
}

void PhotoManager::announce(const std::filesystem::path& path) {
    engine::Host& host = engine::host();
    // Both classes have to be there; on other platforms the photo is saved without being
    // announced.
    if (!host.has_class(engine::kHostActivityClass) || !host.has_class(kMediaScanner)) return;
    const auto activity = host.get_static(engine::kHostActivityClass, "currentActivity").as_object();
    if (!activity) return;
    const engine::HostValue context = activity->call("getApplicationContext");
    // scanFile takes an array of paths, hence the list around the single one. The last two
    // arguments, the MIME types and the callback, are left empty.
    host.call_static(
        kMediaScanner, "scanFile",
        {context, engine::HostValue::List{path.string()}, engine::HostValue(), engine::HostValue()});
}

void PhotoManager::OpenClearingPage() {
    editors_ui::set_shown(m_photo_gui.get(), false);
    editors_ui::set_shown(OpenGift.get(), false);
    editors_ui::set_shown(m_picPanel.get(), true);
}

void PhotoManager::ClosePhoto() {
    editors_ui::set_shown(m_picPanel.get(), false);
    editors_ui::set_shown(m_photo_gui.get(), false);
    // Gives up the manager's reference only; a preview or a save that still holds the picture
    // keeps it alive.
    m_texture.reset();
}

// The bar and the picture panel give way to the speaking panel, which the "Show_ui_MakeupGui"
// message hides again.
void PhotoManager::OpenSpeakGui() {
    editors_ui::set_shown(m_photo_gui.get(), false);
    editors_ui::set_shown(m_picPanel.get(), false);
    editors_ui::set_shown(speakGui.get(), true);
}

// ---- photo_page ----

void photo_page::describe(engine::Fields& f) {
    f.add("m_gui", &photo_page::m_gui);
}

void photo_page::describe_methods(engine::Methods& m) {
    m.add("click", &photo_page::click);
    m.add("closeShopGUI", &photo_page::closeShopGUI);
}

void photo_page::awake() {
    (void)claim_instance();
}

void photo_page::on_destroy() {
    (void)release_instance();
}

void photo_page::open(engine::SceneObject* caller) {
    // The caller is remembered so that "bt_main" can bring it back.
    m_openedOver.hide_and_remember(caller);
    editors_ui::set_shown(m_gui.get(), true);
    editors_ui::enter_view_mode();
}

void photo_page::click(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    if (pressed == "bt_main") {
        editors_ui::leave_view_mode();
        editors_ui::set_shown(m_gui.get(), false);
        // Leaving must not strand the player on an empty screen.
        m_openedOver.show_and_forget();
    } else if (pressed == "bt_begin") {
        editors_ui::set_shown(m_gui.get(), false);
        // The pose shop is opened over the makeup page, not over this one, which has just been
        // hidden. Without a makeup page the shop gets no caller.
        MakeupPage* makeup = MakeupPage::_instance.get();
        openShopGUI(makeup ? makeup->m_gui.get() : nullptr);
    } else if (pressed == "bt_cam") {
        // This page is handed over as the caller, so the bar hides it and ClosePhotoCam shows it
        // again.
        if (PhotoManager* photo = PhotoManager::_instance.get()) photo->OpenPhotoCam(m_gui.get());
    } else if (pressed == "bt_FBAD") {
        if (editors_shop* s = shop()) s->Primaryclothing(&object());
    } else if (pressed == "bt_Attention") {
        (void)engine::device().open_url(game_data::_instance().m_AttentionURL);
    }
    editors_ui::click_any_button();
}

void photo_page::openShopGUI(engine::SceneObject* caller) {
    // The pose shop hides the caller and shows it again when it closes.
    if (editors_shop* s = shop()) s->open_pose_shop(caller);
}

void photo_page::closeShopGUI() {
    // With no page remembered, the room's main page is used, so closing the shop has something to
    // show.
    if (!m_callTarget.get())
        if (TrainMainPage* room = TrainMainPage::_instance.get()) m_callTarget.remember(room->m_gui.get());
    // Shown again, and still remembered for the next time the shop closes.
    m_callTarget.show();
}
