// The player record's account-server requests against a server of our own on 127.0.0.1: what each
// sends, how each reply and failure is answered (overlay, prompt, dialogs, bus messages), the https
// rule for account addresses, and the registration request.

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "core/Loading.h"
#include "core/account_server.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/game_settings.h"
#include "core/test_hub.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/prefs/pref_store.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// The account server: each path answers with the reply set for it and keeps what it received.
class AccountServer {
  public:
    // Keeps both the decoded form and the raw body, since registration sends JSON while the other
    // requests send form fields.
    struct Received {
        std::string path;
        std::map<std::string, std::string> form;
        std::string body;
    };

    AccountServer() {
        // Keeps a proxy set in the environment from taking the requests meant for this machine;
        // the last argument replaces a value already there.
        setenv("no_proxy", "127.0.0.1", 1);
        // One request per connection, so an idle kept-alive connection does not hold a worker
        // thread when the server has to stop.
        server.set_keep_alive_max_count(1);
        // The pattern takes a POST to any path. The handler runs on the server's threads while the
        // test reads from its own, so the mutex guards both the replies and the received list.
        server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            Received r{req.path, {}, req.body};
            // If a name comes twice, the last value stays.
            for (const auto& [name, value] : req.params) r.form[name] = value;
            received.push_back(std::move(r));
            const auto reply = replies.find(req.path);
            // A path without a set reply gets an empty body rather than an HTTP error, so the
            // request itself still succeeds.
            res.set_content(reply == replies.end() ? "" : reply->second, "application/json");
        });
        // Lets the system pick a free port, and binds before the thread starts so that url() has
        // the port as soon as the constructor ends.
        port = server.bind_to_any_port("127.0.0.1");
        // Listening blocks, so it needs a thread of its own. The loop below holds the constructor
        // until the server runs, so no test can send too early.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~AccountServer() {
        // stop() makes the listening call return; without it the join would wait forever. Joining
        // here also ends the thread before the members it uses are destroyed.
        server.stop();
        thread.join();
    }
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Replaces an earlier reply for the path, which lets a test walk through its cases on one
    // address.
    void reply(const std::string& path, std::string text) {
        std::lock_guard lock(mutex);
        replies[path] = std::move(text);
    }
    // Hands out a copy, since the handler may still append to the list after the lock is released.
    [[nodiscard]] std::vector<Received> requests() {
        std::lock_guard lock(mutex);
        return received;
    }

  private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::vector<Received> received;
};

// Runs a task to its end inside a flagging task, so the test knows when it is over.
engine::Task flag_when_done(engine::Task task, bool* done) {
    // The flag is set only after the awaited task has run through, early co_return included.
    co_await task;
    *done = true;
}

class AccountRequestTest : public test_hub::HubTest {
  protected:
    // Builds the hub, then an overlay the requests can find through Loading, and drops the
    // messages this setup caused so that run() reports only those of the task.
    AccountRequestTest() {
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        record = &game_player::_instance();
        hub = &make_hub();
        auto& root = make_object("loading");
        overlay_gui = &make_object("gui", &root);
        root.add_component<Loading>().m_gui = overlay_gui->ref();
        (void)delivered();
        use_server(server.url("/save"));
    }
    static void use_server(const std::string& save_url) {
        game_data& data = game_data::_instance();
        data.m_server_save_url = save_url;
        data.m_server_new_url = save_url.empty() ? "" : save_url.substr(0, save_url.rfind('/')) + "/regsiter";
    }
    // Runs the task on the hub to its end, then one more frame for the bus; the messages it brought.
    std::vector<std::shared_ptr<s_message>> run(engine::Task task) {
        bool done = false;
        hub->start_task(flag_when_done(std::move(task), &done));
        // The limit uses the steady clock, so a task that hangs fails the test after five seconds
        // instead of blocking it.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done && std::chrono::steady_clock::now() < end) {
            // The task advances only with the hub's frames, while the reply comes from other
            // threads; the short sleep gives those time to work.
            step();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(done) << "the task did not end";
        return delivered();
    }
    // Gives the first message of the type, or null. The pointer is owned by the list passed in, so
    // callers keep that list in a variable while they use the result.
    static const s_message* find(const std::vector<std::shared_ptr<s_message>>& messages,
                                 const std::string& type) {
        for (const auto& m : messages) {
            if (m->m_type == type) return m.get();
        }
        return nullptr;
    }
    static std::string text(const std::string& key) { return language_text(key); }

    // Members are built before the constructor body runs, so the server already has its port when
    // use_server asks for the address.
    AccountServer server;
    game_player* record = nullptr;
    sys* hub = nullptr;
    engine::SceneObject* overlay_gui = nullptr;
};

TEST_F(AccountRequestTest, SignInTakesTheDocumentOnlyOnResultZero) {
    struct Case {
        const char* what;
        const char* reply;
        int diamonds;
    };
    // The cases run in order on one record: the first two set 80 and then 81, and the rest must
    // leave that 81 alone, whatever diamonds their reply carries.
    const Case cases[] = {
        {"saved document", R"({"result":0,"m_dia":80})", 80},
        {"result as text", R"({"result":"0","m_dia":81})", 81},
        {"another result", R"({"result":1,"m_dia":90})", 81},
        {"no result", R"({"m_dia":91})", 81},
        {"not JSON", "<html>", 81},
    };
    record->role_name = "Varra";
    record->user_id = "u1";
    for (const Case& c : cases) {
        // The request's name is appended to the save address without a slash, hence "/save" plus
        // "user_view_data" in one segment.
        server.reply("/saveuser_view_data", c.reply);
        overlay_gui->set_active(true);
        (void)run(record->SignIn());
        EXPECT_EQ(record->get_dia(), c.diamonds) << c.what;
        EXPECT_EQ(record->role_name, "Varra") << c.what;  // members the reply lacks stay
        EXPECT_FALSE(overlay_gui->active_self()) << c.what;
    }
    const auto sent = server.requests().back();
    EXPECT_EQ(sent.path, "/saveuser_view_data");
    // No token was set, and the request sends it as an empty field rather than leaving it out.
    EXPECT_EQ(sent.form, (std::map<std::string, std::string>{{"token", ""}, {"user_id", "u1"}}));
}

TEST_F(AccountRequestTest, SignInWithoutTheServerPromptsAndHidesTheOverlay) {
    // Nothing is expected to listen on port 1, so the connection fails and SignIn takes its error
    // branch.
    use_server("http://127.0.0.1:1/save");
    const auto heard = run(record->SignIn());
    const s_message* prompt = find(heard, "prompt_dialog_box");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->m_string, std::vector<std::string>{text("neo_notice69")});
    EXPECT_FALSE(overlay_gui->active_self());
}

TEST_F(AccountRequestTest, UploadSendsTheDocumentAndAnswersEachResult) {
    struct Case {
        const char* reply;
        const char* error;  // empty: saved
    };
    // A result may come as text or as a number, and "-0" counts as saved like "0". A reply without
    // a result and one that is not JSON both end in the general server error.
    const Case cases[] = {
        {R"({"result":"0"})", ""},
        {R"({"result":"-0"})", ""},
        {R"({"result":0})", ""},
        {R"({"result":"-1"})", "密码错误"},
        {R"({"result":"-2"})", "内部错误"},
        {R"({"result":"-3"})", "字符长度错误"},
        {R"({"result":"-4"})", "label_random_tips84"},
        {R"({"result":"7"})", "服务器异常"},  // unlisted codes are errors too
        {R"({"ok":true})", "服务器异常"},
        {"Service Unavailable", "服务器异常"},
    };
    for (const Case& c : cases) {
        server.reply("/save", c.reply);
        // Switched on by hand, because the upload hides the overlay but does not show it;
        // otherwise the check below would prove nothing.
        overlay_gui->set_active(true);
        const auto heard = run(record->UpdateDataToServer("mira", "s3cret-pass"));
        EXPECT_FALSE(overlay_gui->active_self()) << c.reply;
        const s_message* dialog = find(heard, "show_select_dialog");
        // Entries that start with "label_" are language keys and are looked up first; the others
        // are the shown text itself.
        const std::string error = std::string(c.error).starts_with("label_") ? text(c.error) : c.error;
        // A reply leads either to the success message or to the dialog, and the case checks that
        // the other one is absent.
        if (error.empty()) {
            EXPECT_NE(find(heard, "DataSaveSuccess"), nullptr) << c.reply;
            EXPECT_EQ(dialog, nullptr) << c.reply;
        } else {
            EXPECT_EQ(find(heard, "DataSaveSuccess"), nullptr) << c.reply;
            ASSERT_NE(dialog, nullptr) << c.reply;
            EXPECT_EQ(dialog->m_string,
                      (std::vector<std::string>{text("label_error"), error, text("button_cancel01")}))
                << c.reply;
        }
    }

    const auto sent = server.requests().back();
    EXPECT_EQ(sent.path, "/save");
    EXPECT_EQ(sent.form.at("username"), "mira");
    EXPECT_EQ(sent.form.at("password"), "s3cret-pass");
    // The data field carries the whole save document as text, so it is parsed before comparing.
    EXPECT_EQ(json::parse(sent.form.at("data"))["m_dia"], record->get_dia());
    // The name and the document are put in the store before the request goes out, so they are
    // there whatever the server answers.
    EXPECT_EQ(engine::prefs().get_string("local_name"), "mira");
    EXPECT_EQ(json::parse(engine::prefs().get_string("local_girl"))["role_name"], record->role_name);
    // The password stays out of the store and the log.
    for (const auto& key : engine::prefs().keys()) {
        EXPECT_EQ(engine::prefs().get_string(key).find("s3cret"), std::string::npos) << key;
    }
    EXPECT_FALSE(log().contains("s3cret"));
}

TEST_F(AccountRequestTest, UploadWithoutTheServerAsksToTryAgain) {
    use_server("http://127.0.0.1:1/save");
    overlay_gui->set_active(true);
    const auto heard = run(record->UpdateDataToServer("mira", "pw"));
    EXPECT_FALSE(overlay_gui->active_self());
    const s_message* again = find(heard, "update_data_again");
    ASSERT_NE(again, nullptr);
    const s_message* dialog = find(heard, "show_select_dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_string, (std::vector<std::string>{"上传失败", "网络连接不稳定,请重新尝试", "确定"}));
    ASSERT_EQ(dialog->m_object.size(), 1u);
    // Compares the pointers, not the contents: the dialog must hold the very message object that
    // was posted.
    EXPECT_EQ(dialog->m_object[0].message().get(), again);  // OK posts the same message again
    // The expression picture that the upload passes to the dialog.
    EXPECT_EQ(dialog->m_ints, std::vector<int>{3});
}

TEST_F(AccountRequestTest, DataUpdateSendsTheTextAndNothingWhenEmpty) {
    server.reply("/saveuser_modify_data", "stored");
    (void)run(record->UpdateDataToServer(std::string()));
    // An empty text ends after one frame without a request, and so leaves the count below at one.
    EXPECT_TRUE(server.requests().empty());

    record->user_id = "u7";
    record->token = "t7";
    // SaveData gives the test no task to await, so the loop below watches for the log line that
    // follows the reply.
    hub->SaveData("{\"m_dia\":1}");
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!log().contains("data update: stored") && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(server.requests().size(), 1u);
    const auto sent = server.requests()[0];
    EXPECT_EQ(sent.path, "/saveuser_modify_data");
    // The text travels unchanged in one field; the server is sent it as given, not as a document
    // built from the record.
    EXPECT_EQ(sent.form, (std::map<std::string, std::string>{
                             {"param", "{\"m_dia\":1}"}, {"token", "t7"}, {"user_id", "u7"}}));
    EXPECT_TRUE(log().contains("data update: stored"));
}

TEST_F(AccountRequestTest, PlainHttpToAnotherHostSendsNothing) {
    use_server("http://accounts.example.test:10001/save");
    const auto signin = run(record->SignIn());
    // A refused address yields no request object, and SignIn treats that like a failed connection.
    EXPECT_NE(find(signin, "prompt_dialog_box"), nullptr);
    const auto upload = run(record->UpdateDataToServer("mira", "pw"));
    EXPECT_NE(find(upload, "update_data_again"), nullptr);
    (void)run(record->UpdateDataToServer(std::string("text")));
    (void)run(register_account("mira", "pw"));
    EXPECT_EQ(engine::Http::active_count(), 0u);
    // One refusal for each of the four calls: sign-in, upload, data update and registration, whose
    // address use_server derives from the same host.
    EXPECT_EQ(log().count(engine::LogKind::Error, "refusing plain http to accounts.example.test"), 4u);
}

TEST(AccountAddressTest, HttpsOrThisMachineOnly) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://accounts.example.test:10001/save", true},
        {"HTTPS://accounts.example.test/save", true},
        {"http://127.0.0.1:10001/save", true},
        {"http://127.8.9.10/save", true},
        {"http://localhost:10001/save", true},
        {"http://[::1]:10001/save", true},
        {"http://someone@127.0.0.1/save", true},
        {"http://accounts.example.test:10001/save", false},
        {"http://127.0.0.1.example.test/save", false},
        {"http://127.0.0.1@accounts.example.test/save", false},
        {"http://128.0.0.1/save", false},
        {"http://127.0.0.256/save", false},
        {"ftp://127.0.0.1/save", false},
        {"", false},
    };
    // Refused addresses log errors, which are expected here; the output is switched back on after
    // the loop for later tests.
    engine::set_log_to_stderr(false);
    for (const Case& c : cases) EXPECT_EQ(account_address_allowed(c.url), c.allowed) << c.url;
    engine::set_log_to_stderr(true);

    const auto account_url = [](const char* host) {
        game_settings settings;
        settings.account_server_host = host;
        return settings.account_url("/save");
    };
    // The built address has to fit the same rule: plain http for this machine, https for another
    // host, and nothing at all without a host.
    EXPECT_EQ(account_url("127.0.0.1"), "http://127.0.0.1:10001/save");
    EXPECT_EQ(account_url("accounts.example.test"), "https://accounts.example.test:10001/save");
    EXPECT_EQ(account_url(""), "");
}

TEST_F(AccountRequestTest, RegistrationStartsANewGameOnlyForANewStore) {
    struct Case {
        const char* what;
        const char* reply;
        bool launched_before;
        int gold;
        const char* logged;
        bool new_game;
    };
    // A new game needs a successful registration and either a store without a launch count or
    // impossible coins. The third case has a launch count, so its coins alone cause the wipe; the
    // last two have a new store, but a refusal must not wipe it.
    const Case cases[] = {
        {"registered on a new store", R"({"result":"0"})", false, 1500, "label_random_tips58", true},
        {"registered on a played store", R"({"result":"0"})", true, 1500, "label_random_tips58", false},
        {"registered with impossible coins", R"({"result":0})", true, 100000001, "label_random_tips58", true},
        {"user exists", R"({"result":"-1"})", false, 1500, "用户已存在", false},
        {"wrong length", R"({"result":"-3"})", false, 1500, "字符长度错误", false},
    };
    for (const Case& c : cases) {
        server.reply("/regsiter", c.reply);
        // Set anew for each case, because a case that starts a new game wipes the store.
        engine::prefs().set_int("m_gold", c.gold);
        if (c.launched_before) {
            engine::prefs().set_int("app_count", 3);
        } else {
            engine::prefs().delete_key("app_count");
        }
        // Has no meaning to the game, so its absence afterwards shows that the store was wiped.
        engine::prefs().set_string("marker", "kept unless wiped");
        (void)run(register_account("mira", "s3cret-pass"));
        const std::string logged = std::string(c.logged).starts_with("label_") ? text(c.logged) : c.logged;
        EXPECT_TRUE(log().contains(logged)) << c.what;
        EXPECT_EQ(!engine::prefs().has_key("marker"), c.new_game) << c.what;
    }
    const auto sent = server.requests().back();
    EXPECT_EQ(sent.path, "/regsiter");
    // Registration sends a JSON body, so the raw body is read here rather than the form.
    EXPECT_EQ(json::parse(sent.body), (json{{"username", "mira"}, {"password", "s3cret-pass"}}));
    EXPECT_FALSE(log().contains("s3cret"));
}

}  // namespace
