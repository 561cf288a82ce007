#pragma once
// Fonts for text layout and rendering: glyph advances, kerning, line metrics and 8-bit coverage
// bitmaps at a pixel size. FreeType reads the font file; results are cached per size and character.
//
// The game's font is the file named by the environment variable ROOMLIFE_FONT, else the CJK-capable
// system font default_font_path. When no font loads, a fallback with fixed advances (half the size,
// a full size for CJK) and box glyphs stands in, after one logged error, so layout never fails.
// Fonts are used on the main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* default_font_path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* font_path_variable = "ROOMLIFE_FONT";
// Pixel sizes are clamped to this range.
inline constexpr int min_font_size = 1;
inline constexpr int max_font_size = 256;
[[nodiscard]] constexpr int clamp_font_size(int size) noexcept {
    return size < min_font_size ? min_font_size : size > max_font_size ? max_font_size : size;
}

struct FontMetrics {
    float ascender = 0;     // baseline to the top of the tallest glyphs, positive
    float descender = 0;    // baseline to the bottom, negative
    float line_height = 0;  // baseline to baseline
};

// Coverage 0..255, row-major from the top; `left` and `top` place it relative to the pen on the
// baseline (top is upwards).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
  public:
    virtual ~Font() = default;

    // The file it was read from, or "fallback".
    [[nodiscard]] virtual const std::string& name() const = 0;
    [[nodiscard]] virtual bool is_fallback() const { return false; }

    [[nodiscard]] virtual FontMetrics metrics(int size) const = 0;
    [[nodiscard]] virtual float advance(char32_t c, int size) const = 0;
    // Adjustment of the pen between two neighbours (usually negative); 0 when the font has no kerning.
    [[nodiscard]] virtual float kerning(char32_t left, char32_t right, int size) const = 0;
    // Valid until the font is destroyed.
    [[nodiscard]] virtual const GlyphBitmap& glyph(char32_t c, int size) const = 0;
};

using FontPtr = std::shared_ptr<const Font>;

// Null and one logged error when the file is missing or not a font.
[[nodiscard]] FontPtr load_font(const std::string& path);
[[nodiscard]] FontPtr load_font_or_fallback(const std::string& path);
[[nodiscard]] FontPtr fallback_font();

// ROOMLIFE_FONT when set and not empty, else default_font_path.
[[nodiscard]] std::string font_path_setting();
// The game's font, loaded on first use from font_path_setting().
[[nodiscard]] FontPtr default_font();

}  // namespace engine
