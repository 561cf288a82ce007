/*
 * Checks how described fields are read from JSON and written back, using one component with fields
 * of the supported kinds. read_fields fills plain values at once but passes refs to a handler as
 * requests, which the fixture collects and a test finds by field path. The test then does the
 * later step itself: it calls assign on a request with the object the ref should point at. The
 * cases go from a full read, through values that must be refused, to a write that is read into a
 * second component, and end with rotations that need normalising.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/field_json.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A plain record, not a component. In a list it gives nested field paths such as "stops[0].at".
struct Stop {
    std::string name;
    Ref<SceneObject> at;
    static void describe(Fields& f) {
        f.add("name", &Stop::name);
        f.add("at", &Stop::at);
    }
};

struct Everything : Component {
    static constexpr const char* component_type_name = "Everything";
    bool flag = false;
    int count = 0;
    std::int64_t stamp = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    Vec2 size{0};
    Vec3 offset{0};
    Vec4 margin{0};
    Quat turn = quat_identity;
    Color tint;
    Ref<SceneObject> target;
    // A ref to the component's own type, so component refs are covered beside the object ref
    // above.
    Ref<Everything> peer;
    std::vector<int> numbers;
    std::vector<BoolItem> flags;
    std::vector<Stop> stops;
    static void describe(Fields& f) {
        f.add("flag", &Everything::flag);
        f.add("count", &Everything::count);
        f.add("stamp", &Everything::stamp);
        f.add("speed", &Everything::speed);
        f.add("precise", &Everything::precise);
        f.add("label", &Everything::label);
        f.add("size", &Everything::size);
        f.add("offset", &Everything::offset);
        f.add("margin", &Everything::margin);
        f.add("turn", &Everything::turn);
        f.add("tint", &Everything::tint);
        f.add("target", &Everything::target);
        f.add("peer", &Everything::peer);
        f.add("numbers", &Everything::numbers);
        f.add("flags", &Everything::flags);
        f.add("stops", &Everything::stops);
    }
};

// The members are initialised in the order they are declared, and that order matters: child needs
// root as its parent, and e is added to root. The handler appends to refs and nothing empties it,
// so requests from several reads in one test pile up.
class FieldJson : public testing::EngineTest {
  protected:
    SceneObject& root = make_object("root");
    SceneObject& child = make_object("child", &root);
    Everything& e = root.add_component<Everything>();
    std::vector<RefRequest> refs;
    RefHandler keep = [this](RefRequest r) { refs.push_back(std::move(r)); };
    // Returns the first request with this path. ADD_FAILURE records the miss but does not stop the
    // test, so a reference must still come back: the first request, or an exception from at(0)
    // when there are none.
    RefRequest& ref(const std::string& path) {
        for (auto& r : refs) {
            if (r.field_path == path) return r;
        }
        ADD_FAILURE() << "no ref request for " << path;
        return refs.at(0);
    }
};

TEST_F(FieldJson, ReadsEveryKindAndHandsRefsBackForLater) {
    // The size is given as an array and the offset as an object with x, y and z; both forms are
    // accepted. The stamp needs more than 32 bits, so reading it through an int would lose its
    // value.
    const json data = json::parse(R"({
        "flag": true, "count": -3, "stamp": 1700000000000, "speed": 1.5, "precise": 0.25,
        "label": "你好", "size": [1, 2], "offset": {"x": 1, "y": 2, "z": 3}, "margin": [1, 2, 3, 4],
        "turn": [0, 0.7071068, 0, 0.7071068], "tint": "ff000080", "target": "@child",
        "peer": "@#Everything", "numbers": [1, 2, 3], "flags": [true, false, true],
        "stops": [{"name": "a", "at": "@child"}, {"name": "b", "at": null}]
    })");
    EXPECT_TRUE(read_fields(e, data, keep));
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.count, -3);
    EXPECT_EQ(e.stamp, 1700000000000);
    EXPECT_EQ(e.speed, 1.5f);
    EXPECT_EQ(e.label, "你好");
    EXPECT_EQ(e.size, Vec2(1, 2));
    EXPECT_EQ(e.offset, Vec3(1, 2, 3));
    EXPECT_EQ(e.margin, Vec4(1, 2, 3, 4));
    EXPECT_NEAR(e.turn.y, 0.7071068f, 1e-5f);
    // The last two digits of "ff000080" are the alpha: hex 80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(e.tint.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(e.numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(e.flags.size(), 3u);
    EXPECT_TRUE(e.flags[0] && !e.flags[1] && e.flags[2]);
    ASSERT_EQ(e.stops.size(), 2u);
    EXPECT_EQ(e.stops[0].name, "a");

    ASSERT_EQ(refs.size(), 3u);  // "stops[1].at" was null: emptied at once
    RefRequest& target = ref("target");
    RefRequest& peer = ref("peer");
    EXPECT_EQ(target.text, "@child");
    EXPECT_EQ(target.kind, FieldKind::ObjectRef);
    EXPECT_EQ(peer.kind, FieldKind::ComponentRef);
    EXPECT_TRUE(target.assign(&child));
    EXPECT_FALSE(peer.assign(&child));  // an object is not an Everything
    EXPECT_TRUE(peer.assign(&e));
    EXPECT_TRUE(ref("stops[0].at").assign(&child));
    EXPECT_EQ(e.target.get(), &child);
    EXPECT_EQ(e.peer.get(), &e);
    EXPECT_EQ(e.stops[0].at.get(), &child);
}

TEST_F(FieldJson, BadValuesAreLoggedAndLeaveTheFieldAlone) {
    // Both values differ from the defaults, so a refused read that reset the field to zero would
    // show in the checks after the loop.
    e.count = 5;
    e.offset = {7, 7, 7};
    struct Case {
        const char* field;
        const char* value;
    };
    // Each value is valid JSON, so it is the field that refuses it: a wrong type, a fraction or
    // 1e20 for an int, a vector with parts left out, a rotation of length zero, which cannot be
    // normalised, or 1e300, which is beyond a float's largest value of about 3.4e38.
    const Case cases[] = {
        {"count", "\"5\""},          {"count", "1.5"},         {"count", "1e20"},        {"flag", "1"},
        {"offset", "[1, 2]"},        {"offset", "{\"x\": 1}"}, {"turn", "[0, 0, 0, 0]"}, {"tint", "\"red\""},
        {"numbers", "{}"},           {"flags", "[1]"},         {"target", "5"},          {"speed", "1e300"},
        {"offset", "[1e300, 0, 0]"}, {"stops", "[5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Some fields come up more than once, so without this an older message could satisfy the
        // check on the log.
        log().clear();
        EXPECT_FALSE(read_fields(e, json::object({{c.field, json::parse(c.value)}}), keep));
        EXPECT_TRUE(log().contains(c.field));
    }
    EXPECT_EQ(e.count, 5);
    EXPECT_EQ(e.offset, Vec3(7, 7, 7));
    EXPECT_TRUE(refs.empty());

    // The result tells whether there was any fault, not whether anything was read: the unknown
    // name alone makes it false.
    EXPECT_FALSE(read_fields(e, json::parse(R"({"nope": 1, "count": 6})"), keep));
    EXPECT_EQ(e.count, 6);  // the good ones are still read
    EXPECT_FALSE(read_fields(e, json::array(), keep));
}

TEST_F(FieldJson, WritesWhatItReads) {
    e.count = 4;
    e.label = "x";
    e.target = &child;
    e.peer = &e;
    e.flags = {true, false};
    e.stops = {{"s", Ref<SceneObject>(&child)}};
    const json out = write_fields(e);
    EXPECT_EQ(out["flags"], json::parse("[true, false]"));
    EXPECT_EQ(out["count"], 4);
    // A ref is written as the path from the root object; a component ref adds "#" and the type
    // name.
    EXPECT_EQ(out["target"], "/root/child");
    EXPECT_EQ(out["peer"], "/root#Everything");
    EXPECT_EQ(out["stops"][0]["at"], "/root/child");

    Everything& other = make_object("other").add_component<Everything>();
    EXPECT_TRUE(read_fields(other, out, keep));
    // Until the requests are assigned, the refs of the second component are still empty and its
    // output would differ from the first. Just one of the three texts names a component; the other
    // two are the path of child. The cast gives both branches of the choice the common type
    // Object*.
    for (auto& r : refs)
        EXPECT_TRUE(r.assign(r.text == "/root#Everything" ? static_cast<Object*>(&e) : &child));
    EXPECT_EQ(write_fields(other), out);
}

// Rotations are normalised when read, also those whose squares leave a float's range, so what is
// written back is a rotation that reads again.
TEST_F(FieldJson, ALargeRotationReadsAsTheSameTurnAndWritesBackWhatReads) {
    // The square of 0.7071e23 is about 5e45, too large for a float, so a length worked out in
    // floats would be infinite. Beside that part the 80 is negligible, so the normalised rotation
    // has a w of about 1.
    ASSERT_TRUE(read_fields(e, json::parse(R"({"turn": [0, 0.707106, 80, 0.7071e23]})"), keep));
    EXPECT_TRUE(is_finite(e.turn));
    EXPECT_NEAR(e.turn.w, 1.0f, 1e-6f);
    Everything& other = make_object("other").add_component<Everything>();
    EXPECT_TRUE(read_fields(other, write_fields(e), keep));
    // Compared without a tolerance: reading a rotation that is already normalised must not shift
    // it.
    EXPECT_EQ(other.turn, e.turn);
}

}  // namespace
}  // namespace engine
