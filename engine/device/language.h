#pragma once
// The device's system language: read from a locale text ("zh_TW.UTF-8", "zh-Hans-CN", "en_US") and
// named the way the game logs it. Chinese is told apart by script or region; a bare "zh" stays
// unspecified Chinese, which the game treats like simplified Chinese.

#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    Chinese,  // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
};

// The language of a POSIX or BCP 47 locale text. "C", "POSIX" and an empty text give English, the
// system's untranslated language; a language we do not list gives Unknown.
[[nodiscard]] SystemLanguage language_from_locale(std::string_view locale);

// "ChineseSimplified", "English", ...
[[nodiscard]] std::string_view language_name(SystemLanguage language);
// The inverse of language_name (case-insensitive); nothing for an unknown name.
[[nodiscard]] std::optional<SystemLanguage> language_from_name(std::string_view name);

}  // namespace engine
