/*
 * Drives decode_png_cached against a real folder: the first call decodes and leaves a file, later
 * calls may read it back. Either way the caller gets the same pixels, so the tests tamper with the
 * file between calls and look at the folder through cached(). some_png gives the same bytes each
 * time, which keeps the cache file's name the same.
 */
#include "engine/image/picture_cache.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/files/folders.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class PictureCache : public testing::EngineTest {
  protected:
    static std::vector<std::uint8_t> some_png() {
        Image image(40, 30);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x)
                image.set_pixel(x, y,
                                Rgba8{std::uint8_t(x * 6), std::uint8_t(y * 8), 99, std::uint8_t(200 + x)});
        }
        return encode_png(image);
    }
    // With the error code, a folder that does not exist gives an empty list instead of throwing.
    // Directory order is unspecified, so files[0] is meaningful only once the size is known to be
    // 1.
    [[nodiscard]] std::vector<std::filesystem::path> cached() const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(writable() / "cache" / "pictures", ec))
            files.push_back(e.path());
        return files;
    }
};

TEST_F(PictureCache, APictureDecodedOnceIsReadBackTheSameAndADamagedCopyIsMadeAgain) {
    const auto png = some_png();
    const auto decoded = decode_png(png);
    ASSERT_TRUE(decoded);
    const auto first = decode_png_cached(png);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixels().size(), decoded->pixels().size());
    EXPECT_TRUE(std::equal(first->pixels().begin(), first->pixels().end(), decoded->pixels().begin()));
    const auto files = cached();
    ASSERT_EQ(files.size(), 1u);

    const auto again = decode_png_cached(png);
    ASSERT_TRUE(again);
    EXPECT_TRUE(std::equal(again->pixels().begin(), again->pixels().end(), decoded->pixels().begin()));

    // A pixel torn in the copy (as a crash between write and disk may leave it): decoded afresh.
    {
        std::fstream f(files[0], std::ios::in | std::ios::out | std::ios::binary);
        // The fifth byte from the end is the alpha of the last pixel but one, 238 before the
        // change. The file's size and header still fit, so only the hash of the pixels can tell.
        f.seekp(-5, std::ios::end);
        f.put('\x7f');
    }
    const auto mended = decode_png_cached(png);
    ASSERT_TRUE(mended);
    EXPECT_TRUE(std::equal(mended->pixels().begin(), mended->pixels().end(), decoded->pixels().begin()));
    // And a copy cut short.
    std::filesystem::resize_file(files[0], 100);
    // The 100 bytes left still hold the whole header, but not the 4800 bytes of pixels it
    // promises, so the read runs into the end of the file.
    const auto whole = decode_png_cached(png);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(std::equal(whole->pixels().begin(), whole->pixels().end(), decoded->pixels().begin()));
    EXPECT_EQ(cached().size(), 1u);  // the same file made again, no leftovers

    EXPECT_FALSE(decode_png_cached(std::vector<std::uint8_t>{1, 2, 3}));  // not a PNG: nothing, nothing kept
    EXPECT_EQ(cached().size(), 1u);
}

TEST_F(PictureCache, AFifoAtTheCachedNameDoesNotBlockAndIsReplacedByTheDecodedPicture) {
    const auto png = some_png();
    ASSERT_TRUE(decode_png_cached(png));
    const auto files = cached();
    ASSERT_EQ(files.size(), 1u);
    // mkfifo fails if the name already exists.
    std::filesystem::remove(files[0]);
    ASSERT_EQ(::mkfifo(files[0].c_str(), 0600), 0);
    const auto decoded = decode_png_cached(png);  // would wait for a writer for ever if it opened the FIFO
    ASSERT_TRUE(decoded);
    // The picture is written to a .part file and renamed over the name, which replaces the FIFO
    // without opening it.
    EXPECT_TRUE(std::filesystem::is_regular_file(files[0]));
    EXPECT_TRUE(decode_png_cached(png));
}

TEST_F(PictureCache, WithoutAWritableFolderPicturesAreJustDecoded) {
    Folders f = folders();
    f.writable.clear();
    // An empty writable path makes decode_png_cached go straight to decode_png, before it hashes
    // or opens anything.
    set_folders(f);
    const auto png = some_png();
    ASSERT_TRUE(decode_png_cached(png));
    EXPECT_TRUE(cached().empty());
}

}  // namespace
}  // namespace engine
