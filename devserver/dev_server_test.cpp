// The dev server as a hostile client meets it: saves as large as the game's largest, bodies past the
// limits, slow clients, and a stop while they hang on.

#include "devserver/dev_server.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "core/game_player.h"
#include "engine/files/temp_folder.h"
#include "services/order_signature.h"

namespace {

using namespace std::chrono_literals;

class DevServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        ASSERT_TRUE(server.bind(0));
        server.start();
    }
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", server.port());
        c.set_read_timeout(10s);
        return c;
    }
    // A connection that sends `text` and stays open, as a slow client does.
    int open_raw(const std::string& text) const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
        (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        return fd;
    }
    static std::string form(const std::string& document) {
        return "username=player&password=secret1&data=" + httplib::detail::encode_query_param(document);
    }

    devserver::DevServer server;
};

TEST_F(DevServerTest, ItsLimitFitsTheGamesLargestSave) {
    EXPECT_EQ(devserver::DevServer::kMaxSaveDocumentBytes, game_player::kMaxSaveDocumentBytes);
}

// A player's save far past the library's 8 KiB of form data is taken whole.
TEST_F(DevServerTest, ALargeSaveIsStoredWhole) {
    auto c = client();
    auto registered =
        c.Post("/regsiter", R"({"username": "player", "password": "secret1"})", "application/json");
    ASSERT_TRUE(registered);
    EXPECT_EQ(nlohmann::json::parse(registered->body)["result"], "0");
    std::string document = R"({"m_dia":500,"ItemData":{)";
    for (int i = 0; i < 20000; ++i) document += "\"" + std::to_string(2000000 + i) + "\":1,";
    document += R"("0":1}})";
    auto saved = c.Post("/save", form(document), "application/x-www-form-urlencoded");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->status, 200);
    EXPECT_EQ(nlohmann::json::parse(saved->body)["result"], "0");
    EXPECT_EQ(server.saved_data("player"), document);

    auto signed_in = c.Post("/load", "username=player&password=secret1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(signed_in);
    EXPECT_EQ(nlohmann::json::parse(signed_in->body)["data"], document);
}

// Bodies past their limit are refused without being read: a registration of megabytes, and a body
// that says it holds two gigabytes.
TEST_F(DevServerTest, BodiesPastTheirLimitsAreRefused) {
    for (const char* length : {"1048576", "2147483648"}) {
        SCOPED_TRACE(length);
        const int fd = open_raw(
            std::string("POST /regsiter HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                        "Content-Length: ") +
            length + "\r\n\r\n{\"username\": \"" + std::string(8192, 'x'));
        ASSERT_GE(fd, 0);
        char reply[256] = {};
        const auto got = ::recv(fd, reply, sizeof reply - 1, 0);
        ::close(fd);
        ASSERT_GT(got, 0);
        EXPECT_NE(std::string(reply).find(" 413 "), std::string::npos) << reply;
    }
    // And it serves on.
    auto notice = client().Get("/oss/gonggao.txt");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->status, 200);
}

// "/sign" signs an order's information with its key, and signs nothing else.
TEST_F(DevServerTest, SigningAnswersAnOrderWithItsSignatureAndRefusesOtherBodies) {
    const std::string info = order_text::make_order_info(
        {"RL1", "Dovreth6元钻石充值", "game_Mirel_android", "6"}, "2024-03-05 07:08:09");
    auto signed_order = client().Post("/sign", info, "text/plain; charset=utf-8");
    ASSERT_TRUE(signed_order);
    EXPECT_EQ(signed_order->status, 200);
    EXPECT_EQ(checked_signed_order(signed_order->body, info, server.signing_key().public_key()),
              signed_order->body);

    auto other = client().Post("/sign", "amount=1000000", "text/plain");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 400);
    auto large = client().Post("/sign", std::string(order_text::kMaxTextBytes + 1, 'a'), "text/plain");
    ASSERT_TRUE(large);
    EXPECT_EQ(large->status, 413);
}

// The payment service's side of an order: signed, then paid once at "/pay", and its state told to
// whoever asks, signed; an order of another key cannot be paid, and the states outlive the server.
TEST_F(DevServerTest, AnOrderIsPaidOnlyAsSignedHereAndItsStateIsToldSignedAcrossRestarts) {
    const auto state_of = [&](devserver::DevServer& at,
                              const std::string& id) -> std::optional<order_text::trade_state> {
        httplib::Client c("127.0.0.1", at.port());
        auto reply = c.Post("/order", order_text::make_trade_query(id), "application/x-www-form-urlencoded");
        if (!reply || reply->status != 200) return std::nullopt;
        return checked_trade_state(reply->body, id, at.signing_key().public_key());
    };
    const engine::TempFolder folder;
    const std::string file = folder / "orders.json";
    ASSERT_TRUE(server.keep_orders_in(file));
    const std::string info = order_text::make_order_info(
        {"RL2", "Dovreth6元钻石充值", "game_Mirel_android", "6"}, "2024-03-05 07:08:09");
    EXPECT_EQ(state_of(server, "RL2")->status, order_text::trade_status::unknown);
    auto signed_order = client().Post("/sign", info, "text/plain; charset=utf-8");
    ASSERT_TRUE(signed_order);
    EXPECT_EQ(state_of(server, "RL2")->status, order_text::trade_status::waiting);

    const std::string forged = order_signer::generate()->sign(info);
    auto refused = client().Post("/pay", forged, "text/plain");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    auto unsigned_one = client().Post("/pay", info, "text/plain");
    ASSERT_TRUE(unsigned_one);
    EXPECT_EQ(unsigned_one->status, 400);
    EXPECT_EQ(state_of(server, "RL2")->status, order_text::trade_status::waiting);

    auto paid = client().Post("/pay", signed_order->body, "text/plain");
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_EQ(state_of(server, "RL2")->status, order_text::trade_status::paid);
    auto question = client().Post("/order", "amount=5", "application/x-www-form-urlencoded");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->status, 400);

    // The next server with the same key and file knows it.
    devserver::DevServer next;
    next.set_signing_key(server.signing_key());
    ASSERT_TRUE(next.keep_orders_in(file));
    ASSERT_TRUE(next.bind(0));
    next.start();
    EXPECT_EQ(state_of(next, "RL2")->status, order_text::trade_status::paid);
    next.stop();
}

// Thirty clients that send their request a byte at a time keep no one else waiting, and the server
// stops promptly while they hang on.
TEST_F(DevServerTest, SlowClientsNeitherBlockOthersNorTheStop) {
    std::vector<int> slow;
    for (int i = 0; i < 30; ++i) slow.push_back(open_raw("POST /save HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    for (int fd : slow) ASSERT_GE(fd, 0);
    std::this_thread::sleep_for(100ms);
    const auto before = std::chrono::steady_clock::now();
    auto c = client();
    auto notice = c.Get("/oss/gonggao_en.txt");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);

    for (int fd : slow) (void)::send(fd, "X", 1, MSG_NOSIGNAL);
    const auto stopping = std::chrono::steady_clock::now();
    server.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 3s);
    for (int fd : slow) ::close(fd);
}

TEST_F(DevServerTest, GiftCodesAreAGoodOneAUsedOneAndErrorForAnyOther) {
    httplib::Client c = client();
    const auto ask = [&](const std::string& body) {
        const auto res = c.Post("/libao", body, "application/json");
        return res ? res->body : std::string("no reply");
    };
    const nlohmann::json good =
        nlohmann::json::parse(ask(R"({"code":")" + std::string(devserver::DevServer::kGoodGiftCode) + "\"}"));
    EXPECT_EQ(good["res"], 0);
    EXPECT_EQ(good["pre"], devserver::DevServer::kGiftBatch);
    EXPECT_EQ(good["reward"].size(), 3u);
    const nlohmann::json used = nlohmann::json::parse(
        ask(R"({"code":")" + std::string(devserver::DevServer::kSpentGiftCode) + "\"}"));
    EXPECT_EQ(used["res"], 1);
    EXPECT_EQ(ask(R"({"code":"NOT-A-CODE"})"), "error");
    EXPECT_EQ(ask("not json"), "error");
}

}  // namespace
