/*
 * Takes addresses apart by scanning their text, and leaves the last word on web addresses to
 * libcurl's URL parser. The scheme is read first: both the host lookup and the web address check
 * start from it and go on only for http and https. Resolving a reference tries it as a web
 * address, then joins it to the base if it passes stricter checks of its own. Failure comes back
 * as an empty string, false or nullopt, and no state is kept between calls.
 */
#include "engine/net/url.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

namespace engine {
namespace {

bool is_scheme_char(char c) {
    // The cast matters: the cctype functions are undefined for negative values, which a plain char
    // above 0x7f can have.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

bool has_control_or_space(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text is not refused here.
        return u <= 0x20 || u == 0x7f;
    });
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool is_ipv4_loopback(std::string_view host) {
    // Four dotted decimal parts, the first 127.
    int parts = 0;
    std::size_t at = 0;
    // "<=" gives the end of the text one more turn, so an empty host or a trailing dot
    // ("127.0.0.1.") yields an empty part and is refused.
    while (at <= host.size()) {
        std::size_t end = host.find('.', at);
        if (end == std::string_view::npos) end = host.size();
        const std::string_view part = host.substr(at, end - at);
        // At most three digits keeps value at 999 or less, so it cannot overflow.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        at = end + 1;
    }
    return parts == 4;
}

}  // namespace

bool is_loopback_host(std::string_view host) {
    const std::string h = lower(host);
    return h == "localhost" || h == "::1" || is_ipv4_loopback(h);
}

std::string url_host(std::string_view url) {
    const std::string scheme = url_scheme(url);
    if (scheme != "http" && scheme != "https") return {};
    // Lower-casing keeps the length, so the scheme's size plus one skips the scheme and its colon.
    std::string_view rest = url.substr(scheme.size() + 1);
    if (!rest.starts_with("//")) return {};
    rest.remove_prefix(2);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // Brackets come before the port search, because an IPv6 address has colons of its own. An
    // unclosed bracket gives no host.
    if (rest.starts_with('[')) {
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string() : std::string(rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

std::string url_scheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        // One bad character voids the whole scheme: "a/b:c" has a colon, but the slash before it
        // means no scheme.
        if (!is_scheme_char(c)) return {};
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

bool is_web_url(std::string_view url) {
    const std::string scheme = url_scheme(url);
    if (scheme != "http" && scheme != "https") return false;
    if (has_control_or_space(url)) return false;
    // Let curl's parser judge the rest, so what we accept is what the transfer would accept.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // c_str() ends at the first NUL, but the control character check above has already refused
    // text holding one, so curl judges the whole address.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return false;
    char* host = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
    const bool has_host = host && *host;
    // curl allocates the host string for the caller, so it is read first and then released with
    // curl_free.
    curl_free(host);
    return has_host;
}

std::string file_url(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (const char c : path.string()) {
        // Unsigned, so that the shift below gives an index of 0 to 15. A space (0x20) becomes
        // "%20".
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

std::optional<std::string> resolve_reference(std::string_view base, std::string_view reference) {
    if (is_web_url(reference)) return std::string(reference);
    // The base must end in "/" because the two texts are simply joined at the end, with no
    // separator added.
    if (base.empty() || !base.ends_with('/') || reference.empty() || reference.front() == '/')
        return std::nullopt;
    // A percent-escape would be decoded by whoever reads the address: "%2e%2e" is a ".." step then.
    if (has_control_or_space(reference) || reference.find_first_of("\\?#:%") != std::string_view::npos)
        return std::nullopt;
    std::size_t start = 0;
    while (start <= reference.size()) {
        // find gives npos, the largest value, when no slash is left, so min turns it into the end
        // of the text. "a//b" and "a/" both produce an empty segment and are refused.
        const std::size_t end = std::min(reference.find('/', start), reference.size());
        const std::string_view segment = reference.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        start = end + 1;
    }
    return std::string(base) + std::string(reference);
}

}  // namespace engine
