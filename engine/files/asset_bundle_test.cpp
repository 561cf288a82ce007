/*
 * Exercises bundles on real files in a temporary folder: sharing, loading by name, refusal of
 * names that lead outside, and what unloading or letting go of a bundle leaves behind. Each test
 * starts from the same small tree, made anew by the fixture. Several checks hold on to an old
 * object on purpose, so that comparing pointers proves a new one was made.
 */
#include "engine/files/asset_bundle.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"

namespace engine {
namespace {

using testing_files::write_text;

class AssetBundleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_log_to_stderr(false);
        write_text(temp / "config" / "t_item.txt", "items");
        write_text(temp / "config" / "t_ui.txt", "ui");
        write_text(temp / "config" / "story" / "opening.xml", "<s/>");
        write_text(temp / "secret.txt", "outside");
        // A link inside the bundle to a file outside it: its name looks harmless, so only
        // resolving the path shows where it leads.
        std::filesystem::create_symlink(temp / "secret.txt", temp / "config" / "leak.txt");
    }
    void TearDown() override { set_log_to_stderr(true); }

    TempFolder temp;
};

TEST_F(AssetBundleTest, OpensOnceAndLoadsByNameAndType) {
    auto bundle = AssetBundle::open(temp / "config");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "config");
    // Another spelling of the same folder must reach the same object, which works because the open
    // list is keyed by canonical path.
    EXPECT_EQ(AssetBundle::open(temp / "config" / ".." / "config"), bundle);

    auto item = bundle->load<TextAsset>("t_item");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "items");
    EXPECT_EQ(bundle->load<TextAsset>("t_item"), item);
    EXPECT_EQ(bundle->load<TextAsset>("story/opening")->text(), "<s/>");

    EXPECT_TRUE(bundle->contains("t_ui"));
    EXPECT_TRUE(bundle->contains("story/opening"));
    EXPECT_FALSE(bundle->contains("t_missing"));
    // "story" exists, but as a folder, and only regular files count as assets.
    EXPECT_FALSE(bundle->contains("story"));
    EXPECT_FALSE(bundle->contains("leak"));
    EXPECT_FALSE(bundle->contains("../secret"));
    EXPECT_EQ(bundle->asset_names(), (std::vector<std::string>{"story/opening", "t_item", "t_ui"}));
}

// What the bundle has loaded is handed out again without a look at the folder; what it has not is
// not there for loaded(), and an unloaded bundle has nothing.
TEST_F(AssetBundleTest, LoadedGivesOnlyWhatWasLoaded) {
    auto bundle = AssetBundle::open(temp / "config");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->loaded<TextAsset>("t_item"));
    const auto item = bundle->load<TextAsset>("t_item");
    ASSERT_TRUE(item);
    // With the file gone, the next line can only succeed from the shelf.
    std::filesystem::remove(temp / "config" / "t_item.txt");
    EXPECT_EQ(bundle->loaded<TextAsset>("t_item"), item);
    EXPECT_FALSE(bundle->loaded<TextAsset>("t_ui"));
    // loaded() does no path check; the name gives null because a refused load never reaches the
    // shelf.
    EXPECT_FALSE(bundle->loaded<TextAsset>("../secret"));
    bundle->unload();
    EXPECT_FALSE(bundle->loaded<TextAsset>("t_item"));
}

TEST_F(AssetBundleTest, MissingFolderIsNullAndLoggedOnce) {
    LogCapture capture;
    EXPECT_FALSE(AssetBundle::open(temp / "absent"));
    EXPECT_FALSE(AssetBundle::open(temp / "absent"));
    EXPECT_EQ(capture.count("no asset bundle at"), 1u);
    // This comes after the count, since a file in place of a folder logs the same "no asset bundle
    // at" line.
    EXPECT_FALSE(AssetBundle::open(temp / "secret.txt")) << "a file is not a bundle";
}

TEST_F(AssetBundleTest, RefusesNamesThatLeaveTheBundle) {
    auto bundle = AssetBundle::open(temp / "config");
    LogCapture capture;
    EXPECT_FALSE(bundle->load<TextAsset>("leak"));
    EXPECT_FALSE(bundle->load<TextAsset>("../secret"));
    EXPECT_FALSE(bundle->load<TextAsset>("missing"));
    // One line each for "leak" and "../secret": a refusal ends the search at once instead of
    // repeating for every ending.
    EXPECT_EQ(capture.count(LogKind::Error, "refused asset path"), 2u);
    EXPECT_EQ(capture.count(LogKind::Error, "asset not found"), 1u);
}

TEST_F(AssetBundleTest, UnloadClosesTheBundleButKeepsHandedOutAssets) {
    auto bundle = AssetBundle::open(temp / "config");
    auto item = bundle->load<TextAsset>("t_item");
    bundle->unload();
    EXPECT_FALSE(bundle->load<TextAsset>("t_item"));
    EXPECT_FALSE(bundle->contains("t_item"));
    EXPECT_EQ(item->text(), "items");

    auto reopened = AssetBundle::open(temp / "config");
    ASSERT_TRUE(reopened);
    // The old bundle is still held here, so the new one cannot happen to reuse its address; the
    // same goes for the item below.
    EXPECT_NE(reopened, bundle);
    EXPECT_NE(reopened->load<TextAsset>("t_item"), item);
}

TEST_F(AssetBundleTest, ABundleNobodyHoldsIsOpenedAfresh) {
    // The returned shared pointer is a temporary that dies at the end of this statement, leaving
    // no holder.
    std::weak_ptr<AssetBundle> first = AssetBundle::open(temp / "config");
    EXPECT_TRUE(first.expired()) << "the open list must not keep bundles alive";
    auto again = AssetBundle::open(temp / "config");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->load<TextAsset>("t_ui")->text(), "ui");
}

}  // namespace
}  // namespace engine
