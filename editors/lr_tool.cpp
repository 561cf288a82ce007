/*
 * Hashes the text in one OpenSSL call and spells out the middle eight digest bytes as hex.
 */
#include "editors/lr_tool.h"

#include <array>

#include <openssl/evp.h>

std::string lr_tool::MD5Encrypt(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 4; i < 12; ++i) {
        // High half first, with leading zeros kept: 0x0a becomes "0a".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
}
