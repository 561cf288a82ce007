#pragma once
// Login_Validate: the account screen of the loader scene, opened by the loader before its real-name
// step (core_neighbours::login_screen). Two panels: the sign-up panel (name and masked password
// inputs; on a first start a proposed random account) and the returning-player panel (the stored
// account name). Both offer to play on as a guest, which is also the way on when the server cannot
// be reached or its reply cannot be read; nothing on the device is lost either way.
//
// Exchanges (account_reply.h), one at a time: a sign-in with the typed password or the stored
// session token; a registration when the server knows no such name (asked first unless it is the
// proposed account); an upload of the save after a registration or sign-in that keeps this device's
// game, retried after 2, 4, 8 and 16 s and then given up with a logged error.
//
// The device's game is never wiped without asking: a sign-in to another account than the stored one,
// or to any account while a guest's game is here, asks first, and then the server's copy replaces the
// local game only once it has been read whole (no copy: a new game). A registration keeps the local
// game and uploads it; a save with an impossible coin count is not uploaded (logged), nor wiped.
//
// Secrets: the typed password lives only in the exchange that sends it; the session token is kept
// sealed in the protected credential store (engine/device/credentials.h), never in the preferences;
// an old clear "password" preference is used once for the sign-in and deleted at once. Nothing logs
// either. A new account's picture (the sign-up panel with its password masked) goes to the game's
// writable folder only, as "accountInfo<y><M><d><H><m><s>.png".
//
// Main thread only; its object lives under the loader, which outlives the loader scene, so an upload
// finishes in the room.

#include <functional>
#include <optional>
#include <string>

#include "core/core_neighbours.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "services/account_reply.h"

namespace engine {
class SceneObject;
class UIInput;
class UILabel;
}  // namespace engine

class Login_Validate : public engine::Behaviour,
                       public scene_singleton<Login_Validate, singleton_rule::first_stays>,
                       public core_login_screen {
  public:
    static constexpr const char* component_type_name = "Login_Validate";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Preference keys: the signed-in account's name; the old clear password (read once, deleted); the
    // old local-save marker (deleted once that save is uploaded).
    static constexpr const char* kAccountKey = "user_account";
    static constexpr const char* kClearPasswordKey = "password";
    static constexpr const char* kLocalSaveKey = "count";
    // The session token's name in the protected credential store.
    static constexpr const char* kTokenCredential = "account_token";
    // Names and passwords have 6 to 14 characters (the hint's rule).
    static constexpr int kMinLength = 6, kMaxLength = 14;
    // Coins above this mark a save no honest game reaches: it is not uploaded.
    static constexpr int kImpossibleGold = 100000000;
    static constexpr int kUploadAttempts = 5;
    static constexpr float kFirstUploadRetry = 2.0f;

    engine::Ref<engine::UIInput> m_name;
    engine::Ref<engine::UIInput> m_pass;
    bool m_bIsLogin = false;                          // a sign-in succeeded
    bool m_bIsFirstPlay = false;                      // a new account's picture was saved
    engine::Ref<engine::SceneObject> m_login_gui;     // the returning-player panel ("login_gui")
    engine::Ref<engine::SceneObject> m_login_gui_ex;  // the sign-up panel
    engine::Ref<engine::SceneObject> m_confirm;       // the question before a wipe or a new account
    engine::Ref<engine::UILabel> m_confirm_text;
    engine::Ref<engine::UILabel> m_log;         // the message line
    engine::Ref<engine::UILabel> m_account;     // the stored name on the returning-player panel
    engine::Ref<engine::SceneObject> m_screen;  // all that shows; the component's own object stays on
    engine::Ref<engine::SceneObject> m_busy;    // "connecting", while a sign-in or registration runs

    // What a successful sign-in does to this device's game.
    enum class arrival {
        keep_local,        // the same account: its game stays and is uploaded
        take_server_copy,  // nothing to lose here: the server's copy (or the fresh game) is taken
        ask_then_replace,  // another account's or a guest's game is here: asked first
    };
    [[nodiscard]] static arrival arrival_for(const std::string& stored_account, const std::string& account,
                                             bool local_progress);
    // 6 to 14 characters (code points), else the refusal's text.
    [[nodiscard]] static std::optional<std::string> length_problem(const std::string& account,
                                                                   const std::string& password);
    // Whether this device holds a game played beyond its start (or the old local-save marker).
    [[nodiscard]] static bool has_local_progress();

    // core_login_screen: shows the screen; `then` runs once when the player goes on.
    void open_login(std::function<void()> then) override;
    void InitLogin();
    void show_login();
    void show_login_ex(bool _trun);
    // "bt_login", "change", "guest", "yes", "no".
    void click(engine::SceneObject* obj);
    bool check_text_format(const std::string& account, const std::string& password);
    void ShowDialog(const std::string& error);
    // Channel sign-in entries: the channel's own sign-in, and its panel a second later unless that
    // came first.
    void Channel_Sign(const std::string& account, const std::string& password);
    void show_channel_login();
    void show_channel();
    // The iOS host's answer about the cloud save, by method name.
    void gamecenter_callback(const std::string& _data);

    void awake() override;
    void on_destroy() override;

  private:
    using proof = account_reply::proof;
    void SignIn(std::string account, proof with);
    void Register(std::string account, std::string password);
    void UploadDataToServer(std::string account, proof with);
    engine::Task sign_in(std::string account, proof with);
    engine::Task registration(std::string account, std::string password);
    engine::Task upload(std::string account, proof with);
    engine::Task SaveAccountDataToPhoto();
    // One exchange: its reply, or nothing with the message line telling why (network, unreadable).
    struct posted {
        std::optional<account_reply::reply> answer;
    };
    engine::Task post(account_reply::exchange which, std::string account, proof with, const std::string* data,
                      posted& out, bool quiet);
    // The sign-in went through: arrive with the account, asking first where the device's game would go.
    void arrive(const std::string& account, const account_reply::reply& answer);
    // False (told) when the server's copy cannot be read: then nothing here changed.
    bool replace_local_game(const std::string& account, const std::optional<std::string>& server_copy);
    void login_success(const std::string& account, const std::string& code);
    void ask(const std::string& text, std::function<void()> yes);
    void close_screen();
    void set_exchanging(bool exchanging);
    [[nodiscard]] static std::string stored_account();

    std::function<void()> m_then;
    std::function<void()> m_on_yes;
    std::string m_proposed;  // the random account offered on a first start
    bool m_exchanging = false;
    bool m_uploading = false;
};
