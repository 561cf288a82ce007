#include "devserver/dev_server.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "core/packed_text.h"
#include "services/account_reply.h"
#include "tools/content_folder/content_folder.h"

namespace devserver {

namespace {

// Goes by the ending alone, case included; a name with neither ending is served as plain text.
std::string content_type(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".xml")) return "text/xml; charset=utf-8";
    return "text/plain; charset=utf-8";
}

void reply_json(httplib::Response& res, const nlohmann::json& body) {
    // With the replace handler, bytes that are not valid UTF-8 go out as U+FFFD; the default
    // handler would throw on them, and players' texts come back in these replies.
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

// The body of a request read through its content reader, up to `limit` bytes; nothing past it. The
// library's own form reading stops at 8 KiB, far below a real save.
std::optional<std::string> read_body(const httplib::ContentReader& reader, std::size_t limit) {
    std::string body;
    bool too_large = false;
    reader([&](const char* data, std::size_t size) {
        // body never grows past limit, so the subtraction cannot wrap, as a sum of the two sizes
        // could. With a limit of 4096 and 4000 bytes held, 96 more still fit and 97 are refused.
        if (size > limit - body.size()) {
            too_large = true;
            // Returning false makes the library stop reading, so the rest of an oversized body is
            // never collected.
            return false;
        }
        body.append(data, size);
        return true;
    });
    // Nothing means too large; an empty body is a valid, empty text, and callers must keep the two
    // apart.
    if (too_large) return std::nullopt;
    return body;
}

// Form fields of a body ("a=1&b=2"), or of a JSON object of texts.
httplib::Params fields_of(const httplib::Request& req, const std::string& body) {
    httplib::Params fields;
    // Only the start is compared, so "application/json; charset=utf-8" counts as JSON too.
    if (req.get_header_value("Content-Type").starts_with("application/json")) {
        // Parsing with exceptions off gives a discarded value for broken text. That is no object,
        // so such a body ends up with no fields at all.
        const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
        if (!json.is_object()) return fields;
        for (const auto& [key, value] : json.items()) {
            // Numbers, nested objects and other values that are not texts are dropped, so
            // "password": 123 reads as a missing password.
            if (value.is_string()) fields.emplace(key, value.get<std::string>());
        }
        return fields;
    }
    httplib::detail::parse_query_text(body, fields);
    return fields;
}

// Wall-clock time, not a steady clock: signed_at is written to the orders file and compared again
// by a later process.
std::int64_t now_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A missing field and an empty one both read as empty text. Where the difference matters, the
// caller asks fields.contains first, as "/save" does for its data.
std::string field(const httplib::Params& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// Workers enough that slow clients up to this many cannot keep the others waiting.
class WorkerPool final : public httplib::TaskQueue {
  public:
    explicit WorkerPool(std::size_t n) : m_pool(n) {}
    void enqueue(std::function<void()> fn) override { m_pool.enqueue(std::move(fn)); }
    void shutdown() override { m_pool.shutdown(); }

  private:
    httplib::ThreadPool m_pool;
};

}  // namespace

// The handlers registered here capture this, so the object must stay at its address while it
// serves; the class forbids copying.
DevServer::DevServer() : m_server(std::make_unique<httplib::Server>()) {
    // One request per connection, so stopping never waits on an idle client; short timeouts, so a slow
    // or silent client holds a worker a second at most and stopping is prompt.
    m_server->set_keep_alive_max_count(1);
    m_server->set_read_timeout(kReadTimeout);
    m_server->set_write_timeout(kReadTimeout);
    // The ceiling for the whole server, 3 * 8 MiB + 64 KiB = 25231360 bytes. Handlers that take
    // less pass their own lower limit to read_body.
    m_server->set_payload_max_length(kMaxFormBytes);
    // The library takes ownership of the returned queue and deletes it when its listening loop
    // ends.
    m_server->new_task_queue = [] { return new WorkerPool(kWorkers); };
    // Runs before a route is looked up, so requests to unknown paths count too. Unhandled lets the
    // normal routing go on.
    m_server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(m_mutex);
        ++m_requests;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    add_content();
    add_accounts();
    add_signing();
    add_payments();
    add_gift_codes();
}

DevServer::~DevServer() {
    stop();
}

std::optional<int> DevServer::bind(int port) {
    // The two library calls report differently: one returns the port or a negative number, the
    // other only success. Both are brought to a port or -1 before the check.
    const int bound = port == 0 ? m_server->bind_to_any_port("127.0.0.1")
                                : (m_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return std::nullopt;
    // Kept for content_folder() and the default manifest, whose addresses are wrong until a port
    // is bound.
    m_port = bound;
    return bound;
}

// Blocks the calling thread until stop() ends the loop; it listens on the socket that bind()
// opened.
void DevServer::run() {
    m_server->listen_after_bind();
}

void DevServer::start() {
    m_thread = std::thread([this] { run(); });
    // stop() does nothing to a server that has not started its loop yet.
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// May be called again after it has finished, as the destructor does after an explicit stop: the
// thread is joined only while it is joinable.
void DevServer::stop() {
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string DevServer::content_folder() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/oss/";
}

void DevServer::set_manifest(std::string xml) {
    std::lock_guard lock(m_mutex);
    m_manifest = std::move(xml);
}

// Takes no lock, because the manifest's handler calls it with m_mutex already held; locking here
// would deadlock.
std::string DevServer::default_manifest() const {
    const std::string folder = content_folder();
    return "<ver review=\"0\" sale=\"0.8\" androidZhifu=\"1\" advertImage_url=\"" + folder +
           "advert_cn.png\" advert_url=\"" + folder +
           "download.html\" orvix_ads=\"3\" toutiao_ads=\"1\">\n"
           "  <value key=\"note\" v0=\"served by roomlife-devserver\"/>\n"
           "</ver>\n";
}

std::optional<std::string> DevServer::saved_data(const std::string& user_name) const {
    std::lock_guard lock(m_mutex);
    return m_accounts.saved(user_name);
}

bool DevServer::keep_accounts_in(std::string path) {
    std::lock_guard lock(m_mutex);
    return m_accounts.keep_in(std::move(path));
}

void DevServer::set_token_life(std::chrono::seconds life) {
    std::lock_guard lock(m_mutex);
    m_accounts.set_token_life(life);
}

// "/pay" checks against the key held at that moment, so orders signed with an earlier key are
// refused once it is replaced. A server meant to continue another's orders needs the same key.
void DevServer::set_signing_key(order_signer key) {
    std::lock_guard lock(m_mutex);
    m_signer = std::move(key);
}

// Makes a missing key under the lock, so two first requests at once cannot end up with different
// keys. It returns a copy, which lets callers sign without holding the mutex.
order_signer DevServer::signing_key() {
    std::lock_guard lock(m_mutex);
    if (!m_signer) m_signer = order_signer::generate();
    return *m_signer;
}

int DevServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void DevServer::add_content() {
    // One handler serves version_cn5.xml and version_eng5.xml. The manifest is looked up at each
    // request, so set_manifest works while the server runs.
    m_server->Get(R"(/oss/version_(cn|eng)5\.xml)", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(m_mutex);
        res.set_content(m_manifest.value_or(default_manifest()), "text/xml; charset=utf-8");
    });
    // The game's own content folder, all but its manifests (the one above stands in for them).
    for (content_folder::File& file : content_folder::files()) {
        if (file.name.ends_with(".xml")) continue;
        // The bytes are moved into the handler, which then answers from memory for as long as the
        // server lives.
        m_server->Get("/oss/" + file.name,
                      [type = content_type(file.name), bytes = std::move(file.bytes)](
                          const httplib::Request&, httplib::Response& res) { res.set_content(bytes, type); });
    }
    m_server->Get("/oss/download.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            "<html><body><h1>RoomLife</h1><p>A local build; nothing to download.</p></body></html>",
            "text/html; charset=utf-8");
    });
}

void DevServer::add_accounts() {
    // Each exchange reads its body itself, bounded: the game's largest save fits, nothing is unbounded.
    const auto post = [this](const char* path, std::size_t limit,
                             std::function<void(const httplib::Params&, httplib::Response&)> handle) {
        m_server->Post(
            path, [limit, handle = std::move(handle)](const httplib::Request& req, httplib::Response& res,
                                                      const httplib::ContentReader& reader) {
                const auto body = read_body(reader, limit);
                if (!body) {
                    res.status = 413;
                    return;
                }
                handle(fields_of(req, *body), res);
            });
    };
    // Each reply is signed for its request's nonce and account (account_reply.h).
    // The key is taken before the lock is: signing_key() takes it too.
    const auto answer = [](httplib::Response& res, const order_signer& key, account_reply::exchange which,
                           const httplib::Params& fields, const account_book::answer& a) {
        nlohmann::json body = {{"result", a.result}};
        if (!a.code.empty()) body["code"] = a.code;
        if (a.data) body["data"] = *a.data;
        // Code and data enter the signed text even when the JSON leaves them out, then as empty
        // texts.
        const std::string text = account_reply::signed_text(
            which, field(fields, "nonce"), field(fields, "username"), a.result, a.code, a.data.value_or(""));
        body["signature"] = packed_text::base64_encode(key.signature(text));
        reply_json(res, body);
    };
    // Registration: "username" and "password", as a JSON object (the loader's) or a form.
    post("/regsiter", kMaxAccountBytes,
         [this, answer](const httplib::Params& fields, httplib::Response& res) {
             const order_signer key = signing_key();
             std::lock_guard lock(m_mutex);
             answer(res, key, account_reply::exchange::registration, fields,
                    m_accounts.registration(field(fields, "username"), field(fields, "password")));
         });
    // Sign-in with the password or the session token: a fresh token and the account's saved data.
    post("/load", kMaxAccountBytes, [this, answer](const httplib::Params& fields, httplib::Response& res) {
        const order_signer key = signing_key();
        std::lock_guard lock(m_mutex);
        answer(
            res, key, account_reply::exchange::sign_in, fields,
            m_accounts.sign_in(field(fields, "username"), field(fields, "password"), field(fields, "token")));
    });
    // Upload: the account proven by password or token, and its data.
    post("/save", kMaxFormBytes, [this, answer](const httplib::Params& fields, httplib::Response& res) {
        // Keeps an absent "data" field apart from one sent empty, which field() alone would merge.
        const auto data = fields.contains("data") ? std::optional(field(fields, "data")) : std::nullopt;
        const order_signer key = signing_key();
        std::lock_guard lock(m_mutex);
        answer(res, key, account_reply::exchange::upload, fields,
               m_accounts.upload(field(fields, "username"), field(fields, "password"), field(fields, "token"),
                                 data));
    });
    // Sign-in by account id and token: nothing fills them in the game, so it knows nobody.
    post("/saveuser_view_data", kMaxAccountBytes, [](const httplib::Params&, httplib::Response& res) {
        reply_json(res, {{"result", 1}});
    });
    post("/saveuser_modify_data", kMaxFormBytes, [](const httplib::Params& fields, httplib::Response& res) {
        reply_json(res, {{"result", fields.contains("param") ? "0" : "-3"}});
    });
}

void DevServer::add_signing() {
    // The order information of a purchase, as the payment bridge wrote it; the reply is that text with
    // its signature. Anything that is not an order is refused unsigned.
    m_server->Post("/sign", [this](const httplib::Request&, httplib::Response& res,
                                   const httplib::ContentReader& reader) {
        const auto body = read_body(reader, order_text::kMaxTextBytes);
        if (!body) {
            res.status = 413;
            return;
        }
        const auto order = order_text::read_order_info(*body);
        if (!order) {
            res.status = 400;
            res.set_content("not an order", "text/plain; charset=utf-8");
            return;
        }
        // Signs the body exactly as it came, not a text rebuilt from the parsed order, so the
        // signature matches the sender's own bytes.
        res.set_content(signing_key().sign(*body), "text/plain; charset=utf-8");
        std::lock_guard lock(m_mutex);
        // Signing an order again leaves its record alone: one signed at 1000 and since paid stays
        // paid with 1000, and a waiting one gets no fresh 30 minutes.
        if (!m_orders.contains(order->out_trade_no))
            record(order->out_trade_no, {.signed_at = now_seconds()});
    });
}

void DevServer::add_payments() {
    // The payment service: the money of an order this server signed, taken once.
    m_server->Post("/pay", [this](const httplib::Request&, httplib::Response& res,
                                  const httplib::ContentReader& reader) {
        const auto body = read_body(reader, order_text::kMaxTextBytes);
        // Each step passes nothing on to the next, so a body that is too large, unsigned or no
        // order ends in the same 400.
        const auto split = body ? order_text::split_signed_order(*body) : std::nullopt;
        const auto order = split ? order_text::read_order_info(split->info) : std::nullopt;
        if (!order || !signature_valid(signing_key().public_key(), split->info, split->signature)) {
            res.status = 400;
            res.set_content("not an order signed here", "text/plain; charset=utf-8");
            return;
        }
        std::lock_guard lock(m_mutex);
        const order_text::trade_status status = state_of(order->out_trade_no);
        // An order already paid passes, so posting it again gets "paid" once more and changes
        // nothing. Closed orders get 409, and so do those with a good signature but no record
        // here.
        if (status != order_text::trade_status::waiting && status != order_text::trade_status::paid) {
            res.status = 409;
            res.set_content("the order is closed", "text/plain; charset=utf-8");
            return;
        }
        record(order->out_trade_no,
               {order_text::trade_status::paid, m_orders[order->out_trade_no].signed_at});
        res.set_content("paid", "text/plain; charset=utf-8");
    });
    // The state of an order, signed, for the game that asks after one it opened.
    m_server->Post("/order", [this](const httplib::Request&, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
        const auto body = read_body(reader, order_text::kMaxTextBytes);
        const auto id = body ? order_text::read_trade_query(*body) : std::nullopt;
        if (!id) {
            res.status = 400;
            res.set_content("not an order's question", "text/plain; charset=utf-8");
            return;
        }
        order_text::trade_status status;
        {
            // The lock ends with this block, because signing_key() below locks the same mutex.
            std::lock_guard lock(m_mutex);
            status = state_of(*id);
        }
        res.set_content(signing_key().sign(order_text::make_trade_state({*id, status})),
                        "text/plain; charset=utf-8");
    });
}

// Expiry has no timer: a waiting order is closed when somebody next asks about it here, and that
// change is recorded like any other.
order_text::trade_status DevServer::state_of(const std::string& id) {
    const auto found = m_orders.find(id);
    if (found == m_orders.end()) return order_text::trade_status::unknown;
    const std::int64_t deadline =
        found->second.signed_at + std::chrono::duration_cast<std::chrono::seconds>(kPayWithin).count();
    // The deadline itself still counts: signed at 1000, an order waits through 2800 (1000 + 30 *
    // 60) and is closed from 2801. A paid order never expires.
    if (found->second.status == order_text::trade_status::waiting && now_seconds() > deadline)
        record(id, {order_text::trade_status::closed, found->second.signed_at});
    return m_orders[id].status;
}

// Memory is updated first, and a failed write is only logged, so the running server goes on with
// the new state. Without a file set, that is all it does.
void DevServer::record(const std::string& id, order_record what) {
    m_orders[id] = what;
    if (m_orders_file.empty()) return;
    nlohmann::json orders = nlohmann::json::object();
    for (const auto& [order, r] : m_orders)
        orders[order] = {{"status", order_text::trade_status_name(r.status)}, {"signed_at", r.signed_at}};
    // Written aside, then put in place: a server stopped halfway leaves the last whole file.
    const std::string aside = m_orders_file + ".new";
    {
        // This inner block closes the file before the rename, so buffered text has been handed
        // over by then.
        std::ofstream out(aside, std::ios::trunc);
        out << orders.dump(1);
        if (!out) {
            std::fprintf(stderr, "roomlife-devserver: cannot write %s\n", aside.c_str());
            return;
        }
    }
    std::error_code ec;
    // The error_code form reports failure instead of throwing into a request handler.
    std::filesystem::rename(aside, m_orders_file, ec);
    if (ec) std::fprintf(stderr, "roomlife-devserver: cannot write %s\n", m_orders_file.c_str());
}

// Call it before serving: entries read here overwrite those with the same id in memory. A file
// that does not exist yet is fine, and the first recorded change creates it.
bool DevServer::keep_orders_in(std::string path) {
    std::lock_guard lock(m_mutex);
    m_orders_file = std::move(path);
    std::ifstream in(m_orders_file);
    if (!in) return true;  // none kept yet
    const nlohmann::json orders = nlohmann::json::parse(in, nullptr, false);
    if (!orders.is_object()) {
        std::fprintf(stderr, "roomlife-devserver: %s is no file of orders\n", m_orders_file.c_str());
        return false;
    }
    for (const auto& [id, r] : orders.items()) {
        // is_object comes first because value() throws on anything else; a missing "status"
        // becomes null and fails the text check.
        const auto status = r.is_object() && r.value("status", nlohmann::json()).is_string()
                                ? order_text::trade_status_named(r["status"].get<std::string>())
                                : std::nullopt;
        // An entry that is no object has no status, so the test stops before calling value() on
        // it.
        if (!status || !r.value("signed_at", nlohmann::json()).is_number_integer()) {
            std::fprintf(stderr, "roomlife-devserver: %s has a broken order %s\n", m_orders_file.c_str(),
                         id.c_str());
            return false;
        }
        m_orders[id] = {*status, r["signed_at"].get<std::int64_t>()};
    }
    return true;
}

void DevServer::add_gift_codes() {
    m_server->Post("/libao", [](const httplib::Request&, httplib::Response& res,
                                const httplib::ContentReader& reader) {
        const auto body = read_body(reader, kMaxAccountBytes);
        if (!body) {
            res.status = 413;
            return;
        }
        const nlohmann::json request = nlohmann::json::parse(*body, nullptr, false);
        // For a body that is no object, end() stands for "no code", so the next line handles both
        // cases with one comparison.
        const auto code = request.is_object() ? request.find("code") : request.end();
        // A code that is missing or not a text becomes empty text, matches neither known code and
        // gets "error".
        const std::string typed = code != request.end() && code->is_string() ? code->get<std::string>() : "";
        if (typed == kGoodGiftCode) {
            // The pairs that begin with a text make an object, while the lists of numbers stay
            // arrays. The third number of each reward is its amount: 100, 50 and 1.
            reply_json(res, {{"res", 0},
                             {"pre", kGiftBatch},
                             {"reward", {{1, 1, 100, 0}, {1, 2, 50, 0}, {2, kGiftCodeItem, 1, 0}}}});
        } else if (typed == kSpentGiftCode) {
            reply_json(res, {{"res", 1}});
        } else {
            // Plain text rather than JSON, so a client must compare the body before parsing it.
            res.set_content("error", "text/plain; charset=utf-8");
        }
    });
}

}  // namespace devserver
