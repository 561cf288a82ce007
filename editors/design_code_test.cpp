// Design codes: the digest, the packed envelope and what a reader refuses; the makeup and pose
// contents inside it.

#include <string>

#include <gtest/gtest.h>

#include "core/packed_text.h"
#include "editors/design_code.h"
#include "editors/lr_tool.h"
#include "editors/makeup_design.h"
#include "editors/pose_code.h"
#include "engine/testing/engine_test.h"

namespace {

class DesignCodes : public engine::testing::EngineTest {};

// Packs the text as given and adds no digest, so a test can build envelopes that design_code::make
// would not produce.
std::string signed_code(const std::string& signed_text) {
    return packed_text::Gzip_data(signed_text);
}

TEST_F(DesignCodes, TheDigestIsTheMiddleOfTheMd5InLowerCase) {
    // The full MD5 of "abc" is 900150983cd24fb0d6963f7d28e17f72; the digest leaves out the first
    // and last eight characters.
    EXPECT_EQ(lr_tool::MD5Encrypt("abc"), "3cd24fb0d6963f7d");
    EXPECT_EQ(lr_tool::MD5Encrypt("").size(), 16u);
}

TEST_F(DesignCodes, AMakeupLookRoundTripsAndTheSameLookGivesTheSameCode) {
    // These fractions are exact in binary, so the values can be compared for equality after the
    // trip through text.
    const std::vector<float> faces = {0.5f, -1.0f, 0.0f, 0.25f, 0, 0.75f};
    const auto content = makeup_design::content({150003, 160002, 170001, 180004}, faces);
    const std::string code = design_code::make(content);
    // The gzip header carries the time, so only the signed text inside is the same each time.
    EXPECT_EQ(packed_text::Dec_date(code), packed_text::Dec_date(design_code::make(content)));
    // The Base64 alphabet has no line break, so this also proves that a code stays on one line.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);

    const auto read = design_code::read(code);
    ASSERT_TRUE(read);
    const auto look = makeup_design::read(*read, int(faces.size()));
    EXPECT_EQ(look.items[0], 150003);
    EXPECT_EQ(look.items[3], 180004);
    for (std::size_t k = 0; k < faces.size(); ++k) EXPECT_EQ(look.faces[k], faces[k]) << k;
    // Pins the key order as well as the names: "LipGloss" comes before "EyeBrow", which a sorted
    // JSON object would turn round.
    EXPECT_EQ(content.dump().substr(0, 60),
              R"({"LipGloss":150003,"EyeBrow":160002,"EyeShadow":170001,"meit)");
}

TEST_F(DesignCodes, FaceKeysHaveTwoDigitsAndOutOfRangeValuesAreHeld) {
    // 28 faces number from 00 to 27. The last key can be checked through end() because the ordered
    // object keeps the order of insertion, with the faces after the items.
    std::vector<float> faces(28, 0.0f);
    const auto content = makeup_design::content({1, 2, 3, 4}, faces);
    EXPECT_TRUE(content.contains("Face05"));
    EXPECT_EQ(std::prev(content.end()).key(), "Face27");

    // Asks for 31 faces while the object names three, so index 30 shows that a missing key leaves
    // its value empty instead of zero.
    const auto look = makeup_design::read(
        nlohmann::json::parse(
            R"({"Face00": 7, "Face01": -3.5, "Face02": "0.5", "meitong": 1.5, "EyeBrow": -9e99})"),
        31);
    // 7 is held at the upper bound 1, and -3.5 below at the lower bound -1.
    EXPECT_EQ(look.faces[0], 1.0f);
    EXPECT_EQ(look.faces[1], -1.0f);
    EXPECT_FALSE(look.faces[2]);  // not a number
    EXPECT_FALSE(look.faces[30]);
    EXPECT_FALSE(look.items[3]);  // not a whole number
    EXPECT_FALSE(look.items[1]);  // no id an int holds
}

TEST_F(DesignCodes, DamagedCodesAreRefused) {
    const std::string good =
        design_code::make(makeup_design::content({150001, 160001, 170001, 180001}, {0.5f}));
    std::string flipped = good;
    // Swaps in "A" or "B", whichever differs from the character there. Both belong to the Base64
    // alphabet, so the refusal has to come from a step after the alphabet check.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';

    const std::string content = R"({"LipGloss":150001})";
    const std::string digest = lr_tool::MD5Encrypt(content);
    // The same digest with its letters raised: the comparison is case-sensitive.
    std::string upper = digest;
    for (char& c : upper) c = char(std::toupper(c));
    // Differs from content in one digit and is paired below with the digest of the unchanged text.
    const std::string one_changed = R"({"LipGloss":150002})";

    const struct {
        const char* what;
        std::string code;
    } cases[] = {
        {"empty", ""},
        {"19 characters", std::string(19, 'A')},
        {"20 characters that are not Base64", "!!!!!!!!!!!!!!!!!!!!"},
        {"Base64 that is not gzip", "QUJDREVGR0hJSktMTU5PUFFSU1RVVldY"},
        {"one character flipped", flipped},
        {"no digest", signed_code(content)},
        {"a digest in upper case", signed_code(content + "#" + upper)},
        {"content changed behind its digest", signed_code(one_changed + "#" + digest)},
        {"not an object", signed_code("[1,2]#" + lr_tool::MD5Encrypt("[1,2]"))},
        {"not JSON", signed_code("{nope#" + lr_tool::MD5Encrypt("{nope"))},
    };
    for (const auto& c : cases) EXPECT_FALSE(design_code::read(c.code)) << c.what;
    // The control: the code reads when untouched, so the flipped case fails because of its one
    // changed character.
    EXPECT_TRUE(design_code::read(good));
}

TEST_F(DesignCodes, TextBehindASecondHashIsIgnored) {
    const std::string content = R"({"EyeBrow":160002})";
    const auto read =
        design_code::read(signed_code(content + "#" + lr_tool::MD5Encrypt(content) + "#anything"));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)["EyeBrow"], 160002);
}

// A few hundred bytes that inflate past the limit: refused once the limit is reached, not after.
TEST_F(DesignCodes, ADecompressionBombIsRefusedWithinTheLimit) {
    // 16 MiB of one repeated character packs very small but unpacks to 256 times the limit.
    const std::string zeros(16 * 1024 * 1024, '{');
    const std::string bomb = packed_text::Gzip_data(zeros);
    // Guards the test itself: the packed input must be smaller than the limit, or the refusal
    // would say nothing about unpacking.
    ASSERT_LT(bomb.size(), 64u * 1024);
    EXPECT_FALSE(design_code::read(bomb));
    // The log proves which check refused the code, since this text has no "#" and would be refused
    // without a limit too.
    EXPECT_TRUE(log().contains("over 65536 bytes"));

    // A design just under the limit still reads.
    nlohmann::ordered_json big = {{"pad", std::string(design_code::kMaxContentBytes - 200, 'x')}};
    // The padding is 65336 characters; the JSON around it adds 10, and the "#" with its digest 17.
    // That makes 65363 of the 65536 bytes allowed.
    EXPECT_TRUE(design_code::read(design_code::make(big)));
}

TEST_F(DesignCodes, APoseRoundTripsAndAMalformedBoneRefusesTheWholeCode) {
    const auto content = pose_code::content(
        {{"Bip001 Head", {12.5f, -30.0f, 0.0f}}, {"Bip001 L Hand", {0, 90, 1.25f}}}, {{"blink", 40.0f}});
    const auto read = design_code::read(design_code::make(content));
    ASSERT_TRUE(read);
    // The two lists are the bone and weight names the reader looks for. "Bip001 Spine" is listed
    // but not in the code, so it must be absent from the result, not present as zero.
    const auto pose =
        pose_code::read(*read, {"Bip001 Head", "Bip001 L Hand", "Bip001 Spine"}, {"blink", "smile"});
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->bones.at("Bip001 Head"), engine::Vec3(12.5f, -30.0f, 0.0f));
    EXPECT_EQ(pose->bones.at("Bip001 L Hand"), engine::Vec3(0, 90, 1.25f));
    EXPECT_FALSE(pose->bones.contains("Bip001 Spine"));
    EXPECT_EQ(pose->weights.at("blink"), 40.0f);

    // In turn: too few numbers, a part that is no number, an array in place of text, a weight
    // given as text, and too many numbers. The fourth has a good bone, yet the bad weight still
    // refuses everything.
    for (const char* bad :
         {R"({"Bip001 Head":"1,2"})", R"({"Bip001 Head":"1,2,x"})", R"({"Bip001 Head":[1,2,3]})",
          R"({"Bip001 Head":"1,2,3","blink":"40"})", R"({"Bip001 Head":"1,2,3,4"})"})
        EXPECT_FALSE(pose_code::read(nlohmann::json::parse(bad), {"Bip001 Head"}, {"blink"})) << bad;
    // A makeup code read as a pose passes: it names nothing the pose editor knows.
    EXPECT_TRUE(pose_code::read(nlohmann::json::parse(R"({"LipGloss":150001})"), {"Bip001 Head"}, {"blink"}));
}

}  // namespace
