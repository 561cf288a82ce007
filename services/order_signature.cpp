#include "services/order_signature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "core/packed_text.h"
#include "engine/log.h"

namespace {

struct free_bio {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct free_md_ctx {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using bio_ptr = std::unique_ptr<BIO, free_bio>;
using md_ctx_ptr = std::unique_ptr<EVP_MD_CTX, free_md_ctx>;

std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> read_public_key(std::string_view base64) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(nullptr, &EVP_PKEY_free);
    const auto der = packed_text::base64_decode(base64);
    if (!der || der->empty()) return key;
    const auto* p = reinterpret_cast<const unsigned char*>(der->data());
    key.reset(d2i_PUBKEY(nullptr, &p, static_cast<long>(der->size())));
    return key;
}

}  // namespace

order_signer::order_signer(evp_pkey_st* key) : m_key(key, &EVP_PKEY_free) {}

std::optional<order_signer> order_signer::generate() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
    if (!key) {
        engine::log_error("order signer: no RSA key could be made");
        return std::nullopt;
    }
    return order_signer(key);
}

std::optional<order_signer> order_signer::from_pem(std::string_view pem) {
    bio_ptr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!key || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        engine::log_error("order signer: the key file holds no RSA private key");
        return std::nullopt;
    }
    return order_signer(key);
}

std::string order_signer::private_key_pem() const {
    bio_ptr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), m_key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(n));
}

std::string order_signer::public_key() const {
    unsigned char* der = nullptr;
    const int n = i2d_PUBKEY(m_key.get(), &der);
    if (n <= 0) return {};
    std::string bytes(reinterpret_cast<const char*>(der), static_cast<std::size_t>(n));
    OPENSSL_free(der);
    return packed_text::base64_encode(bytes);
}

std::string order_signer::signature(std::string_view data) const {
    md_ctx_ptr ctx(EVP_MD_CTX_new());
    std::size_t size = 0;
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, m_key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) != 1) {
        engine::log_error("order signer: signing failed");
        return {};
    }
    std::string signature(size, '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
        engine::log_error("order signer: signing failed");
        return {};
    }
    signature.resize(size);
    return signature;
}

std::string order_signer::sign(std::string_view order_info) const {
    return order_text::make_signed_order(order_info, signature(order_info));
}

bool signature_valid(std::string_view public_key, std::string_view data, std::string_view signature) {
    const auto key = read_public_key(public_key);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
        engine::log_error("order signature: the public key of the settings cannot be read");
        return false;
    }
    md_ctx_ptr ctx(EVP_MD_CTX_new());
    return ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                            data.size()) == 1;
}

std::optional<std::string> checked_signed_order(std::string_view reply, std::string_view sent_info,
                                                std::string_view public_key) {
    const auto fail = [&](const char* why) -> std::optional<std::string> {
        engine::log_errorf("the signing server's reply ({} bytes) is refused: {}", reply.size(), why);
        return std::nullopt;
    };
    if (public_key.empty()) return fail("no public key of the signing server is set");
    const auto split = order_text::split_signed_order(reply);
    if (!split) return fail("it is no signed order");
    if (split->info != sent_info) return fail("it signs another order than the one sent");
    if (!signature_valid(public_key, split->info, split->signature))
        return fail("the signature is not valid");
    return std::string(reply);
}

std::optional<order_text::trade_state> checked_trade_state(std::string_view reply,
                                                           std::string_view out_trade_no,
                                                           std::string_view public_key) {
    const auto fail = [&](const char* why) -> std::optional<order_text::trade_state> {
        engine::log_errorf("the signing server's state of order {} ({} bytes) is refused: {}", out_trade_no,
                           reply.size(), why);
        return std::nullopt;
    };
    if (public_key.empty()) return fail("no public key of the signing server is set");
    const auto split = order_text::split_signed_order(reply);
    if (!split) return fail("it is not signed");
    const auto state = order_text::read_trade_state(split->info);
    if (!state) return fail("it is no trade state");
    if (state->out_trade_no != out_trade_no) return fail("it is the state of another order");
    if (!signature_valid(public_key, split->info, split->signature))
        return fail("the signature is not valid");
    return state;
}
