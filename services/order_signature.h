#pragma once
// Signatures of orders: RSA (2048 bits), SHA-256, PKCS #1 v1.5, as the signing server signs the order
// information of a money purchase (order_text.h). The server holds the private key; the game checks
// with the public key of its settings, written as Base64 of its DER SubjectPublicKeyInfo.
// OpenSSL libcrypto does the work.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/order_text.h"

struct evp_pkey_st;  // OpenSSL's EVP_PKEY

class order_signer {
  public:
    // A fresh key; nothing (logged) when the library cannot make one.
    [[nodiscard]] static std::optional<order_signer> generate();
    // A key from its PEM text; nothing (logged) for anything else.
    [[nodiscard]] static std::optional<order_signer> from_pem(std::string_view pem);

    [[nodiscard]] std::string private_key_pem() const;
    // Base64 of the DER SubjectPublicKeyInfo, as the game's settings hold it.
    [[nodiscard]] std::string public_key() const;
    // The signed order: the information followed by its signature.
    [[nodiscard]] std::string sign(std::string_view order_info) const;
    // The bare signature of `data` (bytes); empty (logged) when the library fails.
    [[nodiscard]] std::string signature(std::string_view data) const;

  private:
    // Takes the key over.
    explicit order_signer(evp_pkey_st* key);
    std::shared_ptr<evp_pkey_st> m_key;
};

// Whether `signature` is the signer's signature of `data` under the Base64 public key; false (logged
// once per call) for a key that cannot be read.
[[nodiscard]] bool signature_valid(std::string_view public_key, std::string_view data,
                                   std::string_view signature);

// The game's check of the signing server's reply: it must be the order information the game sent
// (so the same order id, pack subject and amount) followed by a valid signature under the public
// key. The reply when it is; nothing, with the reason logged (never the reply itself), when not.
[[nodiscard]] std::optional<std::string> checked_signed_order(std::string_view reply,
                                                              std::string_view sent_info,
                                                              std::string_view public_key);

// The game's check of the signing server's answer about an order: a trade state of that very order
// followed by a valid signature under the public key. Its state when it is; nothing, with the reason
// logged, when not.
[[nodiscard]] std::optional<order_text::trade_state> checked_trade_state(std::string_view reply,
                                                                         std::string_view out_trade_no,
                                                                         std::string_view public_key);
