#pragma once
// Packed text: a text as a short, clipboard-safe code and back. The code is standard Base64 (with "="
// padding, no line breaks) of one gzip member of the text's UTF-8 bytes. Design share codes, saved
// designs and save documents sent by the game server use it; the system hub exposes both calls.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace packed_text {

// Codes come from the clipboard and from servers: unpacking stops past this many bytes.
inline constexpr std::size_t kMaxUnpackedBytes = 4 * 1024 * 1024;

// Standard Base64 with "=" padding and no line breaks, and its strict reading (spaces and line breaks
// skipped, padding only at the end; nothing, with a logged reason, for anything else).
[[nodiscard]] std::string base64_encode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> base64_decode(std::string_view code);
// Lower-case hex digits, two a byte (random tokens and digests).
[[nodiscard]] std::string hex_encode(std::string_view bytes);

[[nodiscard]] std::string Gzip_data(std::string_view text);
// The text of a code, with bad UTF-8 replaced by U+FFFD; nothing (and a logged reason) for bad
// Base64, a broken or truncated gzip stream, a CRC or length mismatch, or a text over `max_bytes`
// (callers that know their texts are small ask for less, so a bomb stops early).
[[nodiscard]] std::optional<std::string> Dec_date(std::string_view code,
                                                  std::size_t max_bytes = kMaxUnpackedBytes);

}  // namespace packed_text
