/*
 * Both functions make one left-to-right pass and build a new result, so malformed input cannot
 * fail: it is copied or split as it stands.
 */
#include "core/text_format.h"

#include <cctype>
#include <vector>

std::string fill_places(std::string text, std::initializer_list<std::string> values) {
    const std::vector<std::string> by_index(values);
    std::string out;
    out.reserve(text.size());
    // One pass over the text: a value put in is never scanned for places again.
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '{') {
            std::size_t end = at + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
            // At most four digits count as a place, so std::stoul cannot overflow and throw;
            // "{12345}" is copied as text.
            if (end > at + 1 && end < text.size() && text[end] == '}' && end - at - 1 <= 4) {
                const std::size_t index = std::stoul(text.substr(at + 1, end - at - 1));
                if (index < by_index.size()) {
                    out += by_index[index];
                    at = end + 1;
                    continue;
                }
            }
        }
        // Only one character is copied before the scan resumes, so "{{0}" still fills the inner
        // place.
        out += text[at++];
    }
    return out;
}

std::vector<std::string> split_text(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        // The tail is stored before returning, so "a/" ends with an empty part.
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}
