/*
 * Builds the form fields of an account request and turns the server's reply into an outcome. The
 * nonce from make_nonce goes into request_fields and must be given again to read_reply, which
 * rebuilds the signed text from it, the account and the reply's members. A result code is given
 * its meaning only after the signature has held.
 */
#include "services/account_reply.h"

#include <array>

#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include "core/packed_text.h"
#include "engine/log.h"
#include "services/order_signature.h"

namespace account_reply {

const char* path(exchange which) {
    switch (which) {
        case exchange::sign_in:
            return "/load";
        case exchange::registration:
            return "/regsiter";
        case exchange::upload:
            return "/save";
    }
    return "";
}

std::string signed_text(exchange which, std::string_view nonce, std::string_view user,
                        std::string_view result, std::string_view code, std::string_view data) {
    // Each part is written with its length, so no choice of texts can make two replies read alike.
    std::string text = "roomlife account reply";
    // The order of the parts is fixed, and the signer must use the same one. For a sign-in with
    // nonce "n1" the text goes on with "\n5:/load\n2:n1"; an empty part still adds "\n0:".
    for (std::string_view part : {std::string_view(path(which)), nonce, user, result, code, data}) {
        text += '\n';
        text += std::to_string(part.size());
        text += ':';
        text += part;
    }
    return text;
}

// The same code can differ by exchange: "-4" is no_account for sign-in and upload but no_effect
// for registration. The match is on the whole text, so " 0" falls through to no_effect.
outcome meaning(exchange which, std::string_view result) {
    const bool registration = which == exchange::registration;
    if (result == "0") return outcome::success;
    if (result == "-0") return registration ? outcome::no_effect : outcome::success;
    if (result == "-1") return registration ? outcome::name_taken : outcome::wrong_password;
    if (result == "-2") return registration ? outcome::no_effect : outcome::server_failure;
    if (result == "-3") return outcome::wrong_length;
    if (result == "-4") return registration ? outcome::no_effect : outcome::no_account;
    if (result == "-5") return which == exchange::sign_in ? outcome::frozen : outcome::no_effect;
    return outcome::no_effect;
}

std::optional<reply> read_reply(exchange which, std::string_view body, std::string_view nonce,
                                std::string_view user, std::string_view public_key) {
    const auto refuse = [&](const char* why) -> std::optional<reply> {
        engine::log_errorf("account server: the reply of {} ({} bytes) cannot be used: {}", path(which),
                           body.size(), why);
        return std::nullopt;
    };
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // refuses.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return refuse("it is no JSON object");
    const auto result = doc.find("result");
    if (result == doc.end() || !result->is_string()) return refuse("it has no text \"result\"");
    // An absent or null member reads as empty text, while one of another type gives nullopt, so a
    // numeric "code" is refused and not converted.
    const auto text_member = [&](const char* name) -> std::optional<std::string> {
        const auto found = doc.find(name);
        if (found == doc.end() || found->is_null()) return std::string();
        if (found->is_string()) return found->get<std::string>();
        return std::nullopt;
    };
    const std::optional<std::string> code = text_member("code");
    if (!code) return refuse("its \"code\" is no text");
    std::optional<std::string> data;
    if (const auto found = doc.find("data"); found != doc.end() && !found->is_null()) {
        // Data that is not text becomes compact JSON, and the signature is checked over that form:
        // the array [1, 2] counts as "[1,2]".
        data = found->is_string() ? found->get<std::string>()
                                  : found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    const std::optional<std::string> signature_text = text_member("signature");
    if (!signature_text || signature_text->empty()) return refuse("it is not signed");
    if (public_key.empty()) return refuse("no public key of the game's server is set");
    const std::optional<std::string> signature = packed_text::base64_decode(*signature_text);
    // Absent data is signed as empty text, yet the returned reply still keeps absent and empty
    // data apart.
    if (!signature ||
        !signature_valid(
            public_key, signed_text(which, nonce, user, result->get<std::string>(), *code, data.value_or("")),
            *signature)) {
        return refuse("its signature does not hold for this request");
    }
    return reply{meaning(which, result->get<std::string>()), *code, std::move(data)};
}

engine::FormFields request_fields(std::string_view user, const proof& with, std::string_view nonce,
                                  const std::string* data) {
    engine::FormFields fields{{"username", std::string(user)},
                              {with.what == proof::kind::token ? "token" : "password", with.secret}};
    // A null pointer leaves the field out, whereas a pointer to an empty string sends an empty
    // "data".
    if (data) fields.emplace_back("data", *data);
    fields.emplace_back("nonce", std::string(nonce));
    return fields;
}

std::string make_nonce() {
    std::array<unsigned char, 16> bytes{};
    // RAND_bytes returns 1 on success. On failure the caller gets an empty string, which it has to
    // take as having no nonce.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        engine::log_error("account server: no random bytes for a nonce");
        return {};
    }
    return packed_text::hex_encode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace account_reply
