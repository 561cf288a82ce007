/*
 * Checks the mapping between layer names and numbers in three places: the global lookups,
 * LayerNames::parse on a settings text, and the "layer" member of object files. Bad input is
 * expected to leave a log entry and a usable result, so the tests check both. The object file test
 * installs its own names first, because read_object looks names up in the current set.
 */
#include "engine/scene/layers.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/scene/object_file.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class Layers : public testing::EngineTest {};

TEST_F(Layers, TheGamesSettingsNameItsLayersBesideTheEnginesOwn) {
    EXPECT_EQ(name_to_layer("Default"), 0);
    EXPECT_EQ(name_to_layer("Ignore Raycast"), ignore_raycast_layer);
    EXPECT_EQ(name_to_layer("Water"), 4);
    EXPECT_EQ(name_to_layer("UI"), ui_layer);
    EXPECT_GE(name_to_layer("terrain"), 8);
    EXPECT_GE(name_to_layer("cloth"), 8);
    EXPECT_EQ(name_to_layer("nothing"), -1);
    EXPECT_EQ(layer_to_name(name_to_layer("terrain")), "terrain");
    EXPECT_EQ(layer_to_name(31), "");
    EXPECT_EQ(layer_to_name(40), "");
    EXPECT_EQ(layer_mask({"Water", "UI"}), (1 << 4) | (1 << 5));
    // An unknown name adds no bit to the mask and is logged.
    EXPECT_EQ(layer_mask({"Water", "nothing"}), 1 << 4);
    EXPECT_TRUE(log().contains("no layer is named \"nothing\""));
}

TEST_F(Layers, BadEntriesAreLoggedAndTheRestKept) {
    const LayerNames names = LayerNames::parse(
        bytes_of(
            R"({"layers": {"8": "ground", "9": "", "40": "far", "x": "odd", "4": "Lake", "10": "ground", "11": "props"}})"),
        "layers.json");
    EXPECT_EQ(names.layer("ground"), 8);
    EXPECT_EQ(names.layer("props"), 11);
    // The engine's own name for layer 4 stays; the file's "Lake" is refused.
    EXPECT_EQ(names.name(4), "Water");
    EXPECT_EQ(names.name(9), "");
    EXPECT_EQ(names.name(10), "");
    // The five errors are the empty name of 9, the out-of-range 40, the non-numeric x, the taken
    // layer 4 and the second "ground" at 10.
    EXPECT_EQ(log().count(LogKind::Error, "layers.json"), 5u);
    EXPECT_EQ(LayerNames::parse(bytes_of("[1]"), "bad").layer("UI"), ui_layer);
}

TEST_F(Layers, ObjectFilesTakeANumberOrAName) {
    LayerNames names = LayerNames::parse(bytes_of(R"({"layers": {"12": "props"}})"), "test");
    set_layer_names(std::move(names));
    const auto json = parse_object_file(
        bytes_of(
            R"({"name": "a", "layer": "props", "children": [{"name": "b", "layer": 3}, {"name": "c", "layer": "nope"}]})"),
        "test.json");
    ObjectFileRead read = read_object(json, "test.json");
    ASSERT_EQ(read.roots.size(), 1u);
    const auto& tree = read.roots.front();
    EXPECT_EQ(tree->layer(), 12);
    EXPECT_EQ(tree->child(0).layer(), 3);
    // The unknown name "nope" leaves the child on layer 0.
    EXPECT_EQ(tree->child(1).layer(), 0);
    EXPECT_TRUE(log().contains("a layer name"));
}

}  // namespace
}  // namespace engine
