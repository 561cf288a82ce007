/*
 * Reads small JSON texts through the object file reader, the writer and the prefab loader, and
 * checks the objects, refs and log lines that result. The fixture registers the two component
 * types defined here, and each Knob notes its object's name when it wakes. Trees that are read
 * stay detached, so waking is tested only after a tree is adopted or a prefab is instantiated. The
 * kPanel text is the sample shared by the reading, writing, instantiating and template tests.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/resources.h"
#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/scene/object_file.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Names of the objects whose Knob has woken, in waking order. One static list serves the whole
// process, so the fixture empties it before each test.
std::vector<std::string>& made_order() {
    static std::vector<std::string> order;
    return order;
}

// Described like a component but held by value in Knob's on_press, so the reader has to fill a
// list of structs and resolve a ref nested inside one.
struct Press {
    Ref<SceneObject> target;
    std::string component;
    std::string method;
    static void describe(Fields& f) {
        f.add("target", &Press::target);
        f.add("component", &Press::component);
        f.add("method", &Press::method);
    }
};

// Has a field of each form the tests need: a number, text, an object ref, a component ref and a
// list of structs. The names passed in describe are the member names used in the JSON.
struct Knob : Behaviour {
    static constexpr const char* component_type_name = "Knob";
    int turns = 0;
    std::string label;
    Ref<SceneObject> target;
    Ref<Knob> peer;
    std::vector<Press> on_press;
    void awake() override { made_order().push_back(object().name()); }
    static void describe(Fields& f) {
        f.add("turns", &Knob::turns);
        f.add("label", &Knob::label);
        f.add("target", &Knob::target);
        f.add("peer", &Knob::peer);
        f.add("on_press", &Knob::on_press);
    }
};

// Derives from Component and not Behaviour, so "enabled" is refused on it; it is also the wrong
// type for a Ref<Knob>.
struct Lamp : Component {
    static constexpr const char* component_type_name = "Lamp";
};

// Measures the distance between the two points, so small float rounding does not fail a test.
bool near(Vec3 a, Vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

// Views the text's own storage without copying, so the text must outlive the span.
std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class ObjectFile : public testing::EngineTest {
  protected:
    // Runs anew for each test. The types must be registered before a read, since an unknown
    // component type is logged as a problem and not built.
    ObjectFile() {
        ComponentRegistry::add<Knob>();
        ComponentRegistry::add<Lamp>();
        made_order().clear();
    }
    // For well-formed JSON only, as json::parse throws on anything else; broken bytes go through
    // Prefab::from_bytes instead. The expected log lines start with this file name.
    ObjectFileRead read(std::string_view text) { return read_object(json::parse(text), "panel.prefab.json"); }
};

// Refs point forward (panel to ok, which is built later), backward (ok to panel) and to the root
// by a bare "@". One Knob is disabled and another sits on an inactive object, to tell the two
// apart when the tree wakes.
constexpr std::string_view kPanel = R"({
    "name": "panel", "layer": 5, "tag": "UI", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [{"type": "Knob", "turns": 3, "label": "top", "target": "@panel/ok",
                    "peer": "@panel/ok#Knob",
                    "on_press": [{"target": "@panel/ok", "component": "Knob", "method": "press"}]}],
    "children": [
        {"name": "ok", "components": [{"type": "Knob", "enabled": false, "peer": "@panel"}, {"type": "Lamp"}],
         "children": [{"name": "icon", "active": false, "components": [{"type": "Knob"}]}]},
        {"name": "cancel", "components": [{"type": "Knob", "target": "@", "peer": "@#Knob"}]}
    ]})";

TEST_F(ObjectFile, BuildsTheTreeWithFieldsAndRefsInsideTheFile) {
    ObjectFileRead r = read(kPanel);
    ASSERT_EQ(r.roots.size(), 1u);
    EXPECT_EQ(r.problems, 0);
    EXPECT_EQ(log().count(LogKind::Error), 0u);
    SceneObject& panel = *r.roots[0];
    EXPECT_EQ(panel.layer(), 5);
    EXPECT_EQ(panel.tag(), "UI");
    EXPECT_TRUE(near(panel.transform().local_position(), Vec3(1, 2, 3)));
    EXPECT_TRUE(near(panel.transform().local_euler_angles(), Vec3(0, 90, 0)));
    EXPECT_TRUE(near(panel.transform().local_scale(), Vec3(2)));

    SceneObject* ok = panel.find("ok");
    ASSERT_NE(ok, nullptr);
    auto* top = panel.get_component<Knob>();
    auto* ok_knob = ok->get_component<Knob>();
    EXPECT_EQ(top->turns, 3);
    EXPECT_EQ(top->label, "top");
    EXPECT_EQ(top->target.get(), ok);
    EXPECT_EQ(top->peer.get(), ok_knob);
    ASSERT_EQ(top->on_press.size(), 1u);
    EXPECT_EQ(top->on_press[0].target.get(), ok);
    EXPECT_EQ(top->on_press[0].method, "press");
    EXPECT_FALSE(ok_knob->enabled());
    EXPECT_EQ(ok_knob->peer.get(), top)
        << "a component ref without #Type takes the component the field holds";
    EXPECT_NE(ok->get_component<Lamp>(), nullptr);
    EXPECT_FALSE(panel.find("ok/icon")->active_self());
    auto* cancel = panel.find("cancel")->get_component<Knob>();
    EXPECT_EQ(cancel->target.get(), &panel) << "\"@\" is the file's root";
    EXPECT_EQ(cancel->peer.get(), top);

    // Woken in creation order once adopted: depth-first pre-order.
    active_scene().adopt(std::move(r.roots[0]));
    // Creation order is panel, ok, icon, cancel; icon drops out because its object is inactive.
    EXPECT_EQ(made_order(), (std::vector<std::string>{"panel", "ok", "cancel"}))
        << "in file order; a disabled knob wakes too, one on an inactive object does not";
}

// Reads the writer's own output and writes it again. The two writings are compared with each other
// and not with kPanel, since different spellings read the same: "@" and "@panel" both name the
// root.
TEST_F(ObjectFile, WritesWhatItReads) {
    ObjectFileRead r = read(kPanel);
    const json written = write_object(*r.roots[0]);
    EXPECT_EQ(written["components"][0]["target"], "@panel/ok");
    EXPECT_EQ(written["components"][0]["peer"], "@panel/ok#Knob");
    ObjectFileRead again = read_object(written, "written");
    EXPECT_EQ(again.problems, 0);
    EXPECT_EQ(write_object(*again.roots[0]), written);
}

// Each case puts one fault among panel's children and keeps a good Knob on child a. So every fault
// is shown to give a single error line and a problem count above zero, while the objects and
// components around it are still built.
TEST_F(ObjectFile, LogsEachFaultWithFileAndObjectAndBuildsTheRest) {
    struct Case {
        const char* name;
        const char* children;  // the children of a root "panel" that has a Knob
        const char* logged;
    };
    const Case cases[] = {
        {"unknown type", R"([{"name": "a", "components": [{"type": "Wheel"}, {"type": "Knob"}]}])",
         "panel.prefab.json: /panel/a: unknown component type \"Wheel\""},
        {"unknown field", R"([{"name": "a", "components": [{"type": "Knob", "spin": 1}]}])",
         "panel.prefab.json: /panel/a: Knob: no field \"spin\""},
        {"wrong field form", R"([{"name": "a", "components": [{"type": "Knob", "turns": "many"}]}])",
         "panel.prefab.json: /panel/a: Knob: field \"turns\" wants a whole number"},
        {"ref leads nowhere", R"([{"name": "a", "components": [{"type": "Knob", "target": "@panel/b"}]}])",
         "panel.prefab.json: /panel/a: Knob: field \"target\": \"@panel/b\" names no object of this file"},
        {"ref outside the file",
         R"([{"name": "a", "components": [{"type": "Knob", "target": "/elsewhere"}]}])",
         "is not a path in this file"},
        {"component for an object field",
         R"([{"name": "a", "components": [{"type": "Knob", "target": "@panel#Knob"}]}])",
         "names a component"},
        {"missing component type",
         R"([{"name": "a", "components": [{"type": "Knob", "peer": "@panel#Lamp"}]}])",
         "the object has no Lamp"},
        {"wrong component type",
         R"([{"name": "a", "components": [{"type": "Lamp"}, {"type": "Knob", "peer": "@panel/a#Lamp"}]}])",
         "is not of the type the field holds"},
        {"bad layer", R"([{"name": "a", "layer": 40, "components": [{"type": "Knob"}]}])",
         "\"layer\" must be"},
        {"bad position", R"([{"name": "a", "position": [1, 2], "components": [{"type": "Knob"}]}])",
         "\"position\" must be"},
        {"unknown member", R"([{"name": "a", "colour": 1, "components": [{"type": "Knob"}]}])",
         "unknown member \"colour\""},
        {"transform as a component",
         R"([{"name": "a", "components": [{"type": "Transform"}, {"type": "Knob"}]}])",
         "the Transform is given by"},
        {"enabled on a plain component",
         R"([{"name": "a", "components": [{"type": "Lamp", "enabled": false}, {"type": "Knob"}]}])",
         "belongs to behaviours only"},
        {"child not an object", R"([3, {"name": "a", "components": [{"type": "Knob"}]}])",
         "an object must be a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, errors of earlier cases would add up and the count of 1 below would fail
        // from the second case on.
        log().clear();
        const std::string text =
            std::string(R"({"name": "panel", "components": [{"type": "Knob"}], "children": )") + c.children +
            "}";
        ObjectFileRead r = read(text);
        // A failed ASSERT leaves the whole test, so later cases do not run; the trace above tells
        // which case stopped it.
        ASSERT_EQ(r.roots.size(), 1u);
        EXPECT_GE(r.problems, 1);
        EXPECT_EQ(log().count(LogKind::Error), 1u) << "one line per fault";
        EXPECT_TRUE(log().contains(c.logged)) << (log().lines().empty() ? "" : log().lines()[0].text);
        EXPECT_NE(r.roots[0]->get_component<Knob>(), nullptr);
        SceneObject* a = r.roots[0]->find("a");
        ASSERT_NE(a, nullptr) << "the faulty object is still built";
        EXPECT_NE(a->get_component<Knob>(), nullptr);
    }
}

// Covers JSON that is cut off, valid JSON of another kind, and no bytes at all. The array parses
// and is turned away only by from_bytes' own check for an object.
TEST_F(ObjectFile, RefusesFilesThatAreNotJsonObjects) {
    const struct {
        std::string_view text;
        const char* logged;
    } cases[] = {
        {"{\"name\": ", "not valid JSON"},
        {"[1, 2]", "one JSON object"},
        {"", "not valid JSON"},
    };
    for (const auto& c : cases) {
        log().clear();
        EXPECT_EQ(Prefab::from_bytes(bytes_of(c.text), "bad", "bad.prefab.json"), nullptr);
        EXPECT_TRUE(log().contains(c.logged)) << c.text;
        EXPECT_TRUE(log().contains("bad.prefab.json"));
    }
    // The brackets match, so this is well-formed JSON and its refusal comes from the nesting
    // limit: 5000 levels against the 128 allowed.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_EQ(Prefab::from_bytes(bytes_of(deep), "deep", "deep.prefab.json"), nullptr);
    EXPECT_TRUE(log().contains("deep.prefab.json: nested more than"));
}

// Goes all the way from a file in a resources folder to copies in a scene. The prefab is named
// after the file, item_icon, while its copies are named after the root object, panel.
TEST_F(ObjectFile, PrefabResourceInstantiatesWithRefsRemappedToTheCopy) {
    TempFolder resources;
    testing_files::write_text(resources / "ui/item_icon.prefab.json", kPanel);
    set_folders({resources.path(), folders().streaming, writable()});
    // Keeps prefabs cached from other folders from answering the loads below; the reset at the end
    // does the same for later tests.
    Resources::reset();

    auto prefab = Resources::load<Prefab>("ui/item_icon");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name(), "item_icon");
    EXPECT_EQ(Resources::load<Prefab>("ui/item_icon"), prefab) << "cached";
    EXPECT_TRUE(made_order().empty()) << "the template never runs";

    SceneObject& parent = make_object("holder");
    SceneObject& a = instantiate(*prefab, &parent);
    SceneObject& b = instantiate(*prefab);
    EXPECT_EQ(a.name(), "panel(Clone)");
    EXPECT_EQ(a.parent(), &parent);
    // Compared with the copy's own child, so a ref still pointing into the template or into the
    // other copy would fail.
    EXPECT_EQ(a.get_component<Knob>()->target.get(), a.find("ok"));
    EXPECT_EQ(b.get_component<Knob>()->peer.get(), b.find("ok")->get_component<Knob>());
    // Two copies with three waking Knobs each, as icon is inactive.
    EXPECT_EQ(made_order().size(), 6u);
    Resources::reset();
}

// The first entry copies kPanel under the name dialog. The test follows what the entry replaces
// (position, ok's active state), what stays from the template (layer, scale) and what is added
// beside the copy's own components and children.
TEST_F(ObjectFile, TemplateCopiesTakeTheEntrysMembersComponentsAndChildren) {
    const auto panel = Prefab::from_bytes(bytes_of(kPanel), "panel", "panel.prefab.json");
    ASSERT_NE(panel, nullptr);
    const TemplateLookup templates = [&](std::string_view name) {
        return name == "ui/panel" ? panel : nullptr;
    };
    ObjectFileRead r = read_objects(json::parse(R"([{
        "name": "dialog", "template": "ui/panel", "position": [0, 5, 0],
        "components": [{"type": "Lamp"}, {"type": "Knob", "target": "@dialog/ok/icon"}],
        "children": [
            {"name": "ok", "active": false, "components": [{"type": "Lamp"}],
             "children": [{"name": "icon", "components": [{"type": "Knob", "label": "added"}]}]},
            {"name": "help", "template": "ui/panel"},
            {"name": "extra"}
        ]},
        {"name": "other", "components": [{"type": "Knob", "target": "@dialog/help/cancel"}]}])"),
                                    "scene.json", templates);
    EXPECT_EQ(r.problems, 0);
    ASSERT_EQ(r.roots.size(), 2u);
    SceneObject& dialog = *r.roots[0];
    // The template's members stay unless the entry gives its own.
    EXPECT_EQ(dialog.layer(), 5);
    EXPECT_TRUE(near(dialog.transform().local_position(), Vec3(0, 5, 0)));
    EXPECT_TRUE(near(dialog.transform().local_scale(), Vec3(2)));
    // The copy's own Knob comes first and the entry's is added after it; the indices 0 and 1 below
    // rely on that.
    ASSERT_EQ(dialog.get_components<Knob>().size(), 2u);
    EXPECT_EQ(dialog.get_components<Knob>()[0]->target.get(), dialog.find("ok"))
        << "the template's refs point into the copy";
    EXPECT_EQ(dialog.get_components<Knob>()[1]->target.get(), dialog.find("ok/icon"));
    EXPECT_NE(dialog.get_component<Lamp>(), nullptr);
    // Child entries add to the children the template made, or make new ones.
    std::vector<std::string> names;
    for (const auto& c : dialog.children()) names.push_back(c->name());
    // The ok entry merged into the template's ok instead of making a second one; help and extra
    // match no template child, so they follow as new children in file order.
    EXPECT_EQ(names, (std::vector<std::string>{"ok", "cancel", "help", "extra"}));
    EXPECT_FALSE(dialog.find("ok")->active_self());
    EXPECT_EQ(dialog.find("ok")->get_components<Lamp>().size(), 2u);
    EXPECT_EQ(dialog.find("ok/icon")->get_components<Knob>().size(), 2u);
    EXPECT_EQ(dialog.find("ok/icon")->get_components<Knob>()[1]->label, "added");
    EXPECT_EQ(dialog.find("help")->get_component<Knob>()->turns, 3);
    // This ref crosses from the second root into a template copy nested in the first, which works
    // because refs are set after the whole file is built.
    EXPECT_EQ(r.roots[1]->get_component<Knob>()->target.get(), dialog.find("help/cancel"));
    EXPECT_EQ(panel->root().child_count(), 2u) << "the template itself is untouched";
}

// Loading loop/a asks for loop/b, whose child asks for loop/a while that is still being read. The
// inner include is refused, yet the outer load still gives a prefab.
TEST_F(ObjectFile, MissingAndSelfIncludingTemplatesAreRefused) {
    TempFolder resources;
    testing_files::write_text(resources / "loop/a.prefab.json", R"({"name": "a", "template": "loop/b"})");
    testing_files::write_text(resources / "loop/b.prefab.json",
                              R"({"name": "b", "children": [{"template": "loop/a"}]})");
    set_folders({resources.path(), folders().streaming, writable()});
    Resources::reset();
    ObjectFileRead r = read(R"({"name": "x", "template": "ui/none", "components": [{"type": "Lamp"}]})");
    ASSERT_EQ(r.roots.size(), 1u);
    EXPECT_EQ(r.roots[0]->name(), "x");
    EXPECT_NE(r.roots[0]->get_component<Lamp>(), nullptr) << "the entry is still built";
    EXPECT_TRUE(log().contains("panel.prefab.json: /x: no template \"ui/none\""));

    const auto a = Resources::load<Prefab>("loop/a");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(log().contains("includes itself"));
    Resources::reset();
}

}  // namespace
}  // namespace engine
