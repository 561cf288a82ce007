#pragma once
// A local stand-in for the game's servers, for tests and for trying the start-up by hand: the content
// folder (version manifests by language, the advert and QR pictures, the notices) under "/oss/", and
// the account server (registration, sign-in, save and data update) at the paths the game uses, and
// the order-signing endpoint "/sign", which signs the order information of a money purchase with an
// RSA key of its own (made on first use, or given; order_signature.h). It also stands in for the
// payment service: "/pay" takes the money of an order it signed (the stand-in cashier posts the
// signed order there), and "/order" answers the game's question about an order with its signed state
// (paid, not paid yet, closed unpaid after kPayWithin, or never signed). The orders' states can be
// kept in a file, so they outlive the server, and so can the accounts (account_book.h: passwords and
// session tokens hashed, replies signed with the same key for the request's nonce). The gift-code
// server "/libao" knows two codes: a good one of batch 7 (100 diamonds, 50 affection and a rose) and
// one the server says is used up; any other code is "error". It
// listens on 127.0.0.1 only. Every body has a limit that fits
// the game's largest save, clients have a second between packets, and enough workers serve that slow
// clients cannot stop it; stop() returns within about a second.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "devserver/account_book.h"
#include "services/order_signature.h"

namespace httplib {
class Server;
}

namespace devserver {

class DevServer {
  public:
    // The game's largest save document (game_player::kMaxSaveDocumentBytes; a test keeps them equal);
    // a form may escape each of its bytes as three, plus the other fields.
    static constexpr std::size_t kMaxSaveDocumentBytes = 8u << 20;
    static constexpr std::size_t kMaxFormBytes = 3 * kMaxSaveDocumentBytes + (64u << 10);
    // Registration and sign-in carry a name and a password.
    static constexpr std::size_t kMaxAccountBytes = 4u << 10;
    // A client silent this long loses its connection; this many may be slow at once.
    static constexpr std::chrono::seconds kReadTimeout{1};
    static constexpr std::size_t kWorkers = 64;

    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 at the port (0: any free one); the port bound, or nothing when it is taken.
    std::optional<int> bind(int port);
    // Serves until stop(); bind first.
    void run();
    // Serves on a thread of its own until stop() or destruction (tests).
    void start();
    void stop();
    [[nodiscard]] int port() const { return m_port; }

    // The content folder's address, as the setting "version_folder_url" wants it.
    [[nodiscard]] std::string content_folder() const;
    // The manifest served for both languages; by default review off, a sale of 0.8, the advert
    // picture and its link on this server.
    void set_manifest(std::string xml);
    [[nodiscard]] std::string default_manifest() const;

    // The key "/sign" signs with: the one given, else one made on first use (which takes a moment).
    void set_signing_key(order_signer key);
    [[nodiscard]] order_signer signing_key();

    // An order signed but not paid within this long is closed.
    static constexpr std::chrono::minutes kPayWithin{30};
    // Keeps the orders' states in `path` (read now; written, whole, at every change); false, logged on
    // standard error, when the file is there but cannot be read.
    bool keep_orders_in(std::string path);

    // The gift codes "/libao" knows.
    static constexpr const char* kGoodGiftCode = "ROOMLIFE-2027";
    static constexpr const char* kSpentGiftCode = "ROOMLIFE-USED";
    static constexpr int kGiftBatch = 7;
    static constexpr int kGiftCodeItem = 230001;  // a rose
    // Keeps the accounts, their sessions and saves in `path` (account_book::keep_in).
    bool keep_accounts_in(std::string path);
    // How long a session token stays good (tests, and --token-seconds).
    void set_token_life(std::chrono::seconds life);

    // What the account server holds, for tests.
    [[nodiscard]] std::optional<std::string> saved_data(const std::string& user_name) const;
    [[nodiscard]] int requests() const;

  private:
    struct order_record {
        order_text::trade_status status = order_text::trade_status::waiting;
        std::int64_t signed_at = 0;  // seconds of the system clock
    };
    void add_content();
    void add_accounts();
    void add_signing();
    void add_payments();
    void add_gift_codes();
    // With the mutex held.
    void record(const std::string& id, order_record what);
    [[nodiscard]] order_text::trade_status state_of(const std::string& id);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::optional<std::string> m_manifest;
    account_book m_accounts;
    int m_requests = 0;
    std::optional<order_signer> m_signer;
    std::map<std::string, order_record> m_orders;
    std::string m_orders_file;
};

}  // namespace devserver
