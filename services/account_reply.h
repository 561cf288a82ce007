#pragma once
// The account server's side of the three exchanges (sign-in "/load", registration "/regsiter", save
// upload "/save"): what each request carries and what each reply means.
//
// A request is a form of "username", then "password" or "token" (the session token the server gave
// at the last sign-in, so the password is typed only when there is none), "data" for an upload, and
// "nonce", a fresh random text. A reply is one JSON object read as it is: "result" is a text code,
// compared exactly; "code" is the session token a successful sign-in or registration hands out;
// "data" is the server's copy of the save; "signature" is the server's RSA signature (Base64) of
// signed_text(), which binds the reply to the request's nonce and account, so neither another host
// nor a replayed old reply passes for the game's server. The key is the signing server's (the one
// top-ups trust).

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http.h"

namespace account_reply {

enum class exchange { sign_in, registration, upload };

[[nodiscard]] const char* path(exchange which);

// What a reply means to the game.
enum class outcome {
    success,         // "0"; "-0" too for sign-in and upload
    wrong_password,  // "-1" of sign-in and upload (also a session token that has expired)
    name_taken,      // "-1" of registration
    server_failure,  // "-2" of sign-in and upload
    wrong_length,    // "-3"
    no_account,      // "-4": sign-in registers instead; upload shows label_random_tips84
    frozen,          // "-5" of sign-in
    no_effect,       // any other code, or one the exchange does not list
};

struct reply {
    outcome what = outcome::no_effect;
    std::string code;                 // the session token; empty when absent
    std::optional<std::string> data;  // the server's copy of the save, as text (an array as JSON)
};

// What the server signs for one reply: the exchange, the nonce, the account and the members.
[[nodiscard]] std::string signed_text(exchange which, std::string_view nonce, std::string_view user,
                                      std::string_view result, std::string_view code, std::string_view data);

// The meaning of a result code on that exchange.
[[nodiscard]] outcome meaning(exchange which, std::string_view result);

// The reply as the server sent it: nothing, with the reason logged (never the reply's text), when it
// is no JSON object with a text "result", or its signature under `public_key` (Base64 DER) does not
// hold for this nonce and account (no key set refuses every reply).
[[nodiscard]] std::optional<reply> read_reply(exchange which, std::string_view body, std::string_view nonce,
                                              std::string_view user, std::string_view public_key);

// The secret a request proves the account with: a typed password, or the session token.
struct proof {
    enum class kind { password, token } what = kind::password;
    std::string secret;
};

// The request's form fields; `data` only for an upload.
[[nodiscard]] engine::FormFields request_fields(std::string_view user, const proof& with,
                                                std::string_view nonce, const std::string* data = nullptr);

// A fresh nonce: 16 random bytes as hex.
[[nodiscard]] std::string make_nonce();

}  // namespace account_reply
