/*
 * Drives the credential store through its three public functions, then goes behind them to read
 * and overwrite the files under the writable folder. The on-disk layout is therefore part of what
 * is tested: one "<name>.secret" file per secret and a shared "salt" file, all in "credentials".
 */
#include "engine/device/credentials.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/files/file_io.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class Credentials : public testing::EngineTest {
  protected:
    std::filesystem::path folder() const { return writable() / "credentials"; }
};

TEST_F(Credentials, StoresReplacesAndErasesSecrets) {
    EXPECT_EQ(load_credential("password"), std::nullopt);
    ASSERT_TRUE(store_credential("password", "hunter2 密码"));
    // An empty secret is a real value: it reads back as "", while an erased or never stored one
    // reads as nullopt.
    ASSERT_TRUE(store_credential("token", ""));
    EXPECT_EQ(load_credential("password"), "hunter2 密码");
    EXPECT_EQ(load_credential("token"), "");
    ASSERT_TRUE(store_credential("password", "second"));
    EXPECT_EQ(load_credential("password"), "second");
    erase_credential("password");
    EXPECT_EQ(load_credential("password"), std::nullopt);
    EXPECT_EQ(load_credential("token"), "");
    EXPECT_EQ(log().count(LogKind::Error), 0u);
}

TEST_F(Credentials, NothingOnDiskShowsTheSecretAndTheFolderIsOwnerOnly) {
    ASSERT_TRUE(store_credential("password", "hunter2"));
    struct stat st {};
    ASSERT_EQ(stat(folder().c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The walk covers the whole writable folder, so plain text left outside "credentials" is
    // caught too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(writable())) {
        if (!entry.is_regular_file()) continue;
        const auto bytes = read_file_bytes(entry.path());
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()).find("hunter2"), std::string::npos)
            << entry.path();
    }
}

TEST_F(Credentials, ADamagedSwappedOrForeignSecretReadsAsAbsent) {
    ASSERT_TRUE(store_credential("password", "hunter2"));
    ASSERT_TRUE(store_credential("other", "something else"));
    const auto sealed = *read_file_bytes(folder() / "password.secret");

    auto damaged = sealed;
    // One flipped bit is enough, because GCM authenticates the whole sealed text.
    damaged[damaged.size() / 2] ^= 1;
    ASSERT_TRUE(write_file_atomic(folder() / "password.secret", damaged));
    EXPECT_EQ(load_credential("password"), std::nullopt);

    ASSERT_TRUE(write_file_atomic(folder() / "other.secret", sealed));  // a file under another name
    EXPECT_EQ(load_credential("other"), std::nullopt);

    ASSERT_TRUE(write_file_atomic(folder() / "password.secret", sealed));
    // The intact file goes back first, so the salt is the only thing that differs here.
    ASSERT_TRUE(
        write_file_atomic(folder() / "salt", std::vector<std::uint8_t>(16, 7)));  // another store's key
    EXPECT_EQ(load_credential("password"), std::nullopt);

    // Three bytes cannot even hold a GCM tag.
    ASSERT_TRUE(write_file_atomic(folder() / "password.secret", std::vector<std::uint8_t>(3, 0)));
    EXPECT_EQ(load_credential("password"), std::nullopt);
    // One error for each of the four failed loads: damaged, swapped, foreign salt, too short.
    EXPECT_EQ(log().count(LogKind::Error, "cannot be opened"), 4u);
    EXPECT_FALSE(log().contains("hunter2"));
}

TEST_F(Credentials, NamesMustBePlain) {
    for (const char* name : {"", "../password", "a/b", ".salt", "pass word"}) {
        EXPECT_FALSE(store_credential(name, "x")) << name;
        EXPECT_EQ(load_credential(name), std::nullopt) << name;
    }
    EXPECT_TRUE(store_credential("user_account.v2-1", "x"));
    // This is where "../password" would have landed from inside the folder.
    EXPECT_FALSE(std::filesystem::exists(writable() / "password.secret"));
}

}  // namespace
}  // namespace engine
