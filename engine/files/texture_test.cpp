/*
 * Writes a small PNG and a broken file into a folder, opens it as a bundle and checks what loading
 * each gives.
 */
#include "engine/files/texture.h"

#include <gtest/gtest.h>

#include "engine/files/asset_bundle.h"
#include "engine/files/file_io.h"
#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/log.h"

namespace engine {
namespace {

TEST(Texture, LoadsPngFromABundleAndRefusesBrokenOnes) {
    set_log_to_stderr(false);
    TempFolder temp;
    std::filesystem::create_directories(temp / "dress_icon");
    Image picture(3, 2, Rgba8{10, 20, 30, 255});
    // The last column and row of the 3 by 2 picture, with its own colour and alpha, so swapped
    // axes or lost transparency would show.
    picture.set_pixel(2, 1, Rgba8{255, 0, 0, 128});
    ASSERT_TRUE(write_file_atomic(temp / "dress_icon" / "icon_1000009.png", encode_png(picture)));
    testing_files::write_text(temp / "dress_icon" / "broken.png", "not a png");

    auto bundle = AssetBundle::open(temp / "dress_icon");
    auto icon = bundle->load<Texture>("icon_1000009");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "icon_1000009");
    EXPECT_EQ(icon->width(), 3);
    EXPECT_EQ(icon->height(), 2);
    EXPECT_EQ(icon->image(), picture);

    // Started after the good load, so it sees the broken one alone.
    LogCapture capture;
    EXPECT_FALSE(bundle->load<Texture>("broken"));
    EXPECT_EQ(capture.count(LogKind::Error, "cannot load"), 1u);
    set_log_to_stderr(true);
}

}  // namespace
}  // namespace engine
