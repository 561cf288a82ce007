#pragma once
// The dev server's accounts: names with their passwords as salted slow hashes (PBKDF2-HMAC-SHA256,
// OpenSSL libcrypto), the session tokens it handed out as SHA-256 hashes with the time they were
// made, and each account's saved data. A token is good for token_life after it was made; a sign-in
// with it hands out a fresh one and retires it. Nothing here keeps a password or a token in the
// clear. The book can live in a file (owner-only, written whole aside and then put in place), so
// accounts outlive the server. Not thread-safe: the server holds its lock around every call.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace devserver {

class account_book {
  public:
    static constexpr int kHashIterations = 100000;
    static constexpr std::chrono::seconds kDefaultTokenLife = std::chrono::hours(24 * 30);

    // One reply's members.
    struct answer {
        std::string result;
        std::string code;                 // a fresh session token on a successful sign-in or registration
        std::optional<std::string> data;  // the saved data of a successful sign-in
    };

    // `token` is used when given, else `password`.
    answer sign_in(const std::string& name, const std::string& password, const std::string& token);
    answer registration(const std::string& name, const std::string& password);
    answer upload(const std::string& name, const std::string& password, const std::string& token,
                  const std::optional<std::string>& data);

    [[nodiscard]] std::optional<std::string> saved(const std::string& name) const;
    void set_token_life(std::chrono::seconds life) { m_token_life = life; }

    // Keeps the book in `path`: read now (false, on standard error, when it is there but unreadable),
    // written at every change.
    bool keep_in(std::string path);

  private:
    struct account {
        std::string salt, hash;  // bytes
        int iterations = kHashIterations;
    };
    struct session {
        std::string name;
        std::int64_t made = 0;  // seconds of the system clock
    };
    [[nodiscard]] bool password_holds(const account& a, const std::string& password) const;
    // The account a token proves, when the token is live.
    [[nodiscard]] std::optional<std::string> token_owner(const std::string& token) const;
    std::string hand_out_token(const std::string& name);
    void write() const;

    std::map<std::string, account> m_accounts;
    std::map<std::string, session> m_sessions;  // by the token's SHA-256 (hex)
    std::map<std::string, std::string> m_saves;
    std::chrono::seconds m_token_life = kDefaultTokenLife;
    std::string m_file;
};

}  // namespace devserver
