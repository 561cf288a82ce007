#include "core/packed_text.h"

#include <algorithm>
#include <new>

#include <openssl/evp.h>
#include <zlib.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/text/utf8.h"

namespace packed_text {
namespace {

constexpr std::size_t kBlock = 4096;
// Deflate never grows data by more than a few bytes per 64 KiB block, so no code of a text within
// a limit needs more gzip bytes than this.
constexpr std::size_t max_packed_bytes(std::size_t max_unpacked) {
    return max_unpacked + 4096;
}

std::optional<std::string> fail(std::string_view why) {
    engine::log_errorf("packed text: {}", why);
    return std::nullopt;
}

// The gzip member's modification time: seconds since 1970 of the device's local clock.
uLong local_unix_seconds() {
    const std::int64_t ticks =
        engine::device_clock().local_ticks() - engine::DateTime::make(1970, 1, 1).ticks();
    return static_cast<uLong>(std::clamp<std::int64_t>(ticks / engine::kTicksPerSecond, 0, 0xFFFFFFFF));
}

std::string gzip(std::string_view data) {
    z_stream zs{};
    // 15 + 16: a gzip wrapper. The default level makes zlib write the extra-flags byte as 00.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();  // the only way it fails with these settings
    gz_header head{};
    head.time = local_unix_seconds();
    head.os = 0xFF;
    deflateSetHeader(&zs, &head);

    std::string out;
    char block[kBlock];
    const auto* next = reinterpret_cast<const Bytef*>(data.data());
    std::size_t left = data.size();
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && left > 0) {
            const auto chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
            zs.next_in = const_cast<Bytef*>(next);
            zs.avail_in = chunk;
            next += chunk;
            left -= chunk;
        }
        zs.next_out = reinterpret_cast<Bytef*>(block);
        zs.avail_out = kBlock;
        rc = deflate(&zs, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.append(block, kBlock - zs.avail_out);
    }
    deflateEnd(&zs);
    return out;
}

std::optional<std::string> gunzip(std::string_view bytes, std::size_t max_bytes) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return fail("cannot start inflating");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());

    std::string out;
    char block[kBlock];
    std::optional<std::string> error;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(block);
        zs.avail_out = kBlock;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t got = kBlock - zs.avail_out;
        if (out.size() + got > max_bytes) {
            error = "unpacked text is over " + std::to_string(max_bytes) + " bytes";
            break;
        }
        out.append(block, got);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0) break;
            inflateReset(&zs);  // another member follows, as gzip readers accept
        } else if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
            error = "the gzip stream is cut short";
            break;
        } else if (rc != Z_OK) {
            error = std::string("broken gzip stream: ") + (zs.msg ? zs.msg : "unknown error");
            break;
        }
    }
    inflateEnd(&zs);
    if (error) return fail(*error);
    return out;
}

bool is_base64_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string hex_encode(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char b : bytes) {
        text += kHex[b >> 4];
        text += kHex[b & 15];
    }
    return text;
}

std::string base64_encode(std::string_view bytes) {
    // Whole groups of three bytes encode independently, so large inputs go in slices.
    constexpr std::size_t kSlice = 3 * 16384;
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    unsigned char buf[kSlice / 3 * 4 + 1];
    for (std::size_t at = 0; at < bytes.size(); at += kSlice) {
        const std::size_t n = std::min(kSlice, bytes.size() - at);
        const int len = EVP_EncodeBlock(buf, reinterpret_cast<const unsigned char*>(bytes.data() + at),
                                        static_cast<int>(n));
        out.append(reinterpret_cast<char*>(buf), static_cast<std::size_t>(len));
    }
    return out;
}

namespace {

// Strict standard Base64. Line breaks and spaces (a pasted code may carry them) are skipped; padding
// may only end the text. EVP_DecodeBlock alone would accept stray padding and count it as zero bytes,
// so the text is checked first and the padding taken off afterwards.
std::optional<std::string> decode_within(std::string_view code, std::size_t max_bytes) {
    std::string clean;
    clean.reserve(code.size());
    for (char c : code)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    if (clean.size() % 4 != 0) return fail("not Base64: length is not a multiple of four");
    const std::size_t pad = clean.size() - (clean.find_last_not_of('=') + 1);
    if (pad > 2) return fail("not Base64: bad padding");
    if (!std::all_of(clean.begin(), clean.end() - static_cast<std::ptrdiff_t>(pad), is_base64_letter))
        return fail("not Base64: character outside the alphabet");
    if (clean.size() / 4 * 3 > max_bytes) return fail("code is too long");

    std::string out(clean.size() / 4 * 3, '\0');
    const int len =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (len < 0) return fail("not Base64");
    out.resize(static_cast<std::size_t>(len) - pad);
    return out;
}

}  // namespace

std::optional<std::string> base64_decode(std::string_view code) {
    return decode_within(code, max_packed_bytes(kMaxUnpackedBytes));
}

std::string Gzip_data(std::string_view text) {
    return base64_encode(gzip(text));
}

std::optional<std::string> Dec_date(std::string_view code, std::size_t max_bytes) {
    const auto bytes = decode_within(code, max_packed_bytes(max_bytes));
    if (!bytes) return std::nullopt;
    const auto text = gunzip(*bytes, max_bytes);
    if (!text) return std::nullopt;
    return engine::repair_utf8(*text);
}

}  // namespace packed_text
