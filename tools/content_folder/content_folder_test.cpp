// The committed content folder is what the code makes, so it can always be made again.

#include "tools/content_folder/content_folder.h"

#include <gtest/gtest.h>

#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/image/image.h"
#include "engine/text/font.h"

namespace {

TEST(ContentFolder, TheCommittedFilesAreWhatTheCodeMakes) {
    // The advert pictures contain text drawn with this font, so another font would give different
    // bytes and a false mismatch.
    if (engine::default_font()->is_fallback()) GTEST_SKIP() << "the game's font is not installed";
    const std::filesystem::path folder = engine::default_folders().streaming / "oss";
    for (const content_folder::File& file : content_folder::files()) {
        SCOPED_TRACE(file.name);
        const auto committed = engine::read_file_bytes(folder / file.name);
        // Stops the test here, because the lines below dereference the result.
        ASSERT_TRUE(committed) << "run roomlife-make-content-folder";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole binary files, as
        // EXPECT_EQ would.
        EXPECT_TRUE(std::string(committed->begin(), committed->end()) == file.bytes)
            << "out of date: run roomlife-make-content-folder";
        if (file.name.ends_with(".png")) {
            EXPECT_TRUE(engine::decode_png(*committed));
        }
    }
}

}  // namespace
