/*
 * Keeps named secrets in an owner-only folder, one file each, encrypted with AES-256-GCM. Storing
 * checks the name, prepares the folder, finds or makes the salt, derives the key and writes the
 * sealed bytes; loading goes the same way but creates nothing. The key itself is not saved: each
 * call derives it again from the machine id, the user id and the salt, so a change in any of them
 * leaves earlier secrets unreadable.
 */
#include "engine/device/credentials.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/files/writable_folder.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kSaltSize = 16;
// OpenSSL's default nonce length for GCM. The cipher calls below set no other length, so this
// cannot change on its own.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// A sealed secret is a password's size and some bytes more; anything far larger is not one of ours.
constexpr std::size_t kMaxSecretFileBytes = 64u << 10;

// The name becomes part of a file name: no separator passes, and refusing a leading dot rules out
// "..". The lambda takes unsigned char because std::isalnum is undefined for negative values.
bool is_valid_name(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

constexpr const char* kStoreFolder = "credentials";

// The store's folder inside the writable folder; nothing (logged) when it would lead out of it.
std::optional<fs::path> store_folder() {
    return writable_path(kStoreFolder);
}

// The owner-only folder, made on first use.
bool open_store_folder(const fs::path& folder) {
    if (!make_writable_folder(kStoreFolder)) return false;
    std::error_code ec;
    // Replaces the permissions on each store, so a folder that already existed also loses access
    // for group and others.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) log_errorf("credentials: cannot prepare {}: {}", folder.string(), ec.message());
    return !ec;
}

std::string machine_id() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id;
        if (std::ifstream(path) >> id) return id;
    }
    return {};
}

// The store's salt; made when `create` and there is none yet.
std::optional<Bytes> salt(const fs::path& folder, bool create) {
    const fs::path path = folder / "salt";
    // A salt file of any other size counts as missing.
    if (auto existing = read_file_bytes(path, kMaxSecretFileBytes); existing && existing->size() == kSaltSize)
        return existing;
    // Loading stops here: a fresh salt would give a different key, which could open nothing stored
    // before.
    if (!create) return std::nullopt;
    Bytes fresh(kSaltSize);
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1 || !write_file_atomic(path, fresh))
        return std::nullopt;
    return fresh;
}

std::array<std::uint8_t, 32> derive_key(const Bytes& salt) {
    // Any change to this text changes the key. The line breaks keep the fields apart: id "12" with
    // user 3 and id "1" with user 23 give different input.
    const std::string context =
        "roomlife credentials\n" + machine_id() + "\n" + std::to_string(getuid()) + "\n";
    Bytes input(context.begin(), context.end());
    input.insert(input.end(), salt.begin(), salt.end());
    // SHA-256 yields 32 bytes, exactly an AES-256 key.
    std::array<std::uint8_t, 32> key{};
    unsigned int length = 0;
    EVP_Digest(input.data(), input.size(), key.data(), &length, EVP_sha256(), nullptr);
    return key;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// nonce | ciphertext | tag; the name is bound in as associated data, so files cannot be swapped.
std::optional<Bytes> seal(const std::array<std::uint8_t, 32>& key, std::string_view name,
                          std::string_view secret) {
    // A 20-byte secret takes 12 + 20 + 16 = 48 bytes.
    Bytes out(kNonceSize + secret.size() + kTagSize);
    // The key is the same from call to call, and GCM must not use a nonce twice under one key, so
    // each seal draws a new one.
    if (RAND_bytes(out.data(), kNonceSize) != 1) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int tail = 0;
    // GCM fixes this order: key and nonce, the name (null output marks it as associated data), the
    // secret, the final step, and only then the tag. The chain stops at the first failure, a null
    // context included.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(name.data()),
                          static_cast<int>(name.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &n,
                          reinterpret_cast<const unsigned char*>(secret.data()),
                          static_cast<int>(secret.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + n, &tail) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                            out.data() + kNonceSize + secret.size()) == 1;
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> open_sealed(const std::array<std::uint8_t, 32>& key, std::string_view name,
                                       Bytes sealed) {
    // Under 28 bytes there is no room for nonce and tag, and the unsigned subtraction below would
    // wrap.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const std::size_t size = sealed.size() - kNonceSize - kTagSize;
    std::string secret(size, '\0');
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int tail = 0;
    auto* plain = reinterpret_cast<unsigned char*>(secret.data());
    // The tag is set before the final call, which checks it. Until that call succeeds the
    // decrypted text is unverified, so it is not returned. A different name or key, or a changed
    // byte, fails there.
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(name.data()),
                          static_cast<int>(name.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), plain, &n, sealed.data() + kNonceSize, static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, sealed.data() + kNonceSize + size) ==
            1 &&
        EVP_DecryptFinal_ex(ctx.get(), plain + n, &tail) == 1;
    if (!ok) return std::nullopt;
    return secret;
}

std::string secret_file(std::string_view name) {
    // The suffix keeps credentials clear of the salt file: one named "salt" is stored as
    // "salt.secret".
    return std::string(name) + ".secret";
}

fs::path secret_path(const fs::path& folder, std::string_view name) {
    return folder / secret_file(name);
}

}  // namespace

bool store_credential(std::string_view name, std::string_view secret) {
    if (!is_valid_name(name)) {
        log_errorf("credentials: refused name \"{}\"", name);
        return false;
    }
    const auto folder = store_folder();
    if (!folder || !open_store_folder(*folder)) return false;
    // The folder must exist by now, since a first store writes the salt into it.
    const auto s = salt(*folder, true);
    const auto sealed = s ? seal(derive_key(*s), name, secret) : std::nullopt;
    if (!sealed) {
        log_errorf("credentials: could not seal \"{}\"", name);
        return false;
    }
    return write_file_atomic(secret_path(*folder, name), *sealed);
}

std::optional<std::string> load_credential(std::string_view name) {
    if (!is_valid_name(name)) {
        log_errorf("credentials: refused name \"{}\"", name);
        return std::nullopt;
    }
    const auto folder = store_folder();
    auto sealed = folder ? read_file_bytes(secret_path(*folder, name), kMaxSecretFileBytes) : std::nullopt;
    // A credential that was never stored is an ordinary result and is not logged here, unlike one
    // that exists but does not open.
    if (!sealed) return std::nullopt;
    const auto s = salt(*folder, false);
    auto secret = s ? open_sealed(derive_key(*s), name, std::move(*sealed)) : std::nullopt;
    if (!secret) log_errorf("credentials: \"{}\" cannot be opened on this machine; it reads as absent", name);
    return secret;
}

void erase_credential(std::string_view name) {
    // The same check as for storing, made before the name goes into a path to delete.
    if (!is_valid_name(name)) {
        log_errorf("credentials: refused name \"{}\"", name);
        return;
    }
    (void)remove_writable(std::string(kStoreFolder) + "/" + secret_file(name));
}

}  // namespace engine
