// Reading face scripts: syllables, mouth and eyelid shapes, poses that start from the closed mouth,
// expressions, unknown shapes and values that are not numbers.

#include "heroine/face_script.h"

#include <gtest/gtest.h>

namespace {

// A name's position is its index in these tests: MouthOpen 0, mouth_a 1, mouth_o 2, blink 3,
// blink_L 4, smile 5. Reordering the list changes the numbers expected below.
const std::vector<std::string> kShapes = {"MouthOpen", "mouth_a", "mouth_o", "blink", "blink_L", "smile"};

face_script read(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    // The lookup plays the mesh's part and keeps its contract of -1 for an unknown name; it
    // compares whole names, so "MouthOpen " with a trailing space is not found.
    return read_face_script(doc.child("faces"), [](const std::string& name) {
        const auto at = std::find(kShapes.begin(), kShapes.end(), name);
        return at == kShapes.end() ? -1 : int(at - kShapes.begin());
    });
}

TEST(FaceScript, ReadsEveryKindWhateverTheirOrder) {
    const face_script s = read(R"(
      <faces type="src a  ni">
        <expression type="girl01 smile" tooth="2.5"><blend name="smile" value="70"/></expression>
        <speak type="a ni" tooth="-8"><blend name="mouth_a" value="80"/><blend name="MouthOpen" value="40"/></speak>
        <speak type="src"/>
        <blink_indexs><index name="blink_L"/></blink_indexs>
        <speak_indexs><index name="mouth_a"/><index name="MouthOpen"/></speak_indexs>
        <blink_indexs><index name="blink"/></blink_indexs>
        <speak_indexs><index name="mouth_o"/></speak_indexs>
      </faces>)");
    EXPECT_EQ(s.problem, "");
    // The two spaces between a and ni leave an empty piece, which keeps the list positions as
    // written.
    EXPECT_EQ(s.types, (std::vector<std::string>{"src", "a", "", "ni"}));
    // Both speak_indexs groups are joined in document order: mouth_a 1 and MouthOpen 0, then
    // mouth_o 2 from the second.
    EXPECT_EQ(s.speak_indexs, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(s.mouth_open, 0);
    EXPECT_EQ(s.blink_indexs, (std::vector<int>{4, 3}));

    // Every mouth shape is listed at 0 first, in script order, then the blends replace or add.
    const s_face_data& a = s.speak_datas.at("a");
    EXPECT_EQ(a.m_indexs, (std::vector<int>{1, 0, 2}));
    // The blends go to the slots seeded for shapes 1 and 0, and mouth_o, which the element does
    // not name, keeps its 0.
    EXPECT_EQ(a.m_values, (std::vector<float>{80, 40, 0}));
    EXPECT_FLOAT_EQ(a.m_tooth, -8);
    EXPECT_EQ(s.speak_datas.at("ni").m_values, a.m_values);
    EXPECT_EQ(s.speak_datas.at("src").m_values, (std::vector<float>{0, 0, 0}));

    // Expressions hold only their own blends, under the whole name, and by number.
    const s_face_data& smile = s.expressions.at("girl01 smile");
    EXPECT_EQ(smile.m_indexs, (std::vector<int>{5}));
    EXPECT_FLOAT_EQ(smile.m_tooth, 2.5f);
    ASSERT_EQ(s.numbered_expressions.size(), 1u);
    EXPECT_EQ(s.numbered_expressions[0].m_values, (std::vector<float>{70}));
}

TEST(FaceScript, UnknownShapesAreSkippedAndListed) {
    const face_script s = read(R"(
      <faces type="a">
        <speak_indexs><index name="MouthOpen"/><index name="jaw"/></speak_indexs>
        <speak type="a"><blend name="tongue" value="50"/></speak>
      </faces>)");
    EXPECT_EQ(s.speak_indexs, (std::vector<int>{0}));
    // "jaw" comes first because the shape lists are read before the poses.
    EXPECT_EQ(s.unknown_shapes, (std::vector<std::string>{"jaw", "tongue"}));
    EXPECT_EQ(s.speak_datas.at("a").m_indexs, (std::vector<int>{0}));

    // A named mouth-open shape the mesh lacks leaves none; a script that names none leaves shape 0.
    EXPECT_EQ(read(R"(<faces><speak_indexs><index name="MouthOpen "/></speak_indexs></faces>)").mouth_open,
              0);
    // The helper's lookup would find MouthOpen, so this case loads its own document and passes a
    // lookup that finds nothing.
    pugi::xml_document doc;
    doc.load_string(R"(<faces><speak_indexs><index name="MouthOpen"/></speak_indexs></faces>)");
    EXPECT_EQ(read_face_script(doc.child("faces"), [](const std::string&) { return -1; }).mouth_open, -1);
}

TEST(FaceScript, AValueThatIsNoNumberStopsTheReadingThere) {
    const face_script s = read(R"(
      <faces type="a o">
        <speak type="a"><blend name="mouth_a" value="60"/></speak>
        <speak type="o" tooth="wide"><blend name="mouth_o" value="60"/></speak>
        <expression type="smile"><blend name="smile" value="9"/></expression>
      </faces>)");
    EXPECT_TRUE(s.speak_datas.count("a"));
    // The tooth is read before the pose is stored, so the failed element leaves no "o" key, and
    // the early return keeps the expression pass from running.
    EXPECT_FALSE(s.speak_datas.count("o"));
    EXPECT_TRUE(s.expressions.empty());
    EXPECT_NE(s.problem.find("tooth is not a number"), std::string::npos) << s.problem;

    // A comma is no decimal point here: "1,5" is refused as a whole rather than read as 1.
    EXPECT_NE(
        read(R"(<faces><expression type="x"><blend name="smile" value="1,5"/></expression></faces>)").problem,
        "");
}

}  // namespace
