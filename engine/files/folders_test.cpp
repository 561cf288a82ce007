/*
 * Checks resolve_inside against real files and links in a temporary folder, and the default
 * folders against changed environment variables. The path cases share one fixture; the last test
 * changes process-wide state and puts the folders back itself.
 */
#include "engine/files/folders.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/log.h"

namespace engine {
namespace {

using testing_files::write_text;

class ResolveInside : public ::testing::Test {
  protected:
    void SetUp() override {
        set_log_to_stderr(false);
        std::filesystem::create_directories(root / "inside" / "sub");
        std::filesystem::create_directories(root / "outside");
        write_text(root / "outside" / "secret.txt", "x");
        std::filesystem::create_symlink(root / "outside", root / "inside" / "out_link");
        std::filesystem::create_symlink(root / "inside" / "sub", root / "inside" / "in_link");
        // Its target is never made, so exists() is false for it while the link itself is there.
        std::filesystem::create_symlink(root / "outside" / "gone", root / "inside" / "dangling");
    }
    void TearDown() override { set_log_to_stderr(true); }

    // Declared before root, whose initializer reads temp.path(); members are built in this order.
    TempFolder temp;
    std::filesystem::path root = temp.path();
};

TEST_F(ResolveInside, AcceptsNamesThatStayInsideAndRefusesTheRestWithOneLine) {
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {"a.txt", true},
        {"sub/a.txt", true},
        {"sub/./a.txt", true},
        {"not/yet/there.txt", true},
        {"in_link/a.txt", true},  // a link that stays inside
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../outside/secret.txt", false},
        {"sub/../../outside/secret.txt", false},
        {"sub/../a.txt", false},  // no parent steps at all, even harmless ones
        {"out_link/secret.txt", false},
        {"out_link", false},
        {"dangling", false},
        {"dangling/new.txt", false},
    };
    for (const Case& c : cases) {
        // A new capture for each name, so the count of one refusal is not mixed with earlier ones.
        LogCapture capture;
        auto resolved = resolve_inside(root / "inside", c.name);
        EXPECT_EQ(resolved.has_value(), c.accepted) << c.name;
        if (c.accepted) {
            // The plain join is expected, so "in_link/a.txt" comes back with the link still in it.
            EXPECT_EQ(*resolved, root / "inside" / c.name);
            EXPECT_EQ(capture.lines().size(), 0u) << c.name;
        } else {
            EXPECT_EQ(capture.count(LogKind::Error, "refused path"), 1u) << c.name;
        }
    }
}

TEST_F(ResolveInside, RefusesAnEmbeddedZeroByte) {
    LogCapture capture;
    // The length is given because a view built from the literal alone would end at the zero byte
    // and hold just "a", an acceptable name.
    EXPECT_FALSE(resolve_inside(root / "inside", std::string_view("a\0/../../x", 10)));
    EXPECT_EQ(capture.count(LogKind::Error), 1u);
}

TEST(Folders, WritableFolderFollowsTheEnvironmentAndSetFoldersReplacesAll) {
    // A copy, since folders() refers to the object that set_folders overwrites.
    const Folders saved = folders();
    ::setenv("ROOMLIFE_WRITABLE_DIR", "/tmp/roomlife-writable-test", 1);
    const Folders defaults = default_folders();
    ::unsetenv("ROOMLIFE_WRITABLE_DIR");
    EXPECT_EQ(defaults.writable, "/tmp/roomlife-writable-test");
    EXPECT_EQ(defaults.resources, std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data" / "resources");
    EXPECT_EQ(defaults.streaming, std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data" / "streaming");

    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(default_folders().writable, "/tmp/xdg/roomlife");
    ::unsetenv("XDG_DATA_HOME");

    // Three values leave content empty, which means no second root.
    set_folders({"/r", "/s", "/w"});
    EXPECT_EQ(folders().writable, "/w");
    set_folders(saved);
}

}  // namespace
}  // namespace engine
