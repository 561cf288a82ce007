/*
 * Signs a player in, registers new names, uploads the save and settles whose game this device
 * keeps. open_login shows a panel, click turns a press into a token or password proof, and SignIn,
 * Register and UploadDataToServer each start a task that talks to the server through post. A
 * successful sign-in goes to arrive, which compares the stored account with the new one before a
 * local game is replaced. close_screen hands control to the continuation given to open_login.
 * Sign-in and registration share the m_exchanging flag, while uploads have their own.
 */
#include "services/Login_Validate.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/GameLoad.h"
#include "core/account_server.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/random_strings.h"
#include "core/text_format.h"
#include "engine/clock.h"
#include "engine/device/credentials.h"
#include "engine/files/file_io.h"
#include "engine/files/writable_folder.h"
#include "engine/image/image.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace {

using account_reply::exchange;
using account_reply::outcome;

// The address of an exchange, from the settings' account server.
const std::string& address(exchange which) {
    const game_data& data = game_data::_instance();
    switch (which) {
        case exchange::sign_in:
            return data.m_server_load_url;
        case exchange::registration:
            return data.m_server_new_url;
        case exchange::upload:
            return data.m_server_save_url;
    }
    // Reached only for a value outside the enumerators, so that each path returns an address.
    return data.m_server_load_url;
}

// The text of a refusal the server answered.
std::string refusal_text(outcome what) {
    switch (what) {
        case outcome::wrong_password:
            return language_text("login_wrong_password");
        case outcome::name_taken:
            return language_text("login_name_taken");
        case outcome::server_failure:
            return language_text("login_server_failure");
        case outcome::wrong_length:
            return language_text("login_wrong_length");
        case outcome::no_account:
            return language_text("label_random_tips84");
        case outcome::frozen:
            return language_text("login_frozen");
        // Neither of these is a refusal, so they yield an empty text. They are named instead of
        // left to a default, which lets a compiler that checks switches point out a new outcome.
        case outcome::success:
        case outcome::no_effect:
            break;
    }
    return {};
}

// An object that is not set is skipped, so a scene may leave out a panel.
void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

// A save document the game can take whole: one JSON object, not past the record's limit.
bool readable_copy(const std::string& text) {
    // The size is checked first, so an oversized text is never parsed.
    if (text.size() > game_player::kMaxSaveDocumentBytes) return false;
    // With exceptions turned off, broken JSON gives a discarded value that is not an object, so it
    // fails the next check. An empty object "{}" is turned down as well, since it holds no game.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    return doc.is_object() && !doc.empty();
}

}  // namespace

void Login_Validate::describe(engine::Fields& f) {
    f.add("m_name", &Login_Validate::m_name);
    f.add("m_pass", &Login_Validate::m_pass);
    f.add("m_login_gui", &Login_Validate::m_login_gui);
    f.add("m_login_gui_ex", &Login_Validate::m_login_gui_ex);
    f.add("m_confirm", &Login_Validate::m_confirm);
    f.add("m_confirm_text", &Login_Validate::m_confirm_text);
    f.add("m_log", &Login_Validate::m_log);
    f.add("m_account", &Login_Validate::m_account);
    f.add("m_screen", &Login_Validate::m_screen);
    f.add("m_busy", &Login_Validate::m_busy);
}

// invoke and cancel_invoke name "show_channel" by text, so renaming that entry has to reach both
// calls.
void Login_Validate::describe_methods(engine::Methods& m) {
    m.add("click", &Login_Validate::click);
    m.add("InitLogin", &Login_Validate::InitLogin);
    m.add("show_login", &Login_Validate::show_login);
    m.add("show_channel_login", &Login_Validate::show_channel_login);
    m.add("show_channel", &Login_Validate::show_channel);
    m.add("gamecenter_callback", &Login_Validate::gamecenter_callback);
}

void Login_Validate::awake() {
    claim_instance();
}

void Login_Validate::on_destroy() {
    release_instance();
}

// --- Rules ---

Login_Validate::arrival Login_Validate::arrival_for(const std::string& stored, const std::string& account,
                                                    bool local_progress) {
    // With "ann" stored, signing in as "ann" keeps the local game and signing in as "bob" asks
    // first. With nothing stored, a device without progress takes the server's copy, and one with
    // progress asks.
    if (!stored.empty() && stored == account) return arrival::keep_local;
    if (stored.empty() && !local_progress) return arrival::take_server_copy;
    return arrival::ask_then_replace;
}

// Returns the text of the first problem, or nothing when both fit. The name is judged before the
// password, so if both are wrong only the name is reported.
std::optional<std::string> Login_Validate::length_problem(const std::string& account,
                                                          const std::string& password) {
    const auto fits = [](const std::string& text) {
        // Counts code points, not bytes: a name of three Chinese characters counts as 3 although
        // it takes 9 bytes in UTF-8. Both limits are inclusive.
        const std::size_t n = engine::count_code_points(text);
        return n >= kMinLength && n <= kMaxLength;
    };
    if (!fits(account)) return language_text("login_name_length");
    if (!fits(password)) return language_text("login_password_length");
    return std::nullopt;
}

// Either key is enough. A confirmed upload deletes kLocalSaveKey, so the stage key can be the only
// mark left of a game that was played here.
bool Login_Validate::has_local_progress() {
    const engine::PrefStore& store = engine::prefs();
    return store.has_key(kLocalSaveKey) || store.has_key(game_player::kNewGameStageKey);
}

std::string Login_Validate::stored_account() {
    return engine::prefs().get_string(kAccountKey);
}

// --- The screen ---

void Login_Validate::open_login(std::function<void()> then) {
    // Stored before anything else, because the guest path below already hands control on through
    // close_screen.
    m_then = std::move(then);
    // The record first: a first launch's new game wipes the store, and must not take the account along.
    (void)game_player::_instance();
    if (address(exchange::sign_in).empty()) {
        engine::log("login: no account server is set; playing as a guest");
        close_screen();
        return;
    }
    InitLogin();
}

void Login_Validate::InitLogin() {
    show(m_screen, true);
    show(m_confirm, false);
    if (game_data::_instance().m_distribution_channel == channel_ios_international) {
        // That build signs in through the host; the start goes on.
        close_screen();
        return;
    }
    // The presence of the key decides, not its value: a device with a stored account gets the
    // returning player's panel, another one gets a proposed name and password.
    if (engine::prefs().has_key(kAccountKey)) {
        show_login();
    } else {
        show_login_ex(true);
    }
}

void Login_Validate::show_login() {
    engine::log("OldUser");
    const std::string account = stored_account();
    // The name is set here before the server has confirmed it; login_success sets it again
    // together with the code.
    game_data::_instance().g_sAccount = account;
    if (m_account) m_account->set_text(account);
    show(m_login_gui_ex, false);
    show(m_login_gui, true);
    ShowDialog("");
}

// With true the fields are filled with a proposed new account; with false the stored name is shown
// and the password is left for the player to type.
void Login_Validate::show_login_ex(bool _trun) {
    show(m_login_gui, false);
    show(m_login_gui_ex, true);
    if (_trun) {
        // Remembered so that sign_in can tell the proposal from a typed name: an unknown proposed
        // name is registered at once, an unknown typed one is asked about first.
        m_proposed = random_strings::CreateRandom(2, 6);
        if (m_name) m_name->set_value(m_proposed);
        if (m_pass) m_pass->set_value(random_strings::CreateRandom(0, 6));
        ShowDialog("[B8B8B8]" + language_text("login_new_account"));
    } else {
        if (m_name) m_name->set_value(stored_account());
        if (m_pass) m_pass->clear();
        ShowDialog("[B8B8B8]" + language_text("login_rule_hint"));
    }
}

// Acts on the name of the pressed object. The confirm buttons and "guest" are handled before the
// exchange check, so they respond while a request is out, whereas "change" and "bt_login" are
// turned away until it ends.
void Login_Validate::click(engine::SceneObject* obj) {
    if (!obj) return;
    const std::string& button = obj->name();
    if (button == "yes" || button == "no") {
        show(m_confirm, false);
        // Taken out before it runs, so a question asked from inside the callback is not wiped
        // afterwards and a second "yes" finds nothing to call. A moved-from std::function has an
        // unspecified state, hence the explicit reset.
        auto yes = std::move(m_on_yes);
        m_on_yes = {};
        if (button == "yes" && yes) yes();
        if (button == "no") ShowDialog(language_text("login_kept_local"));
        return;
    }
    if (button == "guest") {
        engine::log("login: playing on as a guest");
        close_screen();
        return;
    }
    if (m_exchanging) {
        engine::log("login: an exchange with the server is under way; the press waits for it");
        return;
    }
    if (button == "change") {
        show_login_ex(false);
        return;
    }
    if (button != "bt_login") return;
    // "bt_login" is the button's name on more than one panel, so the parent tells them apart:
    // under "login_gui" the stored account signs in, elsewhere the typed fields are used.
    const engine::SceneObject* parent = obj->parent();
    if (parent && parent->name() == "login_gui") {
        // The returning player: the session token, or once an old clear password (deleted now).
        const std::string account = stored_account();
        if (auto token = engine::load_credential(kTokenCredential)) {
            SignIn(account, {proof::kind::token, std::move(*token)});
            return;
        }
        engine::PrefStore& store = engine::prefs();
        if (store.has_key(kClearPasswordKey)) {
            std::string password = store.get_string(kClearPasswordKey);
            // Removed and saved before the request goes out, so the clear text is gone even if the
            // sign-in fails. Without a token the next press then finds neither proof and leads to
            // the typing panel.
            store.delete_key(kClearPasswordKey);
            store.save();
            engine::log("login: the old clear password is taken out of the preferences");
            SignIn(account, {proof::kind::password, std::move(password)});
            return;
        }
        show_login_ex(false);
        // Set after show_login_ex, which writes its own hint to the same label and would overwrite
        // this text.
        ShowDialog(language_text("login_type_password"));
        return;
    }
    const std::string account = m_name ? m_name->value() : std::string();
    std::string password = m_pass ? m_pass->value() : std::string();
    if (check_text_format(account, password)) SignIn(account, {proof::kind::password, std::move(password)});
}

bool Login_Validate::check_text_format(const std::string& account, const std::string& password) {
    const std::optional<std::string> problem = length_problem(account, password);
    if (problem) ShowDialog(*problem);
    return !problem;
}

void Login_Validate::ShowDialog(const std::string& error) {
    if (m_log) m_log->set_text(error);
}

// Holds one question at a time: a later call replaces the callback of an unanswered one. The
// answer comes back through click.
void Login_Validate::ask(const std::string& text, std::function<void()> yes) {
    m_on_yes = std::move(yes);
    if (m_confirm_text) m_confirm_text->set_text(text);
    show(m_confirm, true);
}

// Runs the continuation at most once for each open_login. Later calls, such as a sign-in that ends
// after "guest" was pressed, just hide the panels again.
void Login_Validate::close_screen() {
    show(m_confirm, false);
    show(m_screen, false);
    // Moved out and cleared before the call, so a continuation that opens the login again can
    // store a new one.
    if (auto then = std::move(m_then)) {
        m_then = {};
        then();
    }
}

// --- Channel sign-in ---

void Login_Validate::Channel_Sign(const std::string& account, const std::string& password) {
    engine::log("--------------Channel_Sign--------------");
    // show_channel_login puts the panel one second ahead. A sign-in that arrives within that
    // second cancels it, so the panel does not come up over the exchange.
    cancel_invoke("show_channel");
    SignIn(account, {proof::kind::password, password});
}

void Login_Validate::show_channel_login() {
    invoke("show_channel", 1.0f);
}

void Login_Validate::show_channel() {
    // A channel without a panel of its own signs in on the sign-up panel.
    show(m_screen, true);
    show_login_ex(false);
}

// --- The iOS cloud save ---

void Login_Validate::gamecenter_callback(const std::string& _data) {
    engine::log("————————Login——————" + _data + "——————————————");
    if (_data == "data_unExist") {
        // No cloud copy: the device's game goes on as it is (nothing is wiped for it).
        if (GameLoad* loader = GameLoad::_instance.get(); loader && loader->m_waiting)
            loader->m_waiting->set_active(false);
    } else if (_data == "validation_failed") {
        engine::log("登录失败载入本地存档");
        m_bIsLogin = true;
    } else if (_data != "load_fail" && _data != "validation_success") {
        // An answer outside the four names counts as a login only when both saved-time keys exist.
        // "load_fail" and "validation_success" change nothing.
        const engine::PrefStore& store = engine::prefs();
        if (store.has_key("zelk_localSavedTimeSpan") && store.has_key("zelk_iCloudSavedTimeSpan"))
            m_bIsLogin = true;
    }
}

// --- Exchanges ---

void Login_Validate::SignIn(std::string account, proof with) {
    // A call during an exchange is dropped, not queued. sign_in lowers the flag before it handles
    // the answer, which is why it can call Register from there.
    if (m_exchanging) return;
    start_task(sign_in(std::move(account), std::move(with)));
}

void Login_Validate::Register(std::string account, std::string password) {
    if (m_exchanging) return;
    start_task(registration(std::move(account), std::move(password)));
}

void Login_Validate::UploadDataToServer(std::string account, proof with) {
    // The flag is separate from m_exchanging, so an upload can go on in the background after the
    // screen has closed without holding up a sign-in.
    if (m_uploading) {
        engine::log("upload: one is under way already; it sends the save as it is then");
        return;
    }
    start_task(upload(std::move(account), std::move(with)));
}

// Makes one round trip for any of the three exchanges. out.answer stays empty when no request can
// be made, when the transfer fails or when the reply is not accepted, so callers test it before
// reading. quiet holds back the texts on screen but not the error log. data and out belong to the
// caller and must live until the wait for this task ends.
engine::Task Login_Validate::post(exchange which, std::string account, proof with, const std::string* data,
                                  posted& out, bool quiet) {
    // The same nonce goes into the request and into read_reply, so the reply is read against the
    // request it answers.
    const std::string nonce = account_reply::make_nonce();
    const auto request =
        account_post(address(which), account_reply::request_fields(account, with, nonce, data));
    with.secret.clear();  // the request holds it now, and only while it is sent
    if (!request) {
        if (!quiet) ShowDialog(fill_places(language_text("login_server_error"), {""}));
        co_return;
    }
    co_await request;
    if (!request->error().empty()) {
        engine::log_errorf("account server: {} failed: {}", account_reply::path(which), request->error());
        if (!quiet) ShowDialog(fill_places(language_text("login_server_error"), {request->error()}));
        co_return;
    }
    out.answer = account_reply::read_reply(which, request->text(), nonce, account,
                                           game_data::_instance().m_sign_public_key);
    if (!out.answer && !quiet) ShowDialog(language_text("login_unreadable"));
}

void Login_Validate::set_exchanging(bool exchanging) {
    m_exchanging = exchanging;
    show(m_busy, exchanging);
}

engine::Task Login_Validate::sign_in(std::string account, proof with) {
    set_exchanging(true);
    const bool by_token = with.what == proof::kind::token;
    // Copied before the proof is moved away, because post clears the secret and a registration
    // after no_account still needs the password. A token is not kept, as it cannot register.
    std::string password = by_token ? std::string() : with.secret;
    posted p;
    co_await post(exchange::sign_in, account, std::move(with), nullptr, p, false);
    set_exchanging(false);
    // Reset before the answer is looked at, so a failed or unreadable exchange leaves the player
    // not logged in.
    m_bIsLogin = false;
    if (!p.answer) co_return;
    switch (p.answer->what) {
        case outcome::success:
            engine::log("登录成功");
            m_bIsLogin = true;
            arrive(account, *p.answer);
            break;
        case outcome::wrong_password:
            if (by_token) {
                // The session has run out: the password once more.
                engine::erase_credential(kTokenCredential);
                show_login_ex(false);
                ShowDialog(language_text("login_expired"));
            } else {
                ShowDialog(refusal_text(outcome::wrong_password));
            }
            break;
        case outcome::no_account:
            engine::log("用户不存在跳转为注册");
            // A token sign-in has no password to register with, so the token is dropped and the
            // player goes to the typing panel.
            if (by_token) {
                engine::erase_credential(kTokenCredential);
                show_login_ex(false);
                ShowDialog(refusal_text(outcome::no_account));
            } else if (account == m_proposed) {
                Register(account, std::move(password));
            } else {
                // A typed name the server does not know may be a typo: asked before it becomes an account.
                ask(fill_places(language_text("login_ask_register"), {account}),
                    [this, account, password = std::move(password)]() mutable {
                        // The lambda is mutable so that the password can be moved out of it; click
                        // takes the callback away before running it, so this happens once.
                        Register(account, std::move(password));
                    });
            }
            break;
        case outcome::frozen:
            engine::log("账号存在作弊行为已冻结");
            ShowDialog(refusal_text(outcome::frozen));
            break;
        case outcome::server_failure:
        case outcome::wrong_length:
            ShowDialog(refusal_text(p.answer->what));
            break;
        case outcome::name_taken:
        case outcome::no_effect:
            engine::log("login: the server's answer to the sign-in changes nothing");
            break;
    }
}

void Login_Validate::arrive(const std::string& account, const account_reply::reply& answer) {
    const std::string code = answer.code;
    switch (arrival_for(stored_account(), account, has_local_progress())) {
        case arrival::keep_local:
            login_success(account, code);
            close_screen();
            // The device's game wins for the same account: the server's copy in the answer is not
            // used, and the local save is sent up with the fresh code as its token.
            UploadDataToServer(account, {proof::kind::token, code});
            return;
        case arrival::take_server_copy:
            if (answer.data && !answer.data->empty()) replace_local_game(account, answer.data);
            // Comes after the replacement, because create_new_game wipes the preference store and
            // would take the account name along.
            login_success(account, code);
            close_screen();
            return;
        case arrival::ask_then_replace: {
            // An empty copy is treated like a missing one, so the player is asked about starting a
            // new game, not about replacing this one.
            const bool has_copy = answer.data && !answer.data->empty();
            const std::string question =
                fill_places(language_text(has_copy ? "login_ask_replace" : "login_ask_new_game"), {account});
            // Everything is captured by value, because the answer lives in the sign_in task and is
            // gone when the player presses "yes". Until then neither the account nor the code is
            // stored.
            ask(question, [this, account, code, copy = answer.data] {
                // An unreadable copy stops the arrival here: the screen stays open with the
                // message, and the device keeps its game and its stored account.
                if (!replace_local_game(account, copy)) return;
                login_success(account, code);
                close_screen();
            });
            return;
        }
    }
}

// Returns false only for a copy that cannot be read. With no copy, a device that has progress
// starts a new game, and one without progress is left as it is; both return true.
bool Login_Validate::replace_local_game(const std::string& account, const std::optional<std::string>& copy) {
    game_player& player = game_player::_instance();
    if (copy && !copy->empty()) {
        // Read whole before anything here is wiped.
        if (!readable_copy(*copy)) {
            engine::log_errorf(
                "login: the server's copy of {}'s game cannot be read; this device's game stays", account);
            ShowDialog(language_text("login_copy_unreadable"));
            return false;
        }
        // The fresh record comes first, so nothing of the old game is left under the loaded one.
        // The document is then written, which puts the loaded game on the device too.
        player.create_new_game();
        player.LoadGameData(*copy);
        player.write_save_document();
        // The account's game was played past its start elsewhere: no second heroine choice here.
        if (!engine::prefs().has_key(game_player::kNewGameStageKey))
            engine::prefs().set_int(game_player::kNewGameStageKey, 4);
        engine::prefs().save();
        engine::logf("login: {}'s game from the server replaces this device's", account);
    } else if (has_local_progress()) {
        player.create_new_game();
        engine::logf("login: {} has no game on the server; a new game starts", account);
    }
    return true;
}

engine::Task Login_Validate::registration(std::string account, std::string password) {
    set_exchanging(true);
    posted p;
    // A named proof: a braced temporary inside a co_await is freed twice by this compiler.
    proof with{proof::kind::password, std::move(password)};
    co_await post(exchange::registration, account, std::move(with), nullptr, p, false);
    set_exchanging(false);
    if (!p.answer) co_return;
    switch (p.answer->what) {
        case outcome::success: {
            const std::string message = language_text("label_random_tips58");
            const std::string code = p.answer->code;
            // With a game on the device, the screen closes at once and the save may go up in the
            // background. Without one, the screen stays open until SaveAccountDataToPhoto has
            // taken its picture.
            if (has_local_progress()) {
                // The device's game becomes the account's first copy; a save nobody could earn stays
                // here (not wiped), unsent.
                if (engine::prefs().get_int(game_player::kGoldKey, 0) > kImpossibleGold) {
                    engine::log_error(
                        "registration: this save holds an impossible coin count; it is not uploaded");
                } else {
                    // The code just received serves as the proof, since the password has been
                    // moved into the registration request.
                    UploadDataToServer(account, {proof::kind::token, code});
                }
                login_success(account, code);
                ShowDialog(message);
                close_screen();
            } else {
                login_success(account, code);
                ShowDialog(message);
                engine::log("--SaveAccountDataToPhoto--");
                start_task(SaveAccountDataToPhoto());
            }
            break;
        }
        case outcome::name_taken:
        case outcome::wrong_length:
            ShowDialog(refusal_text(p.answer->what));
            break;
        default:
            engine::log("login: the server's answer to the registration changes nothing");
            break;
    }
}

// Retries only when no answer came. Any answer ends the loop, a refusal included, because sending
// the same save again would not settle it.
engine::Task Login_Validate::upload(std::string account, proof with) {
    m_uploading = true;
    engine::log("------UploadDataToServer------");
    float delay = kFirstUploadRetry;
    for (int attempt = 1; attempt <= kUploadAttempts; ++attempt) {
        // Collected anew for each attempt, so a retry sends the game as it is by then and not as
        // it was at the first try.
        const std::string document = game_player::_instance().Collecting_Data();
        posted p;
        // The proof is passed as a copy: post clears the secret it receives, and a moved proof
        // would leave nothing for the next attempt.
        co_await post(exchange::upload, account, with, &document, p, true);
        if (p.answer) {
            if (p.answer->what == outcome::success) {
                // Only a confirmed success removes the local save; after a refusal, no_effect or
                // no answer it stays.
                engine::prefs().delete_key(kLocalSaveKey);
                engine::prefs().save();
                engine::logf("upload: {}'s save is on the server", account);
            } else if (p.answer->what != outcome::no_effect) {
                engine::log_errorf("upload: the server refused {}'s save; it stays on this device", account);
                ShowDialog(refusal_text(p.answer->what));
            }
            // Each way out has to lower the flag, or no later upload would start.
            m_uploading = false;
            co_return;
        }
        // Leaves before the wait, so the last failure is reported without a further delay.
        if (attempt == kUploadAttempts) break;
        co_await engine::wait_real_seconds(delay);
        // With a first delay of d the waits are d, 2d, 4d and so on, one fewer than the attempts.
        delay *= 2;
    }
    engine::log_errorf("upload: no answer after {} attempts; {}'s save stays on this device", kUploadAttempts,
                       account);
    m_uploading = false;
}

engine::Task Login_Validate::SaveAccountDataToPhoto() {
    // Waits until the frame is drawn, so the capture holds the finished screen with the account
    // fields.
    co_await engine::wait_end_of_frame();
    const engine::DateTime now = engine::device_clock().local_now();
    const std::string name = fmt::format("accountInfo{}{}{}{}{}{}.png", now.year, now.month, now.day,
                                         now.hour, now.minute, now.second);
    const std::vector<std::uint8_t> png =
        engine::encode_png(engine::capture_screen(), engine::PngChannels::rgb);
    const auto path = engine::writable_path(name);
    // A picture that cannot be written is only logged: the account already exists on the server,
    // so the screen closes either way.
    if (path && engine::write_file_atomic(*path, png)) {
        engine::logf("login: the new account's picture is saved as {}", name);
    } else {
        engine::log_errorf("login: the new account's picture {} cannot be written", name);
    }
    // Cleared after the capture, since doing it earlier would take the password out of the
    // picture.
    if (m_pass) m_pass->clear();
    m_bIsFirstPlay = true;
    close_screen();
}

// Keeps the account name in memory and in the preferences, and the code in memory and in the
// credential store, where the next press on the returning player's panel finds it.
void Login_Validate::login_success(const std::string& account, const std::string& code) {
    game_data& data = game_data::_instance();
    data.g_sAccount = account;
    data.g_sCode = code;
    engine::PrefStore& store = engine::prefs();
    store.set_string(kAccountKey, account);
    store.delete_key(kClearPasswordKey);
    store.save();
    // An empty code must not leave an older token behind, or the next sign-in would send it with
    // the new account name.
    if (code.empty()) {
        engine::erase_credential(kTokenCredential);
    } else if (!engine::store_credential(kTokenCredential, code)) {
        engine::log_error("login: the session cannot be kept; the password is asked at the next start");
    }
    engine::log("username:" + account);
}
