/*
 * Loads assets from files in a temporary folder and checks path and type lookup, caching, failure
 * logs, the second content root and queued loads. Counter stands beside TextAsset to show that the
 * type picks the file. The cache and the folders belong to the process, so the main fixture swaps
 * the folders and empties the cache around each of its tests. The last fixture steps real frames
 * instead of calling pump() by hand.
 */
#include "engine/files/resources.h"

#include <gtest/gtest.h>

#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

using testing_files::write_text;

// A second asset type: a file ending of its own, and bytes it can reject.
struct Counter {
    // The number of bytes in the file: "12345" gives 5.
    int value = 0;
    static const AssetLoader<Counter>& asset_loader() {
        static const AssetLoader<Counter> loader{
            "counter",
            {".count"},
            [](std::vector<std::uint8_t> bytes, const AssetSource&) -> std::shared_ptr<Counter> {
                // Null is how a loader refuses bytes; the empty file exercises that.
                if (bytes.empty()) return nullptr;
                return std::make_shared<Counter>(Counter{static_cast<int>(bytes.size())});
            }};
        return loader;
    }
};

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_log_to_stderr(false);
        // Copied before the swap, so TearDown can put the same folders back.
        saved = folders();
        set_folders({temp / "resources", temp / "streaming", temp / "writable", temp / "content"});
        // Assets cached by an earlier test would otherwise answer the same paths without reading
        // the new files.
        Resources::reset();
        write_text(temp / "resources" / "config" / "t_item.txt", "id\tname\n\n1\tcake\n");
        write_text(temp / "resources" / "config" / "story.xml", "<story/>");
        write_text(temp / "resources" / "config" / "story.count", "12345");
        write_text(temp / "resources" / "empty.count", "");
        // Lies above the resources folder, where "../outside" and the absolute path point once
        // ".txt" is added.
        write_text(temp / "outside.txt", "secret");
    }
    void TearDown() override {
        Resources::reset();
        set_folders(saved);
        set_log_to_stderr(true);
    }

    TempFolder temp;
    Folders saved;
};

TEST_F(ResourcesTest, LoadsByPathAndTypeKeepingRawBytes) {
    auto table = Resources::load<TextAsset>("config/t_item");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name(), "t_item");
    EXPECT_EQ(table->text(), "id\tname\n\n1\tcake\n");
    EXPECT_EQ(table->bytes().size(), table->text().size());

    // One name, two files: the type decides which one is read.
    EXPECT_EQ(Resources::load<TextAsset>("config/story")->text(), "<story/>");
    EXPECT_EQ(Resources::load<Counter>("config/story")->value, 5);
}

TEST_F(ResourcesTest, CachesWhileHeldAndUnloadsWhatNobodyHolds) {
    auto first = Resources::load<TextAsset>("config/t_item");
    // Equal shared pointers mean the same object, not just equal text.
    EXPECT_EQ(Resources::load<TextAsset>("config/t_item"), first);

    // Changes the file behind the cached asset, so the text tells a cached answer from a fresh
    // read.
    write_text(temp / "resources" / "config" / "t_item.txt", "changed");
    Resources::unload_unused();
    EXPECT_EQ(Resources::load<TextAsset>("config/t_item"), first) << "still held, so still cached";

    // Drops the last holder outside the cache, which lets the next unload take the asset.
    first.reset();
    Resources::unload_unused();
    auto reloaded = Resources::load<TextAsset>("config/t_item");
    EXPECT_EQ(reloaded->text(), "changed");
}

TEST_F(ResourcesTest, FailedLoadsGiveNullAndLogOncePerPath) {
    LogCapture capture;
    // Twelve failed loads over three rounds, yet each of the four paths logs once: 1 not found, 1
    // cannot load, 2 refused, 4 lines.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Resources::load<TextAsset>("config/missing"));
        EXPECT_FALSE(Resources::load<Counter>("empty"));
        EXPECT_FALSE(Resources::load<TextAsset>("../outside"));
        EXPECT_FALSE(Resources::load<TextAsset>((temp / "outside").string()));
    }
    EXPECT_EQ(capture.count(LogKind::Error, "asset not found: config/missing"), 1u);
    EXPECT_EQ(capture.count(LogKind::Error, "cannot load"), 1u);
    EXPECT_EQ(capture.count(LogKind::Error, "refused asset path"), 2u);
    EXPECT_EQ(capture.lines().size(), 4u);

    // A file that arrives later is found, without further log lines before it.
    write_text(temp / "resources" / "config" / "missing.json", "{}");
    EXPECT_TRUE(Resources::load<TextAsset>("config/missing"));
}

TEST_F(ResourcesTest, TheBuildsContentIsASecondRootBehindTheResources) {
    write_text(temp / "content" / "resources" / "room" / "plan.txt", "made");
    write_text(temp / "content" / "resources" / "config" / "t_item.txt", "shadowed");
    write_text(temp / "content" / "resources" / "config" / "story.count", "99");
    LogCapture capture;
    EXPECT_EQ(Resources::load<TextAsset>("room/plan")->text(), "made");
    EXPECT_EQ(Resources::load<TextAsset>("config/t_item")->text(), "id\tname\n\n1\tcake\n");
    // 5 is the size of "12345" in resources; the content's "99" would give 2.
    EXPECT_EQ(Resources::load<Counter>("config/story")->value, 5);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_FALSE(Resources::load<TextAsset>("room/none"));
    // The message names the first root, though the content root can answer too.
    EXPECT_EQ(capture.count(LogKind::Error, "asset not found: room/none in " + (temp / "resources").string()),
              1u);
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnTheNextPump) {
    auto request = Resources::load_async<TextAsset>("config/t_item");
    auto missing = Resources::load_async<TextAsset>("config/none");
    EXPECT_FALSE(request->is_done());
    EXPECT_FLOAT_EQ(request->progress(), 0.0f);
    EXPECT_FALSE(request->asset());

    Resources::pump();
    ASSERT_TRUE(request->is_done());
    EXPECT_EQ(request->asset(), Resources::load<TextAsset>("config/t_item"));
    // A failed load is done too; the null asset tells it apart.
    EXPECT_TRUE(missing->is_done());
    EXPECT_FALSE(missing->asset());
}

class ResourcesInEngine : public testing::EngineTest {};

TEST_F(ResourcesInEngine, AsyncLoadsFinishInTheNextFrameOfEveryRun) {
    for (int run = 0; run < 2; ++run) {
        auto request = Resources::load_async<TextAsset>("never/there");
        EXPECT_FALSE(request->is_done());
        step();
        EXPECT_TRUE(request->is_done()) << "run " << run;
        // Ends the run, so the second pass needs a new queue that is pumped again.
        reset_run();
    }
}

}  // namespace
}  // namespace engine
