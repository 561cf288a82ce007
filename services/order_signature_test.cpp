#include "services/order_signature.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

using namespace order_text;

const order_info kOrder{"RL20240305070809abc1", "Dovreth6元钻石充值", "game_Mirel_android", "6"};

// One key for the whole file: making one takes a while.
const order_signer& signer() {
    static const order_signer s = *order_signer::generate();
    return s;
}

TEST(OrderText, OrderInformationAndPayerAnswersReadBackAsWritten) {
    const std::string info = make_order_info(kOrder, "2024-03-05 07:08:09");
    EXPECT_EQ(read_order_info(info), kOrder);
    EXPECT_NE(info.find("biz_content=%7B"), std::string::npos);  // escaped, as a form carries it

    for (payer_result r : {payer_result::paid, payer_result::cancelled, payer_result::failed}) {
        const auto answer = read_payer_answer(make_payer_answer({r, kOrder.out_trade_no}));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, r);
        EXPECT_EQ(answer->out_trade_no, kOrder.out_trade_no);
    }
}

TEST(OrderText, TextsOfAnotherFormReadAsNothing) {
    const std::string biz = R"({"out_trade_no":"x","subject":"s","body":"b","total_amount":"6"})";
    for (const std::string& text : {
             std::string(),
             std::string("sign_type=RSA2"),                               // no order
             form_text({{"biz_content", biz}, {"sign_type", "RSA"}}),     // another signature kind
             form_text({{"biz_content", "[1]"}, {"sign_type", "RSA2"}}),  // no JSON object
             form_text({{"biz_content", R"({"out_trade_no":"x"})"}, {"sign_type", "RSA2"}}),
             form_text({{"biz_content", biz}, {"sign_type", "RSA2"}}) + "&sign_type=RSA2",  // a name twice
             std::string("biz_content=%7&sign_type=RSA2"),                                  // a broken escape
             std::string("biz_content&sign_type=RSA2"),  // a field without a value
             std::string(kMaxTextBytes + 1, 'a'),
         }) {
        EXPECT_FALSE(read_order_info(text)) << text;
    }
    EXPECT_TRUE(read_order_info(form_text({{"biz_content", biz}, {"sign_type", "RSA2"}})));
    EXPECT_FALSE(read_payer_answer("result_status=1234&out_trade_no=x"));
    EXPECT_FALSE(read_payer_answer("result_status=9000"));
    EXPECT_FALSE(read_payer_answer("SUCCESS"));
}

TEST(OrderSignature, TheGameTakesOnlyAValidSignatureOfTheOrderItSent) {
    const std::string info = make_order_info(kOrder, "2024-03-05 07:08:09");
    const std::string key = signer().public_key();
    const std::string reply = signer().sign(info);
    EXPECT_EQ(checked_signed_order(reply, info, key), reply);

    order_info dearer = kOrder;
    dearer.total_amount = "0.01";
    const std::string other_info = make_order_info(dearer, "2024-03-05 07:08:09");
    const order_signer other = *order_signer::generate();
    std::string flipped = reply;
    flipped[flipped.size() - 5] = flipped[flipped.size() - 5] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string reply;
        std::string key;
    };
    const Case cases[] = {
        {"an empty reply", "", key},
        {"the information alone", info, key},
        {"another order signed", signer().sign(other_info), key},
        {"this order signed by another key", other.sign(info), key},
        {"a changed signature", flipped, key},
        {"a signature cut short", reply.substr(0, reply.size() - 8), key},
        {"no public key set", reply, ""},
        {"a public key that is no key", reply, "bm90IGEga2V5"},
    };
    engine::LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(checked_signed_order(c.reply, info, c.key));
    }
    EXPECT_EQ(capture.count("biz_content"), 0u);  // a refused reply is never written out
}

TEST(OrderSignature, AKeyReadsBackFromItsPem) {
    const auto again = order_signer::from_pem(signer().private_key_pem());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->public_key(), signer().public_key());
    EXPECT_FALSE(order_signer::from_pem("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"));
}

}  // namespace
