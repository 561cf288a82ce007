/*
 * Turns locale texts and language names into SystemLanguage values, and values back into names, by
 * searching two small constant tables. A locale is cut into lower-case parts; the first picks the
 * language, and for Chinese the later parts pick the variant. Names skip the splitting and are
 * compared whole, ignoring case.
 */
#include "engine/device/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Searched in both directions. A new enum value needs a row here and a larger count, or
// language_name gives "Unknown" for it.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 13> kNames{{
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"},
}};

// Codes must be lower case, as they are compared with lowered parts.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 10> kCodes{{
    {"en", SystemLanguage::English},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
    {"it", SystemLanguage::Italian},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"zh", SystemLanguage::Chinese},
}};

std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char matters: tolower is undefined for negative values, which bytes of UTF-8
    // text can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "zh_Hant_TW.UTF-8@stroke" -> {"zh", "hant", "tw"}: the encoding and modifier say nothing about
// the language.
std::vector<std::string> locale_parts(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With <= an empty text still yields one empty part, so callers may read parts[0] unchecked. A
    // trailing separator adds an empty part as well.
    while (start <= locale.size()) {
        // Turns npos into the end of the text for the last part.
        const auto end = std::min(locale.find_first_of("_-", start), locale.size());
        parts.push_back(lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

SystemLanguage chinese_variant(const std::vector<std::string>& parts) {
    // Skips the language code. The first part that decides wins, so in "zh_Hans_HK" the script
    // settles it before "hk" is seen.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p == "hans" || p == "cn" || p == "sg") return SystemLanguage::ChineseSimplified;
        if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage language_from_locale(std::string_view locale) {
    // Handled before splitting, since "c" and "posix" are not in the code table and would give
    // Unknown.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return SystemLanguage::English;
    const auto parts = locale_parts(locale);
    for (const auto& [code, language] : kCodes) {
        // The whole part must match, so "zhx" is not Chinese.
        if (parts[0] != code) continue;
        return language == SystemLanguage::Chinese ? chinese_variant(parts) : language;
    }
    return SystemLanguage::Unknown;
}

std::string_view language_name(SystemLanguage language) {
    for (const auto& [value, name] : kNames)
        if (value == language) return name;
    return "Unknown";
}

std::optional<SystemLanguage> language_from_name(std::string_view name) {
    const std::string wanted = lower(name);
    for (const auto& [value, known] : kNames)
        if (lower(known) == wanted) return value;
    return std::nullopt;
}

}  // namespace engine
