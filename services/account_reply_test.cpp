/*
 * Checks the meaning of result codes, the reading and refusal of replies, and the fields of
 * requests. signed_reply plays the server: it signs a JSON body with a key made for the test run,
 * and read hands the result to read_reply with the matching public key. Both default to the same
 * nonce and account, so a test changes one argument to get a reply that does not fit its request.
 */
#include "services/account_reply.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/packed_text.h"
#include "services/order_signature.h"

namespace {

using account_reply::exchange;
using account_reply::outcome;

// The key pair is generated at first use and then shared, so signing and reading agree across the
// tests.
const order_signer& signer() {
    static const order_signer s = *order_signer::generate();
    return s;
}

// A reply as the server writes it, signed for that nonce and account.
std::string signed_reply(exchange which, nlohmann::json body, const std::string& nonce = "n1",
                         const std::string& user = "ab123456") {
    // Follows the reader's own rule for turning members into text: strings as they are, other
    // values as compact JSON, absent ones empty. Were the two to differ, good replies would fail
    // their signature check.
    const auto text = [&](const char* name) {
        const auto found = body.find(name);
        if (found == body.end()) return std::string();
        return found->is_string() ? found->get<std::string>() : found->dump();
    };
    // The signed text is built from the body's members, and the signature is added to the same
    // object afterwards.
    body["signature"] = packed_text::base64_encode(signer().signature(
        account_reply::signed_text(which, nonce, user, text("result"), text("code"), text("data"))));
    return body.dump();
}

std::optional<account_reply::reply> read(exchange which, const std::string& body,
                                         const std::string& nonce = "n1",
                                         const std::string& user = "ab123456") {
    return account_reply::read_reply(which, body, nonce, user, signer().public_key());
}

TEST(AccountReply, EveryCodeMeansWhatItsExchangeListsAndTextsCompareExactly) {
    struct row {
        const char* result;
        outcome sign_in, registration, upload;
    };
    const row rows[] = {
        {"0", outcome::success, outcome::success, outcome::success},
        {"-0", outcome::success, outcome::no_effect, outcome::success},
        {"-1", outcome::wrong_password, outcome::name_taken, outcome::wrong_password},
        {"-2", outcome::server_failure, outcome::no_effect, outcome::server_failure},
        {"-3", outcome::wrong_length, outcome::wrong_length, outcome::wrong_length},
        {"-4", outcome::no_account, outcome::no_effect, outcome::no_account},
        {"-5", outcome::frozen, outcome::no_effect, outcome::no_effect},
        {" 0", outcome::no_effect, outcome::no_effect, outcome::no_effect},
        {"7", outcome::no_effect, outcome::no_effect, outcome::no_effect},
    };
    // Each row is tried on all three exchanges, and the trace names the code when an expectation
    // fails.
    for (const row& r : rows) {
        SCOPED_TRACE(r.result);
        EXPECT_EQ(account_reply::meaning(exchange::sign_in, r.result), r.sign_in);
        EXPECT_EQ(account_reply::meaning(exchange::registration, r.result), r.registration);
        EXPECT_EQ(account_reply::meaning(exchange::upload, r.result), r.upload);
    }
}

TEST(AccountReply, ASignedReplyIsReadAsItIsWithBracketsAnywhereAndItsDataInEitherForm) {
    const auto quoted =
        read(exchange::sign_in,
             signed_reply(exchange::sign_in,
                          {{"result", "0"}, {"code", "tok"}, {"data", R"({"m_dia":7,"n":"[x]"})"}}));
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->what, outcome::success);
    EXPECT_EQ(quoted->code, "tok");
    EXPECT_EQ(quoted->data, R"({"m_dia":7,"n":"[x]"})");

    // An array right after its member name (which the old clean-up broke) reads as its JSON text.
    const auto array =
        read(exchange::sign_in, signed_reply(exchange::sign_in, {{"result", "-0"}, {"data", {1, 2}}}));
    ASSERT_TRUE(array);
    // "-0" is a success for a sign-in, and the missing "code" member reads as empty text and does
    // not refuse the reply.
    EXPECT_EQ(array->what, outcome::success);
    EXPECT_EQ(array->code, "");
    EXPECT_EQ(array->data, "[1,2]");

    const auto registered =
        read(exchange::registration, signed_reply(exchange::registration, {{"result", "-0"}}));
    ASSERT_TRUE(registered);
    // The reply is accepted because its signature holds; the same "-0" only has a different
    // meaning on registration.
    EXPECT_EQ(registered->what, outcome::no_effect);
}

TEST(AccountReply, RepliesNotSignedForThisRequestOrNotReadableAreRefused) {
    const std::string good = signed_reply(exchange::sign_in, {{"result", "0"}, {"code", "tok"}});
    // Shows first that the reply is good as it stands, so the refusals below come from the one
    // thing each of them changes.
    ASSERT_TRUE(read(exchange::sign_in, good));
    EXPECT_FALSE(read(exchange::sign_in, good, "n2")) << "an old reply replayed to a new request";
    EXPECT_FALSE(read(exchange::sign_in, good, "n1", "other1")) << "another account's reply";
    EXPECT_FALSE(read(exchange::upload, good)) << "another exchange's reply";
    // Calls read_reply directly because the read helper always passes the shared signer's key.
    EXPECT_FALSE(account_reply::read_reply(exchange::sign_in, good, "n1", "ab123456", "")) << "no key set";
    EXPECT_FALSE(account_reply::read_reply(exchange::sign_in, good, "n1", "ab123456",
                                           order_signer::generate()->public_key()))
        << "signed by another key";

    nlohmann::json forged = nlohmann::json::parse(good);
    // The signature still covers "tok", so changing the token alone must make the reply fail.
    forged["code"] = "stolen";
    EXPECT_FALSE(read(exchange::sign_in, forged.dump()));
    for (const std::string& body : {
             std::string(),
             std::string("<html>"),
             std::string("[1]"),
             std::string(R"({"result": 0})"),    // a number is not the text "0"
             std::string(R"({"result": "0"})"),  // unsigned
             signed_reply(exchange::sign_in, {{"result", "0"}, {"code", 5}}),
         }) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(read(exchange::sign_in, body));
    }
}

TEST(AccountReply, RequestsCarryThePasswordOrTheTokenNeverBoth) {
    const std::string data = "{}";
    const auto with_password =
        account_reply::request_fields("ab123456", {account_reply::proof::kind::password, "pw1234"}, "n1");
    // Without a data pointer the form has no "data" field at all.
    EXPECT_EQ(with_password,
              (engine::FormFields{{"username", "ab123456"}, {"password", "pw1234"}, {"nonce", "n1"}}));
    const auto with_token =
        account_reply::request_fields("ab123456", {account_reply::proof::kind::token, "tok"}, "n1", &data);
    // The token takes the place of the password, and "data" stands before the nonce.
    EXPECT_EQ(with_token, (engine::FormFields{
                              {"username", "ab123456"}, {"token", "tok"}, {"data", "{}"}, {"nonce", "n1"}}));
    // Sixteen bytes at two hex digits each make 32 characters; an empty string from a failed draw
    // would not pass.
    EXPECT_EQ(account_reply::make_nonce().size(), 32u);
    // Two draws of 128 random bits are expected to differ; a fixed or repeated nonce would fail
    // here.
    EXPECT_NE(account_reply::make_nonce(), account_reply::make_nonce());
}

}  // namespace
