#include "core/text_format.h"

std::string fill_places(std::string text, std::initializer_list<std::string> values) {
    std::size_t index = 0;
    for (const std::string& value : values) {
        const std::string place = "{" + std::to_string(index++) + "}";
        for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size())) {
            text.replace(at, place.size(), value);
        }
    }
    return text;
}
