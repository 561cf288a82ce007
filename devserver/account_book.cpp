#include "devserver/account_book.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "core/packed_text.h"

namespace devserver {

namespace {

constexpr std::size_t kSaltBytes = 16, kHashBytes = 32, kTokenBytes = 32;

std::int64_t now_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string random_bytes(std::size_t n) {
    std::string bytes(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(n)) != 1) return {};
    return bytes;
}

std::string pbkdf2(const std::string& password, const std::string& salt, int iterations) {
    std::string hash(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(hash.size()),
                          reinterpret_cast<unsigned char*>(hash.data())) != 1) {
        return {};
    }
    return hash;
}

std::string token_key(const std::string& token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(token.data(), token.size(), digest.data(), &size, EVP_sha256(), nullptr);
    return packed_text::hex_encode(std::string_view(reinterpret_cast<const char*>(digest.data()), size));
}

bool name_and_password_fit(const std::string& name, const std::string& password) {
    return name.size() >= 4 && name.size() <= 30 && password.size() >= 6 && password.size() <= 30;
}

}  // namespace

bool account_book::password_holds(const account& a, const std::string& password) const {
    const std::string hash = pbkdf2(password, a.salt, a.iterations);
    return hash.size() == a.hash.size() && !hash.empty() &&
           CRYPTO_memcmp(hash.data(), a.hash.data(), hash.size()) == 0;
}

std::optional<std::string> account_book::token_owner(const std::string& token) const {
    if (token.empty()) return std::nullopt;
    const auto found = m_sessions.find(token_key(token));
    if (found == m_sessions.end() || now_seconds() - found->second.made >= m_token_life.count())
        return std::nullopt;
    return found->second.name;
}

std::string account_book::hand_out_token(const std::string& name) {
    const std::string token = packed_text::hex_encode(random_bytes(kTokenBytes));
    // The account's older sessions end: one device signed in at a time is all the stand-in needs.
    std::erase_if(m_sessions, [&](const auto& entry) { return entry.second.name == name; });
    m_sessions[token_key(token)] = {name, now_seconds()};
    return token;
}

account_book::answer account_book::sign_in(const std::string& name, const std::string& password,
                                           const std::string& token) {
    const auto found = m_accounts.find(name);
    if (found == m_accounts.end()) return {"-4"};
    const bool proven = token.empty() ? password_holds(found->second, password) : token_owner(token) == name;
    if (!proven) return {"-1"};
    answer a{"0", hand_out_token(name)};
    if (const auto save = m_saves.find(name); save != m_saves.end()) a.data = save->second;
    write();
    return a;
}

account_book::answer account_book::registration(const std::string& name, const std::string& password) {
    if (!name_and_password_fit(name, password)) return {"-3"};
    if (m_accounts.contains(name)) return {"-1"};
    account a{random_bytes(kSaltBytes), {}, kHashIterations};
    a.hash = pbkdf2(password, a.salt, a.iterations);
    if (a.salt.empty() || a.hash.empty()) return {"-2"};
    m_accounts[name] = std::move(a);
    answer reply{"0", hand_out_token(name)};
    write();
    return reply;
}

account_book::answer account_book::upload(const std::string& name, const std::string& password,
                                          const std::string& token, const std::optional<std::string>& data) {
    const auto found = m_accounts.find(name);
    if (found == m_accounts.end()) return {"-4"};
    const bool proven = token.empty() ? password_holds(found->second, password) : token_owner(token) == name;
    if (!proven) return {"-1"};
    if (!data) return {"-3"};
    m_saves[name] = *data;
    write();
    return {"0"};
}

std::optional<std::string> account_book::saved(const std::string& name) const {
    const auto found = m_saves.find(name);
    if (found == m_saves.end()) return std::nullopt;
    return found->second;
}

void account_book::write() const {
    if (m_file.empty()) return;
    nlohmann::json doc = {
        {"accounts", nlohmann::json::object()}, {"sessions", nlohmann::json::object()}, {"saves", m_saves}};
    for (const auto& [name, a] : m_accounts) {
        doc["accounts"][name] = {{"salt", packed_text::base64_encode(a.salt)},
                                 {"hash", packed_text::base64_encode(a.hash)},
                                 {"iterations", a.iterations}};
    }
    for (const auto& [key, s] : m_sessions) doc["sessions"][key] = {{"name", s.name}, {"made", s.made}};
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string aside = m_file + ".new";
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0 && ::close(fd) != 0) return;
    std::error_code ec;
    if (written) std::filesystem::rename(aside, m_file, ec);
    if (!written || ec) std::fprintf(stderr, "roomlife-devserver: cannot write %s\n", m_file.c_str());
}

bool account_book::keep_in(std::string path) {
    m_file = std::move(path);
    std::ifstream in(m_file);
    if (!in) return true;  // none kept yet
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    const auto broken = [&] {
        std::fprintf(stderr, "roomlife-devserver: %s is no book of accounts\n", m_file.c_str());
        return false;
    };
    if (!doc.is_object()) return broken();
    try {
        for (const auto& [name, a] : doc.at("accounts").items()) {
            const auto salt = packed_text::base64_decode(a.at("salt").get<std::string>());
            const auto hash = packed_text::base64_decode(a.at("hash").get<std::string>());
            const int iterations = a.at("iterations").get<int>();
            if (!salt || !hash || iterations < 1) return broken();
            m_accounts[name] = {*salt, *hash, iterations};
        }
        for (const auto& [key, s] : doc.at("sessions").items())
            m_sessions[key] = {s.at("name").get<std::string>(), s.at("made").get<std::int64_t>()};
        for (const auto& [name, data] : doc.at("saves").items()) m_saves[name] = data.get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return broken();
    }
    return true;
}

}  // namespace devserver
