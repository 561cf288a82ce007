#pragma once
// Small address helpers shared by the HTTP client and the system browser: which scheme an address
// names, and whether it is a web address we may hand to the network or to another program.

#include <string>
#include <string_view>

namespace engine {

// The scheme of an absolute address, lower-cased ("https" for "HTTPS://a"), or empty when the text
// does not start with a well-formed scheme and ':'.
[[nodiscard]] std::string url_scheme(std::string_view url);

// True for an http or https address with a host and no control characters or spaces.
[[nodiscard]] bool is_web_url(std::string_view url);

}  // namespace engine
