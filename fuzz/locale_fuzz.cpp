// Any locale or setting text gives a language whose name reads back as that language, and any
// platform name that parses reads back as itself.

#include <cstdint>
#include <string_view>

#include "engine/device/language.h"
#include "engine/device/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto language = engine::language_from_locale(text);
    if (engine::language_from_name(engine::language_name(language)) != language) __builtin_trap();
    if (auto named = engine::language_from_name(text))
        if (engine::language_name(*named).size() != text.size()) __builtin_trap();
    if (auto platform = engine::platform_from_name(text))
        if (engine::platform_from_name(engine::platform_name(*platform)) != platform) __builtin_trap();
    return 0;
}
