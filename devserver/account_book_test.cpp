// The dev server's accounts over restarts: passwords and tokens only as hashes, tokens that run out,
// and replies the game can check.

#include "devserver/account_book.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <httplib.h>

#include "core/packed_text.h"
#include "devserver/dev_server.h"
#include "engine/files/temp_folder.h"
#include "services/account_reply.h"
#include "services/order_signature.h"

namespace {

using namespace std::chrono_literals;

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AccountBook, SignInsByPasswordOrTokenAndTheBookKeepsNoSecretInTheClear) {
    engine::TempFolder folder;
    const std::string path = (folder.path() / "accounts.json").string();
    std::string token;
    {
        devserver::account_book book;
        ASSERT_TRUE(book.keep_in(path));
        const auto made = book.registration("ab123456", "pw654321");
        EXPECT_EQ(made.result, "0");
        EXPECT_EQ(book.registration("ab123456", "other1").result, "-1");
        EXPECT_EQ(book.registration("ab1", "pw654321").result, "-3");
        EXPECT_EQ(book.sign_in("ab123456", "wrong1", "").result, "-1");
        EXPECT_EQ(book.sign_in("nobody", "pw654321", "").result, "-4");
        EXPECT_EQ(book.upload("ab123456", "", made.code, R"({"m_dia":7})").result, "0");
        const auto in = book.sign_in("ab123456", "pw654321", "");
        ASSERT_EQ(in.result, "0");
        EXPECT_EQ(in.data, R"({"m_dia":7})");
        EXPECT_EQ(book.sign_in("ab123456", "", made.code).result, "-1") << "a sign-in retires older tokens";
        token = in.code;
    }
    const std::string kept = file_text(path);
    EXPECT_EQ(kept.find("pw654321"), std::string::npos);
    EXPECT_EQ(kept.find(token), std::string::npos);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A restart: the account, its save and its session are still known, until the session runs out.
    devserver::account_book again;
    ASSERT_TRUE(again.keep_in(path));
    EXPECT_EQ(again.saved("ab123456"), R"({"m_dia":7})");
    const auto by_token = again.sign_in("ab123456", "", token);
    ASSERT_EQ(by_token.result, "0");
    again.set_token_life(0s);
    EXPECT_EQ(again.sign_in("ab123456", "", by_token.code).result, "-1");
    EXPECT_EQ(again.upload("ab123456", "", by_token.code, "{}").result, "-1");
    EXPECT_EQ(again.sign_in("ab123456", "pw654321", "").result, "0");

    std::ofstream(path) << "{\"accounts\": 5}";
    devserver::account_book broken;
    EXPECT_FALSE(broken.keep_in(path));
}

TEST(AccountBook, TheServersRepliesAreSignedForTheRequestsNonceAndAccount) {
    setenv("no_proxy", "127.0.0.1", 1);
    devserver::DevServer server;
    const order_signer key = *order_signer::generate();
    server.set_signing_key(key);
    ASSERT_TRUE(server.bind(0));
    server.start();
    httplib::Client c("127.0.0.1", server.port());
    c.set_read_timeout(10s);
    const auto post = [&](const char* path, const httplib::Params& form) {
        auto res = c.Post(path, form);
        return res ? res->body : std::string();
    };
    using account_reply::exchange;
    const std::string made =
        post("/regsiter", {{"username", "ab123456"}, {"password", "pw654321"}, {"nonce", "n1"}});
    const auto registered =
        account_reply::read_reply(exchange::registration, made, "n1", "ab123456", key.public_key());
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->what, account_reply::outcome::success);
    EXPECT_FALSE(account_reply::read_reply(exchange::registration, made, "n2", "ab123456", key.public_key()));

    const std::string in =
        post("/load", {{"username", "ab123456"}, {"token", registered->code}, {"nonce", "n3"}});
    const auto signed_in =
        account_reply::read_reply(exchange::sign_in, in, "n3", "ab123456", key.public_key());
    ASSERT_TRUE(signed_in);
    EXPECT_EQ(signed_in->what, account_reply::outcome::success);
    EXPECT_NE(signed_in->code, registered->code);
    server.stop();
}

}  // namespace
