#include "app/devserver/dev_server.h"

#include <chrono>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/content_folder/content_folder.h"

namespace devserver {

namespace {

// Goes by the end of the name, case included: "a.png" is an image, while "a.PNG" falls through to
// plain text.
std::string content_type(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".xml")) return "text/xml; charset=utf-8";
    return "text/plain; charset=utf-8";
}

// Bytes that are not valid UTF-8 are replaced in the output; the default handler would throw from
// dump() instead.
void reply_json(httplib::Response& res, const nlohmann::json& body) {
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

}  // namespace

DevServer::DevServer() : m_server(std::make_unique<httplib::Server>()) {
    // One request per connection, so stopping never waits on an idle client.
    m_server->set_keep_alive_max_count(1);
    // Runs ahead of route matching, so requests that end in 404 are counted too. Returning
    // Unhandled lets the normal routing carry on.
    m_server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(m_mutex);
        ++m_requests;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    add_content();
    add_accounts();
}

// The handlers hold this object's pointer, so the loop must have ended and the thread been joined
// before the members go.
DevServer::~DevServer() { stop(); }

// Port 0 asks the system for a free port, and the result is the port really taken. A failed bind
// comes back as -1 and becomes nullopt, leaving m_port as it was.
std::optional<int> DevServer::bind(int port) {
    const int bound = port == 0 ? m_server->bind_to_any_port("127.0.0.1") : (m_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return std::nullopt;
    m_port = bound;
    return bound;
}

// Blocks until the server is stopped.
void DevServer::run() { m_server->listen_after_bind(); }

void DevServer::start() {
    m_thread = std::thread([this] { run(); });
    // stop() does nothing to a server that has not started its loop yet.
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// May be called more than once, as the destructor does after an explicit stop. The join is skipped
// when the loop was run directly through run() and there is no thread.
void DevServer::stop() {
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string DevServer::content_folder() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/oss/"; }

void DevServer::set_manifest(std::string xml) {
    std::lock_guard lock(m_mutex);
    m_manifest = std::move(xml);
}

// Takes no lock, because the manifest handler calls it with m_mutex already held. The links in it
// contain the bound port, so it is meaningful only after bind().
std::string DevServer::default_manifest() const {
    const std::string folder = content_folder();
    return "<ver review=\"0\" sale=\"0.8\" androidZhifu=\"1\" advertImage_url=\"" + folder + "advert_cn.png\" advert_url=\"" +
           folder + "download.html\" orvix_ads=\"3\" toutiao_ads=\"1\">\n"
           "  <value key=\"note\" v0=\"served by roomlife-devserver\"/>\n"
           "</ver>\n";
}

// Returns a copy, so the caller can read it after the lock is released while uploads go on;
// nullopt means that this user has saved nothing.
std::optional<std::string> DevServer::saved_data(const std::string& user_name) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_saves.find(user_name);
    if (found == m_saves.end()) return std::nullopt;
    return found->second;
}

int DevServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void DevServer::add_content() {
    // Matches version_cn5.xml and version_eng5.xml, both answered with the same manifest. It is
    // looked up on each request, so set_manifest() takes effect while the server runs.
    m_server->Get(R"(/oss/version_(cn|eng)5\.xml)", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(m_mutex);
        res.set_content(m_manifest.value_or(default_manifest()), "text/xml; charset=utf-8");
    });
    // The game's own content folder, all but its manifests (the one above stands in for them).
    for (content_folder::File& file : content_folder::files()) {
        if (file.name.ends_with(".xml")) continue;
        // The bytes are moved into the handler, which owns them for the server's lifetime. Only
        // the bytes are moved; the name is still whole for the path and the type.
        m_server->Get("/oss/" + file.name, [type = content_type(file.name), bytes = std::move(file.bytes)](
                                               const httplib::Request&, httplib::Response& res) {
            res.set_content(bytes, type);
        });
    }
    m_server->Get("/oss/download.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><body><h1>RoomLife</h1><p>A local build; nothing to download.</p></body></html>",
                        "text/html; charset=utf-8");
    });
}

void DevServer::add_accounts() {
    // Registration: {"username", "password"} as JSON.
    m_server->Post("/regsiter", [this](const httplib::Request& req, httplib::Response& res) {
        // With exceptions turned off, a malformed body parses to a discarded value, which is not
        // an object and so gets the 400 below.
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("username") || !body.contains("password") ||
            !body["username"].is_string() || !body["password"].is_string()) {
            res.status = 400;
            return;
        }
        // The string checks above must come first: converting any other JSON type here would
        // throw.
        const std::string name = body["username"], password = body["password"];
        std::lock_guard lock(m_mutex);
        // Lengths count bytes, 4 to 30 for the name and 6 to 30 for the password. They are tested
        // before the duplicate check, so "abc" gets -3 and a well-formed but taken name gets -1.
        if (name.size() < 4 || name.size() > 30 || password.size() < 6 || password.size() > 30) {
            reply_json(res, {{"result", "-3"}});
        } else if (m_passwords.contains(name)) {
            reply_json(res, {{"result", "-1"}});
        } else {
            m_passwords[name] = password;
            reply_json(res, {{"result", "0"}});
        }
    });
    // Upload with credentials: form username, password, data.
    m_server->Post("/save", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.get_param_value("username"), password = req.get_param_value("password");
        std::lock_guard lock(m_mutex);
        const auto account = m_passwords.find(name);
        // An unknown name and a wrong password give the same answer. A missing password reads as
        // empty, which matches no account because registration demands six bytes.
        if (account == m_passwords.end() || account->second != password) {
            reply_json(res, {{"result", "-1"}});
        } else if (!req.has_param("data")) {
            reply_json(res, {{"result", "-3"}});
        } else {
            // Each upload replaces the user's previous one; no older save is kept.
            m_saves[name] = req.get_param_value("data");
            reply_json(res, {{"result", "0"}});
        }
    });
    // Sign-in by account id and token: nothing fills them in the game, so it knows nobody.
    m_server->Post("/saveuser_view_data", [](const httplib::Request&, httplib::Response& res) {
        // The result is a number here, where the other account replies send a string.
        reply_json(res, {{"result", 1}});
    });
    m_server->Post("/saveuser_modify_data", [](const httplib::Request& req, httplib::Response& res) {
        // Nothing is stored: the reply only tells whether the "param" field was sent.
        reply_json(res, {{"result", req.has_param("param") ? "0" : "-3"}});
    });
}

}  // namespace devserver
