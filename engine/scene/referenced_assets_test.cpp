/*
 * Checks where asset names in templates lead, using a real bundle written to a temporary folder.
 * The fixture writes a picture and a template; each test opens the bundle, instantiates a template
 * and looks at the assets its components end up with. Widths tell the sources apart: a "white" 3
 * wide came from the bundle, one 8 wide from the built-in resources.
 */
#include "engine/scene/referenced_assets.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/files/temp_folder.h"
#include "engine/files/texture.h"
#include "engine/image/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_components.h"

namespace engine {
namespace {

// Makes the parent folders first, since ofstream creates a file but not the folders above it.
void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void write(const std::filesystem::path& path, std::string_view text) {
    write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

class ReferencedAssets : public testing::EngineTest {
  protected:
    // The component types are registered before any test loads a template that names "UITexture".
    // Image(3, 5) differs from the built-in size, so one width check settles which file was read.
    ReferencedAssets() {
        register_ui_components();
        // The bundle has its own "white" (3 x 5; the built-in one is 8 x 8) but no "black".
        write(bundle / "atlases/common/white.png", encode_png(Image(3, 5, Rgba8{9, 9, 9, 255})));
        write(bundle / "card.prefab.json", R"({"name": "card", "children": [
            {"name": "own", "components": [{"type": "UITexture", "texture": "atlases/common/white"}]},
            {"name": "missing", "components": [{"type": "UITexture", "texture": "atlases/common/black"}]}]})");
    }
    // The child and its UITexture must both exist, as neither pointer is checked here; the
    // returned picture may be null.
    std::shared_ptr<Texture> picture(const SceneObject& o, std::string_view child) {
        return o.find(child)->get_component<UITexture>()->main_texture();
    }
    TempFolder bundle;
};

TEST_F(ReferencedAssets, ABundlesTemplateTakesItsAssetsFromThatBundleFirst) {
    const auto opened = AssetBundle::open(bundle.path());
    ASSERT_TRUE(opened);
    const auto card = opened->load<Prefab>("card");
    ASSERT_TRUE(card);
    SceneObject& copy = instantiate(*card);
    ASSERT_TRUE(picture(copy, "own"));
    EXPECT_EQ(picture(copy, "own")->width(), 3);
    // load_beside finds no "black" in the bundle and falls through to the resources, whose null
    // result comes back unchanged.
    EXPECT_EQ(picture(copy, "missing"), nullptr);  // neither the bundle nor the resources have it
    // A copy of a copy still reads its bundle; an object made in code reads the resources.
    EXPECT_EQ(picture(instantiate(copy), "own")->width(), 3);
    // This object never passed through mark_template_source, so load_referenced goes straight to
    // the resources although a bundle has the same name.
    SceneObject& plain = make_object("plain");
    plain.add_component<UITexture>().set_texture_path("atlases/common/white");
    EXPECT_EQ(plain.get_component<UITexture>()->main_texture()->width(), 8);
}

TEST_F(ReferencedAssets, WhatTheBundleLacksComesFromTheResources) {
    // Replaces the fixture's card and removes the picture, leaving a bundle that has the template
    // but not the texture it names.
    write(bundle / "card.prefab.json",
          R"({"name": "card", "components": [{"type": "UITexture", "texture": "atlases/common/white"}]})");
    std::filesystem::remove(bundle / "atlases/common/white.png");
    const auto card = AssetBundle::open(bundle.path())->load<Prefab>("card");
    ASSERT_TRUE(card);
    SceneObject& copy = instantiate(*card);
    EXPECT_EQ(copy.get_component<UITexture>()->main_texture()->width(), 8);
    // load_beside asks contains() before load(), so a name the bundle lacks leads to the fallback
    // without an error line.
    EXPECT_FALSE(log().contains("asset not found"));  // asking the bundle first is not a fault
}

TEST_F(ReferencedAssets, ABundlesMaterialsAndMeshesTakeTheirPicturesFromTheBundleToo) {
    register_render_components();
    // The texture is named by the material, not by an object, so the bundle has to be passed on
    // through two steps: from object to material, then from material to picture.
    write(bundle / "wood.mat.json", R"({"shader": "Standard", "main_texture": "atlases/common/white"})");
    write(bundle / "flat.mesh.json",
          R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "triangles": [0, 1, 2]})");
    write(bundle / "table.prefab.json", R"({"name": "table", "components": [
        {"type": "MeshFilter", "mesh": "flat"}, {"type": "MeshRenderer", "materials": ["wood"]}]})");
    const auto table = AssetBundle::open(bundle.path())->load<Prefab>("table");
    ASSERT_TRUE(table);
    SceneObject& copy = instantiate(*table);
    const auto* renderer = copy.get_component<MeshRenderer>();
    ASSERT_TRUE(renderer->shared_material());
    ASSERT_TRUE(renderer->shared_material()->main_texture());
    EXPECT_EQ(renderer->shared_material()->main_texture()->width(), 3);
    ASSERT_TRUE(renderer->drawn_mesh());
    // Three vertices match flat.mesh.json, so the mesh was found by its name in the bundle as
    // well.
    EXPECT_EQ(renderer->drawn_mesh()->vertices().size(), 3u);
}

}  // namespace
}  // namespace engine
