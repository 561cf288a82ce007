#pragma once
// Design codes: a makeup look or a pose as one line of printable text, as design files hold it and the
// share panel copies it. Inside out: the design's JSON object as compact text, a "#", the digest of
// that text (lr_tool), all packed (gzip, then Base64). The code names no kind, version or heroine:
// the page that hands a code on decides which reader gets it.
//
// Codes come from the clipboard and from other players, so reading one is careful: a short code is
// refused unread, unpacking stops at 64 KiB, and the content must be a shallow JSON object.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace design_code {

// A code shorter than this is refused without being unpacked.
inline constexpr std::size_t kMinCodeLength = 20;
// No design comes near this: a makeup look is about 600 bytes, a full pose a few kilobytes.
inline constexpr std::size_t kMaxContentBytes = 64 * 1024;
// The language text of the prompt every refused code shows.
inline constexpr const char* kDamagedPrompt = "button_confirm1012";

// The code of a design's content.
[[nodiscard]] std::string make(const nlohmann::ordered_json& content);

// The content of a code, or nothing (the reason logged) when the code is too short, not Base64, not
// gzip, bigger than the limit unpacked, has no "#", does not match its digest or is not a JSON object.
// Everything after a second "#" is ignored.
[[nodiscard]] std::optional<nlohmann::json> read(std::string_view code);

// read, showing the damaged-code prompt when it refuses.
[[nodiscard]] std::optional<nlohmann::json> read_or_prompt(std::string_view code);

}  // namespace design_code
