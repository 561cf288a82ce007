/*
 * Runs scene loading against JSON files written into a temporary folder and checks which scene is
 * active after each frame. The fixture points the process-wide scene folder at that folder, and
 * each test asks for a scene and then calls step() to let frames pass, since a change takes effect
 * at the end of a frame. Two records tell what happened: started() lists components in the order
 * their start hook ran, and the fixture's loaded list names each scene whose change was completed.
 * Log text is checked as well, because a refused load reports its reason there.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/folders.h"
#include "engine/files/resources.h"
#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/scene/scene_loader.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Shared by the SceneNote instances of the whole process, so the fixture clears it before each
// test.
std::vector<std::string>& started() {
    static std::vector<std::string> names;
    return names;
}

// Leaves a trace "object:note" when it starts, which shows both that an object runs and that its
// data arrived from the file.
struct SceneNote : Component {
    static constexpr const char* component_type_name = "SceneNote";
    std::string note;
    void start() override { started().push_back(object().name() + ":" + note); }
    // Ties the JSON member "note" to the field; the component entries in the scene files below
    // depend on it.
    static void describe(Fields& f) { f.add("note", &SceneNote::note); }
};

class SceneLoader : public testing::EngineTest {
  protected:
    SceneLoader() {
        // The scene files name this type as text, so it has to be registered before one of them is
        // built.
        ComponentRegistry::add<SceneNote>();
        started().clear();
        // Copied before the switch, since scene_folder() returns a reference to the current
        // setting.
        saved_folder = scene_folder();
        set_scene_folder(scenes.path());
        // The build list is read on first use, so writing it after set_scene_folder is early
        // enough. The number 7 is a deliberate bad entry at index 2.
        write("build", R"({"scenes": ["boot", "room", 7, "hall"]})");
        write("boot",
              R"({"objects": [{"name": "starter", "components": [{"type": "SceneNote", "note": "boot"}]}]})");
        write("room", R"({"objects": [
            {"name": "bed", "components": [{"type": "SceneNote", "note": "room"}]},
            {"name": "lamp", "children": [{"name": "bulb"}]}]})");
        listener = engine().scenes().add_loaded_listener([this](Scene& s) { loaded.push_back(s.name()); });
    }
    ~SceneLoader() override { set_scene_folder(saved_folder); }

    void write(const std::string& name, std::string_view text) {
        testing_files::write_text(scenes / (name + ".json"), text);
    }

    TempFolder scenes;
    std::filesystem::path saved_folder;
    std::vector<std::string> loaded;
    SceneListenerId listener = 0;
};

TEST_F(SceneLoader, BuildListGivesIndicesAndKeepsThemPastABadEntry) {
    // The bad entry becomes an empty name instead of being dropped; otherwise "hall" would slide
    // from index 3 to 2 and no longer match its place in the file.
    EXPECT_EQ(build_scenes(), (std::vector<std::string>{"boot", "room", "", "hall"}));
    EXPECT_TRUE(log().contains("build index 2 is not a scene name"));
    EXPECT_EQ(scene_build_index("room"), 1);
    EXPECT_EQ(scene_build_index("nowhere"), -1);

    ASSERT_TRUE(load_scene(1));
    EXPECT_EQ(active_scene().name(), "Untitled") << "the change waits for the end of the frame";
    step();
    EXPECT_EQ(active_scene().name(), "room");
    EXPECT_EQ(active_scene().build_index(), 1);
    EXPECT_NE(find("/lamp/bulb"), nullptr);
    // The scene came in at the end of the previous frame, so its components get their start in
    // this one.
    step();
    EXPECT_EQ(started(), (std::vector<std::string>{"bed:room"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"room"}));

    // Index 2 lies inside the list but has no name, while 9 lies past its end; both are refused.
    EXPECT_FALSE(load_scene(2));
    EXPECT_FALSE(load_scene(9));
    EXPECT_TRUE(log().contains("no scene at build index 9 (the build list has 4)"));
}

TEST_F(SceneLoader, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto load = load_scene_async("room");
    load->set_allow_activation(false);
    EXPECT_FALSE(load->is_done());
    EXPECT_EQ(load->progress(), 0.0f);
    // More frames than a load needs, to show that it is the flag that holds it and not a lack of
    // time.
    step(5);
    EXPECT_FALSE(load->is_done());
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(active_scene().name(), "Untitled");
    EXPECT_TRUE(started().empty()) << "nothing of a held scene runs";

    load->set_allow_activation(true);
    // The scene is already built, so one frame is enough to activate it.
    step();
    EXPECT_TRUE(load->is_done());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_TRUE(load->error().empty());
    EXPECT_EQ(active_scene().name(), "room");
    EXPECT_EQ(loaded, (std::vector<std::string>{"room"}));
}

TEST_F(SceneLoader, PersistentObjectsSurviveAFileLoadedChangeAndTheRestGoes) {
    SceneObject& keeper = make_object("keeper");
    keeper.add_component<SceneNote>().note = "kept";
    dont_destroy_on_load(keeper);
    // Refs turn false once their object is destroyed, so they can be tested after the change where
    // a plain pointer would dangle.
    const Ref<SceneObject> kept = keeper.ref();
    const Ref<SceneObject> plain = make_object("plain").ref();

    ASSERT_TRUE(load_scene("boot"));
    step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
    EXPECT_NE(find("starter"), nullptr);
    EXPECT_NE(find("keeper"), nullptr);

    auto load = load_scene_async(1);
    // The first frame starts "starter", builds "room" and activates it at its end; the second
    // starts "bed".
    step(2);
    EXPECT_TRUE(load->is_done());
    EXPECT_TRUE(kept);
    EXPECT_EQ(find_object("starter"), nullptr);
    EXPECT_NE(find("bed"), nullptr);
    // "keeper:kept" appears once although the object lived through two changes: staying across a
    // load does not start a component again.
    EXPECT_EQ(started(), (std::vector<std::string>{"keeper:kept", "starter:boot", "bed:room"}));
}

TEST_F(SceneLoader, AHeldLoadReplacedByAnotherChangeEndsWithAnError) {
    auto held = load_scene_async("room");
    bool asked = false;
    // After the frame's pump has handed "room" over, before the change takes effect.
    engine().add_hook(FramePhase::Input, [&] {
        // The flag limits the hook to one request, however often the Input phase runs.
        if (!std::exchange(asked, true)) {
            EXPECT_TRUE(load_scene("boot"));
        }
    });
    step();
    EXPECT_EQ(active_scene().name(), "boot");
    // A load that lost its place still finishes, so code waiting on is_done() is not left hanging;
    // error() tells the two outcomes apart.
    EXPECT_TRUE(held->is_done());
    EXPECT_FALSE(held->error().empty());
    EXPECT_TRUE(log().contains("scene \"room\" was not loaded: scene \"boot\" was loaded in its place"));
}

TEST_F(SceneLoader, FilesThatCannotBeReadChangeNothing) {
    write("broken", R"({"objects": [)");
    write("shapeless", R"({"things": []})");
    write("partly",
          R"({"objects": [{"name": "ok"}, {"name": "odd", "components": [{"type": "Nope"}]}], "fog": 1})");
    // Each case pairs a scene name with a piece of the message that its failure must log.
    const struct {
        const char* name;
        const char* logged;
    } cases[] = {
        {"missing", "scene \"missing\" not found"},
        {"../outside", "refused"},
        {"broken", "broken.json: not valid JSON"},
        {"shapeless", "shapeless.json: a scene needs {\"objects\": [...]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a message from an earlier one cannot satisfy the check.
        log().clear();
        EXPECT_FALSE(load_scene(c.name));
        auto load = load_scene_async(c.name);
        // A background load reads its file at the start of a frame, so a bad file may show only
        // after a step.
        step();
        EXPECT_TRUE(load->is_done());
        EXPECT_EQ(load->error(), "its file cannot be read");
        EXPECT_TRUE(log().contains(c.logged));
        EXPECT_EQ(active_scene().name(), "Untitled");
    }

    log().clear();
    // Unlike the cases above, the outer shape is right here: the unknown component and the unknown
    // member are logged and the rest is built, including the object "odd" itself.
    ASSERT_TRUE(load_scene("partly"));
    step();
    EXPECT_EQ(active_scene().name(), "partly");
    EXPECT_TRUE(log().contains("partly.json: /odd: unknown component type \"Nope\""));
    EXPECT_TRUE(log().contains("partly.json: unknown member \"fog\""));
    EXPECT_NE(find("odd"), nullptr);
}

// A variant is its base scene with templates swapped and objects of its own after the base's.
TEST_F(SceneLoader, AVariantIsItsBaseWithTemplatesSwapped) {
    TempFolder resources;
    testing_files::write_text(
        resources / "ads.prefab.json",
        R"({"name": "ads", "components": [{"type": "SceneNote", "note": "two providers"}]})");
    testing_files::write_text(
        resources / "ads_one.prefab.json",
        R"({"name": "ads", "components": [{"type": "SceneNote", "note": "one provider"}]})");
    // Only the resource folder is replaced, so that "ads" and "ads_one" resolve to the templates
    // written above.
    const Folders saved = folders();
    set_folders({resources.path(), folders().streaming, writable()});
    Resources::reset();
    write("shop", R"({"objects": [{"name": "till", "template": "ads"}, {"name": "door"}]})");
    write("shop_one", R"({"base": "shop", "templates": {"ads": "ads_one"}, "objects": [{"name": "sign"}]})");
    // Its base "shop_one" has a "base" of its own, which makes this a chain of two variants.
    write("variant_of_variant", R"({"base": "shop_one"})");

    ASSERT_TRUE(load_scene("shop_one"));
    step();
    step();
    EXPECT_EQ(active_scene().name(), "shop_one");
    // "till" asks for template "ads", the variant maps that to "ads_one", and so the note reads
    // "one provider". "door" and "sign" carry no SceneNote and leave no entry.
    EXPECT_EQ(started(), (std::vector<std::string>{"till:one provider"}));
    EXPECT_NE(find("door"), nullptr);
    EXPECT_NE(find("sign"), nullptr);
    EXPECT_FALSE(load_scene("variant_of_variant"));
    EXPECT_TRUE(log().contains("\"base\" must name a scene of objects (not another variant)"));
    set_folders(saved);
}

}  // namespace
}  // namespace engine
