// The design file lists: loading, adding, deleting, the index file on disk, and the hub's examples.

#include <chrono>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "editors/FileManager.h"
#include "editors/length_prefixed.h"
#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/files/writable_folder.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/kill_child.h"

namespace fs = std::filesystem;

namespace {

// The hub's port to the lists, as the game's wiring plugs it.
core_design_lists* live_lists() {
    // Null until a manager has registered itself. The instance is read again on each call, so the
    // plug follows a manager that is destroyed and made anew during a test.
    return FileManager::_instance.get();
}

// The helpers read and write the index files directly, not through FileManager, so a test can
// plant files before the manager loads and can check the disk apart from the lists in memory.
class FileLists : public test_hub::HubTest {
  protected:
    FileManager& make_manager() { return make_object("files").add_component<FileManager>(); }

    fs::path index_of(const char* folder) const { return writable() / folder / "file_list"; }
    // A missing index and an empty one both give an empty list here. A test that has to tell them
    // apart checks index_of() with fs::exists.
    std::vector<std::string> index_names(const char* folder) const {
        const auto bytes = engine::read_file_bytes(index_of(folder));
        return bytes ? length_prefixed::read_names(*bytes) : std::vector<std::string>{};
    }
    // Makes the parent folders first, so that files can be planted before a manager has made its
    // own. Binary mode keeps the bytes of a length-prefixed record from being changed as line
    // endings.
    void write(const fs::path& path, std::string_view text) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void write_index(const char* folder, const std::vector<std::string>& names) const {
        const auto bytes = length_prefixed::write_names(names);
        write(index_of(folder), std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(FileLists, AFreshInstallMakesTheFoldersAndHasNoIndexes) {
    FileManager& files = make_manager();
    for (const char* folder : {"makeup", "sing", "pose"}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(fs::is_directory(writable() / folder));
        EXPECT_FALSE(fs::exists(index_of(folder)));
    }
    EXPECT_EQ(files.m_MakeupFileList.size(), 0u);
    EXPECT_EQ(FileManager::_instance.get(), &files);
}

TEST_F(FileLists, LoadsEachIndexUpToItsDamage) {
    write_index("makeup", {"look", "红唇"});
    // Two whole names and then one stray byte, which starts a third record that has nothing behind
    // it. Reading has to stop there and keep the two names before it.
    auto damaged = length_prefixed::write_names({"stand", "wave"});
    damaged.push_back(0x09);
    write(index_of("pose"), std::string(damaged.begin(), damaged.end()));
    // An index of zero bytes loads as an empty list.
    write(index_of("sing"), "");
    FileManager& files = make_manager();
    EXPECT_EQ(files.m_MakeupFileList.names(), (std::vector<std::string>{"look", "红唇"}));
    EXPECT_EQ(files.m_PoseFileList.names(), (std::vector<std::string>{"stand", "wave"}));
    EXPECT_EQ(files.m_SingFileList.size(), 0u);
    EXPECT_TRUE(log().contains("damaged after 2 names"));

    files.addFileList(eFileType_POSE, "sit");  // the damage drops out at the next rewrite
    EXPECT_EQ(index_names("pose"), (std::vector<std::string>{"stand", "wave", "sit"}));
    // index_names() stops at damage and returns the names before it, so it would not notice a bad
    // byte left at the end. The exact file size does.
    EXPECT_EQ(fs::file_size(index_of("pose")), length_prefixed::write_names({"stand", "wave", "sit"}).size());
}

// What a damaged, planted or half-updated folder holds when the lists load: names in an index that are no
// design names are dropped, whole designs the index lacks are listed after it, oldest first, and
// anything else (a design cut short, a sing folder missing files, a temporary file) stays unlisted.
TEST_F(FileLists, TheLoadDropsWhatIsNoDesignAndListsWholeDesignsTheIndexLacks) {
    // A design file holds one length-prefixed string, its code.
    const auto record = [](std::string_view code) {
        std::vector<std::uint8_t> bytes;
        length_prefixed::append(bytes, code);
        return std::string(bytes.begin(), bytes.end());
    };
    // Six names, of which only "look" is a design name. The other five account for the five errors
    // counted below; "file_list" is among them because it is the name of the index itself.
    write_index("makeup", {"../victim", "look", "a/b", "..", "a b", "file_list"});
    write(writable() / "makeup" / "look", record("code"));
    write(writable() / "makeup" / "older", record("code"));
    write(writable() / "makeup" / "newer", record("code"));
    // Set an hour back so that age decides the order: by name "newer" would come before "older",
    // but the list has to end in "older", "newer".
    fs::last_write_time(writable() / "makeup" / "older",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Three bytes cannot hold the four letters of "code", so this design is cut short whatever its
    // length prefix says.
    write(writable() / "makeup" / "cut", record("code").substr(0, 3));
    // The content is a whole record, so only the name can keep this file out of the list.
    write(writable() / "makeup" / "newer.tmp 99999-0", record("code"));
    for (const char* file : FileManager::kSingFiles) write(writable() / "sing" / "song" / file, "bytes");
    // Has one of the files that "song" has in full, so the folder is no whole sing design.
    write(writable() / "sing" / "half" / "Sound", "bytes");
    write(writable() / "pose" / "stand", record("code"));  // no index at all

    FileManager& files = make_manager();
    EXPECT_EQ(files.m_MakeupFileList.names(), (std::vector<std::string>{"look", "older", "newer"}));
    // The repaired list is written back to disk during the load, without waiting for the next add
    // or delete.
    EXPECT_EQ(index_names("makeup"), files.m_MakeupFileList.names());
    EXPECT_EQ(files.m_SingFileList.names(), std::vector<std::string>{"song"});
    EXPECT_EQ(index_names("pose"), std::vector<std::string>{"stand"});
    EXPECT_EQ(log().count(engine::LogKind::Error, "which is no design name"), 5u);
    // The four are "older", "newer", "song" and "stand". "look" was in its index already and gives
    // no warning.
    EXPECT_EQ(log().count(engine::LogKind::Warning, "listed again"), 4u);
}

// Saves killed in the design's write and in the index's: after the next start's clean-up and load, no
// temporary file is left and every design on disk is listed. The child reports after each of the two
// writes, and is killed right after a report, so an odd count kills it in an index write.
TEST_F(FileLists, AKilledSaveLeavesNoTemporaryAndNoUnlistedDesign) {
    // Design n reports 2n-1 after its own write and 2n after its index write. Report 40 therefore
    // follows the index write of design 20, and the kill falls in the next design's write; report
    // 41 follows the write of design 21, and the kill falls in its index write.
    for (const std::int32_t kill_after : {40, 41}) {
        SCOPED_TRACE(kill_after);
        FileManager& files = make_manager();
        const std::int32_t confirmed = engine::testing::run_until_killed(
            [&](const auto& report) {
                engine::set_log_to_stderr(false);
                for (std::int32_t n = 1;; ++n) {
                    const std::string name = fmt::format("look{}-{}", kill_after, n);
                    std::vector<std::uint8_t> bytes;
                    length_prefixed::append(bytes, std::string(2000, 'c'));  // as save_file writes one
                    (void)engine::write_writable_file("makeup/" + name, bytes);
                    report(2 * n - 1);
                    files.addFileList(eFileType_MAKEUP, name);
                    report(2 * n);
                }
            },
            kill_after);
        // At least, not exactly: the child keeps writing until the kill reaches it, so further
        // reports may still come in.
        ASSERT_GE(confirmed, kill_after);
        // The old manager has to be gone before the next is made, since the first one keeps the
        // registration. The new one then takes its lists from the disk, as after a real start.
        engine::destroy(&files.object());
        step();
        engine::remove_stale_temporaries(writable());
        FileManager& again = make_manager();
        std::size_t designs = 0;
        for (const auto& entry : fs::directory_iterator(writable() / "makeup")) {
            const std::string name = entry.path().filename().string();
            // The designs saved here have no space in their names, while a temporary file's name
            // does, as in "newer.tmp 99999-0" above.
            EXPECT_EQ(name.find(' '), std::string::npos) << name;
            if (name == "file_list") continue;
            ++designs;
            EXPECT_TRUE(again.m_MakeupFileList.contains(name)) << name;
        }
        // With the check of each file above, equal counts show that the list also holds no name
        // without a design on disk.
        EXPECT_EQ(again.m_MakeupFileList.size(), designs);
        // Clears the way for the next round's manager. That round works over the designs left by
        // this one, and the kill_after in each name keeps the two sets apart.
        engine::destroy(&again.object());
        step();
    }
}

TEST_F(FileLists, AddingKeepsEachNameOnceAtTheEnd) {
    FileManager& files = make_manager();
    files.addFileList(eFileType_MAKEUP, "b");
    files.addFileList(eFileType_MAKEUP, "a");
    // Adding "b" again leaves it in its old place. If it moved to the end, the index would read
    // "a", "b".
    files.addFileList(eFileType_MAKEUP, "b");
    // Types that have no list, eFileType_NULL and the number 7, are ignored and write nothing to
    // the makeup index.
    files.addFileList(eFileType_NULL, "x");
    files.addFileList(7, "x");
    EXPECT_EQ(index_names("makeup"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(files.getDictionary(eFileType_MAKEUP), &files.m_MakeupFileList);
    EXPECT_EQ(files.getDictionary(eFileType_NULL), nullptr);
    EXPECT_EQ(files.getDictionary(4), nullptr);
}

TEST_F(FileLists, DeletingRemovesTheDesignAndTheLastNameTheIndex) {
    FileManager& files = make_manager();
    // These files are written after the manager has loaded, so none of them is listed until
    // addFileList names it. "unlisted" depends on that: written earlier, a whole design would have
    // been picked up by the load.
    write(writable() / "makeup" / "look", "code");
    write(writable() / "pose" / "stand", "code");
    // A sing design is a folder of files, so deleting it has to remove the folder with its
    // content.
    write(writable() / "sing" / "song" / "Sound", "bytes");
    write(writable() / "makeup" / "unlisted", "code");
    files.addFileList(eFileType_MAKEUP, "look");
    files.addFileList(eFileType_MAKEUP, "keep");
    files.addFileList(eFileType_POSE, "stand");
    files.addFileList(eFileType_SING, "song");

    // A delete acts only on listed names, so this file stays on disk.
    files.deleteFileList(eFileType_MAKEUP, "unlisted");
    EXPECT_TRUE(fs::exists(writable() / "makeup" / "unlisted"));
    files.deleteFileList(eFileType_MAKEUP, "look");
    EXPECT_FALSE(fs::exists(writable() / "makeup" / "look"));
    EXPECT_EQ(index_names("makeup"), std::vector<std::string>{"keep"});
    files.deleteFileList(eFileType_MAKEUP, "keep");  // listed, with no file: the index goes
    EXPECT_FALSE(fs::exists(index_of("makeup")));

    files.deleteFileList(eFileType_POSE, "stand");
    files.deleteFileList(eFileType_SING, "song");
    EXPECT_FALSE(fs::exists(writable() / "pose" / "stand"));
    EXPECT_FALSE(fs::exists(writable() / "sing" / "song"));
    EXPECT_FALSE(fs::exists(index_of("sing")));
}

TEST_F(FileLists, ANameFromTheIndexCannotReachOutsideItsFolder) {
    write(writable() / "precious", "keep me");
    // One name climbs out with "..". The other is absolute, and joining an absolute path with
    // operator/ discards the folder in front of it.
    write_index("pose", {"../precious", "/etc/passwd"});
    FileManager& files = make_manager();
    files.deleteFileList(eFileType_POSE, "../precious");
    files.deleteFileList(eFileType_POSE, "/etc/passwd");
    EXPECT_TRUE(fs::exists(writable() / "precious"));
    // Neither name remains listed, and a list without names keeps no index file.
    EXPECT_FALSE(fs::exists(index_of("pose")));
}

// Folders of the writable folder that are links to elsewhere: the lists, the examples the hub seeds
// and the deletes write nothing, make nothing and remove nothing outside.
TEST_F(FileLists, FoldersThatAreLinksOutsideAreNotWrittenThrough) {
    engine::TempFolder elsewhere;
    write(elsewhere / "pose" / "Default", "theirs");
    write(elsewhere / "pose" / "file_list", "theirs");
    // The link leads to the root of elsewhere, so a sing example or index written through it would
    // appear as elsewhere/Example or elsewhere/file_list, which are checked below.
    fs::create_directory_symlink(elsewhere.path(), writable() / "sing");
    // The target already has a "Default", the name of the pose example the hub seeds, so both a
    // copy over it and a delete would touch a file that is not ours.
    fs::create_directory_symlink(elsewhere / "pose", writable() / "pose");
    // Making the makeup folder through this link would create elsewhere/missing.
    fs::create_directory_symlink(elsewhere / "missing", writable() / "makeup");  // dangling
    const neighbour_link<core_design_lists>::test_plug plugged(core_neighbours::design_lists, &live_lists);
    FileManager& files = make_manager();
    make_hub();
    step();
    files.addFileList(eFileType_MAKEUP, "look");
    // Put into the list in memory directly, because a delete of an unlisted name stops before it
    // reaches the disk and would prove nothing here.
    files.m_PoseFileList.add("Default");
    files.deleteFileList(eFileType_POSE, "Default");

    EXPECT_FALSE(fs::exists(elsewhere / "Example"));
    EXPECT_FALSE(fs::exists(elsewhere / "file_list"));
    EXPECT_FALSE(fs::exists(elsewhere / "missing"));
    EXPECT_TRUE(fs::exists(elsewhere / "pose" / "Default"));
    EXPECT_TRUE(fs::exists(elsewhere / "pose" / "file_list"));
    EXPECT_GT(log().count(engine::LogKind::Error, "leaves its folder"), 0u);
}

TEST_F(FileLists, OnlyTheFirstManagerIsRegisteredAndPlugsTheHub) {
    FileManager& first = make_manager();
    auto& second = make_object("second").add_component<FileManager>();
    EXPECT_EQ(FileManager::_instance.get(), &first);
    // Destroying a manager that was never registered must not clear the registration of the first.
    engine::destroy(&second);
    step();
    EXPECT_EQ(FileManager::_instance.get(), &first);
    engine::destroy(&first);
    step();
    EXPECT_FALSE(FileManager::_instance);
    make_hub();  // no lists to plug into: logged, no crash
    EXPECT_TRUE(log().contains("no design file lists"));
}

TEST_F(FileLists, TheHubsExamplesAreCopiedAndListedOnceAcrossTwoStarts) {
    const neighbour_link<core_design_lists>::test_plug plugged(core_neighbours::design_lists, &live_lists);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The second round runs over the examples copied and indexed by the first, so a hub that
        // listed them again would show the name twice.
        if (run > 0) {
            restart_run();
            start_bus();
        }
        FileManager& files = make_manager();
        make_hub();
        step();
        EXPECT_EQ(files.m_SingFileList.names(), std::vector<std::string>{"Example"});
        EXPECT_EQ(files.m_PoseFileList.names(), std::vector<std::string>{"Default"});
        EXPECT_EQ(index_names("sing"), std::vector<std::string>{"Example"});
        EXPECT_EQ(index_names("pose"), std::vector<std::string>{"Default"});
        EXPECT_TRUE(fs::exists(writable() / "sing" / "Example" / "Sound"));
        EXPECT_TRUE(fs::exists(writable() / "pose" / "Default"));
        // The hub brings a sing and a pose example but no makeup one, and a list with no names
        // writes no index.
        EXPECT_FALSE(fs::exists(index_of("makeup")));
    }
}

}  // namespace
