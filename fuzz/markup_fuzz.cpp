// Colour markup on arbitrary text: parsing, layout with the fallback font, and every typewriter
// prefix. The first byte picks the layout's overflow mode and width. Checks: the runs make up the
// plain text, each typewriter prefix shows exactly the first characters of the plain text, and every
// placed glyph is a real character.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log.h"
#include "engine/text/layout.h"
#include "engine/text/markup.h"
#include "engine/text/typewriter.h"
#include "engine/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::set_log_to_stderr(false), true);
    (void)quiet;
    if (size == 0 || size > 1024) return 0;  // every typewriter step rereads the text
    const std::uint8_t mode = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const engine::MarkupText parsed = engine::parse_markup(text);
    const std::size_t visible = engine::visible_length(text);
    if (engine::count_code_points(parsed.plain) != visible) __builtin_trap();
    std::string joined;
    for (const engine::TextRun& run : parsed.runs) {
        if (run.text.empty()) __builtin_trap();
        joined += run.text;
    }
    if (joined != parsed.plain) __builtin_trap();

    engine::LayoutSettings settings;
    settings.overflow = static_cast<engine::Overflow>(mode % 4);
    settings.width = static_cast<float>(mode >> 2) * 4.0f;
    settings.height = 60;
    const engine::TextLayout layout = engine::layout_text(*engine::fallback_font(), text, settings);
    for (const engine::PlacedGlyph& g : layout.glyphs)
        if (g.index >= visible || g.code_point == U'\n') __builtin_trap();

    engine::Typewriter typewriter(text, 1);
    std::size_t plain_at = 0;  // byte offset of the first not yet shown character in the plain text
    for (std::size_t shown = 0; !typewriter.is_finished(); ++shown) {
        const std::string prefix = typewriter.visible_text();
        if (engine::visible_length(prefix) != shown) __builtin_trap();
        if (engine::strip_markup(prefix) != parsed.plain.substr(0, plain_at)) __builtin_trap();
        plain_at += engine::decode_utf8(parsed.plain, plain_at).length;
        typewriter.update(1.0);
    }
    if (typewriter.visible_text() != text) __builtin_trap();
    return 0;
}
