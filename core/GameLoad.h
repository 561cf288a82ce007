#pragma once
// GameLoad: the loader of the scene "AndroidStart". When it starts it keeps its object across scene
// changes and runs the start-up: it begins loading the room scene "roomyj" in the background with its
// activation held, fetches the version manifest and applies it, shows the advert (a downloaded
// picture or the advert video panel) and waits for the player to close it; then the real-name form
// (for a player without a real-name record) and the play-time gate decide whether the held room
// scene may activate. A failed fetch goes on at once with the switches the data store was made with.
//
// Files: GameLoad.cpp (life, start-up fetch, advert, buttons), GameLoad_gate.cpp (real-name form,
// play-time gate, message box), GameLoad_notice.cpp (notice, QR picture, registration; nothing in the
// start-up starts them). Requests are polled every 0.1 s. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "core/scene_singleton.h"
#include "core/version_manifest.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class AsyncOperation;
class SceneLoad;
class SceneObject;
class UITexture;
}  // namespace engine

// The loader (_instance, the first one made) is reached by the channel logins and the login screen.
class GameLoad : public engine::Behaviour, public scene_singleton<GameLoad, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "GameLoad";

    // Paths of the real-name panel's objects below the loader's own object.
    static constexpr const char* kCertificationPanel = "certification_panel";
    static constexpr const char* kForm = "certification_panel/certification";
    static constexpr const char* kBackPage = "certification_panel/back_";
    static constexpr const char* kNameInput = "certification_panel/certification/nam_bar/key_code";
    static constexpr const char* kNumberInput = "certification_panel/certification/code_bar/key_code";
    static constexpr const char* kMessage = "certification_panel/message";
    static constexpr const char* kMessageLabel = "certification_panel/message/Label";
    // The scene the loader lets in.
    static constexpr const char* kRoomScene = "roomyj";
    // The most the loader takes of a manifest or notice, and of a picture; a larger reply is a failed
    // fetch. Far above what the files hold, far below anything that could hurt.
    static constexpr std::size_t kMaxTextReply = 256u << 10;
    static constexpr std::size_t kMaxPictureReply = 8u << 20;

    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // --- Fields ---
    std::shared_ptr<engine::SceneLoad> ays;         // the held load of the room scene
    std::string m_image_url;                        // advert picture; empty: the advert video panel
    std::string m_advert_url;                       // opened when the advert is touched
    std::string m_qrCode;                           // QR picture of the notice
    std::optional<version_manifest> m_version_www;  // the last manifest read
    engine::Ref<engine::SceneObject> m_waitingIcon;
    engine::Ref<engine::UITexture> m_advertImage;
    engine::Ref<engine::SceneObject> m_advert_panel;
    engine::Ref<engine::SceneObject> m_advert_video;
    engine::Ref<engine::SceneObject> m_Notice_gui;
    engine::Ref<engine::UITexture> m_qrImage;
    engine::Ref<engine::SceneObject> m_key_panel;
    engine::Ref<engine::SceneObject> m_waiting;  // hidden by the login screen

    // --- Life ---
    void awake() override;
    void start() override;
    void on_destroy() override;

    // --- Start-up (GameLoad.cpp) ---
    // The start-up fetch: held room load, manifest, advert.
    engine::Task download_res();
    // Runs the start-up fetch again.
    void init_game();
    // "?t=" and a random number from 0 to 99999, so that no cache answers.
    [[nodiscard]] static std::string get_url_end();
    engine::Task GetImageForWWW();
    void ShwoVideo();
    // The loader's button handler, by the pressed object's name.
    void click(engine::SceneObject* pressed);
    // Channels whose notice offers going on without the network.
    void NoNetWork();
    // The login screen first (when the scene has one), then: a player with a real-name record goes to
    // the gate; any other fills in the form.
    void start_game();
    // Lets the held room scene activate (no step of the start-up uses it).
    engine::Task LoadScence();

    // --- Real-name form and gate (GameLoad_gate.cpp) ---
    // The play-time gate: admits the player or shows the refusal for 3 s.
    void continue_game();
    // Submit of the real-name form.
    void PlayerCertification();
    void OpenCertification();
    void OpenCertification_back();
    void ColseMessagePanel();
    // Whether the gate has let the room scene in.
    [[nodiscard]] bool admitted() const { return m_admitted; }

    // --- Notice and registration (GameLoad_notice.cpp) ---
    engine::Task gonggao();
    void show_gonggao();
    engine::Task GetQRCodeForWWW();
    // Registers an account; the outcome is only logged.
    engine::Task Register(std::string user_name, std::string password);

  private:
    // Request options of the texts and of the pictures the loader fetches.
    [[nodiscard]] static engine::HttpOptions text_reply();
    [[nodiscard]] static engine::HttpOptions picture_reply();
    // Waits for the operation, looking every 0.1 s as the start-up does.
    static engine::Task poll(const engine::AsyncOperation& operation);
    // The object at a path below the loader's own, or null (logged).
    [[nodiscard]] engine::SceneObject* part(const char* path) const;
    void show(const char* path, bool shown) const;
    static void show(const engine::Ref<engine::SceneObject>& object, bool shown);
    // Takes the manifest's switches, and its advert addresses on the channels that show them.
    void apply_manifest(const version_manifest& manifest);
    // Writes the text into the message box and shows it; ColseMessagePanel hides it 3 s later.
    void show_message(const std::string& text);
    void admit();

    bool m_admitted = false;
    bool m_login_open = false;  // the login screen was asked once
    bool m_past_login = false;  // signed in, a guest, or no screen
};
