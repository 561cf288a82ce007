#pragma once
// Small address helpers shared by the HTTP client, the system browser and the game's settings: which
// scheme an address names, whether it is a web address we may hand to the network or to another
// program, file addresses of local paths, and relative references read against a folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The scheme of an absolute address, lower-cased ("https" for "HTTPS://a"), or empty when the text
// does not start with a well-formed scheme and ':'.
[[nodiscard]] std::string url_scheme(std::string_view url);

// True for an http or https address with a host and no control characters or spaces.
[[nodiscard]] bool is_web_url(std::string_view url);

// Whether a host name names this machine: "localhost", 127.0.0.0/8 or ::1.
[[nodiscard]] bool is_loopback_host(std::string_view host);
// The host of an http or https address (without brackets, user or port); empty when there is none.
[[nodiscard]] std::string url_host(std::string_view url);

// The file:// address of an absolute local path, every byte but letters, digits, "-._~" and "/"
// percent-escaped, so any path makes an address curl reads back to the same path.
[[nodiscard]] std::string file_url(const std::filesystem::path& path);

// A reference read against the folder address `base` (which ends in "/"): a web address stands as it
// is; a relative path of plain segments (no scheme, no leading "/", no "." or ".." segment, no
// backslash, percent-escape, query, fragment, space or control character) is appended to the base. Nothing
// for anything else, or for a relative path without a base.
[[nodiscard]] std::optional<std::string> resolve_reference(std::string_view base, std::string_view reference);

}  // namespace engine
