#include "app/devserver/dev_server.h"

#include <chrono>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/image/image.h"

namespace devserver {

namespace {

// The pictures are drawn here, so the server needs no files.
std::string png_of(const engine::Image& image) {
    const auto bytes = engine::encode_png(image);
    return std::string(bytes.begin(), bytes.end());
}

engine::Image advert_picture() {
    constexpr int w = 400, h = 240;
    engine::Image image(w, h, engine::Rgba8{0, 0, 0, 255});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto r = static_cast<std::uint8_t>(90 + 120 * x / w);
            const auto b = static_cast<std::uint8_t>(160 - 80 * y / h);
            const bool heart = (x - 200) * (x - 200) / 4 + (y - 120) * (y - 120) < 1600;
            image.set_pixel(x, y, heart ? engine::Rgba8{255, 200, 120, 255} : engine::Rgba8{r, 60, b, 255});
        }
    }
    return image;
}

// A QR-like picture: the three corner squares and a fixed speckle between them (it encodes nothing).
bool qr_cell_dark(int x, int y, int cells) {
    for (const auto& [fx, fy] : {std::pair{0, 0}, std::pair{cells - 7, 0}, std::pair{0, cells - 7}}) {
        const int dx = x - fx, dy = y - fy;
        if (dx < 0 || dy < 0 || dx > 6 || dy > 6) continue;
        const bool ring = dx == 0 || dy == 0 || dx == 6 || dy == 6;
        const bool centre = dx >= 2 && dx <= 4 && dy >= 2 && dy <= 4;
        return ring || centre;
    }
    return (x * 7 + y * 13 + x * y) % 5 < 2;
}

engine::Image qr_picture() {
    constexpr int cells = 21, cell = 6;
    engine::Image image(cells * cell, cells * cell, engine::Rgba8{255, 255, 255, 255});
    for (int y = 0; y < cells * cell; ++y) {
        for (int x = 0; x < cells * cell; ++x) {
            if (qr_cell_dark(x / cell, y / cell, cells)) image.set_pixel(x, y, {20, 20, 30, 255});
        }
    }
    return image;
}

const std::map<std::string, std::string>& notices() {
    static const std::map<std::string, std::string> texts = {
        {"gonggao.txt", "欢迎来到本地测试服务器。\n这里的公告、广告和版本开关都来自 roomlife-devserver。"},
        {"gonggao_cn.txt", "歡迎來到本地測試伺服器。\n這裡的公告、廣告和版本開關都來自 roomlife-devserver。"},
        {"gonggao_en.txt", "Welcome to the local test server.\nThe notice, advert and switches come from roomlife-devserver."},
    };
    return texts;
}

void reply_json(httplib::Response& res, const nlohmann::json& body) {
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

}  // namespace

DevServer::DevServer() : m_server(std::make_unique<httplib::Server>()) {
    // One request per connection, so stopping never waits on an idle client.
    m_server->set_keep_alive_max_count(1);
    m_server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(m_mutex);
        ++m_requests;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    add_content();
    add_accounts();
}

DevServer::~DevServer() { stop(); }

std::optional<int> DevServer::bind(int port) {
    const int bound = port == 0 ? m_server->bind_to_any_port("127.0.0.1") : (m_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return std::nullopt;
    m_port = bound;
    return bound;
}

void DevServer::run() { m_server->listen_after_bind(); }

void DevServer::start() {
    m_thread = std::thread([this] { run(); });
    // stop() does nothing to a server that has not started its loop yet.
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void DevServer::stop() {
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string DevServer::content_folder() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/oss/"; }

void DevServer::set_manifest(std::string xml) {
    std::lock_guard lock(m_mutex);
    m_manifest = std::move(xml);
}

std::string DevServer::default_manifest() const {
    const std::string folder = content_folder();
    return "<ver review=\"0\" sale=\"0.8\" androidZhifu=\"1\" advertImage_url=\"" + folder + "advert.png\" advert_url=\"" +
           folder + "download.html\" orvix_ads=\"3\" toutiao_ads=\"1\">\n"
           "  <value key=\"note\" v0=\"served by roomlife-devserver\"/>\n"
           "</ver>\n";
}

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
    m_server->Get(R"(/oss/version_(cn|eng)5\.xml)", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(m_mutex);
        res.set_content(m_manifest.value_or(default_manifest()), "text/xml; charset=utf-8");
    });
    m_server->Get("/oss/advert.png", [](const httplib::Request&, httplib::Response& res) {
        static const std::string png = png_of(advert_picture());
        res.set_content(png, "image/png");
    });
    m_server->Get("/oss/qrcode.png", [](const httplib::Request&, httplib::Response& res) {
        static const std::string png = png_of(qr_picture());
        res.set_content(png, "image/png");
    });
    m_server->Get("/oss/download.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><body><h1>RoomLife</h1><p>A local build; nothing to download.</p></body></html>",
                        "text/html; charset=utf-8");
    });
    m_server->Get(R"(/oss/(gonggao(_cn|_en)?\.txt))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(notices().at(req.matches[1]), "text/plain; charset=utf-8");
    });
}

void DevServer::add_accounts() {
    // Registration: {"username", "password"} as JSON.
    m_server->Post("/regsiter", [this](const httplib::Request& req, httplib::Response& res) {
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("username") || !body.contains("password") ||
            !body["username"].is_string() || !body["password"].is_string()) {
            res.status = 400;
            return;
        }
        const std::string name = body["username"], password = body["password"];
        std::lock_guard lock(m_mutex);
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
        if (account == m_passwords.end() || account->second != password) {
            reply_json(res, {{"result", "-1"}});
        } else if (!req.has_param("data")) {
            reply_json(res, {{"result", "-3"}});
        } else {
            m_saves[name] = req.get_param_value("data");
            reply_json(res, {{"result", "0"}});
        }
    });
    // Sign-in by account id and token: nothing fills them in the game, so it knows nobody.
    m_server->Post("/saveuser_view_data", [](const httplib::Request&, httplib::Response& res) {
        reply_json(res, {{"result", 1}});
    });
    m_server->Post("/saveuser_modify_data", [](const httplib::Request& req, httplib::Response& res) {
        reply_json(res, {{"result", req.has_param("param") ? "0" : "-3"}});
    });
}

}  // namespace devserver
